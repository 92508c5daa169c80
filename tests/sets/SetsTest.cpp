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

class SetFolder : public ::testing::Test {
protected:
    fs::path root;
    void SetUp() override {
        char tmpl[] = "/tmp/pairlet-sets-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
    }
    void TearDown() override { fs::remove_all(root); }
    void write(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // A set folder with these files (each a few bytes).
    std::string makeSet(const std::string& name, const std::vector<std::string>& files, const std::string& ini = {}) {
        const fs::path dir = root / name;
        fs::create_directories(dir);
        for (const auto& f : files) write(dir / f, "x");
        if (!ini.empty()) write(dir / "set.ini", ini);
        return dir.string();
    }
    static std::vector<std::string> numbered(int n, const std::string& ext) {
        std::vector<std::string> v;
        for (int i = 1; i <= n; ++i) v.push_back("s" + std::to_string(100 + i) + ext);
        return v;
    }
};

TEST(SetDescription, ReadsNamesPicturesAnswersAndCluesPerLanguage) {
    const auto d = ParseSetDescription(
        "\xef\xbb\xbf# a comment\r\n[set]\nname=Letters\nname[de]=Buchstaben\nauthor = Ann\nlicence=CC0\n"
        "[picture cat.png]\nanswer=CAT\nanswer=KITTEN\nanswer[de]=KATZE\nclue=an animal\nclue[de]=ein Tier\n");
    EXPECT_TRUE(d.problems.empty()) << d.problems.front();
    EXPECT_EQ(ForLanguage(d.name, "de_AT").front(), "Buchstaben");
    EXPECT_EQ(ForLanguage(d.name, "fr").front(), "Letters");
    EXPECT_EQ(d.author, "Ann");
    EXPECT_EQ(d.licence, "CC0");
    const auto& cat = d.pictures.at("cat.png");
    EXPECT_EQ(ForLanguage(cat.answers, "en"), (std::vector<std::string>{"CAT", "KITTEN"}));
    EXPECT_EQ(ForLanguage(cat.answers, "de"), (std::vector<std::string>{"KATZE"}));
    EXPECT_EQ(ForLanguage(cat.clues, "de"), (std::vector<std::string>{"ein Tier"}));
}

// Each bad line is named by its number and skipped; the rest is kept.
TEST(SetDescription, NamesEveryBadLine) {
    struct Case {
        std::string text;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"name=X\n", "set.ini line 1: \"name\" comes before any [set] or [picture FILE] section"},
        {"[set]\nname\n", "set.ini line 2: expected key=value"},
        {"[set]\ncolour=red\n", "set.ini line 2: unknown key \"colour\" in [set] (known: name, author, licence)"},
        {"[sounds]\nx=1\n", "set.ini line 1: unknown section [sounds] (known: [set], [picture FILE])"},
        {"[set\n", "set.ini line 1: a section's name must end with ']'"},
        {"[picture ../x.png]\n", "set.ini line 1: \"../x.png\" is not a picture's file name"},
        {"[picture a.png]\nhint=x\n", "set.ini line 2: unknown key \"hint\" in a picture (known: answer, clue)"},
        {"[picture a.png]\nanswer=\n", "set.ini line 2: \"answer\" has no value"},
        {"[set]\nname[d e]=X\n", "set.ini line 2: \"name[d e]\": a language is written key[de]"},
        {"[set]\nname=A\nname=B\n", "set.ini line 3: the set is named twice; the first name is kept"},
        {"[set]\nname=\xff\n", "set.ini line 2: the line is not UTF-8 text"},
        {"[set]\nname=\xc0\xaf\n", "set.ini line 2: the line is not UTF-8 text"},
        {"[set]\nname=a\x01" "b\n", "set.ini line 2: the line holds a control character"},
        {"[set]\nname=" + std::string(3000, 'a') + "\n", "set.ini line 2: the line is longer than 2000 characters"},
        {std::string(SetDescription::kMaxBytes + 1, '#'), "set.ini: is larger than 256 KiB and was not read"},
    };
    for (const auto& c : cases) {
        const auto d = ParseSetDescription(c.text);
        ASSERT_EQ(d.problems.size(), 1u) << c.problem;
        EXPECT_EQ(d.problems[0], c.problem);
    }
    std::string many = "[picture a.png]\n";
    for (int i = 0; i < 25; ++i) many += "answer=A" + std::to_string(i) + "\n";
    const auto d = ParseSetDescription(many);
    EXPECT_EQ(ForLanguage(d.pictures.at("a.png").answers, "").size(), SetDescription::kMaxPerPicture);
    EXPECT_EQ(d.problems.size(), 5u);
    std::string bad;
    for (int i = 0; i < 50; ++i) bad += "junk\n";
    const auto b = ParseSetDescription(bad);
    EXPECT_EQ(b.problems.size(), SetDescription::kMaxProblems + 1);
    EXPECT_EQ(b.problems.back(), "set.ini: 30 more lines could not be read");
}

TEST_F(SetFolder, TakesSoundsAndPicturesByTheirEndingsInAnyCase) {
    const std::string dir =
        makeSet("Mine", {"a.WAV", "b.flac", "c.Ogg", "d.oga", "e.opus", "f.MP3", "notes.txt", ".hidden.wav", "p.PNG",
                         "q.jpg", "r.JPEG", "s.bmp", "t.gif"});
    fs::create_directories(fs::path(dir) / "sub.wav");
    SoundSet set;
    std::string error;
    ASSERT_TRUE(ReadSoundSet(dir + "/", set, error));
    EXPECT_EQ(set.folder, dir);
    EXPECT_EQ(set.folderName, "Mine");
    EXPECT_EQ(set.name("de"), "Mine");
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
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases = {
        {"ini", {"a.wav"}, "[set]\nname=A\nsize=2\n",
         {"set.ini line 3: unknown key \"size\" in [set] (known: name, author, licence)"}},
        {"picture", {"a.wav", "cat.png"}, "[picture dog.png]\nanswer=DOG\n",
         {"set.ini: [picture dog.png] names no picture of the set"}},
    };
    for (const auto& c : cases) {
        SoundSet set;
        std::string error;
        ASSERT_TRUE(ReadSoundSet(makeSet(c.name, c.files, c.ini), set, error));
        EXPECT_EQ(set.problems, c.problems) << c.name;
    }

    // A set.ini too large to read, and a sound file too large to load.
    const std::string big = makeSet("big", {"a.wav"});
    write(fs::path(big) / "set.ini", std::string(SetDescription::kMaxBytes + 10, '#'));
    {
        std::ofstream huge(fs::path(big) / "huge.flac", std::ios::binary);
    }
    fs::resize_file(fs::path(big) / "huge.flac", static_cast<std::uintmax_t>(SoundSet::kMaxSoundBytes) + 1);
    SoundSet set;
    std::string error;
    ASSERT_TRUE(ReadSoundSet(big, set, error));
    EXPECT_EQ(set.sounds, (std::vector<std::string>{"a.wav"}));
    EXPECT_EQ(set.problems, (std::vector<std::string>{"huge.flac: is larger than 200 MiB and was left out",
                                                      "set.ini: is larger than 256 KiB; the set is read without it"}));

    // A folder that is not there.
    EXPECT_FALSE(ReadSoundSet((root / "gone").string(), set, error));
    EXPECT_EQ(error, (root / "gone").string() + ": No such file or directory");
}

TEST_F(SetFolder, UnreadableDescriptionIsNamed) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string dir = makeSet("locked", {"a.wav"}, "[set]\nname=L\n");
    chmod((fs::path(dir) / "set.ini").c_str(), 0);
    SoundSet set;
    std::string error;
    ASSERT_TRUE(ReadSoundSet(dir, set, error));
    EXPECT_EQ(set.problems, (std::vector<std::string>{"set.ini: Permission denied; the set is read without it"}));
    EXPECT_EQ(set.name(""), "locked");
}

TEST(Dealable, SixSoundsDealTwelveButtonsAndTwentyFourDealFortyEight) {
    struct Case {
        int sounds;
        bool twelve, fortyEight;
    };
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
    const auto sets = ListSets({(root / "shipped").string(), (root / "none").string(), (root / "mine").string() + "/"});
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].folderName, "animals");
    EXPECT_EQ(sets[1].folderName, "letters");
    EXPECT_EQ(sets[2].folderName, "birds");
    EXPECT_EQ(sets[2].folder, (root / "mine" / "birds").string());
    EXPECT_EQ(FindSet(sets, "birds"), 2);
    EXPECT_EQ(FindSet(sets, "Buchstaben"), 1);
    EXPECT_EQ(FindSet(sets, "Letters"), 1);
    EXPECT_EQ(FindSet(sets, "letter"), -1);
    EXPECT_EQ(SetPlaces("/d/", "/u/"), (std::vector<std::string>{"/d/sets/", "/u/sets/"}));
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
    EXPECT_EQ(fa.rfind("/u/champions/TiereVgel-", 0), 0u) << fa;
    EXPECT_NE(fa, fb);
    EXPECT_EQ(fc.rfind("/u/champions/set-", 0), 0u) << fc;
    EXPECT_EQ(fa, SetChampionsFile("/u/", a));
    EXPECT_EQ(SetChampionsFile("", a), "");
}

}  // namespace
}  // namespace pairlet
