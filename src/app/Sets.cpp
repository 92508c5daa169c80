#include "app/Sets.h"

#include <QCoreApplication>
#include <QLocale>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "sound/SetSounds.h"
#include "sound/WavCache.h"
#include "system/Files.h"

namespace pairlet {

namespace {

bool isFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

SetSoundClipLoader::SetSoundClipLoader(std::string cacheDir, WavCache& cache)
    : loader_(std::make_unique<SetSoundLoader>(std::move(cacheDir))), cache_(cache) {}

SetSoundClipLoader::~SetSoundClipLoader() = default;

void SetSoundClipLoader::cancel() { loader_->cancel(); }

void SetSoundClipLoader::load(std::vector<std::string> paths, Progress progress, Done done) {
    loader_->load(std::move(paths), std::move(progress), [this, done = std::move(done)](std::vector<SetClip> clips) {
        std::vector<LoadedClip> loaded;
        loaded.reserve(clips.size());
        for (SetClip& c : clips) {
            LoadedClip l;
            l.file = c.file.substr(c.file.rfind('/') + 1);
            l.error = c.error;
            if (c.error.empty() && c.samples && !c.soundKey.empty()) {
                l.soundKey = "set-sound:" + c.soundKey;
                cache_.put(l.soundKey, c.samples);
            } else if (l.error.empty()) {
                l.error = "cannot be played";
            }
            loaded.push_back(std::move(l));
        }
        done(std::move(loaded));
    });
}

std::vector<std::string> DistinctSoundKeys(const std::vector<LoadedClip>& clips) {
    std::vector<std::string> keys;
    std::set<std::string> seen;
    for (const LoadedClip& c : clips)
        if (c.error.empty() && !c.soundKey.empty() && seen.insert(c.soundKey).second) keys.push_back(c.soundKey);
    return keys;
}

bool ResolveSet(const std::vector<SoundSet>& listed, const std::string& nameOrFolder, SoundSet& set, QString& why) {
    const bool path = nameOrFolder.find('/') != std::string::npos;
    if (!path) {
        const int i = FindSet(listed, nameOrFolder);
        if (i >= 0) {
            set = listed[static_cast<size_t>(i)];
            return true;
        }
    }
    if (path || isFolder(nameOrFolder)) {
        std::string folder = nameOrFolder;
        if (char* real = realpath(nameOrFolder.c_str(), nullptr)) {
            folder = real;
            std::free(real);
        }
        std::string error;
        if (!ReadSoundSet(folder, set, error)) {
            //: A message when the set named on the command line or chosen before cannot be read; %1 is its folder
            //: and why.
            why = QCoreApplication::translate("Sets", "The set %1 cannot be played: the folder cannot be read.")
                      .arg(QString::fromStdString(error));
            return false;
        }
        if (set.sounds.empty()) {
            //: A message; %1 is the set's folder.
            why = QCoreApplication::translate("Sets", "The set %1 cannot be played: it holds no sound files.")
                      .arg(displayPath(folder));
            return false;
        }
        return true;
    }
    //: A message when no set has this name; %1 is the name given.
    why = QCoreApplication::translate("Sets", "There is no set named %1: the game's own sounds are played.")
              .arg(QString::fromStdString(nameOrFolder));
    return false;
}

std::string PlayerLanguage() {
    const QStringList languages = QLocale().uiLanguages();
    QString first = languages.isEmpty() ? QStringLiteral("en") : languages.first();
    return first.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
}

QString SetDetail(const SoundSet& set) {
    const int sounds = static_cast<int>(set.sounds.size());
    const Dealable d = DealableWith(sounds);
    //: In the set window: how many sound files a set holds.
    QString text = QCoreApplication::translate("Sets", "%n sound files", "", sounds);
    if (!set.pictures.empty()) {
        //: In the set window, after the sound files: how many pictures a set holds.
        text += QCoreApplication::translate("Sets", ", %n pictures", "", static_cast<int>(set.pictures.size()));
    }
    text += QStringLiteral(". ");
    if (d.fortyEight) {
        //: In the set window: the set can deal both boards.
        text += QCoreApplication::translate("Sets", "Boards: 12 and 48 buttons.");
    } else if (d.twelve) {
        //: In the set window: the set can deal only the small board.
        text += QCoreApplication::translate("Sets", "Boards: 12 buttons (48 need 24 different sounds).");
    } else {
        //: In the set window: the set cannot deal any board.
        text += QCoreApplication::translate("Sets", "Boards: none (12 buttons need 6 different sounds).");
    }
    return text;
}

QString TooFewSounds(const QString& setName, int sounds, int buttons) {
    //: A message; %1 is the set's name, %n its number of different sounds, %2 the buttons of the board and %3
    //: the sounds that board needs.
    return QCoreApplication::translate("Sets",
                                       "The set %1 has %n different sounds: a board of %2 buttons needs %3.",
                                       "", sounds)
        .arg(setName)
        .arg(buttons)
        .arg(buttons / 2);
}

}  // namespace pairlet
