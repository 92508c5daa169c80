// libFuzzer target: the input is what a sound server says to the client,
// in chunks (PulseSessionCheck.h), while the client connects, plays two
// sounds and stops. Run by tools/fuzz.sh pulse.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <unistd.h>

#include "PulseSessionCheck.h"

namespace {

pairlet::PulseScriptServer& server() {
    static pairlet::PulseScriptServer* s = [] {
        std::string folder = "/tmp/pairlet-pulse-fuzz-XXXXXX";
        if (!mkdtemp(folder.data())) std::abort();
        static std::string kept = folder;
        std::atexit([] {
            ::unlink((kept + "/native").c_str());
            ::rmdir(kept.c_str());
        });
        pairlet::LogPulseQuietly();
        return new pairlet::PulseScriptServer(folder + "/native");
    }();
    if (!s->ok()) std::abort();
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = server().session(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!problem.empty()) {
        std::fprintf(stderr, "sound client check failed: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
