#pragma once
#include <QString>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Random.h"
#include "core/Sound.h"
#include "support/FakeMessages.h"
#include "widgets/Ui.h"

// One log shared by the fakes, so tests see the order of everything done.
using Log = std::vector<std::string>;

// Records the player's commands; the test says when a sound has ended.
class FakeWavePlayer : public pairlet::WavePlayer {
public:
    explicit FakeWavePlayer(Log& log) : log_(log) {}
    void open(const std::string& path) override { log_.push_back("open " + path); }
    void play() override { log_.push_back("play"); }
    void stop() override { log_.push_back("stop"); }
    void close() override { log_.push_back("close"); }
    void setOnFinished(std::function<void()> callback) override { onFinished_ = std::move(callback); }

    bool listening() const { return bool(onFinished_); }
    void finish() {
        if (onFinished_) onFinished_();
    }

private:
    Log& log_;
    std::function<void()> onFinished_;
};

// Hands out the scripted values of r in order.
class ScriptedRandom : public pairlet::Random {
public:
    ScriptedRandom(Log& log, std::deque<float> values) : log_(log), values_(std::move(values)) {}
    void reseed() override { log_.push_back("reseed"); }
    float next() override {
        if (values_.empty()) {
            ADD_FAILURE() << "more draws than scripted";
            return 0.0f;
        }
        const float r = values_.front();
        values_.pop_front();
        return r;
    }

private:
    Log& log_;
    std::deque<float> values_;
};

