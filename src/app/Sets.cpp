#include "app/Sets.h"

#include <QCoreApplication>
#include <QLocale>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "sound/WavCache.h"
#include "sound/WavFile.h"
#include "system/Files.h"

namespace pairlet {

namespace {

bool endsWithWav(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".wav";
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

WavClipLoader::~WavClipLoader() { cancel(); }

void WavClipLoader::cancel() {
    if (cancelled_) cancelled_->store(true);
    if (thread_.joinable()) thread_.join();
    cancelled_.reset();
}

void WavClipLoader::load(std::vector<std::string> paths, Progress progress, Done done) {
    cancel();
    cancelled_ = std::make_shared<std::atomic<bool>>(false);
    thread_ = std::thread([paths = std::move(paths), progress = std::move(progress), done = std::move(done),
                           cancelled = cancelled_] {
        std::vector<LoadedClip> clips;
        std::map<std::size_t, std::vector<std::pair<std::vector<std::int16_t>, std::string>>> byHash;
        const int total = static_cast<int>(paths.size());
        for (int i = 0; i < total; ++i) {
            if (cancelled->load()) return;
            const std::string& path = paths[static_cast<size_t>(i)];
            LoadedClip clip;
            clip.file = path.substr(path.rfind('/') + 1);
            if (!endsWithWav(path)) {
                clip.error = "this format cannot be played yet";
            } else {
                WavRead read = readWav(path);
                if (!read.sound) {
                    clip.error = read.refusal.empty() ? "it cannot be read" : read.refusal;
                } else {
                    std::vector<std::int16_t> mono = monoAt(*read.sound, kPlayRate);
                    const std::size_t h = std::hash<std::string_view>()(std::string_view(
                        reinterpret_cast<const char*>(mono.data()), mono.size() * sizeof(std::int16_t)));
                    auto& same = byHash[h];
                    for (const auto& [samples, key] : same)
                        if (samples == mono) clip.soundKey = key;
                    if (clip.soundKey.empty()) {
                        clip.soundKey = path;
                        same.emplace_back(std::move(mono), path);
                    }
                }
            }
            clips.push_back(std::move(clip));
            if (progress) progress(i + 1, total);
        }
        if (!cancelled->load() && done) done(std::move(clips));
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
