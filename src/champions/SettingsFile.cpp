#include "champions/SettingsFile.h"
#include "champions/Table.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pairlet {
namespace {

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

}  // namespace

std::optional<Settings> LoadSettings(const std::string& path) {
    std::optional<std::string> content = readSettingsFile(path);
    if (!content) return std::nullopt;
    return ParseSettings(*content);
}

WriteResult SaveSettings(const SaveLock& lock, const Settings& s) {
    const std::string bytes = FormatSettings(s);
    // What a save writes, the next start must read.
    if (bytes.size() > kMaxSettingsBytes) return {false, std::strerror(EFBIG)};
    if (!ParseSettings(bytes)) return {false, "the new file could not be read back"};
    return ReplaceFile(lock, bytes);
}

WriteResult SaveSettings(const std::string& path, const Settings& s) {
    SaveLock lock(path);
    return SaveSettings(lock, s);
}

WriteResult ResetSettings(const std::string& path, Settings& s) {
    SaveLock lock(path);
    return ResetSettings(lock, s);
}

WriteResult ResetSettings(const SaveLock& lock, Settings& s) {
    Settings fresh;
    fresh.pictureLibrary = s.pictureLibrary;
    fresh.boardSize = s.boardSize;
    fresh.champions = StartingTable();

    WriteResult written = SaveSettings(lock, fresh);
    if (!written.ok) return written;
    std::optional<Settings> loaded = LoadSettings(lock.target());
    if (!loaded) return {false, "the new file could not be read back"};
    s = *loaded;
    return {};
}

}  // namespace pairlet
