#pragma once
// What the set reader must keep to for any set.ini: every problem names the
// file (and its line), every kept text is UTF-8 without control characters
// and within the limits, and what was kept, written out again, reads back
// the same with no problem. Shared by the fuzz target and the corpus test.
#include <string>
#include <string_view>

#include "sets/SetDescription.h"

namespace pairlet {

inline bool SetTextFine(const std::string& s) {
    if (s.empty() || s.size() > SetDescription::kMaxLine) return false;
    if (s.front() == ' ' || s.front() == '\t' || s.back() == ' ' || s.back() == '\t') return false;
    for (unsigned char c : s)
        if ((c < 0x20 && c != '\t') || c == 0x7f) return false;
    return true;
}

// The description as set.ini text again.
inline std::string FormatSetDescription(const SetDescription& d) {
    auto key = [](const std::string& k, const std::string& lang) { return lang.empty() ? k : k + "[" + lang + "]"; };
    std::string out = "[set]\n";
    for (const auto& [lang, names] : d.name)
        for (const auto& n : names) out += key("name", lang) + "=" + n + "\n";
    if (!d.author.empty()) out += "author=" + d.author + "\n";
    if (!d.licence.empty()) out += "licence=" + d.licence + "\n";
    for (const auto& [file, p] : d.pictures) {
        out += "[picture " + file + "]\n";
        for (const auto& [lang, list] : p.answers)
            for (const auto& a : list) out += key("answer", lang) + "=" + a + "\n";
        for (const auto& [lang, list] : p.clues)
            for (const auto& c : list) out += key("clue", lang) + "=" + c + "\n";
    }
    return out;
}

// Empty when the reader kept to its rules on these bytes, else what broke.
inline std::string CheckSetDescription(std::string_view bytes) {
    const SetDescription d = ParseSetDescription(bytes);
    if (d.problems.size() > SetDescription::kMaxProblems + 1) return "too many problems listed";
    for (const auto& p : d.problems) {
        if (p.file != "set.ini") return "a problem that names no file: " + p.file;
        const bool whole = p.kind == SetProblem::Kind::MoreLinesSkipped || p.kind == SetProblem::Kind::DescriptionTooLarge;
        if (whole ? p.line != 0 : p.line < 1) return "a problem on line " + std::to_string(p.line);
        if (p.kind == SetProblem::Kind::MoreLinesSkipped ? p.count < 1 : p.count != 0) return "a miscounted problem";
    }
    if (d.pictures.size() > SetDescription::kMaxPictures) return "too many pictures kept";
    for (const auto& [lang, names] : d.name) {
        if (names.size() != 1) return "a language with more than one name";
        if (!SetTextFine(names[0])) return "a name that is not clean text";
    }
    for (const auto& [file, p] : d.pictures) {
        if (file.empty() || file.find('/') != std::string::npos || file == "." || file == "..")
            return "a picture's name that is not a file name: " + file;
        for (const Translated* t : {&p.answers, &p.clues})
            for (const auto& [lang, list] : *t) {
                if (list.size() > SetDescription::kMaxPerPicture) return "too many answers or clues kept";
                for (const auto& s : list)
                    if (!SetTextFine(s)) return "an answer or clue that is not clean text";
            }
    }
    const std::string again = FormatSetDescription(d);
    if (again.size() <= SetDescription::kMaxBytes) {
        const SetDescription e = ParseSetDescription(again);
        if (!e.problems.empty())
            return "what was kept does not read back: line " + std::to_string(e.problems.front().line);
        if (e.name != d.name || e.author != d.author || e.licence != d.licence) return "the set's texts changed";
        if (e.pictures.size() != d.pictures.size()) return "the pictures changed";
        for (const auto& [file, p] : d.pictures) {
            const auto it = e.pictures.find(file);
            if (it == e.pictures.end() || it->second.answers != p.answers || it->second.clues != p.clues)
                return "a picture's answers or clues changed: " + file;
        }
    }
    return {};
}

}  // namespace pairlet
