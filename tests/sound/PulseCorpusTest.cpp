// Every seed of the sound-client fuzzer (fuzz/corpus-pulse/) played through
// the fuzzer's own scripted server and checks, with the normal compiler.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PulseSessionCheck.h"

namespace pairlet {
namespace {

namespace fs = std::filesystem;

TEST(PulseCorpus, EverySeedIsASessionTheClientComesThrough) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PulseScriptServer server(dir.filePath("native").toStdString());
    ASSERT_TRUE(server.ok());
    LogPulseQuietly();
    int seeds = 0;
    for (const auto& entry : fs::directory_iterator(PAIRLET_PULSE_CORPUS)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(server.session(bytes), "");
        const std::string name = entry.path().filename().string();
        // A recorded hello is answered; a flood or a huge frame is dropped.
        if (name.find("subscribe") == std::string::npos) {
            EXPECT_EQ(server.reached(), PulseOutput::Reached::Ready);
        }
        const bool hostile = name.starts_with("flood") || name.starts_with("frame-header");
        EXPECT_EQ(server.load().dropped, hostile ? 1u : 0u);
        ++seeds;
    }
    EXPECT_GE(seeds, 20);
}

}  // namespace
}  // namespace pairlet
