// libFuzzer target: the input is a set's set.ini (SetCheck.h). Run by
// tools/fuzz.sh --set.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "SetCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = pairlet::CheckSetDescription(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
