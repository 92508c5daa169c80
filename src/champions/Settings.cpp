#include "champions/Settings.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pairlet {
namespace {

constexpr int kLines = 22;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A CR inside a field would be written as a blank (see oneLine); reading it
// as one already makes what a save writes read back the same.
std::string crToBlank(std::string s) {
    for (char& c : s)
        if (c == '\r') c = ' ';
    return s;
}

// Lines 1 and 2 lose surrounding blanks, and the CR of CR CR LF line ends.
// Tabs are kept: a tab before "beginner" makes another board size.
std::string trimSetting(const std::string& s) {
    auto trimmed = [](char c) { return c == ' ' || c == '\r'; };
    size_t b = 0, e = s.size();
    while (b < e && trimmed(s[b])) ++b;
    while (e > b && trimmed(s[e - 1])) --e;
    return crToBlank(s.substr(b, e - b));
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Files written before names were stored as UTF-8 are in Windows-1252.
std::string windows1252ToUtf8(const std::string& line) {
    // 0x80..0x9F; the five unassigned bytes map to the C1 control of the same value.
    static constexpr char16_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    out.reserve(line.size() * 2);
    for (unsigned char b : line) {
        char32_t c = (b >= 0x80 && b <= 0x9F) ? kHigh[b - 0x80] : b;
        appendUtf8(out, c);
    }
    return out;
}

std::string decodeLine(const std::string& raw) {
    if (std::all_of(raw.begin(), raw.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return raw;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    (void)QString(utf8(QByteArrayView(raw.data(), static_cast<qsizetype>(raw.size()))));
    return utf8.hasError() ? windows1252ToUtf8(raw) : raw;
}

// Lines end in CR LF or LF; a last line without an ending still counts.
std::vector<std::string> splitLines(const std::string& content) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t nl = content.find('\n', start);
        size_t end = nl == std::string::npos ? content.size() : nl;
        size_t cut = (end > start && content[end - 1] == '\r') ? end - 1 : end;
        lines.push_back(content.substr(start, cut - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Some editors save "Unicode" text as UTF-16. Decodes it (a byte order
// mark, or NUL bytes in the first two lines, tells it from 8-bit text) to
// UTF-8; nullopt when it is neither clean UTF-16 nor text without NULs.
std::optional<std::string> utf16ToUtf8(std::string_view bytes) {
    bool littleEndian = true;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        littleEndian = bytes[0] == '\xFF';
        bytes.remove_prefix(2);  // only this one mark; a second one is text
    } else {
        size_t firstBreak = bytes.find('\n');
        size_t secondBreak = firstBreak == std::string_view::npos ? firstBreak : bytes.find('\n', firstBreak + 1);
        std::string_view head = bytes.substr(0, secondBreak);
        size_t odd = 0, even = 0;
        for (size_t i = 0; i < head.size(); ++i)
            if (head[i] == '\0') ++(i % 2 ? odd : even);
        if (odd + even == 0) return std::nullopt;  // NUL bytes further on: damaged 8-bit text
        littleEndian = odd >= even;                // "l\0i\0b\0" is little-endian
    }
    if (bytes.size() % 2 != 0) return std::nullopt;
    QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError() || !text.isValidUtf16() || text.contains(QChar(u'\0'))) return std::nullopt;
    return text.toStdString();
}

bool isUtf16(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
           bytes.find('\0') != std::string_view::npos;
}

// The whole file if it is a regular file of at most kMaxSettingsBytes.
// Anything else (a folder, pipe, device or socket) is refused before it is
// read, and a pipe never blocks the start.
std::optional<std::string> readSettingsFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);  // it may have been swapped since
    char buf[65536];
    while (ok) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        content.append(buf, static_cast<size_t>(n));
        ok = content.size() <= kMaxSettingsBytes;
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return content;
}

// A line break inside a field (a pasted name) would shift every later line
// and make the next start refuse the file.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

std::string errnoText(int err) { return std::strerror(err); }

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A save killed between creating its temporary file and the rename leaves
// "<file>.tmp<pid>-<n>" behind. Those of processes that are gone are removed;
// a live one may be another Pairlet saving right now.
void removeStaleTemporaries(const std::string& target) {
    namespace fs = std::filesystem;
    const fs::path file(target);
    const std::string prefix = file.filename().string() + ".tmp";
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        std::string_view rest = std::string_view(name).substr(prefix.size());
        long long pid = 0;
        auto [afterPid, pidError] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        if (pidError != std::errc() || afterPid == rest.data() || pid <= 0 ||
            afterPid == rest.data() + rest.size() || *afterPid != '-')
            continue;
        std::string_view attempt(afterPid + 1, static_cast<size_t>(rest.data() + rest.size() - afterPid - 1));
        if (attempt.empty() || attempt.find_first_not_of("0123456789") != std::string_view::npos) continue;
        if (pid != ::getpid() && pid <= INT32_MAX && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM))
            continue;
        std::error_code typeError;
        if (it->is_directory(typeError)) continue;
        ::unlink(it->path().c_str());
    }
}

}  // namespace

int FirstChampionRow(const std::string& boardSize) { return boardSize == "beginner" ? 0 : 10; }

std::optional<double> ParseScore(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string whole, fraction;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') whole += text[i++];
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') fraction += text[i++];
    }
    if (whole.empty() && fraction.empty()) return 0.0;

    const std::string number = (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction);
    double value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                     std::chars_format::fixed);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Too large fails the read; too small to tell from zero is zero.
        if (whole.find_first_not_of('0') != std::string::npos) return std::nullopt;
        value = 0;
    } else if (ec != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

std::string FormatScore(double score) {
    // Fixed notation, shortest that reads back exactly: the reader knows no exponents.
    char buf[512];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, score, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}

std::optional<Settings> LoadSettings(const std::string& path) {
    std::optional<std::string> content = readSettingsFile(path);
    if (!content) return std::nullopt;
    return ParseSettings(*content);
}

std::optional<Settings> ParseSettings(std::string_view bytes) {
    if (bytes.size() > kMaxSettingsBytes) return std::nullopt;
    std::string text;
    if (isUtf16(bytes)) {
        std::optional<std::string> decoded = utf16ToUtf8(bytes);
        if (!decoded) return std::nullopt;
        text = std::move(*decoded);
    } else {
        // An editor's byte order mark, at the very start only.
        if (bytes.starts_with(kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
        text = bytes;
    }

    std::vector<std::string> lines = splitLines(text);
    if (lines.size() < kLines) return std::nullopt;

    Settings s;
    s.pictureLibrary = trimSetting(decodeLine(lines[0]));
    s.boardSize = trimSetting(decodeLine(lines[1]));
    for (size_t row = 0; row < s.champions.size(); ++row) {
        const std::string line = decodeLine(lines[row + 2]);
        size_t comma = line.find(',');
        if (comma == std::string::npos) return std::nullopt;
        std::optional<double> score = ParseScore(line.substr(comma + 1));
        if (!score) return std::nullopt;
        s.champions[row] = {crToBlank(line.substr(0, comma)), *score};
    }
    // Old 8-bit names grow as UTF-8; what the next save writes must still be
    // readable.
    if (FormatSettings(s).size() > kMaxSettingsBytes) return std::nullopt;
    return s;
}

std::string FormatSettings(const Settings& s) {
    std::string data = oneLine(s.pictureLibrary) + "\r\n" + oneLine(s.boardSize) + "\r\n";
    for (const Champion& c : s.champions) data += oneLine(c.name) + "," + FormatScore(c.score) + "\r\n";
    // The reader drops one mark at the very start; a library that begins
    // with one keeps it that way.
    if (data.starts_with(kUtf8Bom)) data.insert(0, kUtf8Bom);
    return data;
}

WriteResult SaveSettings(const std::string& path, const Settings& s) {
    const std::string data = FormatSettings(s);

    // Replace what a link points at, not the link itself.
    std::string target = path;
    std::error_code fsError;
    if (std::filesystem::is_symlink(path, fsError)) {
        auto resolved = std::filesystem::canonical(path, fsError);
        if (!fsError) target = resolved.string();
    }

    removeStaleTemporaries(target);

    // Write a temporary file beside the target and rename it over the target,
    // so a crash or a full disk never leaves a truncated file.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return {false, errnoText(errno)};

    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    int err = 0;
    if (!writeAll(fd, data) || ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        return {false, errnoText(err)};
    }

    // Make the rename itself durable; a failure here leaves a whole file either way.
    std::string folder = std::filesystem::path(target).parent_path().string();
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

WriteResult ResetSettings(const std::string& path, Settings& s) {
    Settings fresh;
    fresh.pictureLibrary = s.pictureLibrary;
    fresh.boardSize = s.boardSize;
    for (size_t k = 0; k < fresh.champions.size(); ++k) fresh.champions[k] = {"Quib", 25.0 * (k + 1)};

    WriteResult written = SaveSettings(path, fresh);
    if (!written.ok) return written;
    std::optional<Settings> loaded = LoadSettings(path);
    if (!loaded) return {false, "the new file could not be read back"};
    s = *loaded;
    return {};
}

}  // namespace pairlet
