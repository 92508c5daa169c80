/*
 * Keeps named choices in memory and in a text file of key=value lines. load() fills the map
 * through parse(), value() and flag() answer from that map alone, and set() changes the map first
 * and then the file. The save goes through withChoice(), which edits the file's present bytes
 * rather than writing the map out, so comments and unknown lines survive. Choices another copy
 * saved therefore reach this map only at the next load().
 */
#include "system/Choices.h"

#include "system/Locations.h"
#include "system/SafeFile.h"

#include <filesystem>
#include <vector>

namespace pairlet {

namespace {

// The views point into the caller's bytes, which must outlive them. "a\r\n\nb\n" gives "a", "" and
// "b": blank lines are kept, but a final newline adds none.
std::vector<std::string_view> linesOf(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// The key of a "key=value" line, or empty when the line is not one.
std::string_view keyOf(std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || line.empty() || line.front() == '#') return {};
    const std::string_view key = line.substr(0, eq);
    return Choices::validKey(key) ? key : std::string_view{};
}

}  // namespace

Choices::Choices(std::string path) : path_(std::move(path)) {}

std::string Choices::defaultPath() {
    const std::string dir = userDataDir();
    return dir.empty() ? std::string() : dir + "choices.ini";
}

// With '=' and '#' barred, the first '=' in a line ends the key and no stored choice can turn into
// a comment.
bool Choices::validKey(std::string_view key) {
    if (key.empty() || key.size() > 64) return false;
    for (const char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-')) return false;
    return true;
}

// A line break inside a value would be read back as a second line, perhaps another choice. An
// empty value is allowed.
bool Choices::validValue(std::string_view value) {
    if (value.size() > 4096) return false;
    for (const char c : value)
        if (c == '\n' || c == '\r' || c == '\0') return false;
    return true;
}

std::map<std::string, std::string> Choices::parse(std::string_view bytes) {
    std::map<std::string, std::string> values;
    for (const std::string_view line : linesOf(bytes)) {
        const std::string_view key = keyOf(line);
        // Only the first '=' splits, so "a=b=c" gives a the value "b=c"; of repeated keys the last
        // wins.
        if (!key.empty()) values[std::string(key)] = std::string(line.substr(key.size() + 1));
    }
    return values;
}

// The key must be valid: keyOf() returns empty for comments, so an empty key would match and
// replace them. Setting a to 4 in "a=1, b=2, a=3" (one per line) leaves a=4, b=2.
std::string Choices::withChoice(std::string_view bytes, std::string_view key, std::string_view value) {
    std::string out;
    bool written = false;
    for (const std::string_view line : linesOf(bytes)) {
        if (keyOf(line) == key) {
            if (written) continue;  // a repeated key is folded into one line
            out.append(key).append("=").append(value).append("\n");
            written = true;
        } else {
            out.append(line).append("\n");
        }
    }
    if (!written) out.append(key).append("=").append(value).append("\n");
    return out;
}

void Choices::load() {
    values_.clear();
    if (path_.empty()) return;
    const std::optional<std::string> bytes = ReadWhole(FilePlace(path_), kMaxBytes);
    if (bytes) values_ = parse(*bytes);
}

std::optional<std::string> Choices::value(std::string_view key) const {
    const auto it = values_.find(std::string(key));
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool Choices::flag(std::string_view key, bool otherwise) const {
    const std::optional<std::string> v = value(key);
    // A missing choice or any other spelling, such as "ON", falls through to the caller's default.
    if (v == "on") return true;
    if (v == "off") return false;
    return otherwise;
}

bool Choices::set(std::string_view key, std::string_view value) {
    error_.clear();
    if (!validKey(key) || !validValue(value)) {
        error_ = "The choice " + std::string(key) + " cannot be kept: it holds a line break or is too long.";
        return false;
    }
    values_[std::string(key)] = std::string(value);
    if (path_.empty()) return true;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    const SaveLock lock(path_);
    const WriteResult result =
        ReplaceFile(lock, kMaxBytes, [&](const std::optional<std::string>& now, std::string& bytes) {
            bytes = withChoice(now.value_or(std::string()), key, value);
            return WriteResult{};
        });
    if (!result.ok) error_ = result.error;
    return result.ok;
}

}  // namespace pairlet
