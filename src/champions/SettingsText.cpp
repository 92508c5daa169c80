#include "champions/SettingsText.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <charconv>
#include <vector>

namespace pairlet {
namespace {

constexpr int kLines = 22;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A CR inside a setting would be written as a blank (see oneLine); reading
// it as one already makes what a save writes read back the same.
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

// A line break inside a setting would shift every later line and make the
// next start refuse the file. (Names: OneLineName.)
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

}  // namespace

std::string OneLineName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        const auto byte = [&](size_t k) { return k < name.size() ? static_cast<unsigned char>(name[k]) : 0u; };
        const unsigned char b = byte(i);
        size_t extra = std::string_view::npos;
        if (b < 0x20 || b == 0x7F) extra = 0;                                          // C0, DEL
        else if (b == 0xC2 && byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9F) extra = 1;  // C1
        else if (b == 0xE2 && byte(i + 1) == 0x80 && (byte(i + 2) == 0xA8 || byte(i + 2) == 0xA9)) extra = 2;
        if (extra == std::string_view::npos) {
            out += static_cast<char>(b);
        } else {
            out += ' ';
            i += extra;
        }
    }
    return out;
}

std::string FitName(std::string_view name) {
    // Each character is at least one byte and one code unit.
    if (name.size() <= size_t(kMaxNameLength)) return std::string(name);
    const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int count = 0; count < kMaxNameLength; ++count) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0 || next > kMaxNameUnits) break;
        end = next;
    }
    if (end == text.size()) return std::string(name);
    if (end == 0) {
        // One character longer than the box: as many whole code points as it holds.
        end = kMaxNameUnits;
        if (text[end - 1].isHighSurrogate()) --end;
    }
    return text.first(end).toStdString();
}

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
        s.champions[row] = {OneLineName(std::string_view(line).substr(0, comma)), *score};
    }
    // Old 8-bit names grow as UTF-8; what the next save writes must still be
    // readable.
    if (FormatSettings(s).size() > kMaxSettingsBytes) return std::nullopt;
    for (Champion& c : s.champions) c.name = FitName(c.name);
    return s;
}

std::string FormatSettings(const Settings& s) {
    std::string data = oneLine(s.pictureLibrary) + "\r\n" + oneLine(s.boardSize) + "\r\n";
    for (const Champion& c : s.champions) data += OneLineName(c.name) + "," + FormatScore(c.score) + "\r\n";
    // The reader drops one mark at the very start; a library that begins
    // with one keeps it that way.
    if (data.starts_with(kUtf8Bom)) data.insert(0, kUtf8Bom);
    return data;
}

}  // namespace pairlet
