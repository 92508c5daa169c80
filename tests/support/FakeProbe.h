#pragma once
#include <set>
#include <string>

#include "system/Locations.h"

namespace pairlet::test {

// Answers from lists, so read-only folders can be tried even as root.
struct FakeProbe : FileProbe {
    std::set<std::string> files, writable;
    bool fileReadable(const std::string& p) const override { return files.count(p) > 0; }
    bool folderWritable(const std::string& p) const override { return writable.count(p) > 0; }
};

// The real files, and folders writable or not as told.
struct RealFilesProbe : FileProbe {
    bool writable = false;
    bool fileReadable(const std::string& p) const override { return SystemFileProbe().fileReadable(p); }
    bool folderWritable(const std::string&) const override { return writable; }
};

}  // namespace pairlet::test
