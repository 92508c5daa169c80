#include <QRegularExpression>
#include <QString>

#include <algorithm>

#include <gtest/gtest.h>

#include "core/Numbers.h"
#include "game/Clues.h"
#include "game/Answers.h"

namespace pairlet {
namespace {

// Upper case letters only: "race car" and "RaceCar" read alike.
QString lettersOf(const QString& text) {
    return text.toUpper().remove(QRegularExpression(QStringLiteral("[^A-Z]")));
}

// The clues shipped beside the pictures, as kept in the source tree.
TEST(ClueData, EveryPictureHasFiveOrSixCluesAndNoneNamesAnAnswer) {
    const PictureClues book = PictureClues::load(PAIRLET_SOURCE_DATA_DIR "/clues.txt");
    std::vector<std::string> pictures;
    for (int n = 1; n <= 12; ++n)
        for (const char* library : {"lib16", "lib256"}) pictures.push_back(TwoDigits(n) + library);
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(book.pictures(), pictures) << "one set of clues for each picture, and no other";

    for (const std::string& picture : pictures) {
        QStringList answers;
        for (const std::string& answer : AcceptedAnswers(picture)) answers << QString::fromStdString(answer);
        ASSERT_FALSE(answers.isEmpty()) << picture;
        const auto& clues = book.of(picture);
        EXPECT_GE(clues.size(), 5u) << picture;
        EXPECT_LE(clues.size(), 6u) << picture;
        for (const std::string& clue : clues) {
            const QString text = QString::fromStdString(clue);
            EXPECT_LE(text.size(), 60) << picture << ": short, to be spoken";
            for (const QString& answer : answers) {
                EXPECT_FALSE(text.toUpper().contains(answer)) << picture << ": \"" << clue << "\" names " << answer.toStdString();
                EXPECT_FALSE(lettersOf(text).contains(lettersOf(answer)))
                    << picture << ": \"" << clue << "\" names " << answer.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace pairlet
