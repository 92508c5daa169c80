#include "support/Files.h"
#include "support/TempFolder.h"
#include "champions/ChampionsFile.h"
#include "champions/Table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <vector>

using namespace pairlet;
using test::readFile;
using test::writeFile;
namespace fs = std::filesystem;

namespace {

std::string standardFile(const std::string& name, const std::string& boardSize = "beginner") {
    std::string bytes = "lib16\r\n" + boardSize + "\r\n";
    for (int k = 1; k <= 20; ++k) bytes += name + "," + std::to_string(25 * k) + "\r\n";
    return bytes;
}

using ChampionsStore = test::TempFolder;

}  // namespace

TEST_F(ChampionsStore, LoadsTheFileAndSavesTheTableWithTheGivenSettings) {
    writeFile(path(), standardFile("Ann"));
    ChampionsFile file(path());
    ASSERT_TRUE(file.load());
    EXPECT_EQ(file.settings().pictureLibrary, "lib16");
    EXPECT_EQ(file.table()[0], (Champion{"Ann", 25}));
    EXPECT_EQ(file.saveCount(), 0);

    file.table()[0].name = "Bo";
    ASSERT_TRUE(file.save("lib256", "intermediate").ok);
    EXPECT_EQ(file.saveCount(), 1);
    EXPECT_EQ(file.settings().boardSize, "intermediate");
    EXPECT_TRUE(readFile(path()).starts_with("lib256\r\nintermediate\r\nBo,25\r\nAnn,50\r\n"));
}

// The shipped default is read only where no file is at all: one that is there
// but refused is never replaced with the default's champions.
TEST_F(ChampionsStore, TheShippedDefaultOnlyWhenThereIsNoFile) {
    writeFile(path("shipped.ini"), standardFile("Quib", "intermediate"));
    struct Case {
        const char* what;
        std::function<void()> make;  // what stands at the file's place
        bool withDefault;
        bool loaded;
    };
    const std::vector<Case> cases = {
        {"no file", [] {}, true, true},
        {"no file and no default", [] {}, false, false},
        {"a refused file", [&] { writeFile(path(), "lib16\r\n"); }, true, false},
        {"a dangling link", [&] { fs::create_symlink(path("gone.ini"), path()); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(path());
        c.make();
        ChampionsFile file(path(), c.withDefault ? path("shipped.ini") : std::string());
        file.settings().boardSize = "before";
        EXPECT_EQ(file.load(), c.loaded);
        EXPECT_EQ(file.settings().boardSize, c.loaded ? "intermediate" : "before");
        if (!c.loaded) continue;
        // Saves go to the file's own place; the default stays as shipped.
        file.save("lib16", "beginner");
        EXPECT_EQ(readFile(path("shipped.ini")), standardFile("Quib", "intermediate"));
        EXPECT_EQ(readFile(path()), standardFile("Quib", "beginner"));
    }
}

TEST_F(ChampionsStore, ResetWritesTheStartingTableWithTheGivenSettings) {
    writeFile(path(), standardFile("Ann"));
    ChampionsFile file(path());
    ASSERT_TRUE(file.load());
    ASSERT_TRUE(file.reset("lib256", "intermediate").ok);
    EXPECT_EQ(readFile(path()), "lib256\r\n" + standardFile("Quib", "intermediate").substr(7));
    EXPECT_EQ(file.table()[0], (Champion{"Quib", 25}));
    EXPECT_EQ(file.saveCount(), 0);  // a reset is not one of the saves

    // A folder where the file should be: the table in memory stays.
    file.table()[0].name = "Cy";
    fs::remove(path());
    fs::create_directory(path());
    EXPECT_FALSE(file.reset("lib16", "beginner").ok);
    EXPECT_EQ(file.table()[0], (Champion{"Cy", 25}));
}

// Two copies of the program on one file: each save reads the file again and
// adds what this copy filed, so neither copy's champions are lost, and the
// settings are those of the last to save.
TEST_F(ChampionsStore, TwoCopiesKeepEachOthersChampions) {
    writeFile(path(), standardFile("Quib"));
    ChampionsFile a(path()), b(path());
    ASSERT_TRUE(a.load());
    ASSERT_TRUE(b.load());

    InsertChampion(a.table(), 0, "ChampA", 12);
    ASSERT_TRUE(a.save("lib16", "beginner").ok);
    EXPECT_TRUE(b.save("lib256", "intermediate").ok) << "B saves without a champion of its own";
    EXPECT_TRUE(readFile(path()).starts_with("lib256\r\nintermediate\r\nChampA,12\r\nQuib,25\r\n"));

    InsertChampion(b.table(), 0, "ChampB", 12);
    InsertChampion(b.table(), 10, "ChampC", 300);
    ASSERT_TRUE(b.save("lib256", "intermediate").ok);
    EXPECT_TRUE(readFile(path()).starts_with("lib256\r\nintermediate\r\nChampA,12\r\nChampB,12\r\nQuib,25\r\n"));
    EXPECT_EQ(b.table()[1], (Champion{"ChampB", 12})) << "B's table now holds A's champion too";
    EXPECT_EQ(b.table()[10], (Champion{"Quib", 275}));
    EXPECT_EQ(b.table()[12], (Champion{"ChampC", 300}));

    // A's reset is written at once; B's next save adds only what B files after.
    ASSERT_TRUE(a.reset("lib16", "beginner").ok);
    ASSERT_TRUE(b.save("lib256", "beginner").ok);
    EXPECT_EQ(readFile(path()), "lib256\r\n" + standardFile("Quib").substr(7));
    InsertChampion(b.table(), 0, "ChampD", 30);
    ASSERT_TRUE(b.save("lib256", "beginner").ok);
    ASSERT_TRUE(a.save("lib16", "beginner").ok);
    EXPECT_TRUE(readFile(path()).starts_with("lib16\r\nbeginner\r\nQuib,25\r\nChampD,30\r\nQuib,50\r\n"));
    EXPECT_FALSE(fs::exists(path() + ".lock"));
}

// A save that would make a file the next start refuses writes nothing.
TEST_F(ChampionsStore, ASaveTheNextStartCouldNotReadWritesNothing) {
    writeFile(path(), standardFile("Quib"));
    ChampionsFile file(path());
    ASSERT_TRUE(file.load());
    // A file of exactly the most the start reads is written; a byte more is not.
    const size_t room = kMaxSettingsBytes - standardFile("Quib").size();
    file.table()[0].name = "Quib" + std::string(room, 'x');
    ASSERT_TRUE(file.save("lib16", "beginner").ok);
    const std::string largest = readFile(path());
    EXPECT_EQ(largest.size(), kMaxSettingsBytes);
    file.table()[1].name += "x";
    const WriteResult r = file.save("lib16", "beginner");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "File too large");
    EXPECT_EQ(readFile(path()), largest);
    EXPECT_TRUE(file.load());
}
