#pragma once
#include <string>
#include <string_view>

namespace pairlet {

struct WriteResult {
    bool ok = true;
    std::string error;  // why the write failed, for the player
};

// Replaces the file at path with bytes in one step: a temporary file beside
// it, flushed to the disk, then renamed over it. On failure the previous file
// stays whole and no temporary file is left. A link is followed: the file it
// points at is replaced, not the link. Temporary files that killed writes
// left beside the file are removed first.
WriteResult ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace pairlet
