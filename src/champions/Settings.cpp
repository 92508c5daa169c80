#include "champions/Settings.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pairlet {
namespace {

constexpr int kLines = 22;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trimBlanks(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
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
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    if (content.compare(0, 3, "\xEF\xBB\xBF") == 0) content.erase(0, 3);  // editors' byte order mark

    std::vector<std::string> lines = splitLines(content);
    if (lines.size() < kLines) return std::nullopt;

    Settings s;
    s.pictureLibrary = trimBlanks(decodeLine(lines[0]));
    s.boardSize = trimBlanks(decodeLine(lines[1]));
    for (size_t row = 0; row < s.champions.size(); ++row) {
        const std::string line = decodeLine(lines[row + 2]);
        size_t comma = line.find(',');
        if (comma == std::string::npos) return std::nullopt;
        std::optional<double> score = ParseScore(line.substr(comma + 1));
        if (!score) return std::nullopt;
        s.champions[row] = {line.substr(0, comma), *score};
    }
    return s;
}

WriteResult SaveSettings(const std::string& path, const Settings& s) {
    std::string data = oneLine(s.pictureLibrary) + "\r\n" + oneLine(s.boardSize) + "\r\n";
    for (const Champion& c : s.champions) data += oneLine(c.name) + "," + FormatScore(c.score) + "\r\n";

    // Replace what a link points at, not the link itself.
    std::string target = path;
    std::error_code fsError;
    if (std::filesystem::is_symlink(path, fsError)) {
        auto resolved = std::filesystem::canonical(path, fsError);
        if (!fsError) target = resolved.string();
    }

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
