/*
 * Checks the settings file's reader and writer byte by byte: which contents and which kinds of
 * file are refused, what values the accepted ones give, and what a save puts back. The cases start
 * from a standard text of 22 lines, built by small helpers and changed in one place at a time, so
 * a wrong result points at that change. Most tests write bytes to the fixture's path, load them,
 * then save and read again, since a save must produce what the next load takes with the same
 * values. The tests share no settings; loops that reuse the path clear or overwrite it first.
 */
#include "support/Files.h"
#include "support/TempFolder.h"
#include "champions/SettingsFile.h"
#include "champions/SettingsText.h"
#include "champions/Table.h"

#include "FilePathsCheck.h"
#include "NameEntryCheck.h"
#include "SettingsCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace pairlet;
using test::readFile;
using test::writeFile;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> standardLines() {
    std::vector<std::string> lines = {"lib16", "beginner"};
    for (int k = 1; k <= 20; ++k) lines.push_back("Quib," + std::to_string(25 * k));
    return lines;
}

// With endLast false only the final line end is left out; the number of lines stays the same.
std::string join(const std::vector<std::string>& lines, const std::string& eol = "\r\n",
                 bool endLast = true) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        // Written as i + 1 < size, not i < size - 1, which would wrap round for an empty list.
        if (i + 1 < lines.size() || endLast) out += eol;
    }
    return out;
}

// The standard file with line `number` (1-based) replaced.
std::string withLine(int number, const std::string& text) {
    auto lines = standardLines();
    // The number must be from 1 to 22; nothing checks it here.
    lines[number - 1] = text;
    return join(lines);
}

// ASCII text as UTF-16, with or without its byte order mark.
std::string utf16(const std::string& text, bool littleEndian, bool mark) {
    std::string out;
    if (mark) out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char c : text) {
        // The braces build a string of exactly two bytes, so the zero byte is kept; a plain
        // literal would end at it. Works for ASCII only, where the high byte of each unit is zero.
        out += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    }
    return out;
}

using SettingsFile = test::TempFolder;
using SettingsCorpus = test::TempFolder;

// One file and what loading it must give. The defaults are the standard file's settings and first
// champion, so a case names only what differs. When ok is false the fields after it are not looked
// at.
struct LoadCase {
    const char* what;
    std::optional<std::string> content;  // nullopt: no file at all
    bool ok;
    std::string lib = "lib16";
    std::string size = "beginner";
    // Index into the loaded champions, from 0, not a line number.
    int row = 0;
    std::string name = "Quib";
    double score = 25;
};

std::vector<LoadCase> loadCases() {
    auto lines = standardLines();
    auto shortFile = lines;
    // Drops the last champion: 21 lines are one too few and the whole file is refused.
    shortFile.pop_back();
    auto longer = lines;
    longer.push_back("garbage without comma");
    longer.push_back("");
    // Offsets in the UTF-16 cases: "lib16", "beginner" and their line ends are 17 characters, so
    // the first name starts at byte 34, or at 36 after a two-byte mark. In the last case the file
    // itself is within the limit, but each \xE9 byte becomes two in UTF-8, which takes the
    // converted text past it. Blanks replace characters, not bytes: ESC, DEL, U+0085 and U+2028
    // are seven bytes but give four blanks.
    return {
        {"missing file", std::nullopt, false},
        {"empty file", std::string(), false},
        {"21 lines", join(shortFile), false},
        {"champion line without comma", withLine(7, "Quib 125"), false},
        {"score too large for a double", withLine(3, "Big," + std::string(400, '9')), false},
        {"standard file", join(lines), true},
        {"last line without line end", join(lines, "\r\n", false), true, "lib16", "beginner", 19, "Quib", 500},
        {"LF line ends", join(lines, "\n"), true, "lib16", "beginner", 19, "Quib", 500},
        {"lines after 22 ignored", join(longer), true, "lib16", "beginner", 19, "Quib", 500},
        {"settings trimmed of blanks only", withLine(1, "  liball \t"), true, "liball \t"},
        {"tab before beginner is another size", withLine(2, "\tbeginner"), true, "lib16", "\tbeginner", 10,
         "Quib", 275},
        {"board size trimmed", withLine(2, " intermediate "), true, "lib16", "intermediate"},
        {"empty settings lines", join({"", "", "A,1", "A,2", "A,3", "A,4", "A,5", "A,6", "A,7", "A,8",
                                       "A,9", "A,10", "A,11", "A,12", "A,13", "A,14", "A,15", "A,16",
                                       "A,17", "A,18", "A,19", "A,20"}),
         true, "", "", 5, "A", 6},
        {"comma and 30", withLine(3, ",30"), true, "lib16", "beginner", 0, "", 30},
        {"score not a number", withLine(3, "Ace,abc"), true, "lib16", "beginner", 0, "Ace", 0},
        {"name keeps its blanks", withLine(3, "  Ace  ,25"), true, "lib16", "beginner", 0, "  Ace  ", 25},
        {"text after the first comma", withLine(3, "Ace,25,7"), true, "lib16", "beginner", 0, "Ace", 25},
        {"blanks, sign and decimals", withLine(3, "Ace, \t-12.5xyz"), true, "lib16", "beginner", 0, "Ace", -12.5},
        {"plus sign", withLine(4, "Bo,+40"), true, "lib16", "beginner", 1, "Bo", 40},
        {"leading decimal point", withLine(4, "Bo,.5"), true, "lib16", "beginner", 1, "Bo", 0.5},
        {"sign alone", withLine(4, "Bo,-"), true, "lib16", "beginner", 1, "Bo", 0},
        {"empty score", withLine(4, "Bo,"), true, "lib16", "beginner", 1, "Bo", 0},
        {"tiny fraction is zero", withLine(4, "Bo,0." + std::string(400, '0') + "1"), true, "lib16",
         "beginner", 1, "Bo", 0},
        {"UTF-8 name", withLine(13, "Jos\xC3\xA9,300"), true, "lib16", "beginner", 10, "Jos\xC3\xA9", 300},
        {"Windows-1252 name", withLine(13, "Jos\xE9 \x80,300"), true, "lib16", "beginner", 10,
         "Jos\xC3\xA9 \xE2\x82\xAC", 300},
        {"byte order mark skipped", "\xEF\xBB\xBF" + join(lines), true},
        {"CR CR LF line ends", join(lines, "\r\r\n"), true, "lib16", "beginner", 19, "Quib", 500},
        {"settings trimmed of CR", withLine(1, "\rlib16 \r"), true},
        {"CR inside a name is a blank", withLine(3, "A\rB,25"), true, "lib16", "beginner", 0, "A B", 25},
        {"control characters in a name are blanks", withLine(3, "A\tB\x1b\x7f\xC2\x85\xE2\x80\xA8Z,25"), true,
         "lib16", "beginner", 0, "A B    Z", 25},
        {"Windows-1252 bytes of no character are blanks", withLine(3, "A\x81\x8D\x9DZ,25"), true, "lib16",
         "beginner", 0, "A   Z", 25},
        {"second byte order mark is text", "\xEF\xBB\xBF\xEF\xBB\xBF" + join(lines), true,
         "\xEF\xBB\xBFlib16"},
        {"byte order mark only at the start", withLine(2, "\xEF\xBB\xBF" "beginner"), true, "lib16",
         "\xEF\xBB\xBF" "beginner", 10, "Quib", 275},
        {"UTF-16 little-endian with mark", utf16(join(lines), true, true), true},
        {"UTF-16 big-endian with mark", utf16(join(lines), false, true), true, "lib16", "beginner", 19, "Quib",
         500},
        {"UTF-16 without mark", utf16(join(lines), true, false), true},
        {"UTF-16 name", "\xFF\xFE" + utf16(join(standardLines()), true, false).replace(34, 2, std::string("\xE9\0", 2)), true,
         "lib16", "beginner", 0, "\xC3\xA9uib", 25},
        {"UTF-16 odd length", utf16(join(lines), true, true) + "x", false},
        {"UTF-16 lone surrogate", utf16(withLine(3, "Ann,25"), true, true).replace(36, 2, std::string("\x00\xD8", 2)), false},
        {"UTF-16 NUL character", utf16(withLine(3, "Ann,25"), true, true).replace(36, 2, std::string(2, '\0')),
         false},
        {"NUL byte in a later line", withLine(20, std::string("Qu\0ib,450", 9)), false},
        {"larger than 1 MiB", withLine(3, std::string(kMaxSettingsBytes, 'x') + ",25"), false},
        {"grows past 1 MiB as UTF-8", withLine(3, std::string(kMaxSettingsBytes / 2, '\xE9') + ",25"), false},
    };
}

}  // namespace

TEST_F(SettingsFile, ReadsEdgeCases) {
    for (const LoadCase& c : loadCases()) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's file; otherwise "missing file" would depend on its place in
        // the list.
        fs::remove(path());
        // An empty string still creates a file of no bytes, which is a different case from no
        // file.
        if (c.content) writeFile(path(), *c.content);
        std::optional<Settings> s = LoadSettings(path());
        if (c.content) {
            EXPECT_EQ(readFile(path()), *c.content);  // reading never writes
            EXPECT_EQ(CheckSettingsBytes(*c.content), "");  // load, save, load gives the same
        }
        // Must stop the test on a mismatch, because the lines below dereference s.
        ASSERT_EQ(s.has_value(), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(s->pictureLibrary, c.lib);
        EXPECT_EQ(s->boardSize, c.size);
        EXPECT_EQ(s->champions[c.row].name, c.name);
        // Exact comparison is fine here: the expected scores, such as -12.5 and 0.5, have exact
        // binary forms.
        EXPECT_EQ(s->champions[c.row].score, c.score);
    }
}

// Whatever stands at the file's place, the start gets the same refusal as a
// missing file: no crash, no hang, no memory run away, nothing changed.
TEST_F(SettingsFile, RefusesWhatIsNotARegularFile) {
    struct Case {
        const char* what;
        // Returns nothing, as the ASSERT macros need; a failed one leaves only the lambda, not the
        // test.
        std::function<void(const std::string&)> make;
    };
    // Each entry would trip a plain open and read differently: opening a pipe waits for a writer,
    // /dev/zero never ends, and /dev/null looks like an empty file.
    const std::vector<Case> cases = {
        {"folder", [](const std::string& p) { fs::create_directory(p); }},
        {"named pipe without a writer", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"link to /dev/null", [](const std::string& p) { fs::create_symlink("/dev/null", p); }},
        {"socket",
         [](const std::string& p) {
             int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un addr{};
             addr.sun_family = AF_UNIX;
             // Strictly less, so that at least one zero byte from the cleared struct remains after
             // the copied path and ends it.
             ASSERT_LT(p.size(), sizeof addr.sun_path);
             std::copy(p.begin(), p.end(), addr.sun_path);
             // Binding is what creates the socket's entry at the path.
             ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
             listen(fd, 1);  // stays open: a live socket
         }},
        {"dangling link", [](const std::string& p) { fs::create_symlink(p + ".gone", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all also takes away a folder, and removes a link itself without touching its
        // target.
        fs::remove_all(path());
        c.make(path());
        // symlink_status looks at the entry, not at what it points to, so links to devices and the
        // dangling link are seen as links. Comparing the type afterwards shows whether loading
        // replaced the entry with something else.
        const auto type = fs::symlink_status(path()).type();
        EXPECT_FALSE(LoadSettings(path()).has_value());
        EXPECT_EQ(fs::symlink_status(path()).type(), type);
    }
}

// What a save writes reads back identically, also for values the program
// itself never writes.
TEST_F(SettingsFile, UnknownSettingsAreWrittenBackAsRead) {
    // In the byte order mark case the file begins with two marks. The first is skipped and the
    // second belongs to the library's name, so the save must put a fresh mark in front, or the
    // next load would swallow the one in the name.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"tab before beginner", withLine(2, "\tbeginner")},
        {"tab after the library", withLine(1, "lib16\t")},
        {"second byte order mark", "\xEF\xBB\xBF" + withLine(1, "\xEF\xBB\xBFlib16")},
        {"the standard file", join(standardLines())},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        writeFile(path(), bytes);
        std::optional<Settings> s = LoadSettings(path());
        ASSERT_TRUE(s);
        ASSERT_TRUE(SaveSettings(path(), *s).ok);
        // Compares bytes and not values, so a change of line ends, number format or mark shows
        // too.
        EXPECT_EQ(readFile(path()), bytes);
    }
}

// Every seed of the settings fuzzer passes the fuzzer's own checks here, with
// the normal compiler: as a settings file, as a typed name, and as the file
// and its folder.
TEST_F(SettingsCorpus, EverySeedKeepsItsValuesThroughASave) {
    // The typed-name check gets this path to work with, and the file-paths check gets a folder of
    // its own, so neither meets the other's leftovers.
    const std::string scratch = path();
    const std::string folder = dir.path().toStdString() + "/paths";
    fs::create_directory(folder);
    int seeds = 0;
    for (auto& entry : fs::directory_iterator(PAIRLET_FUZZ_CORPUS)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string bytes = readFile(entry.path().string());
        // The checks answer with a text, and an empty one means a pass, so a failure prints its
        // reason.
        EXPECT_EQ(CheckSettingsBytes(bytes), "");
        EXPECT_EQ(CheckNameEntry(bytes, scratch), "");
        EXPECT_EQ(CheckFilePaths(bytes, folder), "");
        ++seeds;
    }
    // Without this an empty folder would pass, as the loop would check nothing.
    EXPECT_GE(seeds, 10);
}

TEST_F(SettingsFile, WritesCrLfUtf8AndReadsBackTheSameValues) {
    Settings s;
    s.pictureLibrary = "lib256";
    s.boardSize = "intermediate";
    // Fills all twenty rows first; the next lines then overwrite five of them with harder values.
    for (int k = 0; k < 20; ++k) s.champions[k] = {"Quib", 25.0 * (k + 1)};
    s.champions[0] = {"  J\xC3\xA9r\xC3\xB4me ", 37};
    s.champions[1] = {"Frac", 37.5};
    // 0.1 has no exact binary form, so the writer must choose digits that are short and still read
    // back to the same double.
    s.champions[2] = {"Tenth", 0.1};
    // Has to be written out as a long row of digits, since the reader stops a number at the first
    // character it does not know, as in "-12.5xyz".
    s.champions[3] = {"Huge", 1e300};
    s.champions[4] = {"Neg", -3};

    ASSERT_TRUE(SaveSettings(path(), s).ok);
    const std::string bytes = readFile(path());
    EXPECT_TRUE(bytes.starts_with(
        "lib256\r\nintermediate\r\n  J\xC3\xA9r\xC3\xB4me ,37\r\nFrac,37.5\r\nTenth,0.1\r\n"))
        << bytes;
    EXPECT_EQ(bytes.find("e+"), std::string::npos);  // no exponent the reader could not follow

    std::optional<Settings> back = LoadSettings(path());
    ASSERT_TRUE(back);
    // The scores are out of order, 1e300 before -3, so equality also shows that loading keeps the
    // rows in file order and does not sort them.
    EXPECT_EQ(*back, s);
}

TEST_F(SettingsFile, PastedLineBreaksInANameBecomeBlanks) {
    Settings s;
    for (auto& c : s.champions) c = {"Quib", 25};
    // CR and LF count as two characters, so two blanks appear between the words and one at the
    // end.
    s.champions[5].name = "Two\r\nLines\n";
    ASSERT_TRUE(SaveSettings(path(), s).ok);
    std::optional<Settings> back = LoadSettings(path());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->champions[5].name, "Two  Lines ");
    // The last row would be displaced if a line break had reached the file.
    EXPECT_EQ(back->champions[19].name, "Quib");
}

// A name is one line: what the box may hold that the file cannot carry, or
// that would show as nothing, is written as a blank, so the next start reads
// what the save wrote.
TEST_F(SettingsFile, ControlCharactersInANameAreWrittenAsBlanks) {
    // The NUL case gives its length, 9, because the literal would otherwise end at the zero byte.
    // "Esc\x1b" is split from "Del" because the escape would take the D and e as further hex
    // digits. The "Kept" case holds neighbours that must survive: no-break spaces, a letter, and
    // U+2027, just before the replaced U+2028.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {std::string("Zero\0Byte", 9), "Zero Byte"},
        {"Tab\tEsc\x1b" "Del\x7f", "Tab Esc Del "},
        {"C1\xC2\x80\xC2\x85\xC2\x9F!", "C1   !"},
        {"Line\xE2\x80\xA8Para\xE2\x80\xA9", "Line Para "},
        {"Kept\xC2\xA0\xE2\x80\xAF\xC3\xA9\xE2\x80\xA7", "Kept\xC2\xA0\xE2\x80\xAF\xC3\xA9\xE2\x80\xA7"},
        {"Cut\xC2", "Cut\xC2"},
    };
    for (const auto& [name, written] : cases) {
        SCOPED_TRACE(written);
        EXPECT_EQ(OneLineName(name), written);
        Settings s{"lib16", "beginner", {}};
        for (auto& c : s.champions) c = {"Quib", 25};
        s.champions[0].name = name;
        ASSERT_TRUE(SaveSettings(path(), s).ok);
        // Also run for the invalid name, whose result is then left unchecked: a file that is not
        // UTF-8 is read as Windows-1252, where \xC2 is a letter of its own.
        std::optional<Settings> back = LoadSettings(path());
        if (written == "Cut\xC2") continue;  // not UTF-8: the box never gives it
        ASSERT_TRUE(back);
        EXPECT_EQ(back->champions[0].name, written);
        // The next row shows that the name took up exactly one line.
        EXPECT_EQ(back->champions[1].name, "Quib");
    }
}

TEST_F(SettingsFile, TrimmedSettingsAreWrittenBackTrimmed) {
    // Trimming happens on load, so the blanks are gone from the values before the save, and the
    // file becomes the standard one.
    writeFile(path(), withLine(1, "  lib16  "));
    std::optional<Settings> s = LoadSettings(path());
    ASSERT_TRUE(s);
    ASSERT_TRUE(SaveSettings(path(), *s).ok);
    EXPECT_EQ(readFile(path()), join(standardLines()));
}

TEST_F(SettingsFile, ResetWritesTheStartingTableAndReadsItBack) {
    Settings s;
    s.pictureLibrary = "liball";
    s.boardSize = "beginner";
    // A champion the reset must replace; the two settings above must survive it.
    s.champions[0] = {"Ann", 3};

    ASSERT_TRUE(ResetSettings(path(), s).ok);
    auto expected = standardLines();
    expected[0] = "liball";
    EXPECT_EQ(readFile(path()), join(expected));
    // The reset changes s in place as well as the file, so memory and disk agree without another
    // load.
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(s.champions[k].name, "Quib");
        EXPECT_EQ(s.champions[k].score, 25.0 * (k + 1));
    }
    EXPECT_EQ(s.pictureLibrary, "liball");
}

TEST_F(SettingsFile, FailedResetLeavesTheTableInMemory) {
    fs::create_directory(path());  // a folder where the file should be
    Settings s;
    s.champions[0] = {"Ann", 3};
    // A copy taken before the call, as the reset works on s itself. The write fails on the folder,
    // and s may take the starting table only once the write has succeeded.
    const Settings before = s;
    WriteResult r = ResetSettings(path(), s);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(s, before);
}

// A name read from a file is cut to what the name box takes (16 characters
// as the player sees them, at most the box's 32767 code units), so a table
// written back never holds a longer one.
TEST_F(SettingsFile, LongNamesAreCutToWhatTheNameBoxTakes) {
    auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // Each is one character to the player but two UTF-16 code units: a letter with a combining
    // accent, and a character outside the basic plane. Cutting by bytes or units would split them.
    const std::string acute = "e\xCC\x81", smile = "\xF0\x9F\x98\x80";
    // The two limits are tested apart. Seventeen accented letters lose one by the count of 16. The
    // "a" with 40000 accents is a single visible character, so only the unit limit cuts it: 1 +
    // 32766 = 32767. In the last case "ab" eight times fills the 16, and the smile is dropped
    // whole.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {times(acute, 17), times(acute, 16)},
        {times(smile, 40), times(smile, 16)},
        {"a" + times("\xCC\x81", 40000), "a" + times("\xCC\x81", 32766)},
        {times("ab", 8) + smile, times("ab", 8)},
    };
    for (const auto& [name, cut] : cases) {
        // Shortened because the longest name is 80001 bytes.
        SCOPED_TRACE(name.substr(0, 40));
        writeFile(path(), withLine(3, name + ",25"));
        std::optional<Settings> s = LoadSettings(path());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->champions[0].name, cut);
        // The file still holds the uncut name here, as loading does not write.
        EXPECT_EQ(CheckSettingsBytes(readFile(path())), "");
        ASSERT_TRUE(SaveSettings(path(), *s).ok);
        // The line end before and the comma after prove that the whole name was written, not just
        // a part that matches.
        EXPECT_NE(readFile(path()).find("\r\n" + cut + ",25\r\n"), std::string::npos);
        // A second load must not cut any further.
        EXPECT_EQ(LoadSettings(path())->champions[0].name, cut);
    }
}
