#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

#include "core/Bitmap.h"

namespace pairlet {

// Converts between the effects' plain images and Qt's.
Bitmap toBitmap(const QImage& image);
QImage toImage(const Bitmap& bitmap);

// An image read in the format given ("PNG", "BMP", "ICO"), else in the one
// its bytes show. Told nothing, Qt loads every image plugin it has (and the
// libraries behind them) to ask each before its own PNG and BMP readers.
QImage readImage(const QByteArray& bytes, const char* format);
QImage readImage(const QString& file, const char* format);

}  // namespace pairlet
