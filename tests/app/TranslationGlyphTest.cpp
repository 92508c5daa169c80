// Every translated string in every catalogue must be drawable in the
// program's own fonts (its family list and their substitutes, where the
// fallback for Arabic and Chinese is named), not only in whatever font the
// machine running the test happens to have: a missing character shows as a
// box on a player's screen.
#include <QDir>
#include <QFont>
#include <QRawFont>

#include <gtest/gtest.h>

#include "support/Catalogue.h"
#include "widgets/Ui.h"

using namespace pairlet::test;

namespace {

// The installed fonts the program's font names, first to last.
std::vector<QRawFont> ProgramFonts(const QFont& font) {
    QStringList families = font.families();
    if (families.isEmpty()) families << font.family();
    QStringList all;
    for (const QString& f : families) {
        all << f;
        for (const QString& s : QFont::substitutes(f)) all << s;
    }
    std::vector<QRawFont> fonts;
    for (const QString& family : all) {
        QFont one(family);
        one.setPixelSize(font.pixelSize());
        one.setBold(font.bold());
        const QRawFont raw = QRawFont::fromFont(one);
        // fromFont answers with the machine's best match for an unknown name.
        if (raw.isValid() && raw.familyName().compare(family, Qt::CaseInsensitive) == 0) fonts.push_back(raw);
    }
    return fonts;
}

// Not drawn, so no font needs them: line breaks, spaces' controls, the
// direction marks and joiners.
bool Invisible(char32_t c) {
    const QChar::Category cat = QChar::category(c);
    return c == U'\n' || c == U'\r' || c == U'\t' || cat == QChar::Other_Format || cat == QChar::Other_Control;
}

// "[lang] "text": U+XXXX" for every character of every translation no font has.
std::vector<std::string> MissingCharacters(const QString& tsPath, const QString& lang) {
    std::vector<std::string> faults;
    QString error;
    const std::vector<TsMessage> messages = ReadTs(tsPath, &error);
    if (!error.isEmpty()) faults.push_back(error.toStdString());
    // Both weights the windows use.
    const std::vector<QRawFont> bold = ProgramFonts(pairlet::uiFont()), plain = ProgramFonts(pairlet::uiFont(8, false));
    if (bold.empty()) faults.push_back("none of the program's fonts is installed");
    for (const TsMessage& m : messages) {
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) continue;
        const QStringList texts = m.numerus ? m.forms : QStringList{m.translation};
        for (const QString& text : texts)
            for (char32_t c : text.toUcs4()) {
                if (Invisible(c)) continue;
                for (const auto* fonts : {&bold, &plain}) {
                    bool found = false;
                    for (const QRawFont& f : *fonts) found = found || f.supportsCharacter(c);
                    if (!found) {
                        faults.push_back(QStringLiteral("[%1] \"%2\": U+%3 is in none of %4")
                                             .arg(lang, text, QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'),
                                                  pairlet::uiFont().families().join(QStringLiteral(", ")))
                                             .toStdString());
                        break;
                    }
                }
            }
    }
    return faults;
}

std::vector<QString> SourceCatalogues() {
    std::vector<QString> langs;
    for (const QString& f : QDir(QStringLiteral(PAIRLET_SOURCE_TRANSLATIONS_DIR))
                                .entryList({QStringLiteral("pairlet_*.ts")}, QDir::Files, QDir::Name))
        langs.push_back(f.mid(8, f.size() - 8 - 3));
    return langs;
}

class TranslationGlyphs : public ::testing::TestWithParam<QString> {};

TEST_P(TranslationGlyphs, EveryCharacterIsInTheProgramsFonts) {
    const QString path = QStringLiteral(PAIRLET_SOURCE_TRANSLATIONS_DIR "/pairlet_%1.ts").arg(GetParam());
    for (const std::string& f : MissingCharacters(path, GetParam())) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationGlyphs, ::testing::ValuesIn(SourceCatalogues()),
                         [](const auto& info) { return info.param.toStdString(); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TranslationGlyphs);

// The check itself: a private-use character is named with its language and
// string; the Arabic and Chinese letters beside it are in the program's fonts.
TEST(TranslationGlyphCheck, CatchesACharacterNoFontHas) {
    const auto faults = MissingCharacters(QStringLiteral(PAIRLET_FIT_FIXTURE_SOURCE "/pairlet_xx.ts"), QStringLiteral("xx"));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rfind("[xx] \"Bye \xee\x80\x80\": U+E000 is in none of Liberation Sans", 0), 0u) << faults[0];
}

}  // namespace
