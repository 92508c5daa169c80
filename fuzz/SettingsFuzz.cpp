// libFuzzer target: arbitrary bytes as pairlet.ini, and as a name typed into
// the champion's name box. Run by tools/fuzz.sh.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "NameEntryCheck.h"
#include "SettingsCheck.h"

namespace {

// A folder of its own, in memory where there is a tmpfs: the name check
// writes a file at each run.
const std::string& scratchFile() {
    static const std::string path = [] {
        std::string pattern = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/pairlet-fuzz-XXXXXX"
                                                                         : "/tmp/pairlet-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        static std::string folder = pattern;
        std::atexit([] { std::filesystem::remove_all(folder); });
        return pattern + "/pairlet.ini";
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
    check(pairlet::CheckNameEntry(bytes, scratchFile()));
    return 0;
}
