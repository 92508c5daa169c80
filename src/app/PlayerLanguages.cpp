/*
 * Turns the ui languages of Qt's default locale into plain strings, kept in Qt's order.
 */
#include "app/PlayerLanguages.h"

#include <QLocale>
#include <QStringList>

namespace pairlet {

std::vector<std::string> PlayerLanguages() {
    std::vector<std::string> languages;
    for (const QString& language : QLocale().uiLanguages()) languages.push_back(language.toStdString());
    return languages;
}

}  // namespace pairlet
