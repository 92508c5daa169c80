#pragma once
// pairlet.ini on the disk: read whole within a size limit, written safely.
#include <functional>
#include <optional>
#include <string>

#include "champions/SettingsText.h"
#include "system/SafeFile.h"

namespace pairlet {

// nullopt when the file cannot be read whole: missing, not a regular file,
// larger than kMaxSettingsBytes, or refused by ParseSettings.
// A link is followed as FilePlace says.
std::optional<Settings> LoadSettings(const std::string& path);
std::optional<Settings> LoadSettings(const FilePlace& place);

// Replaces the file in one step: on failure the previous file stays whole.
// Bytes the next start would refuse (a file over kMaxSettingsBytes) are
// never written: the save fails and the file stays as it was. Temporary
// files that killed saves left beside it are removed.
WriteResult SaveSettings(const SaveLock& lock, const Settings& s);
// Writes what make returns for the file as it is now (nullopt: it could not
// be read); make is asked again when another save replaces the file meanwhile.
WriteResult SaveSettings(const SaveLock& lock, const std::function<Settings(const std::optional<Settings>& now)>& make);
// The same under a lock of its own.
WriteResult SaveSettings(const std::string& path, const Settings& s);

// Writes the two settings of s and the starting table ("Quib", 25 to 500),
// then reads the file back into s. On failure s is unchanged.
WriteResult ResetSettings(const SaveLock& lock, Settings& s);
WriteResult ResetSettings(const std::string& path, Settings& s);

}  // namespace pairlet
