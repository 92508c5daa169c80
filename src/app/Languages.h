#pragma once
#include <QString>
#include <QStringList>

#include <string>

namespace pairlet {

// The catalogue names to try, best first, for the player's languages as
// QLocale::uiLanguages() gives them ("de-AT", "pt-BR", "zh-Hans-CN"): each
// language with its region, then without ("de_AT", "de"). The game's texts
// are English, so the list ends at the first English (or C) language: an
// English player gets no catalogue at all.
QStringList CatalogueNames(const QStringList& uiLanguages);

// What InstallTranslations installed, by file name; empty when nothing matched.
struct InstalledTranslations {
    QString game;  // e.g. "pairlet_de.qm"
    QString qt;    // e.g. "qtbase_de.qm", Qt's own texts (the standard buttons)
};

// Installs the first of the game's catalogues (<dataDir>translations/
// pairlet_<name>.qm) found for the player's languages, and Qt's own for the
// same language from Qt's folder; nothing when none is found. Needs the
// application object; the translators live as long as it.
InstalledTranslations InstallTranslations(const std::string& dataDir, const QStringList& uiLanguages);

}  // namespace pairlet
