#pragma once
// The file's own paths, in a scratch folder the input shapes: a link in
// place of the file, temporaries a killed save left, the lock held by another
// copy (let go soon, or held past the wait), a second table another copy
// wrote before this one saves (merged in), the qualifying rule, the reset,
// the fallback to the shipped default, and where the program looks for its
// files. Shared by the fuzz target and the replay of its corpus in the tests.
//
// The input is the file as this copy reads it; after a form feed, the file
// another copy writes before this one saves. Its last two bytes choose the
// folder's shape (see Shape).
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "champions/ChampionsFile.h"
#include "champions/SettingsFile.h"
#include "champions/Table.h"
#include "system/Files.h"
#include "system/Locations.h"
#include "system/SafeFile.h"

namespace pairlet {

namespace filepaths {

namespace fs = std::filesystem;

enum Shape : unsigned {
    // Last byte.
    Link = 1u << 0,          // pairlet.ini is a link to real/pairlet.ini
    Missing = 1u << 1,       // there is no file: the shipped default is read
    Stale = 1u << 2,         // temporaries a killed save left, and look-alikes
    Reset = 1u << 3,         // the table is reset after the save
    Wide = 1u << 4,          // the game is on the 48-button board
    LockHeld = 1u << 5,      // another copy holds the lock as the save starts
    LockKept = 1u << 6,      // ... and keeps it past the wait
    NoUserDir = 1u << 7,     // no home: no per-user folder
    // Second-to-last byte: the probe folder for FindLocations.
    PortableData = 1u << 8,  // bin/ holds the data
    SharedData = 1u << 9,    // share/pairlet/ holds the data
    GamesData = 1u << 10,    // share/games/pairlet/ holds the data
    BinWritable = 1u << 11,  // the probe says bin/ is writable
    UserFileThere = 1u << 12,  // the per-user file is already there
    NoShipped = 1u << 13,    // the data folder has no pairlet.ini
    DiskSays = 1u << 14,     // the disk, not the input, says whether bin/ is writable
};

inline std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void writeAll(const fs::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
}

inline bool touch(const fs::path& p) {
    std::ofstream out(p, std::ios::binary);
    return bool(out);
}

// A block of ten in rank order.
inline bool inOrder(const ChampionsTable& t, int first) {
    for (int r = first + 1; r < first + 10; ++r)
        if (t[size_t(r)].score < t[size_t(r - 1)].score) return false;
    return true;
}

// Another copy's hold on the lock: taken now, let go (as SaveLock lets go:
// the file removed, then closed) after `after`, or at destruction.
class OtherCopysLock {
public:
    explicit OtherCopysLock(const std::string& lockPath) : path_(lockPath) {
        fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    bool held() const { return fd_ >= 0; }
    void letGoAfter(std::chrono::milliseconds after) {
        if (fd_ < 0) return;
        thread_ = std::thread([this, after] {
            std::this_thread::sleep_for(after);
            letGo();
        });
    }
    ~OtherCopysLock() {
        if (thread_.joinable()) thread_.join();
        letGo();
    }

private:
    void letGo() {
        if (fd_ < 0) return;
        ::unlink(path_.c_str());
        ::close(fd_);
        fd_ = -1;
    }
    std::string path_;
    int fd_ = -1;
    std::thread thread_;
};

// Answers from the input where the disk cannot (root may write anywhere).
struct ShapedProbe : FileProbe {
    SystemFileProbe disk;
    std::string writableFolder;
    bool writable = false;
    bool fileReadable(const std::string& p) const override { return disk.fileReadable(p); }
    bool folderWritable(const std::string& p) const override {
        return p == writableFolder ? writable : disk.folderWritable(p);
    }
};

inline std::string checkLocations(unsigned shape, std::string_view bytes, const fs::path& root) {
    const fs::path bin = root / "bin", share = root / "share/pairlet", games = root / "share/games/pairlet",
                   user = root / "user";
    std::error_code ec;
    fs::create_directories(bin, ec);
    const std::string shipped = std::string(bytes.substr(0, 256));
    const std::pair<Shape, fs::path> dataDirs[] = {{PortableData, bin}, {SharedData, share}, {GamesData, games}};
    for (const auto& [bit, dir] : dataDirs) {
        if (!(shape & bit)) continue;
        fs::create_directories(dir, ec);
        if (!touch(dir / "blknotes.ico")) return "the probe folder could not be made";
        if (!(shape & NoShipped)) writeAll(dir / "pairlet.ini", shipped);
    }
    const std::string exeDir = bin.string() + "/";
    const std::string userDir = (shape & NoUserDir) ? std::string() : user.string() + "/";
    if (shape & UserFileThere) {
        fs::create_directories(user, ec);
        writeAll(user / "pairlet.ini", "mine");
    }
    ShapedProbe probe;
    probe.writableFolder = (shape & DiskSays) ? std::string() : exeDir;
    probe.writable = (shape & DiskSays) ? probe.disk.folderWritable(exeDir) : bool(shape & BinWritable);
    const Locations where = FindLocations(exeDir, userDir, probe);

    if (where.dataDir.empty() || where.dataDir.back() != '/') return "the data folder does not end in a slash";
    const bool portableData = shape & PortableData;
    const bool anyData = shape & (PortableData | SharedData | GamesData);
    if ((portableData || !anyData) && where.dataDir != exeDir) return "a portable folder's data was looked for elsewhere";
    if (!portableData && anyData && where.dataDir == exeDir) return "the installed data was not found";
    if (where.perUser == ((portableData || !anyData) && probe.writable))
        return "the per-user rule does not follow the folder's writability";
    if (!where.perUser && where.settingsFile != exeDir + "pairlet.ini") return "a portable copy's file is not beside it";
    if (where.perUser) {
        if (where.settingsFile != (userDir.empty() ? std::string() : userDir + "pairlet.ini"))
            return "the per-user file is not in the per-user folder";
        if (where.defaultSettings != where.dataDir + "pairlet.ini") return "the shipped default is not in the data";
    }

    CopyDefaultSettings(where);
    if (where.perUser && !where.settingsFile.empty()) {
        const std::string there = readAll(where.settingsFile);
        if (shape & UserFileThere) {
            if (there != "mine") return "the first start replaced an existing per-user file";
        } else if (anyData && !(shape & NoShipped) && !shipped.empty() && there != shipped) {
            return "the first start did not copy the shipped default";
        }
    }
    if (!where.settingsFile.empty() && fs::exists(fs::path(where.settingsFile + ".lock")))
        return "the first start left its lock file";

    // The user folder from variables the input names.
    const std::string variable = "/" + std::string(bytes.substr(0, std::min<size_t>(bytes.size(), 40)));
    const std::string fromXdg = UserDataDir(variable.c_str(), nullptr);
    if (fromXdg.empty() || fromXdg.back() != '/')
        return "the user folder does not end in a slash";
    if (!UserDataDir("relative", nullptr).empty() || !UserDataDir(nullptr, "relative").empty())
        return "a relative variable named the user folder";
    (void)userDataDir();
    return {};
}

}  // namespace filepaths

// folder: a scratch folder this check may empty and fill. Empty when the
// bytes pass, else what broke.
inline std::string CheckFilePaths(std::string_view bytes, const std::string& folder) {
    using namespace filepaths;
    std::error_code ec;
    const fs::path root(folder);
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) fs::remove_all(it->path(), ec);

    const unsigned shape = bytes.empty() ? 0u
                           : unsigned(static_cast<unsigned char>(bytes.back())) |
                                 (bytes.size() > 1 ? unsigned(static_cast<unsigned char>(bytes[bytes.size() - 2])) << 8 : 0u);
    const size_t feed = bytes.find('\f');
    const std::string_view mine = bytes.substr(0, feed);
    const std::optional<std::string_view> other =
        feed == std::string_view::npos ? std::nullopt : std::optional(bytes.substr(feed + 1));

    // The folder: the file, or a link to it.
    const fs::path real = root / "real" / "pairlet.ini";
    const fs::path path = root / "pairlet.ini";
    fs::create_directories(real.parent_path(), ec);
    if (shape & Link) fs::create_symlink("real/pairlet.ini", path, ec);
    const fs::path target = (shape & Link) ? real : path;
    const fs::path shippedDefault = root / "default.ini";
    const Settings shipped{"lib16", "beginner", StartingTable()};
    if (!SaveSettings(shippedDefault.string(), shipped).ok) return "the default could not be written";
    if (!(shape & Missing)) writeAll(target, mine);
    if ((shape & Link) && !(shape & Missing) && WriteTarget(path.string()) != fs::canonical(real, ec).string())
        return "a save through the link would not replace the link's file";
    if (!(shape & Link) && WriteTarget(path.string()) != path.string()) return "a save would not replace the file itself";

    const std::string base = target.filename().string();
    const std::vector<std::string> staleNames = {base + ".tmp12-3", base + ".tmp4294967296-0"};
    const std::vector<std::string> keptNames = {base + ".tmp12-x", base + ".tmp-1", base + ".tmpx", base + ".tm12-3"};

    // The copy starts.
    ChampionsFile file(path.string(), shippedDefault.string());
    const std::string before = readAll(target);
    const bool loaded = file.load();
    if (readAll(target) != before) return "reading the file changed it";
    if ((shape & Missing) && !(shape & Link) && (!loaded || file.settings() != shipped))
        return "a missing file did not fall back on the shipped default";
    if ((shape & Missing) && (shape & Link) && loaded) return "a link to nothing was replaced by the shipped default";
    if (!loaded) {
        // A refused file is never replaced by the default, and a reset still writes.
        if (!(shape & Reset)) return {};
        const WriteResult reset = file.reset("lib256", "intermediate");
        if (!reset.ok) return "a reset over a refused file failed: " + reset.error;
        std::optional<Settings> read = LoadSettings(path.string());
        if (!read || read->champions != StartingTable() || read->pictureLibrary != "lib256")
            return "a reset did not write the starting table";
        return {};
    }

    // A game is won, and files its champion when it qualifies.
    const int block = (shape & Wide) ? 10 : 0;
    const int16_t clicks = int16_t(1 + (bytes.size() * 7 + shape) % 520);
    const bool sorted = inOrder(file.table(), block);
    const bool qualifies = Qualifies(file.table(), block + 9, clicks);
    const Champion champion{"Fuzz", double(clicks)};
    if (qualifies) {
        const int row = InsertChampion(file.table(), block, champion.name, champion.score);
        if (row < 0 || row > 9) return "a champion was filed outside its block";
        if (sorted && file.table()[size_t(block + row)] != champion) return "the highlighted row is not the new champion";
        if (sorted && !inOrder(file.table(), block)) return "filing a champion broke the rank order";
    }

    // Another copy saves first.
    std::optional<Settings> theirs;
    if (other && (theirs = ParseSettings(*other))) {
        if (!SaveSettings(path.string(), *theirs).ok) theirs.reset();
    }

    // A killed save left its temporaries (the other copy's save removed
    // any before), and files that only look like them.
    if (shape & Stale) {
        for (const auto& n : staleNames) touch(target.parent_path() / n);
        for (const auto& n : keptNames) touch(target.parent_path() / n);
        fs::create_directories(target.parent_path() / (base + ".tmp7-7"), ec);
    }

    // This copy saves, the lock perhaps held by another.
    const std::string lockPath = target.string() + ".lock";
    std::optional<OtherCopysLock> held;
    if (shape & LockHeld) held.emplace(lockPath);
    if (held && held->held() && (shape & LockKept)) {
        // Past the wait the save goes on without the lock, and leaves the
        // temporaries alone: they may be the other copy's.
        const SaveLock mineLock(path.string(), std::chrono::milliseconds(3));
        if (mineLock.held()) return "a lock held by another copy was taken";
        const std::string text = FormatSettings(file.settings());
        if (!ReplaceFile(mineLock, text).ok) return "a save without the lock failed";
        if (readAll(target) != text) return "a save without the lock wrote other bytes";
        if ((shape & Stale) && !fs::exists(target.parent_path() / staleNames[0]))
            return "a save without the lock removed a temporary";
        return {};
    }
    if (held) held->letGoAfter(std::chrono::milliseconds(3));
    const Settings beforeSave = file.settings();
    const WriteResult saved = file.save("lib256", (shape & Wide) ? "intermediate" : "beginner");
    held.reset();
    if (!saved.ok) {
        // Only a file the next start would refuse is not written.
        const size_t largest = theirs ? FormatSettings(*theirs).size() + 64 : FormatSettings(file.settings()).size();
        if (largest <= kMaxSettingsBytes) return "the save failed: " + saved.error;
        return {};
    }
    const std::optional<Settings> read = LoadSettings(path.string());
    if (!read) return "the next start refuses what the save wrote";
    if (*read != file.settings()) return "the file holds other values than the table";
    if (read->pictureLibrary != "lib256") return "the saving copy's settings were not kept";
    if (theirs && qualifies && sorted && inOrder(theirs->champions, block) &&
        champion.score < theirs->champions[size_t(block + 9)].score) {
        bool found = false;
        for (int r = block; r < block + 10; ++r) found = found || read->champions[size_t(r)] == champion;
        if (!found) return "a champion beating the other copy's tenth was lost in the merge";
    }
    if (!theirs && read->champions != beforeSave.champions) return "a save with no other copy changed the table";
    if (shape & Link) {
        if (!fs::is_symlink(path)) return "the save replaced the link";
        if (readAll(real) != readAll(path)) return "the link's file was not the one written";
    }
    if (shape & Stale) {
        for (const auto& n : staleNames)
            if (fs::exists(target.parent_path() / n)) return "a stale temporary was left: " + n;
        for (const auto& n : keptNames)
            if (!fs::exists(target.parent_path() / n)) return "a file that is no temporary was removed: " + n;
        if (!fs::is_directory(target.parent_path() / (base + ".tmp7-7"))) return "a folder was removed as a temporary";
    }
    if (fs::exists(lockPath)) return "the lock file was left";

    // Files: the bytes, whatever reads them.
    const QByteArray bytesRead = readFileBytes(path.string());
    if (std::string_view(bytesRead.constData(), size_t(bytesRead.size())) != readAll(target))
        return "readFileBytes read other bytes";
    if (!fileExists(path.string()) || fileExists(root.string()) || !readFileBytes(root.string()).isEmpty() ||
        fileExists((root / "none").string()))
        return "a folder or a missing file counts as a file";
    if (displayPath(path.string()).isEmpty()) return "a path shows as nothing";
    if (executableDir().empty() || executableDir().back() != '/') return "the executable's folder does not end in a slash";
    // A folder where the file should be: the write fails, and leaves no
    // temporary and the folder as it was.
    const fs::path folderInPlace = root / "folder.ini";
    fs::create_directories(folderInPlace / "inside", ec);
    if (ReplaceFile(folderInPlace.string(), mine.substr(0, 64)).ok) return "a folder was replaced by a file";
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with("folder.ini.")) return "a failed write left " + it->path().string();
    if (!fs::is_directory(folderInPlace / "inside")) return "a failed write changed the folder";

    if (shape & Reset) {
        const WriteResult reset = file.reset("lib16", "beginner");
        if (!reset.ok) return "the reset failed: " + reset.error;
        const std::optional<Settings> after = LoadSettings(path.string());
        if (!after || after->champions != StartingTable() || *after != file.settings())
            return "a reset did not write the starting table";
        Settings again = *after;
        again.champions[0] = {"Gone", 1};
        if (!ResetSettings(path.string(), again).ok || again != *after) return "a second reset wrote other values";
    }

    return checkLocations(shape, bytes, root / "probe");
}

}  // namespace pairlet
