#pragma once
#include <QCoreApplication>
#include <QString>

namespace pairlet {

// A sentence with a count in it, in the player's language. The source text
// is the English plural ("%n clicks."), marked at the call with
// QT_TRANSLATE_N_NOOP so that translators get its plural forms; with no
// translation Qt gives the source back with %n filled in, and the English
// singular is then the one given here ("1 click.").
inline QString Counted(const char* context, const char* plural, const char* englishOne, int n) {
    const QString text = QCoreApplication::translate(context, plural, nullptr, n);
    if (n == 1 && text == QString::fromUtf8(plural).replace(QLatin1String("%n"), QLatin1String("1")))
        return QString::fromUtf8(englishOne);
    return text;
}

}  // namespace pairlet
