#pragma once
// The one set of fakes: random source, board view, sound and wave players.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/BoardView.h"
#include "game/GameEvents.h"
#include "core/Random.h"
#include "core/Sound.h"
#include "game/Game.h"

namespace pairlet::test {

// One log shared by fakes, so a test sees the order of everything done.
using Log = std::vector<std::string>;

// Feeds exact values of r. Once the script has run out it keeps giving
// `rest`; without a rest, one draw too many fails the test.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::vector<float> script = {}, std::optional<float> rest = 0.0f)
        : script_(script.begin(), script.end()), rest_(rest) {}
    // Strict, and each reseed is written to the log.
    ScriptedRandom(Log& log, std::vector<float> script) : ScriptedRandom(std::move(script), std::nullopt) {
        log_ = &log;
    }
    void reseed() override {
        ++reseeds;
        if (log_) log_->push_back("reseed");
    }
    float next() override {
        ++draws;
        if (script_.empty()) {
            if (rest_) return *rest_;
            ADD_FAILURE() << "more draws than scripted";
            return 0.0f;
        }
        float r = script_.front();
        script_.pop_front();
        return r;
    }
    void push(std::vector<float> values) { script_.insert(script_.end(), values.begin(), values.end()); }
    int reseeds = 0;
    int draws = 0;

private:
    std::deque<float> script_;
    std::optional<float> rest_;
    Log* log_ = nullptr;
};

// The buttons of each pair on a dealt board, in the order of their sounds.
inline std::vector<std::vector<int>> PairsOnBoard(const Game::Board& board) {
    std::map<std::string, std::vector<int>> bySound;
    for (size_t i = 0; i < board.size(); ++i) bySound[board[i].soundFile()].push_back(int(i));
    std::vector<std::vector<int>> pairs;
    for (auto& [sound, buttons] : bySound) pairs.push_back(buttons);
    return pairs;
}

// What a count panel was told to show.
struct Counted {
    Count what;
    int n;
    bool operator==(const Counted&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Counted& c) {
    const char* names[] = {"clicks", "matches", "score", "new score"};
    return out << names[int(c.what)] << " " << c.n;
}

// Every call the rules make, in order, plus the state a window would show.
// It hears the game's events as the window does.
class FakeView : public BoardView, public GameListener {
public:
    struct Button {
        bool visible = false, enabled = false;
        Rect rect;
        Face face = Face::Down;
    };
    Button buttons[48];
    std::string picture = "unset";
    std::map<Command, Rect> commandRect;
    std::map<Command, bool> commandVisible, commandEnabled;
    std::map<Panel, Rect> panelRect;
    std::map<Panel, bool> panelVisible, panelEnabled;
    std::map<Panel, Counted> count;
    std::map<Panel, Colour> colour;
    std::map<MenuItem, bool> checked, menuEnabled;
    bool timer = false;
    bool busy = false;
    std::vector<std::string>* log = nullptr;
    std::vector<int> championChecks;

    void note(const std::string& s) { if (log) log->push_back(s); }

    void setButtonVisible(int i, bool v) override { buttons[i].visible = v; note((v ? "show " : "hide ") + std::to_string(i)); }
    void setButtonEnabled(int i, bool e) override { buttons[i].enabled = e; }
    void setButtonGeometry(int i, const Rect& r) override { buttons[i].rect = r; }
    void setButtonFace(int i, Face f) override {
        buttons[i].face = f;
        note("face " + std::to_string(i) + (f == Face::Up ? " up" : " down"));
    }
    void setPicture(const std::string& p) override { picture = p; }
    void repaintWindow() override {}
    void setCommandGeometry(Command c, const Rect& r) override { commandRect[c] = r; }
    void setCommandVisible(Command c, bool v) override { commandVisible[c] = v; }
    void setCommandEnabled(Command c, bool e) override { commandEnabled[c] = e; }
    void setPanelGeometry(Panel p, const Rect& r) override { panelRect[p] = r; }
    void setPanelVisible(Panel p, bool v) override { panelVisible[p] = v; }
    void setPanelEnabled(Panel p, bool e) override { panelEnabled[p] = e; }
    void setPanelCount(Panel p, Count what, int n) override { count.insert_or_assign(p, Counted{what, n}); }
    void setPanelColour(Panel p, Colour c) override { colour[p] = c; }
    Colour panelColour(Panel p) const {
        auto it = colour.find(p);
        return it == colour.end() ? Colour::WindowText : it->second;
    }
    void setMenuChecked(MenuItem m, bool c) override { checked[m] = c; }
    bool menuChecked(MenuItem m) const {
        auto it = checked.find(m);
        return it != checked.end() && it->second;
    }
    void setMenuEnabled(MenuItem m, bool e) override { menuEnabled[m] = e; }
    void startWinnerTimer() override { timer = true; note("timer on"); }
    void stopWinnerTimer() override { timer = false; note("timer off"); }
    void setBusy(bool b) override { busy = b; }
    void playRevealEffect(int i, int e, Face icon) override {
        note("reveal " + std::to_string(i) + " " + std::to_string(e) + (icon == Face::Up ? " up" : " down"));
    }
    void playCoverEffect(int i, int e) override { note("cover " + std::to_string(i) + " " + std::to_string(e)); }
    void won(int, int row) override { championChecks.push_back(row); note("champion " + std::to_string(row)); }

    int visibleButtons() const {
        int n = 0;
        for (const auto& b : buttons) n += b.visible;
        return n;
    }
};

class FakeSound : public SoundPlayer {
public:
    std::vector<std::string>* log = nullptr;
    std::vector<std::pair<std::string, int>> played;
    // Where each sound started by startAt is heard from, in order.
    std::vector<double> pans;
    bool stereo = false;
    void start(const std::string& path) override { note(path, 1); }
    void startAt(const std::string& path, Pan pan) override {
        pans.push_back(pan.position);
        note(path, 1);
    }
    void setStereo(bool on) override { stereo = on; }
    void playToEnd(const std::string& path) override { note(path, 0); }

private:
    // 1: started, 0: played to its end.
    void note(const std::string& path, int flags) {
        played.emplace_back(path, flags);
        if (log) log->push_back("sound " + path + " " + std::to_string(flags));
    }
};

// Records the player's commands; the test says when a sound has ended.
// Plays nothing and never finishes.
class SilentWavePlayer : public WavePlayer {
public:
    void open(const std::string&) override {}
    void play() override {}
    void stop() override {}
    void close() override {}
    void setOnFinished(std::function<void()>) override {}
};

class FakeWavePlayer : public WavePlayer {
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

}  // namespace pairlet::test
