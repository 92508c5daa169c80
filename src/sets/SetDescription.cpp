/*
 * Turns the text of a set.ini into a SetDescription in one pass over its lines, and picks texts
 * out of the result by language. A line has to pass the length, UTF-8 and control character checks
 * before it is read as a heading or a key, and the last heading understood decides where the keys
 * below it are stored. A line that fails leaves a SetProblem and reading goes on with the next;
 * only a text over the size limit is given up at once.
 */
#include "sets/SetDescription.h"

#include <algorithm>

namespace pairlet {

namespace {

// Strips spaces and tabs only. The result is a view into the caller's text, so it lives no longer
// than that text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Decodes each sequence to its code point, since well-formed bytes alone do not rule out overlong
// forms or surrogates. For example c3 a9: the lead byte asks for one more, cp starts at 3 and
// becomes (3 << 6) | 0x29 = 0xe9.
bool validUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int more = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The last byte of the sequence is at i + more, so this test keeps the reads below inside
        // the text. Leads c0 and c1 could only spell ASCII in two bytes.
        if (more < 0 || (more == 1 && c < 0xc2) || (more > 0 && i + static_cast<size_t>(more) >= s.size())) return false;
        unsigned cp = more == 0 ? c : more == 1 ? c & 0x1fu : more == 2 ? c & 0x0fu : c & 0x07u;
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((d >> 6) != 2) return false;
            cp = (cp << 6) | (d & 0x3fu);
        }
        // Rejects longer forms of what fits in fewer bytes (e0 80 af would give 0x2f), the
        // surrogate range, and values past the end of Unicode.
        if ((more == 2 && (cp < 0x800 || (cp >= 0xd800 && cp <= 0xdfff))) || (more == 3 && (cp < 0x10000 || cp > 0x10ffff)))
            return false;
        i += static_cast<size_t>(more) + 1;
    }
    return true;
}

// A tab passes, as it may stand between words. Bytes from 0x80 up pass too, so UTF-8 text is not
// mistaken for controls.
bool hasControl(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t') || u == 0x7f;
    });
}

bool validLanguage(std::string_view s) {
    if (s.empty() || s.size() > 15) return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
    });
}

// The name must be a plain entry of the set's own folder: no path, and neither "." nor "..".
bool validPictureName(std::string_view s) {
    return !s.empty() && s != "." && s != ".." && s.find('/') == std::string_view::npos && !hasControl(s);
}

}  // namespace

// Cuts the tag at its last '_' or '-' until a list with entries turns up: "de_AT" tries "de_AT",
// then "de", then the untagged texts. The reference points into `texts`, or to a static empty
// list, so it must not outlive the map.
const std::vector<std::string>& ForLanguage(const Translated& texts, std::string_view language) {
    static const std::vector<std::string> kNone;
    std::string lang(language);
    for (;;) {
        if (!lang.empty()) {
            auto it = texts.find(lang);
            if (it != texts.end() && !it->second.empty()) return it->second;
        }
        const auto cut = lang.find_last_of("_-");
        if (cut == std::string::npos) break;
        lang.resize(cut);
    }
    auto it = texts.find("");
    return it == texts.end() ? kNone : it->second;
}

SetDescription ParseSetDescription(std::string_view text, const std::string& file) {
    SetDescription d;
    size_t skipped = 0;
    using Kind = SetProblem::Kind;
    // Past kMaxProblems a problem is only counted: 50 bad lines give 20 entries and one
    // MoreLinesSkipped with a count of 30.
    auto problem = [&](size_t line, Kind kind, std::string detail = {}) {
        if (d.problems.size() < SetDescription::kMaxProblems)
            d.problems.push_back({kind, file, static_cast<int>(line), std::move(detail)});
        else ++skipped;
    };
    if (text.size() > SetDescription::kMaxBytes) {
        d.problems.push_back({Kind::DescriptionTooLarge, file});
        return d;
    }
    // A leading byte order mark would otherwise become part of the first line, and a "[set]" there
    // would not be seen as a heading.
    if (text.substr(0, 3) == "\xef\xbb\xbf") text.remove_prefix(3);

    enum class Section { None, Set, Picture, Unknown } section = Section::None;
    // Set whenever section becomes Picture, so the key handling below can use it without a null
    // test.
    PictureDescription* picture = nullptr;
    size_t number = 0;
    while (!text.empty()) {
        ++number;
        const size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // Cut off before any check, so each `continue` below moves on to the next line. The last
        // line may lack its newline.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        if (raw.size() > SetDescription::kMaxLine) {
            problem(number, Kind::LineTooLong);
            continue;
        }
        if (!validUtf8(raw)) {
            problem(number, Kind::NotUtf8);
            continue;
        }
        const std::string_view line = trim(raw);
        // This comes after the UTF-8 check, so a comment in another encoding is still reported,
        // while a control character in a comment is not. A '#' further along a line is ordinary
        // text.
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;
        if (hasControl(line)) {
            problem(number, Kind::ControlCharacter);
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']') {
                problem(number, Kind::SectionNotClosed);
                // Keys under a heading that was not understood must not land in the section before
                // it; Unknown drops them.
                section = Section::Unknown;
                continue;
            }
            const std::string_view inner = trim(line.substr(1, line.size() - 2));
            if (inner == "set") {
                section = Section::Set;
            } else if (inner.substr(0, 8) == "picture " || inner.substr(0, 8) == "picture\t") {
                const std::string name(trim(inner.substr(8)));
                if (!validPictureName(name)) {
                    problem(number, Kind::NotAPictureName, name);
                    section = Section::Unknown;
                } else if (d.pictures.size() >= SetDescription::kMaxPictures && !d.pictures.count(name)) {
                    // Only a new name counts against the limit; a picture already known can still
                    // be opened again.
                    problem(number, Kind::TooManyPictureSections);
                    section = Section::Unknown;
                } else {
                    section = Section::Picture;
                    // A repeated heading continues the same entry. The pointer stays good while
                    // more pictures are added, because a std::map does not move its elements.
                    picture = &d.pictures[name];
                }
            } else {
                problem(number, Kind::UnknownSection, std::string(inner));
                section = Section::Unknown;
            }
            continue;
        }
        // The first '=' splits the line, so "clue=a=b" has the value "a=b".
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            problem(number, Kind::NotKeyValue);
            continue;
        }
        std::string_view key = trim(line.substr(0, eq));
        const std::string value(trim(line.substr(eq + 1)));
        std::string language;
        if (!key.empty() && key.back() == ']') {
            const size_t open = key.find('[');
            // For "name[de]", open is 4 and the size 8, so the tag is 8 - 4 - 2 = 2 characters
            // long. An empty tag, "name[]", is refused here; otherwise it would pass for the
            // untagged text.
            if (open == std::string_view::npos || !validLanguage(key.substr(open + 1, key.size() - open - 2))) {
                problem(number, Kind::BadLanguageTag, std::string(key));
                continue;
            }
            language = std::string(key.substr(open + 1, key.size() - open - 2));
            key = trim(key.substr(0, open));
        }
        if (section == Section::Unknown) continue;  // named at its heading
        if (section == Section::None) {
            problem(number, Kind::KeyBeforeSection, std::string(key));
            continue;
        }
        if (value.empty()) {
            problem(number, Kind::NoValue, std::string(key));
            continue;
        }
        if (section == Section::Set) {
            if (key == "name") {
                // The first name in a language stays and later ones are reported, whereas a
                // repeated author or licence replaces the one before. A language tag on those two
                // makes them unknown keys.
                auto& names = d.name[language];
                if (!names.empty()) problem(number, Kind::NamedTwice);
                else names.push_back(value);
            } else if ((key == "author" || key == "licence" || key == "license") && language.empty()) {
                (key == "author" ? d.author : d.licence) = value;
            } else {
                problem(number, Kind::UnknownSetKey, std::string(key));
            }
        } else {
            Translated* into = key == "answer" ? &picture->answers : key == "clue" ? &picture->clues : nullptr;
            if (!into) {
                problem(number, Kind::UnknownPictureKey, std::string(key));
                continue;
            }
            auto& list = (*into)[language];
            if (list.size() >= SetDescription::kMaxPerPicture)
                problem(number, Kind::TooManyOfKey, std::string(key));
            else list.push_back(value);
        }
    }
    // Added directly, not through problem(), which would only count it now that the list is full.
    if (skipped) d.problems.push_back({Kind::MoreLinesSkipped, file, 0, {}, static_cast<int>(skipped)});
    return d;
}

}  // namespace pairlet
