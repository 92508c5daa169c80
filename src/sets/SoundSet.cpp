/*
 * Reads sets from disk and answers questions about them. ListSets goes through the places, which
 * SetPlaces can supply, and calls ReadSoundSet on each subfolder; that sorts the files into sounds
 * and pictures by their suffix, then parses set.ini and checks it against the pictures found.
 * Trouble with a single file or with set.ini becomes an entry in the set's problems, and only a
 * folder that cannot be opened makes the read fail. The remaining functions work on the sets
 * already read and do not touch the disk.
 */
#include "sets/SoundSet.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace pairlet {

namespace {

// Only A to Z change, so the result does not depend on the locale and UTF-8 bytes stay as they
// are.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool endsWithAny(std::string_view name, std::initializer_list<const char*> suffixes) {
    const std::string l = lower(name);
    for (const char* s : suffixes) {
        const size_t n = std::strlen(s);
        // The name must be longer than the suffix: a file called just ".wav" does not count.
        if (l.size() > n && l.compare(l.size() - n, n, s) == 0) return true;
    }
    return false;
}

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

// The whole of a small file, read through one descriptor; false past max,
// with why in `why` (its kind, and the system's words where there are some).
bool readSmallFile(int dirFd, const char* name, std::size_t max, std::string& out, SetProblem& why) {
    // O_NONBLOCK keeps the open from hanging on a named pipe without a writer; what kind of file
    // it is can only be tested after opening. Testing the open descriptor also means that the file
    // tested is the file read.
    const int fd = openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why.kind = SetProblem::Kind::DescriptionUnreadable;
        why.detail = std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) why.kind = SetProblem::Kind::DescriptionNotAFile;
    else if (static_cast<std::uint64_t>(st.st_size) > max) {
        why.kind = SetProblem::Kind::DescriptionTooLargeToRead;
        ok = false;
    }
    if (ok) {
        out.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < out.size()) {
            // A read may return less than asked for, hence the loop. It never goes past the size
            // measured above, so a file that grows meanwhile cannot exceed max, and one that
            // shrinks gives a shorter text.
            const ssize_t n = read(fd, out.data() + got, out.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        out.resize(got);
    }
    close(fd);
    return ok;
}

// Both "/sets/letters" and "/sets/letters/" give "letters"; "/" alone gives an empty name.
std::string lastPart(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const size_t slash = folder.rfind('/');
    return slash == std::string::npos ? folder : folder.substr(slash + 1);
}

// The 64-bit FNV-1a hash, with the multiplication wrapping as unsigned arithmetic does. Its value
// goes into file names in SetChampionsFile, so a change here would cut sets off from files already
// written.
std::uint64_t fnv1a(std::string_view s) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

bool IsSoundFile(std::string_view name) {
    return endsWithAny(name, {".wav", ".flac", ".ogg", ".oga", ".opus", ".mp3"});
}

bool IsPictureFile(std::string_view name) { return endsWithAny(name, {".png", ".jpg", ".jpeg", ".bmp"}); }

std::string SoundSet::name(std::string_view language) const {
    const auto& names = ForLanguage(description.name, language);
    return names.empty() ? folderName : names.front();
}

std::vector<std::string> SoundSet::answers(const std::string& picture, std::string_view language) const {
    auto it = description.pictures.find(picture);
    if (it == description.pictures.end()) return {};
    // The answers written without a language are taken in every language,
    // as the game's English ones are.
    const std::vector<std::string>& own = ForLanguage(it->second.answers, language);
    // The player's language comes first. With CAT untagged and KATZE for "de", "de" gives KATZE,
    // CAT.
    std::vector<std::string> all = own;
    // When ForLanguage has fallen back to the untagged list, `own` is that very list; comparing
    // addresses keeps it from being added twice, so "fr" gives CAT once.
    const auto plain = it->second.answers.find("");
    if (plain != it->second.answers.end() && &plain->second != &own)
        all.insert(all.end(), plain->second.begin(), plain->second.end());
    return all;
}

std::vector<std::string> SoundSet::clues(const std::string& picture, std::string_view language) const {
    auto it = description.pictures.find(picture);
    return it == description.pictures.end() ? std::vector<std::string>{} : ForLanguage(it->second.clues, language);
}

bool ReadSoundSet(const std::string& folder, SoundSet& set, std::string& error) {
    // Starts from an empty set, so nothing of an earlier read stays behind in an object used
    // again.
    set = SoundSet{};
    set.folder = folder;
    while (set.folder.size() > 1 && set.folder.back() == '/') set.folder.pop_back();
    set.folderName = lastPart(set.folder);
    std::unique_ptr<DIR, DirCloser> dir(opendir(set.folder.c_str()));
    if (!dir) {
        error = set.folder + ": " + std::strerror(errno);
        return false;
    }
    // The descriptor belongs to `dir` and is closed with it. Looking names up relative to it keeps
    // all lookups in the folder that was opened, even if its path is renamed meanwhile.
    const int fd = dirfd(dir.get());
    bool tooManySounds = false, tooManyPictures = false;
    while (dirent* e = readdir(dir.get())) {
        const std::string name = e->d_name;
        // Leaves out "." and ".." along with hidden files.
        if (name.empty() || name.front() == '.') continue;
        const bool sound = IsSoundFile(name), picture = IsPictureFile(name);
        if (!sound && !picture) continue;
        struct stat st {};
        // With flags 0 links are followed, so a link to a sound counts as a sound and its target's
        // size is what gets measured.
        if (fstatat(fd, name.c_str(), &st, 0) != 0) {
            set.problems.push_back({SetProblem::Kind::FileUnreadable, name, 0, std::strerror(errno)});
            continue;
        }
        if (!S_ISREG(st.st_mode)) continue;
        if (sound) {
            if (st.st_size > SoundSet::kMaxSoundBytes) {
                set.problems.push_back({SetProblem::Kind::SoundTooLarge, name});
            } else if (set.sounds.size() >= SoundSet::kMaxFiles) {
                // Only noted here and reported once after the loop, rather than once for each file
                // over the limit. Which files are kept depends on the order the directory gives
                // them in, as sorting comes later.
                tooManySounds = true;
            } else {
                set.sounds.push_back(name);
            }
        } else {
            if (st.st_size > SoundSet::kMaxPictureBytes) {
                set.problems.push_back({SetProblem::Kind::PictureTooLarge, name});
            } else if (set.pictures.size() >= SoundSet::kMaxFiles) {
                tooManyPictures = true;
            } else {
                set.pictures.push_back(name);
            }
        }
    }
    if (tooManySounds)
        set.problems.push_back({SetProblem::Kind::TooManySounds, set.folderName});
    if (tooManyPictures)
        set.problems.push_back({SetProblem::Kind::TooManyPictures, set.folderName});
    std::sort(set.sounds.begin(), set.sounds.end());
    // Besides giving a steady order, this is what the binary search over the pictures below relies
    // on.
    std::sort(set.pictures.begin(), set.pictures.end());

    std::string text;
    SetProblem why{SetProblem::Kind::DescriptionUnreadable, "set.ini"};
    // A folder without set.ini is normal and adds no problem; only one that is there but cannot be
    // used does.
    if (faccessat(fd, "set.ini", F_OK, 0) == 0) {
        if (readSmallFile(fd, "set.ini", SetDescription::kMaxBytes, text, why)) {
            set.description = ParseSetDescription(text);
            for (const auto& p : set.description.problems) set.problems.push_back(p);
            // The test is against the pictures kept, with case significant: a section for
            // "Cat.png" does not match cat.png, and a picture left out for its size is reported
            // here as well.
            for (const auto& [picture, _] : set.description.pictures)
                if (!std::binary_search(set.pictures.begin(), set.pictures.end(), picture))
                    set.problems.push_back({SetProblem::Kind::PictureNotInSet, "set.ini", 0, picture});
        } else {
            set.problems.push_back(why);
        }
    }
    return true;
}

Dealable DealableWith(int distinctSounds) {
    // A board of 12 has 6 pairs and one of 48 has 24, so 23 distinct sounds deal only the smaller.
    return {distinctSounds >= kSoundsFor12, distinctSounds >= kSoundsFor48};
}

std::vector<SoundSet> ListSets(const std::vector<std::string>& places) {
    std::vector<SoundSet> sets;
    for (const std::string& place : places) {
        std::unique_ptr<DIR, DirCloser> dir(opendir(place.c_str()));
        if (!dir) continue;
        std::vector<std::string> names;
        while (dirent* e = readdir(dir.get())) {
            const std::string name = e->d_name;
            if (name.empty() || name.front() == '.') continue;
            struct stat st {};
            if (fstatat(dirfd(dir.get()), name.c_str(), &st, 0) == 0 && S_ISDIR(st.st_mode)) names.push_back(name);
            // The limit holds for each place separately and is applied before sorting.
            if (names.size() >= SoundSet::kMaxFiles) break;
        }
        std::sort(names.begin(), names.end());
        std::string base = place;
        if (!base.empty() && base.back() != '/') base += '/';
        for (const auto& name : names) {
            SoundSet set;
            std::string error;
            // The reason for a failed read is dropped: one bad folder must not keep the others
            // from being listed.
            if (ReadSoundSet(base + name, set, error) && !set.sounds.empty()) sets.push_back(std::move(set));
        }
    }
    return sets;
}

std::vector<std::string> SetPlaces(const std::string& dataDir, const std::string& userDataDir) {
    // Nothing is put between the parts, so both arguments must already end in '/'.
    std::vector<std::string> places{dataDir + "sets/"};
    if (!userDataDir.empty()) places.push_back(userDataDir + "sets/");
    return places;
}

int FindSet(const std::vector<SoundSet>& sets, std::string_view nameOrFolder) {
    // Folder names are tried across all sets before any display name, so a set cannot take
    // another's folder name by calling itself that. Both comparisons are exact, and among equals
    // the earlier set wins.
    for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i].folderName == nameOrFolder) return static_cast<int>(i);
    for (size_t i = 0; i < sets.size(); ++i)
        for (const auto& [lang, names] : sets[i].description.name)
            for (const auto& n : names)
                if (n == nameOrFolder) return static_cast<int>(i);
    return -1;
}

std::string SetChampionsFile(const std::string& userDataDir, const SoundSet& set) {
    if (userDataDir.empty()) return {};
    std::string safe;
    for (char c : set.folderName) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        // Only ASCII letters, digits, '-' and '_' are kept, at most 40: "My Set!" becomes "MySet".
        // A name with none of them becomes "set" below.
        if (ok && safe.size() < 40) safe += c;
    }
    static const char* kHex = "0123456789abcdef";
    // Hashing the whole path keeps apart sets whose shortened names are equal. It also means that
    // a folder moved elsewhere gets a different file.
    std::uint64_t h = fnv1a(set.folder);
    std::string hex(16, '0');
    // Fills in from the right, lowest four bits first, so leading zeros stay and the length is
    // always 16: 0x2a ends in "002a".
    for (int i = 15; i >= 0; --i, h >>= 4) hex[static_cast<size_t>(i)] = kHex[h & 15];
    return userDataDir + "champions/" + (safe.empty() ? "set" : safe) + "-" + hex + ".ini";
}

}  // namespace pairlet
