#include "app/Languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include "game/Languages.h"
#include "system/Files.h"

namespace pairlet {

namespace {

// Qt mirrors its widgets when this is translated as "RTL" (Arabic does);
// listed here so that every catalogue carries it.
struct Marked {
    const char* source;
    const char* comment;
};
//: Write "RTL" in a language written from right to left (Arabic), "LTR" in any other.
[[maybe_unused]] const Marked kLayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
    "(such as Hebrew and Arabic) to get proper widget layout.");

// The game's catalogue is read from the data folder's bytes (its path is
// the file system's, not text); the translator reads the bytes in place, so
// they live with it.
class HeldTranslator final : public QTranslator {
public:
    HeldTranslator(QObject* parent, QByteArray bytes) : QTranslator(parent), bytes_(std::move(bytes)) {}
    bool loadHeld() { return load(reinterpret_cast<const uchar*>(bytes_.constData()), int(bytes_.size())); }

private:
    QByteArray bytes_;
};

}  // namespace

QStringList CatalogueNames(const QStringList& uiLanguages) {
    // Named as the rules name the clue files and answer tables, so a player
    // gets texts, clues and answers of one language.
    QStringList names;
    for (const QString& tag : uiLanguages) {
        const std::vector<std::string> named = LanguageNames({tag.toStdString()});
        if (named.empty()) {
            const QString language = tag.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0).toLower();
            if (language == QLatin1String("c") || language == QLatin1String("posix")) break;
            continue;
        }
        if (LanguageOf(named.front()) == "en") break;
        for (const std::string& name : named)
            if (!names.contains(QString::fromStdString(name))) names << QString::fromStdString(name);
    }
    return names;
}

InstalledTranslations InstallTranslations(const std::string& dataDir, const QStringList& uiLanguages) {
    InstalledTranslations installed;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return installed;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : CatalogueNames(uiLanguages)) {
        const QString file = QStringLiteral("pairlet_") + name + QStringLiteral(".qm");
        const std::string path = dataDir + "translations/" + file.toStdString();
        if (!fileExists(path)) continue;
        auto* game = new HeldTranslator(app, readFileBytes(path));
        if (!game->loadHeld()) {
            delete game;
            continue;
        }
        // Qt's own catalogue of the same language, from the most precise name
        // down ("pt_BR", then "pt"): the standard buttons' texts.
        for (QString qtName = name;;) {
            const QString qtFile = QStringLiteral("qtbase_") + qtName + QStringLiteral(".qm");
            // Told the whole name: a name not found would otherwise be cut down to "qtbase".
            if (QFile::exists(qtFolder + QLatin1Char('/') + qtFile)) {
                auto* qt = new QTranslator(app);
                if (qt->load(qtFile, qtFolder)) {
                    QCoreApplication::installTranslator(qt);
                    installed.qt = qtFile;
                    break;
                }
                delete qt;
            }
            if (!qtName.contains(QLatin1Char('_'))) break;
            qtName = qtName.section(QLatin1Char('_'), 0, 0);
        }
        // Installed last, so it is asked first.
        QCoreApplication::installTranslator(game);
        installed.game = file;
        break;
    }
    return installed;
}

}  // namespace pairlet
