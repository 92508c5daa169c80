#pragma once
#include <string>

namespace pairlet {

// The facts about the disk that decide where Pairlet's files are, behind
// an interface so the rule can be tried without real read-only folders
// (root may write anywhere) or other users.
class FileProbe {
public:
    virtual ~FileProbe() = default;
    virtual bool fileReadable(const std::string& path) const = 0;
    virtual bool folderWritable(const std::string& path) const = 0;
    // Whether another user than the player (root aside) could change what is
    // in the folder: it or a folder above it is theirs, or the folder may be
    // written by its group or by anyone (a folder above it may, when sticky).
    virtual bool othersMayChange(const std::string& /*folder*/) const { return false; }
};

// Plain stat/access calls; nothing is opened or decoded.
class SystemFileProbe : public FileProbe {
public:
    bool fileReadable(const std::string& path) const override;
    bool folderWritable(const std::string& path) const override;
    bool othersMayChange(const std::string& folder) const override;
};

struct Locations {
    std::string dataDir;          // sounds, icons, pictures; trailing '/'
    std::string settingsFile;     // pairlet.ini read at start and written at exit
    std::string defaultSettings;  // the shipped pairlet.ini a per-user file starts from; empty when portable
    bool perUser = false;
    // A portable folder not written into, since other users could change
    // it (and so have a save write into another of the player's files).
    std::string sharedFolder;
    bool operator==(const Locations&) const = default;
};

// exeDir and userDir end in '/'; userDir is empty where there is no home:
// there is no per-user file then (settingsFile empty), and the shipped one is
// played on. Data beside the executable is a portable
// folder: its pairlet.ini is used when the folder is writable (the atomic
// save needs the folder) and no other user may change it, else the per-user
// file (sharedFolder says when it was for the other users). Data in an installed
// tree, relative to the executable's folder (first found wins): the build's
// PAIRLET_DATA_DIR_FROM_BIN (../share/pairlet by default, for bin/), then
// ../share/games/pairlet (for games/, the Debian layout). An installed copy
// always uses the per-user file so it never writes into its own tree. With no
// data anywhere the portable rule stands, so the missing files are reported
// there.
Locations FindLocations(const std::string& exeDir, const std::string& userDir, const FileProbe& probe);

// First start of a per-user copy: the shipped default is copied to the
// per-user file when that is not there yet. An existing file is never
// replaced. Failures are left to the reading that follows.
void CopyDefaultSettings(const Locations& where);

// The per-user folder, $XDG_DATA_HOME/pairlet/ (normally
// ~/.local/share/pairlet/), whatever the application's name: XDG_DATA_HOME
// when it is an absolute path (the XDG rules ignore a relative one), else
// HOME's .local/share when HOME is absolute; empty when neither is (no home).
// The variables' bytes, not decoded. Null for a variable that is not set.
std::string UserDataDir(const char* xdgDataHome, const char* home);
std::string userDataDir();

}  // namespace pairlet
