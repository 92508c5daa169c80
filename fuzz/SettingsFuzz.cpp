// libFuzzer target: arbitrary bytes as pairlet.ini. Run by tools/fuzz.sh.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "SettingsCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = pairlet::CheckSettingsBytes({reinterpret_cast<const char*>(data), size});
    if (!problem.empty()) {
        std::fprintf(stderr, "settings check failed: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
