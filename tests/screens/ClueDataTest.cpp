/*
 * Checks the clue files of the source tree against the answers the game accepts: every picture has
 * its clues, they are short, and none gives its answer away. English clues are compared by their
 * letters A to Z, run together. Translated ones go through the folding used for guesses and then
 * through names(), whose rule depends on the length and script of the answer; the last test tries
 * that rule on examples with known results.
 */
#include <QDir>
#include <QRegularExpression>
#include <QString>

#include <algorithm>

#include <gtest/gtest.h>

#include "core/Numbers.h"
#include "game/Clues.h"
#include "game/Answers.h"
#include "game/TextFold.h"

namespace pairlet {
namespace {

// Upper case letters only: "race car" and "RaceCar" read alike.
QString lettersOf(const QString& text) {
    // Upper case comes first, as the pattern would otherwise remove the small letters too. Words
    // run together, which makes the check strict: "his unit" becomes HISUNIT and would count as
    // naming SUN.
    return text.toUpper().remove(QRegularExpression(QStringLiteral("[^A-Z]")));
}

// The clues shipped beside the pictures, as kept in the source tree.
TEST(ClueData, EveryPictureHasFiveOrSixCluesAndNoneNamesAnAnswer) {
    const PictureClues book = PictureClues::load(PAIRLET_SOURCE_DATA_DIR "/clues.txt");
    std::vector<std::string> pictures;
    for (int n = 1; n <= 12; ++n)
        for (const char* library : {"lib16", "lib256"}) pictures.push_back(TwoDigits(n) + library);
    // The vectors are compared in order, so pictures() has to return its 24 names sorted as well.
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(book.pictures(), pictures) << "one set of clues for each picture, and no other";

    for (const std::string& picture : pictures) {
        QStringList answers;
        for (const std::string& answer : AcceptedAnswers(picture)) answers << QString::fromStdString(answer);
        // Without answers the loops below would check nothing and pass.
        ASSERT_FALSE(answers.isEmpty()) << picture;
        const auto& clues = book.of(picture);
        EXPECT_GE(clues.size(), 5u) << picture;
        EXPECT_LE(clues.size(), 6u) << picture;
        for (const std::string& clue : clues) {
            const QString text = QString::fromStdString(clue);
            EXPECT_LE(text.size(), 60) << picture << ": short, to be spoken";
            for (const QString& answer : answers) {
                // Only the clue is put in upper case here, so the answers must already be; the
                // letters check that follows converts both sides.
                EXPECT_FALSE(text.toUpper().contains(answer)) << picture << ": \"" << clue << "\" names " << answer.toStdString();
                EXPECT_FALSE(lettersOf(text).contains(lettersOf(answer)))
                    << picture << ": \"" << clue << "\" names " << answer.toStdString();
            }
        }
    }
}

// A translated clue as the guess box would read it, folded, in words of
// letters of any script.
QStringList wordsOf(const std::string& text) {
    QString folded = QString::fromStdString(FoldForGuess(text));
    // Whatever is not a letter after folding, such as a digit or a hyphen, parts two words.
    for (QChar& c : folded)
        if (!c.isLetter()) c = u' ';
    return folded.split(u' ', Qt::SkipEmptyParts);
}

// Whether the clue names the answer: a short Latin or Arabic answer as a word
// of its own (German "gesund" does not name "sun"), a longer one or one in
// Chinese characters anywhere, across blanks ("Rennauto" in "Renn auto").
bool names(const std::string& clue, const std::string& answer) {
    const QStringList clueWords = wordsOf(clue);
    const QString answerLetters = wordsOf(answer).join(QString());
    // An empty string is contained in every text, so an answer without letters would seem to be
    // named by each clue.
    if (answerLetters.isEmpty()) return false;
    // 0x2E80 is where Unicode's blocks for Chinese characters and their radicals begin; one such
    // character is enough.
    const bool chinese = std::any_of(answerLetters.begin(), answerLetters.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
    // FISCH has five letters and is found inside "Goldfisch"; AVE has three and must stand alone,
    // so "la nave" does not name it.
    if (answerLetters.size() >= 4 || chinese) return clueWords.join(QString()).contains(answerLetters);
    return clueWords.contains(answerLetters);
}

// Each language's clues beside the English ones: data/clues_<name>.txt.
TEST(ClueData, EachLanguagesCluesMatchTheEnglishAndNameNoAnswerOfThatLanguage) {
    const PictureClues english = PictureClues::load(PAIRLET_SOURCE_DATA_DIR "/clues.txt");
    const QStringList files = QDir(PAIRLET_SOURCE_DATA_DIR).entryList({QStringLiteral("clues_*.txt")}, QDir::Files);
    // Guards against an empty list, with which the loop would pass without reading a file.
    EXPECT_TRUE(files.contains(QStringLiteral("clues_de.txt")));
    for (const QString& file : files) {
        // Cuts off "clues_" (6) and ".txt" (4): from the 12 characters of clues_de.txt it takes 12
        // - 10 = 2 at position 6, "de".
        const std::string name = file.mid(6, file.size() - 10).toStdString();
        SCOPED_TRACE(file.toStdString());
        const PictureClues book = PictureClues::load(PAIRLET_SOURCE_DATA_DIR "/" + file.toStdString());
        EXPECT_EQ(book.pictures(), english.pictures()) << "the same pictures as clues.txt";
        for (const std::string& picture : english.pictures()) {
            const std::vector<std::string> answers = AcceptedAnswersFor(picture, {name});
            // There must be more answers than AcceptedAnswers gives alone, or the language has
            // brought none of its own to check against.
            EXPECT_GT(answers.size(), AcceptedAnswers(picture).size()) << picture << ": no answers in " << name;
            EXPECT_EQ(book.of(picture).size(), english.of(picture).size()) << picture;
            for (const std::string& clue : book.of(picture)) {
                EXPECT_LE(QString::fromStdString(clue).size(), 60) << picture << ": short, to be spoken";
                for (const std::string& answer : answers)
                    EXPECT_FALSE(names(clue, answer)) << picture << ": \"" << clue << "\" names " << answer;
            }
        }
    }
}

// The cases go both ways, since a check that finds too much is as wrong as one that finds too
// little: SUN is not in "gesund" but is in "la sun brille". The turtle needs its umlaut folded,
// and the last case finds a single Chinese character at the end of a run without blanks.
TEST(ClueData, TheNamingCheckFindsAnswersInTranslatedClues) {
    struct Case {
        const char* clue;
        const char* answer;
        bool named;
    };
    const Case cases[] = {
        {"ein Goldfisch im Glas", "FISCH", true},
        {"ein Rennauto", "RENNAUTO", true},
        {"die Schildkr\xC3\xB6te", "SCHILDKROTE", true},
        {"es ist gesund", "SUN", false},
        {"la sun brille", "SUN", true},
        {"un ave", "AVE", true},
        {"la nave", "AVE", false},
        {"\xE5\xAE\x83\xE7\x9A\x84\xE5\xA4\xB4\xE5\x83\x8F\xE9\xA9\xAC", "\xE9\xA9\xAC", true},  // 它的头像马
    };
    for (const Case& c : cases) EXPECT_EQ(names(c.clue, c.answer), c.named) << c.clue << " / " << c.answer;
}

}  // namespace
}  // namespace pairlet
