#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "widgets/Ui.h"

namespace pairlet {
namespace {

// The families that draw a text in the game's font, in the order drawn.
QStringList familiesDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) families << run.rawFont().familyName();
    return families;
}

// The game's fonts have Latin letters only: Arabic and Chinese come from
// Debian's Noto (fonts-noto-core, fonts-noto-cjk), Simplified Chinese in its
// own forms rather than the Japanese ones fontconfig would give.
TEST(Fonts, ArabicAndChineseAreDrawnInNoto) {
    struct Case {
        QString text;
        const char* family;
    };
    const Case cases[] = {
        {QStringLiteral("New Game"), "Liberation Sans"},
        {QString::fromUtf8("\u0644\u0639\u0628\u0629 \u062c\u062f\u064a\u062f\u0629"), "Noto Sans Arabic"},
        {QString::fromUtf8("\u65b0\u6e38\u620f"), "Noto Sans CJK SC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        if (!QFontDatabase::hasFamily(QString::fromLatin1(c.family)))
            GTEST_SKIP() << c.family << " is not installed (tools/deps.sh installs it)";
        for (double points : {8.0, 12.0}) {
            const QStringList drawn = familiesDrawing(c.text, uiFont(points));
            EXPECT_TRUE(drawn.contains(QString::fromLatin1(c.family))) << drawn.join(", ").toStdString();
            // Blanks may come from the Latin font; nothing from any other.
            for (const QString& family : drawn)
                EXPECT_TRUE(family == QLatin1String(c.family) || family == QLatin1String("Liberation Sans"))
                    << drawn.join(", ").toStdString();
        }
    }
}

}  // namespace
}  // namespace pairlet
