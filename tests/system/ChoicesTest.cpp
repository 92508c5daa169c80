/*
 * Checks a store of key=value lines at two levels: functions that change or parse a string, and
 * the object that loads a file and saves to it. The file tests work in a fresh folder and compare
 * the exact text a save leaves. A store with an empty path is checked in memory alone.
 */
#include "support/Files.h"
#include "support/TempFolder.h"
#include "system/Choices.h"

#include <gtest/gtest.h>

#include <string>

using namespace pairlet;
using test::readFile;
using test::writeFile;

namespace {

struct ChangeCase {
    const char* before;
    const char* key;
    const char* value;
    const char* after;
};

// A key already there keeps its place and a new one goes at the end. Keys differ by case, so SET=a
// stays and set=c is added below it. Carriage returns go even from a line whose value is not
// changed.
const ChangeCase kChanges[] = {
    {"", "set", "letters", "set=letters\n"},
    {"set=letters\n", "set", "own", "set=own\n"},
    // Other lines, comments and lines that do not parse stay as they were.
    {"# mine\nsound.positions=on\nodd line\n", "set", "x", "# mine\nsound.positions=on\nodd line\nset=x\n"},
    {"set=a\r\nother=b\r\n", "set", "c", "set=c\nother=b\n"},
    // A key written twice by hand is folded into one line.
    {"set=a\nset=b\n", "set", "c", "set=c\n"},
    {"SET=a\n", "set", "c", "SET=a\nset=c\n"},
};

}  // namespace

TEST(ChoicesText, AChangeKeepsEveryOtherLine) {
    for (const ChangeCase& c : kChanges)
        EXPECT_EQ(Choices::withChoice(c.before, c.key, c.value), c.after) << c.before;
}

TEST(ChoicesText, ParsesOnlyValidKeys) {
    // The later set=last wins over set=letters. The carriage return is no part of the value "on",
    // and "empty=" is kept with an empty value, while "=x" has no key and is dropped.
    const auto values = Choices::parse("# set=no\nset=letters\n=x\nBad Key=1\nsound.positions=on\r\nset=last\nempty=\n");
    EXPECT_EQ(values, (std::map<std::string, std::string>{{"empty", ""}, {"set", "last"}, {"sound.positions", "on"}}));
}

using ChoicesFile = test::TempFolder;

TEST_F(ChoicesFile, ASecondCopysChoiceIsKept) {
    Choices first(path("choices.ini"));
    Choices second(path("choices.ini"));
    first.load();
    second.load();
    ASSERT_TRUE(first.setFlag("sound.positions", true));
    // The second copy loaded before the first one saved, so it never saw sound.positions. That
    // line survives only if set starts from the file as it is now, not from what load read.
    ASSERT_TRUE(second.set("set", "letters"));
    EXPECT_EQ(readFile(path("choices.ini")), "sound.positions=on\nset=letters\n");
    Choices third(path("choices.ini"));
    third.load();
    EXPECT_TRUE(third.flag("sound.positions", false));
    EXPECT_EQ(third.value("set"), "letters");
    EXPECT_EQ(third.value("missing"), std::nullopt);
}

TEST_F(ChoicesFile, TheFolderIsMadeAndNoTemporaryFileIsLeft) {
    Choices choices(path("sub/choices.ini"));
    ASSERT_TRUE(choices.set("set", "x"));
    EXPECT_EQ(readFile(path("sub/choices.ini")), "set=x\n");
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{"sub"}));
}

TEST_F(ChoicesFile, AValueThatWouldMakeALineIsRefused) {
    writeFile(path("choices.ini"), "set=a\n");
    Choices choices(path("choices.ini"));
    choices.load();
    // Written as it is, this value would end the set line and add a setting of its own.
    EXPECT_FALSE(choices.set("set", "b\nsound.positions=on"));
    EXPECT_FALSE(choices.error().empty());
    EXPECT_EQ(readFile(path("choices.ini")), "set=a\n");
    EXPECT_FALSE(choices.set("Bad Key", "x"));
}

TEST(ChoicesNowhere, WithoutAPathAChoiceHoldsForThisRun) {
    Choices choices("");
    choices.load();
    EXPECT_TRUE(choices.set("set", "letters"));
    EXPECT_EQ(choices.value("set"), "letters");
    EXPECT_TRUE(choices.flag("other", true));
}
