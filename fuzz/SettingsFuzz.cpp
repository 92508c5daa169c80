// libFuzzer target: arbitrary bytes as pairlet.ini, as a name typed into
// the champion's name box, and as the file and the folder it is saved in.
// Run by tools/fuzz.sh.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FilePathsCheck.h"
#include "NameEntryCheck.h"
#include "SettingsCheck.h"

namespace {

// A folder of its own, in memory where there is a tmpfs: the checks write
// files at each run.
const std::string& scratchFolder() {
    static const std::string path = [] {
        std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/pairlet-fuzz-XXXXXX"
                                                                         : "/tmp/pairlet-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        static std::string folder = pattern;
        std::atexit([] { std::filesystem::remove_all(folder); });
        std::filesystem::create_directory(pattern + "/name");
        std::filesystem::create_directory(pattern + "/paths");
        return pattern;
    }();
    return path;
}

void check(const std::string& problem) {
    if (problem.empty()) return;
    std::fprintf(stderr, "settings check failed: %s\n", problem.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(pairlet::CheckSettingsBytes(bytes));
    check(pairlet::CheckNameEntry(bytes, scratchFolder() + "/name/pairlet.ini"));
    check(pairlet::CheckFilePaths(bytes, scratchFolder() + "/paths"));
    return 0;
}
