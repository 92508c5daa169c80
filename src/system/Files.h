#pragma once
#include <QByteArray>
#include <QString>

#include <string>

namespace pairlet {

// Paths are kept as the file system's bytes, which need not be UTF-8 (a
// folder named in Latin-1, "J\xfcrgen"): they reach the system unchanged, and
// Qt, whose file names are UTF-8 text, only ever gets a file's bytes.

// The executable's own folder with a trailing '/', found from the running
// executable rather than the working directory.
std::string executableDir();

bool fileExists(const std::string& path);

// The whole file; empty when it cannot be read.
QByteArray readFileBytes(const std::string& path);

// A path as a message shows it.
QString displayPath(const std::string& path);

}  // namespace pairlet
