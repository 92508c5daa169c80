/*
 * Copies pixels between Bitmap and QImage, and decodes images from memory or from a file. Both
 * readImage() overloads open a device and leave the decoding to readFrom(); a null image means
 * that it could not be read.
 */
#include "widgets/Images.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace pairlet {

Bitmap toBitmap(const QImage& image) {
    QImage img = image.convertToFormat(QImage::Format_ARGB32);
    Bitmap bmp(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) bmp.setPixel(x, y, img.pixel(x, y));
    return bmp;
}

QImage toImage(const Bitmap& bitmap) {
    QImage img(bitmap.width(), bitmap.height(), QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) img.setPixel(x, y, bitmap.pixel(x, y));
    return img;
}

namespace {

QImage readFrom(QIODevice& device, const char* format) {
    if (format) {
        QImageReader reader(&device, format);
        // Keeps this attempt to the named format; detection is left to the second reader.
        reader.setAutoDetectImageFormat(false);
        if (QImage image = reader.read(); !image.isNull()) return image;
        // The failed attempt may have consumed bytes, and detection has to start at the first one.
        device.seek(0);
    }
    return QImageReader(&device).read();
}

}  // namespace

QImage readImage(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readFrom(buffer, format);
}

QImage readImage(const QString& file, const char* format) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    return readFrom(in, format);
}

}  // namespace pairlet
