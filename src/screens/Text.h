#pragma once
#include <QString>

namespace pairlet {

// Texts keep the carriage return (char 13) that separates their lines;
// Qt's labels and panels break lines on "\n" only.
QString ForDisplay(const QString& text);

}  // namespace pairlet
