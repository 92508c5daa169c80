#pragma once
// The player's choices beyond the settings file's options (which set is
// played, where sounds are heard from), kept per user in a small file of
// their own, so pairlet.ini keeps its format and other copies can read it.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pairlet {

class Choices {
public:
    // "key=value" lines; '#' starts a comment line; keys are [a-z0-9._-].
    static constexpr std::size_t kMaxBytes = 64 * 1024;

    // An empty path remembers nothing (no home folder): set() keeps the
    // choice for this run only.
    explicit Choices(std::string path);

    // <userDataDir>/choices.ini, or empty without a home.
    static std::string defaultPath();

    // Reads the file again. A missing, unreadable or oversized file is no
    // choices; lines that do not parse are skipped (and kept on saving).
    void load();

    std::optional<std::string> value(std::string_view key) const;
    bool flag(std::string_view key, bool otherwise) const;

    // Sets the choice and writes the file at once (atomic, under the save
    // lock, from what the file holds now, so another copy's choices stay).
    // False, with why in error(), when the key or value cannot be stored or
    // the file cannot be written; the choice still holds for this run.
    bool set(std::string_view key, std::string_view value);
    bool setFlag(std::string_view key, bool on) { return set(key, on ? "on" : "off"); }

    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }

    // What a file's bytes say, and the bytes with one choice changed (the
    // other lines as they were). Plain functions for the tests.
    static std::map<std::string, std::string> parse(std::string_view bytes);
    static std::string withChoice(std::string_view bytes, std::string_view key, std::string_view value);
    static bool validKey(std::string_view key);
    static bool validValue(std::string_view value);

private:
    std::string path_;
    std::map<std::string, std::string> values_;
    std::string error_;
};

}  // namespace pairlet
