// Drives PulseOutput through a script of steps given as arguments, to record
// what it and a real server say to each other (see README.md here):
//   connect  prepare  play  play:RATE  stop  wait:MS  sh:COMMAND  until-connected
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sound/PulseOutput.h"

int main(int argc, char** argv) {
    using namespace std::chrono;
    constexpr int kRate = 22050;
    pairlet::PulseOutput out;
    // A tenth of a second of a sawtooth: a few frames, the first one short.
    auto samples = std::make_shared<std::vector<std::int16_t>>(kRate / 10);
    for (std::size_t i = 0; i < samples->size(); ++i) (*samples)[i] = std::int16_t((i % 100) * 100);
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        if (step == "connect") {
            const auto reached = out.connect(milliseconds(1000));
            std::printf("connect: %d\n", int(reached));
        } else if (step == "prepare") {
            out.prepare(kRate);
        } else if (step.rfind("play", 0) == 0) {
            const int rate = step.size() > 5 ? std::atoi(step.c_str() + 5) : kRate;
            std::printf("play: %d\n", int(out.play(samples, rate)));
        } else if (step == "stop") {
            out.stop();
        } else if (step.rfind("wait:", 0) == 0) {
            std::this_thread::sleep_for(milliseconds(std::atoi(step.c_str() + 5)));
        } else if (step.rfind("sh:", 0) == 0) {
            std::printf("sh: %d\n", std::system(step.c_str() + 3));
        } else if (step == "until-connected") {
            const auto end = steady_clock::now() + seconds(10);
            while (!out.connected() && steady_clock::now() < end) std::this_thread::sleep_for(milliseconds(10));
            std::printf("connected: %d\n", int(out.connected()));
        } else {
            std::fprintf(stderr, "unknown step %s\n", step.c_str());
            return 2;
        }
        std::fflush(stdout);
    }
    return 0;
}
