// Deals from a player's set: its sounds, its pictures, its answers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/GameTable.h"
#include "game/Game.h"

namespace pairlet {
namespace {

using Table = test::GameTable;

// Builds a set with sounds numbered 1 to the given count. Pictures and answers go together by
// position, so answers[0] belongs to pictures[0]; both can be left out when a test looks at sounds
// alone.
DealSource setOf(int sounds, std::vector<std::string> pictures = {}, std::vector<std::vector<std::string>> answers = {}) {
    DealSource s;
    s.sounds = sounds;
    s.pictures = std::move(pictures);
    s.answers = std::move(answers);
    return s;
}

// A default DealSource must mean the game's own sounds and pictures. Comparing the number of draws
// as well as the boards catches a deal that looks the same but uses up the random source
// differently.
TEST(SetDeal, TheGameOwnSourceDealsAsBefore) {
    Table a, b;
    b.game.useDealSource(DealSource{});
    a.random.push({0.5f, 0.25f, 0.75f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f});
    b.random.push({0.5f, 0.25f, 0.75f, 0.1f, 0.5f, 0.5f, 0.5f, 0.5f});
    a.game.dealBoard();
    b.game.dealBoard();
    EXPECT_EQ(a.game.board(), b.game.board());
    EXPECT_EQ(a.view.picture, b.view.picture);
    EXPECT_EQ(a.random.draws, b.random.draws);
}

// The same draws as the game's own: four a pair and one for the picture,
// each from the set's numbers and pictures.
TEST(SetDeal, DrawsTheSetsSoundsAndPicturesWithTheSameDraws) {
    Table t;
    t.game.useDealSource(setOf(6, {"/s/a.png", "/s/b.png", "/s/c.png"}));
    // 0.99 of six sounds is 5.94, index 5, which is sound 6. The zeros give it the first effect
    // and the first two places, so it must turn up on button 0. Six pairs from six sounds then
    // leave none unused.
    t.random.push({0.99f, 0.f, 0.f, 0.f});  // the first pair: the set's last sound
    t.game.dealBoard();
    std::set<int> sounds;
    for (const BoardCell& c : t.game.board()) sounds.insert(c.sound);
    EXPECT_EQ(sounds, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(t.game.board()[0].sound, 6);
    EXPECT_EQ(t.random.draws, 6 * 4 + 1);
    EXPECT_EQ(t.view.picture, "/s/a.png");
    // A set's picture is named by its full path, whereas the game's own pictures have a short name
    // to which the folder and ".bmp" are added.
    EXPECT_EQ(t.game.pictureName(), "/s/a.png");
}

TEST(SetDeal, ALargeSetDrawsFromAllItsSoundsAndPictures) {
    for (BoardSize size : {BoardSize::Beginner, BoardSize::Intermediate}) {
        test::FakeView view;
        ClockRandom random;
        Game game("/app/", view, random);
        game.useOptions({PictureLibrary::Photographs, size});
        game.useDealSource(setOf(100, {"/s/1.png", "/s/2.png"}));
        std::set<int> seen;
        std::set<std::string> pictures;
        // The draws are random, but the limits below are wide. Even the small board takes 6 * 60 =
        // 360 sounds from 100, so never meeting one above 90, or meeting 60 or fewer different
        // ones, is next to impossible.
        for (int round = 0; round < 60; ++round) {
            game.dealBoard();
            std::map<int, int> uses;
            for (const BoardCell& c : game.board()) {
                ASSERT_TRUE(c.sound >= 1 && c.sound <= 100) << c.sound;
                ++uses[c.sound];
                seen.insert(c.sound);
            }
            EXPECT_EQ(uses.size(), game.board().size() / 2);
            for (auto& [s, n] : uses) EXPECT_EQ(n, 2) << s;
            pictures.insert(view.picture);
        }
        EXPECT_GT(*seen.rbegin(), 90);
        EXPECT_GT(seen.size(), 60u);
        EXPECT_EQ(pictures, (std::set<std::string>{"/s/1.png", "/s/2.png"}));
    }
}

// The set's sounds are played by the keys the window gave; the game's own
// fanfare and buzzer stay.
TEST(SetDeal, PickedButtonsPlayTheSetsClips) {
    Table t;
    t.game.useDealSource(setOf(6));
    // The keys are in order of sound number, so sound 1 plays "k1" and sound 6 plays "k6".
    t.sounds.useClips({"k1", "k2", "k3", "k4", "k5", "k6"});
    t.game.dealBoard();
    t.sound.played.clear();
    t.playAllPairs();
    ASSERT_EQ(t.sound.played.size(), 13u);
    for (size_t i = 0; i < 12; ++i) {
        // The board keeps its cells after the buttons are hidden, so the pairs can still be read
        // once the game is over. Entry i is pick i % 2 of pair i / 2; entry 12 is the fanfare.
        const BoardCell& c = t.game.board()[size_t(t.pairs()[i / 2][i % 2])];
        EXPECT_EQ(t.sound.played[i].first, "k" + std::to_string(c.sound));
    }
    EXPECT_EQ(t.sound.played.back().first, "/app/19.wav");
}

TEST(SetDeal, ASetsAnswersJudgeTheGuess) {
    struct Case {
        std::string typed;
        bool right;
    };
    // Case and outer blanks are ignored, but the whole answer has to be there: "cats" is not
    // accepted for "CAT".
    const std::vector<std::string> answers = {"CAT", "Kitten", "big cat"};
    for (const Case& c : {Case{"cat", true}, Case{"  KITTEN ", true}, Case{"Big Cat", true}, Case{"dog", false},
                          Case{"", false}, Case{"cats", false}}) {
        EXPECT_EQ(SetGuessIsRight(c.typed, answers), c.right) << c.typed;
    }
    EXPECT_FALSE(SetGuessIsRight("", {""}));

    Table t(BoardSize::Intermediate);
    t.game.useDealSource(setOf(24, {"/s/cat.png", "/s/dog.png"}, {{"CAT"}, {"DOG"}}));
    // Choosing two players deals a board by itself, and the zero draws select the first picture.
    // "dog" is an answer of the other picture, so it must be refused; the refusal leaves the round
    // open for the right guess.
    t.game.clickTwoPlayer();
    ASSERT_EQ(t.game.pictureName(), "/s/cat.png");
    t.game.guess("dog");
    EXPECT_FALSE(t.game.guessWinner());
    t.game.guess("cat");
    EXPECT_TRUE(t.game.guessWinner());
}

}  // namespace
}  // namespace pairlet
