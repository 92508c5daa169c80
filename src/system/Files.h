#pragma once
#include <string>

namespace pairlet {

// The executable's own folder with a trailing '/', found from the running
// executable rather than the working directory.
std::string executableDir();

bool fileExists(const std::string& path);

}  // namespace pairlet
