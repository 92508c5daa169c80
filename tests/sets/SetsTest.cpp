/*
 * Checks how a sound set folder is read, from the text of its set.ini up to the list of sets found
 * in several places. The description tests hand text straight to ParseSetDescription, while the
 * SetFolder tests write small files into a temporary folder of their own and read them back.
 * Problems are expected as data, in a fixed order, beside whatever could still be read. Two
 * further tests work from counts and paths alone and touch no files.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sets/SetDescription.h"
#include "sets/SoundSet.h"

namespace pairlet {
namespace {

namespace fs = std::filesystem;

}  // namespace

// GoogleTest finds this printer by argument-dependent lookup, which does not look into unnamed
// namespaces. So the unnamed namespace is closed before it and opened again after; moved inside,
// failures would no longer show the fields.
void PrintTo(const SetProblem& p, std::ostream* os) {
    *os << "{kind " << static_cast<int>(p.kind) << ", " << p.file << ", line " << p.line << ", \"" << p.detail
        << "\", count " << p.count << "}";
}

namespace {

// GoogleTest builds a new fixture for each test, so no test sees files left by another.
class SetFolder : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/pairlet-sets-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        // The unnamed stream closes at the end of the statement, so the bytes are in the file
        // before a test reads it.
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A set folder with these files (each a few bytes).
    std::string makeSet(const std::string& name, const std::vector<std::string>& files, const std::string& ini = {}) {
        // The name may hold slashes: "shipped/letters" makes both levels under root.
        const fs::path dir = root / name;
        fs::create_directories(dir);
        for (const auto& f : files) write(dir / f, "x");
        // An empty text means no set.ini at all, not an empty one.
        if (!ini.empty()) write(dir / "set.ini", ini);
        return dir.string();
    }
    static std::vector<std::string> numbered(int n, const std::string& ext) {
        std::vector<std::string> v;
        // Counting from 101 keeps three digits, so order by name is also order by number: 26 files
        // run from s101 to s126.
        for (int i = 1; i <= n; ++i) v.push_back("s" + std::to_string(100 + i) + ext);
        return v;
    }
};

TEST(SetDescription, ReadsNamesPicturesAnswersAndCluesPerLanguage) {
    // The text opens with a UTF-8 byte order mark, mixes CRLF and LF line ends and puts spaces
    // around one equals sign. None of this may reach the values or count as a problem.
    const auto d = ParseSetDescription(
        "\xef\xbb\xbf# a comment\r\n[set]\nname=Letters\nname[de]=Buchstaben\nauthor = Ann\nlicence=CC0\n"
        "[picture cat.png]\nanswer=CAT\nanswer=KITTEN\nanswer[de]=KATZE\nclue=an animal\nclue[de]=ein Tier\n");
    EXPECT_EQ(d.problems, std::vector<SetProblem>{});
    // de_AT has no entry and falls back to de; fr has neither and gets the name without a tag.
    EXPECT_EQ(ForLanguage(d.name, "de_AT").front(), "Buchstaben");
    EXPECT_EQ(ForLanguage(d.name, "fr").front(), "Letters");
    EXPECT_EQ(d.author, "Ann");
    EXPECT_EQ(d.licence, "CC0");
    const auto& cat = d.pictures.at("cat.png");
    // A repeated answer adds to the list in file order, unlike a repeated name, which is a
    // problem.
    EXPECT_EQ(ForLanguage(cat.answers, "en"), (std::vector<std::string>{"CAT", "KITTEN"}));
    EXPECT_EQ(ForLanguage(cat.answers, "de"), (std::vector<std::string>{"KATZE"}));
    EXPECT_EQ(ForLanguage(cat.clues, "de"), (std::vector<std::string>{"ein Tier"}));
}

// Each bad line is named by its number and skipped; the rest is kept. The
// app words each kind (SetsWindowTest reads these same lines in English).
TEST(SetDescription, NamesEveryBadLine) {
    using K = SetProblem::Kind;
    struct Case {
        std::string text;
        SetProblem problem;
    };
    const std::vector<Case> cases = {
        {"name=X\n", {K::KeyBeforeSection, "set.ini", 1, "name"}},
        {"[set]\nname\n", {K::NotKeyValue, "set.ini", 2}},
        {"[set]\ncolour=red\n", {K::UnknownSetKey, "set.ini", 2, "colour"}},
        {"[sounds]\nx=1\n", {K::UnknownSection, "set.ini", 1, "sounds"}},
        {"[set\n", {K::SectionNotClosed, "set.ini", 1}},
        {"[picture ../x.png]\n", {K::NotAPictureName, "set.ini", 1, "../x.png"}},
        {"[picture a.png]\nhint=x\n", {K::UnknownPictureKey, "set.ini", 2, "hint"}},
        {"[picture a.png]\nanswer=\n", {K::NoValue, "set.ini", 2, "answer"}},
        {"[set]\nname[d e]=X\n", {K::BadLanguageTag, "set.ini", 2, "name[d e]"}},
        {"[set]\nname=A\nname=B\n", {K::NamedTwice, "set.ini", 3}},
        {"[set]\nname=\xff\n", {K::NotUtf8, "set.ini", 2}},
        {"[set]\nname=\xc0\xaf\n", {K::NotUtf8, "set.ini", 2}},
        {"[set]\nname=a\x01" "b\n", {K::ControlCharacter, "set.ini", 2}},
        {"[set]\nname=" + std::string(3000, 'a') + "\n", {K::LineTooLong, "set.ini", 2}},
        {std::string(SetDescription::kMaxBytes + 1, '#'), {K::DescriptionTooLarge, "set.ini", 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const auto d = ParseSetDescription(c.text);
        // Stops here on a wrong count, so that problems[0] is not read from an empty list.
        ASSERT_EQ(d.problems.size(), 1u);
        EXPECT_EQ(d.problems[0], c.problem);
    }
    EXPECT_EQ(ParseSetDescription("[set\n", "other.ini").problems.at(0).file, "other.ini");
    std::string many = "[picture a.png]\n";
    for (int i = 0; i < 25; ++i) many += "answer=A" + std::to_string(i) + "\n";
    const auto d = ParseSetDescription(many);
    EXPECT_EQ(ForLanguage(d.pictures.at("a.png").answers, "").size(), SetDescription::kMaxPerPicture);
    ASSERT_EQ(d.problems.size(), 5u);
    for (size_t i = 0; i < d.problems.size(); ++i)
        EXPECT_EQ(d.problems[i], (SetProblem{K::TooManyOfKey, "set.ini", static_cast<int>(22 + i), "answer"}));
    std::string bad;
    // The list is capped: 20 of the 50 bad lines get an entry of their own, and one closing entry
    // counts the other 30.
    for (int i = 0; i < 50; ++i) bad += "junk\n";
    const auto b = ParseSetDescription(bad);
    EXPECT_EQ(b.problems.size(), SetDescription::kMaxProblems + 1);
    EXPECT_EQ(b.problems.back(), (SetProblem{K::MoreLinesSkipped, "set.ini", 0, "", 30}));
}

TEST_F(SetFolder, TakesSoundsAndPicturesByTheirEndingsInAnyCase) {
    const std::string dir =
        makeSet("Mine", {"a.WAV", "b.flac", "c.Ogg", "d.oga", "e.opus", "f.MP3", "notes.txt", ".hidden.wav", "p.PNG",
                         "q.jpg", "r.JPEG", "s.bmp", "t.gif"});
    // A folder with a sound's ending must not be taken for a sound.
    fs::create_directories(fs::path(dir) / "sub.wav");
    SoundSet set;
    std::string error;
    // The trailing slash must be dropped, or the folder's last part would be empty instead of
    // "Mine".
    ASSERT_TRUE(ReadSoundSet(dir + "/", set, error));
    EXPECT_EQ(set.folder, dir);
    EXPECT_EQ(set.folderName, "Mine");
    EXPECT_EQ(set.name("de"), "Mine");
    // Folder iteration has no promised order, so comparing with a fixed list also requires the
    // reader to sort.
    EXPECT_EQ(set.sounds, (std::vector<std::string>{"a.WAV", "b.flac", "c.Ogg", "d.oga", "e.opus", "f.MP3"}));
    EXPECT_EQ(set.pictures, (std::vector<std::string>{"p.PNG", "q.jpg", "r.JPEG", "s.bmp"}));
    EXPECT_TRUE(set.problems.empty());
}

// Bad sets read as far as they can, and say what was left out and why.
TEST_F(SetFolder, BadSetsSayWhatIsWrong) {
    struct Case {
        std::string name;
        std::vector<std::string> files;
        std::string ini;
        std::vector<SetProblem> problems;
    };
    using K = SetProblem::Kind;
    const std::vector<Case> cases = {
        {"ini", {"a.wav"}, "[set]\nname=A\nsize=2\n",
         {{K::UnknownSetKey, "set.ini", 3, "size"}}},
        {"picture", {"a.wav", "cat.png"}, "[picture dog.png]\nanswer=DOG\n",
         {{K::PictureNotInSet, "set.ini", 0, "dog.png"}}},
    };
    for (const auto& c : cases) {
        SoundSet set;
        std::string error;
        // Problems in a set do not make the read fail; false is for a folder that cannot be read.
        ASSERT_TRUE(ReadSoundSet(makeSet(c.name, c.files, c.ini), set, error));
        EXPECT_EQ(set.problems, c.problems) << c.name;
    }

    // A set.ini too large to read, and a sound file too large to load.
    const std::string big = makeSet("big", {"a.wav"});
    write(fs::path(big) / "set.ini", std::string(SetDescription::kMaxBytes + 10, '#'));
    {
        std::ofstream huge(fs::path(big) / "huge.flac", std::ios::binary);
    }
    // One byte past the limit, set by resizing so the test need not write that much data. The
    // block above has closed the stream by now.
    fs::resize_file(fs::path(big) / "huge.flac", static_cast<std::uintmax_t>(SoundSet::kMaxSoundBytes) + 1);
    SoundSet set;
    std::string error;
    ASSERT_TRUE(ReadSoundSet(big, set, error));
    EXPECT_EQ(set.sounds, (std::vector<std::string>{"a.wav"}));
    // The sound's problem comes before the description's, and the kind differs from the one the
    // parser gives for text that is too large.
    EXPECT_EQ(set.problems, (std::vector<SetProblem>{{K::SoundTooLarge, "huge.flac"},
                                                     {K::DescriptionTooLargeToRead, "set.ini"}}));

    // A folder that is not there.
    EXPECT_FALSE(ReadSoundSet((root / "gone").string(), set, error));
    EXPECT_EQ(error, (root / "gone").string() + ": No such file or directory");
}

TEST_F(SetFolder, UnreadableDescriptionIsNamed) {
    // Root is not held back by permission bits, so the read would succeed and the expected problem
    // would not appear.
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string dir = makeSet("locked", {"a.wav"}, "[set]\nname=L\n");
    // TearDown can still delete the file, since that depends on the folder's permissions and not
    // on the file's.
    chmod((fs::path(dir) / "set.ini").c_str(), 0);
    SoundSet set;
    std::string error;
    ASSERT_TRUE(ReadSoundSet(dir, set, error));
    EXPECT_EQ(set.problems,
              (std::vector<SetProblem>{{SetProblem::Kind::DescriptionUnreadable, "set.ini", 0, "Permission denied"}}));
    // The name L could not be read, so the folder's name stands in.
    EXPECT_EQ(set.name(""), "locked");
}

TEST(Dealable, SixSoundsDealTwelveButtonsAndTwentyFourDealFortyEight) {
    struct Case {
        int sounds;
        bool twelve, fortyEight;
    };
    // Two buttons share a sound, so 12 buttons need 6 sounds and 48 need 24. The counts sit on
    // both sides of each limit.
    for (const Case c : {Case{0, false, false}, Case{5, false, false}, Case{6, true, false}, Case{23, true, false},
                         Case{24, true, true}, Case{300, true, true}}) {
        EXPECT_EQ(DealableWith(c.sounds).twelve, c.twelve) << c.sounds;
        EXPECT_EQ(DealableWith(c.sounds).fortyEight, c.fortyEight) << c.sounds;
    }
}

TEST_F(SetFolder, ListsTheSetsOfEachPlaceInOrderAndFindsThemByFolderOrName) {
    makeSet("shipped/letters", numbered(26, ".ogg"), "[set]\nname=Letters\nname[de]=Buchstaben\n");
    makeSet("shipped/animals", numbered(6, ".wav"));
    makeSet("shipped/empty", {"readme.txt"});
    makeSet("mine/birds", numbered(24, ".flac"));
    // Sets are sorted within a place, not across places: birds comes last because its place does.
    // The missing place and the folder without sounds are passed over.
    const auto sets = ListSets({(root / "shipped").string(), (root / "none").string(), (root / "mine").string() + "/"});
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].folderName, "animals");
    EXPECT_EQ(sets[1].folderName, "letters");
    EXPECT_EQ(sets[2].folderName, "birds");
    EXPECT_EQ(sets[2].folder, (root / "mine" / "birds").string());
    // The result is an index into the list, or -1. A name in any of the set's languages matches,
    // but part of a name does not.
    EXPECT_EQ(FindSet(sets, "birds"), 2);
    EXPECT_EQ(FindSet(sets, "Buchstaben"), 1);
    EXPECT_EQ(FindSet(sets, "Letters"), 1);
    EXPECT_EQ(FindSet(sets, "letter"), -1);
    EXPECT_EQ(SetPlaces("/d/", "/u/"), (std::vector<std::string>{"/d/sets/", "/u/sets/"}));
    // An empty second folder adds no place, rather than one at "/sets/".
    EXPECT_EQ(SetPlaces("/d/", ""), (std::vector<std::string>{"/d/sets/"}));
}

TEST(SetChampions, EachFolderHasAFileOfItsOwnWithASafeName) {
    SoundSet a, b, c;
    a.folder = "/x/Tiere & Vögel";
    a.folderName = "Tiere & Vögel";
    b.folder = "/y/Tiere & Vögel";
    b.folderName = a.folderName;
    c.folder = "/z/../..";
    c.folderName = "..";
    const std::string fa = SetChampionsFile("/u/", a), fb = SetChampionsFile("/u/", b), fc = SetChampionsFile("/u/", c);
    // Searching back from position 0 tests for a prefix. The space, the ampersand and the ö are
    // dropped from the name, and what follows the dash keeps equal folder names with different
    // paths apart.
    EXPECT_EQ(fa.rfind("/u/champions/TiereVgel-", 0), 0u) << fa;
    EXPECT_NE(fa, fb);
    // Nothing usable is left of "..", so "set" takes its place and the path cannot climb out of
    // the champions folder.
    EXPECT_EQ(fc.rfind("/u/champions/set-", 0), 0u) << fc;
    EXPECT_EQ(fa, SetChampionsFile("/u/", a));
    EXPECT_EQ(SetChampionsFile("", a), "");
}

}  // namespace
}  // namespace pairlet
