/*
 * Gives text "\n" line breaks; pairs go first, lest "\r\n" break twice.
 */
#include "screens/Text.h"

namespace pairlet {

QString ForDisplay(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar(u'\r'), QChar(u'\n'));
    return shown;
}

}  // namespace pairlet
