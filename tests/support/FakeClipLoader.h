#pragma once
// A set's sounds "loaded" at once, by name: each file plays by the key given
// for it (files given one key sound the same), else by "key:<file>"; a file
// given an error is refused with it. Done is called inside load() unless
// held, as the real loader's thread would call it.
#include <map>
#include <string>
#include <vector>

#include "app/Sets.h"

namespace pairlet::test {

class FakeClipLoader final : public ClipLoader {
public:
    std::map<std::string, std::string> keys;    // file name -> key
    std::map<std::string, std::string> errors;  // file name -> why
    bool hold = false;                          // keep Done until finish()
    std::vector<std::vector<std::string>> loads;
    int cancels = 0;

    void load(std::vector<std::string> paths, Progress progress, Done done) override {
        loads.push_back(paths);
        std::vector<LoadedClip> clips;
        for (size_t i = 0; i < paths.size(); ++i) {
            LoadedClip c;
            c.file = paths[i].substr(paths[i].rfind('/') + 1);
            if (errors.count(c.file)) c.error = errors[c.file];
            else c.soundKey = keys.count(c.file) ? keys[c.file] : "key:" + c.file;
            clips.push_back(c);
            if (progress) progress(int(i + 1), int(paths.size()));
        }
        pending_ = [done, clips] { done(clips); };
        if (!hold) finish();
    }
    void cancel() override {
        ++cancels;
        pending_ = nullptr;
    }
    void finish() {
        auto p = std::move(pending_);
        pending_ = nullptr;
        if (p) p();
    }

private:
    std::function<void()> pending_;
};

}  // namespace pairlet::test
