/*
 * Asks the system directly about files and their bytes, with Qt only as the fallback for finding
 * the executable and for turning a path into text.
 */
#include "system/Files.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pairlet {

std::string executableDir() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf);
    std::string file;
    // readlink adds no ending zero and cuts a long path silently, so a result that fills the
    // buffer counts as failed.
    if (n > 0 && size_t(n) < sizeof buf) file.assign(buf, size_t(n));
    else file = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    const size_t slash = file.rfind('/');
    // Keeps the slash: "/opt/game/run" gives "/opt/game/".
    return slash == std::string::npos ? std::string("./") : file.substr(0, slash + 1);
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

QByteArray readFileBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {};
    QByteArray bytes;
    struct stat st {};
    // Asked of the open descriptor, so the file tested is the one read.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        char buf[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // An error midway drops the part already read; an empty result can also mean an
                // empty file.
                if (n < 0) bytes.clear();
                break;
            }
            bytes.append(buf, qsizetype(n));
        }
    }
    ::close(fd);
    return bytes;
}

QString displayPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace pairlet
