#pragma once
// The rules on a fake window, heard by the real game sounds on a fake
// player; one log of both.
#include <string>
#include <vector>

#include "support/Fakes.h"
#include "sound/GameSounds.h"

namespace pairlet::test {

struct GameTable {
    FakeView view;
    FakeSound sound;
    ScriptedRandom random;
    Game game{"/app/", view, random};
    GameSounds sounds{"/app/", sound};
    Log log;

    explicit GameTable(BoardSize size = BoardSize::Beginner, PictureLibrary library = PictureLibrary::Photographs) {
        game.useOptions({library, size});
        game.addListener(sounds);
        game.addListener(view);
        view.log = &log;
        sound.log = &log;
    }

    std::vector<std::vector<int>> pairs() const { return PairsOnBoard(game.board()); }
    void match(const std::vector<int>& pair) {
        game.clickButton(pair[0]);
        game.clickButton(pair[1]);
    }
    void playAllPairs() {
        for (auto& pair : pairs()) match(pair);
    }
};

}  // namespace pairlet::test
