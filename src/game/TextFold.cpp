#include "game/TextFold.h"

#include <cstdint>
#include <vector>

namespace pairlet {

namespace {

constexpr char32_t kBroken = 0xFFFD;

// The well-formed UTF-8 code points of the text; an overlong form, a
// surrogate, a code point past U+10FFFF or a stray byte each stand as U+FFFD.
std::vector<char32_t> decoded(const std::string& text) {
    std::vector<char32_t> out;
    const size_t size = text.size();
    for (size_t i = 0; i < size;) {
        const auto b = static_cast<unsigned char>(text[i]);
        const size_t length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (length == 0) {
            out.push_back(kBroken);
            ++i;
            continue;
        }
        char32_t c = length == 1 ? b : b & (0x7F >> length);
        size_t k = 1;
        for (; k < length && i + k < size; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) break;
            c = (c << 6) | (next & 0x3F);
        }
        if (k < length) {  // cut short: one U+FFFD, and what follows is read again
            out.push_back(kBroken);
            i += k;
            continue;
        }
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kBroken;
        out.push_back(c);
        i += length;
    }
    return out;
}

void encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The plain capitals of U+00C0..U+00FF; "" keeps the character (× and ÷).
const char* const kLatin1[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // C0
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "TH", "SS",  // D0
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // E0
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "TH", "Y",   // F0
};

// The plain capitals of U+0100..U+017F, capital and small in turn.
const char* const kLatinExtendedA[128] = {
    "A",  "A",  "A", "A", "A", "A", "C", "C", "C",  "C",  "C", "C", "C", "C", "D",  "D",   // 0100
    "D",  "D",  "E", "E", "E", "E", "E", "E", "E",  "E",  "E", "E", "G", "G", "G",  "G",   // 0110
    "G",  "G",  "G", "G", "H", "H", "H", "H", "I",  "I",  "I", "I", "I", "I", "I",  "I",   // 0120
    "I",  "I",  "IJ", "IJ", "J", "J", "K", "K", "K", "L", "L", "L", "L", "L", "L",  "L",   // 0130
    "L",  "L",  "L", "N", "N", "N", "N", "N", "N",  "'N", "N", "N", "O", "O", "O",  "O",   // 0140
    "O",  "O",  "OE", "OE", "R", "R", "R", "R", "R", "R", "S", "S", "S", "S", "S",  "S",   // 0150
    "S",  "S",  "T", "T", "T", "T", "T", "T", "U",  "U",  "U", "U", "U", "U", "U",  "U",   // 0160
    "U",  "U",  "U", "U", "W", "W", "Y", "Y", "Y",  "Z",  "Z", "Z", "Z", "Z", "Z",  "S",   // 0170
};

// U+01CD..U+01DC: the pinyin third-tone vowels and ü with its tones.
const char* const kPinyin[16] = {"A", "A", "I", "I", "O", "O", "U", "U", "U", "U", "U", "U", "U", "U", "U", "U"};

// The ligatures whose capitals are ASCII, as the English judging knows them.
const char* ligature(char32_t c) {
    switch (c) {
    case 0xFB00: return "FF";
    case 0xFB01: return "FI";
    case 0xFB02: return "FL";
    case 0xFB03: return "FFI";
    case 0xFB04: return "FFL";
    case 0xFB05:
    case 0xFB06: return "ST";
    case 0x1E9E: return "SS";  // the capital sharp s
    default: return nullptr;
    }
}

bool isArabicMark(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || c == 0x0640 || (c >= 0x06D6 && c <= 0x06ED);
}

bool isArabicLetter(char32_t c) { return (c >= 0x0620 && c <= 0x064A && c != 0x0640) || c == 0x06A9 || c == 0x06CC; }

}  // namespace

std::string FoldForGuess(const std::string& text) {
    std::vector<char32_t> in = decoded(text);
    // Arabic marks go first, so that a letter is at a word's end even when a
    // mark was typed after it.
    std::vector<char32_t> chars;
    chars.reserve(in.size());
    for (char32_t c : in) {
        if (isArabicMark(c) || (c >= 0x0300 && c <= 0x036F)) continue;
        if (c == 0x3000) c = ' ';
        if (c >= 0xFF01 && c <= 0xFF5E) c = c - 0xFF01 + 0x21;
        if (c == 0x2019 || c == 0x2018) c = '\'';
        if (c == '-' || c == 0x2010 || c == 0x2011) c = ' ';  // "poisson-ange" as "poisson ange"
        if (c == 0x0623 || c == 0x0625 || c == 0x0622 || c == 0x0671) c = 0x0627;
        if (c == 0x06CC) c = 0x064A;  // the Persian yeh and kaf some Arabic keyboards give
        if (c == 0x06A9) c = 0x0643;
        chars.push_back(c);
    }
    size_t begin = 0, end = chars.size();
    while (begin < end && chars[begin] == ' ') ++begin;
    while (end > begin && chars[end - 1] == ' ') --end;

    std::string out;
    for (size_t i = begin; i < end; ++i) {
        char32_t c = chars[i];
        const bool wordEnd = i + 1 == end || !isArabicLetter(chars[i + 1]);
        if (c >= 'a' && c <= 'z') {
            out += static_cast<char>(c - 'a' + 'A');
        } else if (c >= 0x00C0 && c <= 0x00FF && *kLatin1[c - 0x00C0]) {
            out += kLatin1[c - 0x00C0];
        } else if (c >= 0x0100 && c <= 0x017F) {
            out += kLatinExtendedA[c - 0x0100];
        } else if (c >= 0x01CD && c <= 0x01DC) {
            out += kPinyin[c - 0x01CD];
        } else if (const char* capitals = ligature(c)) {
            out += capitals;
        } else {
            if (wordEnd && c == 0x0629) c = 0x0647;       // ة as ه
            else if (wordEnd && c == 0x0649) c = 0x064A;  // ى as ي
            encode(c, out);
        }
    }
    return out;
}

}  // namespace pairlet
