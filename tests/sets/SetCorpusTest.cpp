// Every seed of the set fuzzer (fuzz/corpus-set/) through the fuzzer's own
// checks, with the normal compiler, and read as a set folder's set.ini.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "SetCheck.h"
#include "sets/SoundSet.h"

namespace pairlet {
namespace {

namespace fs = std::filesystem;

TEST(SetCorpus, EverySeedKeepsTheReadersRules) {
    char tmpl[] = "/tmp/pairlet-set-corpus-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path folder = tmpl;
    std::ofstream(folder / "a.wav") << "x";
    int seeds = 0;
    for (const auto& entry : fs::directory_iterator(PAIRLET_SET_CORPUS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(CheckSetDescription(bytes), "");
        fs::copy_file(entry.path(), folder / "set.ini", fs::copy_options::overwrite_existing);
        SoundSet set;
        std::string error;
        ASSERT_TRUE(ReadSoundSet(folder.string(), set, error));
        EXPECT_EQ(set.sounds, (std::vector<std::string>{"a.wav"}));
        for (const auto& p : set.problems) EXPECT_EQ(p.file, "set.ini") << static_cast<int>(p.kind);
        ++seeds;
    }
    fs::remove_all(folder);
    EXPECT_GE(seeds, 10);
}

}  // namespace
}  // namespace pairlet
