#include "app/Sets.h"

#include <QCoreApplication>

#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>

#include "app/PlayerLanguages.h"
#include "game/Languages.h"
#include "sound/SetSounds.h"
#include "sound/WavCache.h"
#include "system/Files.h"
#include "widgets/Counted.h"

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
                //: Follows a sound file's name in the list of what a set left out.
                l.error = QCoreApplication::translate("Sets", "cannot be played").toStdString();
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
    const std::vector<std::string> names = LanguageNames(PlayerLanguages());
    return names.empty() ? std::string("en") : names.front();
}

QString SetDetail(const SoundSet& set) {
    const int sounds = static_cast<int>(set.sounds.size());
    const Dealable d = DealableWith(sounds);
    //: In the set window: how many sound files a set holds.
    QString text = Counted("Sets", QT_TRANSLATE_N_NOOP("Sets", "%n sound files"), "1 sound file", sounds);
    if (!set.pictures.empty()) {
        //: In the set window, after the sound files: how many pictures a set holds.
        text += Counted("Sets", QT_TRANSLATE_N_NOOP("Sets", ", %n pictures"), ", 1 picture",
                        static_cast<int>(set.pictures.size()));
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
    return Counted("Sets",
                   QT_TRANSLATE_N_NOOP("Sets", "The set %1 has %n different sounds: a board of %2 buttons needs %3."),
                   "The set %1 has 1 different sound: a board of %2 buttons needs %3.", sounds)
        .arg(setName, QString::number(buttons), QString::number(buttons / 2));
}

QString SetProblemText(const SetProblem& p) {
    using Kind = SetProblem::Kind;
    const QString file = QString::fromStdString(p.file);
    const QString line = QString::number(p.line);
    const QString detail = QString::fromStdString(p.detail);
    switch (p.kind) {
    case Kind::LineTooLong:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number, %3 the most
        //: characters a line may have.
        return QCoreApplication::translate("Sets", "%1 line %2: the line is longer than %3 characters")
            .arg(file, line, QString::number(SetDescription::kMaxLine));
    case Kind::NotUtf8:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number.
        return QCoreApplication::translate("Sets", "%1 line %2: the line is not UTF-8 text").arg(file, line);
    case Kind::ControlCharacter:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number.
        return QCoreApplication::translate("Sets", "%1 line %2: the line holds a control character").arg(file, line);
    case Kind::SectionNotClosed:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number. "]" is
        //: written in the file as it is.
        return QCoreApplication::translate("Sets", "%1 line %2: a section's name must end with ']'").arg(file, line);
    case Kind::NotAPictureName:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number, %3 the name
        //: written after "picture".
        return QCoreApplication::translate("Sets", "%1 line %2: \"%3\" is not a picture's file name").arg(file, line, detail);
    case Kind::TooManyPictureSections:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number, %3 the most
        //: pictures a set may describe.
        return QCoreApplication::translate("Sets", "%1 line %2: more than %3 pictures").arg(file, line, QString::number(SetDescription::kMaxPictures));
    case Kind::UnknownSection:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number, %3 the
        //: section's name as written. The bracketed names are written in the file as they are.
        return QCoreApplication::translate("Sets", "%1 line %2: unknown section [%3] (known: [set], [picture FILE])").arg(file, line, detail);
    case Kind::NotKeyValue:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number. "key=value" is
        //: how a line of the file is written.
        return QCoreApplication::translate("Sets", "%1 line %2: expected key=value").arg(file, line);
    case Kind::BadLanguageTag:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number, %3 the key as
        //: written. "key[de]" is written in the file as it is.
        return QCoreApplication::translate("Sets", "%1 line %2: \"%3\": a language is written key[de]").arg(file, line, detail);
    case Kind::KeyBeforeSection:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number, %3 the key.
        //: The bracketed names are written in the file as they are.
        return QCoreApplication::translate("Sets", "%1 line %2: \"%3\" comes before any [set] or [picture FILE] section").arg(file, line, detail);
    case Kind::NoValue:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number, %3 the key.
        return QCoreApplication::translate("Sets", "%1 line %2: \"%3\" has no value").arg(file, line, detail);
    case Kind::NamedTwice:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number.
        return QCoreApplication::translate("Sets", "%1 line %2: the set is named twice; the first name is kept").arg(file, line);
    case Kind::UnknownSetKey:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number, %3 the key.
        //: "[set]" and the known keys are written in the file as they are.
        return QCoreApplication::translate("Sets", "%1 line %2: unknown key \"%3\" in [set] (known: name, author, licence)").arg(file, line, detail);
    case Kind::UnknownPictureKey:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number, %3 the key.
        //: The known keys are written in the file as they are.
        return QCoreApplication::translate("Sets", "%1 line %2: unknown key \"%3\" in a picture (known: answer, clue)").arg(file, line, detail);
    case Kind::TooManyOfKey:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the line's number, %3 how many
        //: a picture may have, %4 the key ("answer" or "clue").
        return QCoreApplication::translate("Sets", "%1 line %2: more than %3 of \"%4\" for one picture")
            .arg(file, line, QString::number(SetDescription::kMaxPerPicture), detail);
    case Kind::MoreLinesSkipped:
        //: The last line of the list of a set.ini's problems; %1 is the file (set.ini), %n how many more lines.
        return Counted("Sets", QT_TRANSLATE_N_NOOP("Sets", "%1: %n more lines could not be read"),
                       "%1: 1 more line could not be read", p.count)
            .arg(file);
    case Kind::DescriptionTooLarge:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 its largest size in KiB.
        return QCoreApplication::translate("Sets", "%1: is larger than %2 KiB and was not read")
            .arg(file, QString::number(SetDescription::kMaxBytes / 1024));
    case Kind::DescriptionUnreadable:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 why it cannot be read (the
        //: system's words).
        return QCoreApplication::translate("Sets", "%1: %2; the set is read without it").arg(file, detail);
    case Kind::DescriptionNotAFile:
        //: A line of the list of a set's problems; %1 is the file (set.ini).
        return QCoreApplication::translate("Sets", "%1: not a regular file; the set is read without it").arg(file);
    case Kind::DescriptionTooLargeToRead:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 its largest size in KiB.
        return QCoreApplication::translate("Sets", "%1: is larger than %2 KiB; the set is read without it")
            .arg(file, QString::number(SetDescription::kMaxBytes / 1024));
    case Kind::PictureNotInSet:
        //: A line of the list of a set's problems; %1 is the file (set.ini), %2 the picture it describes, which
        //: is not in the set's folder. "[picture ...]" is written in the file as it is.
        return QCoreApplication::translate("Sets", "%1: [picture %2] names no picture of the set").arg(file, detail);
    case Kind::FileUnreadable:
        //: A line of the list of a set's problems; %1 is a file of the set, %2 why it cannot be read (the
        //: system's words).
        return QCoreApplication::translate("Sets", "%1: %2").arg(file, detail);
    case Kind::SoundTooLarge:
    case Kind::PictureTooLarge: {
        const auto most = p.kind == Kind::SoundTooLarge ? SoundSet::kMaxSoundBytes : SoundSet::kMaxPictureBytes;
        //: A line of the list of a set's problems; %1 is a sound file or picture of the set, %2 the largest size
        //: of such a file in MiB.
        return QCoreApplication::translate("Sets", "%1: is larger than %2 MiB and was left out")
            .arg(file, QString::number(most / (1024 * 1024)));
    }
    case Kind::TooManySounds:
        //: A line of the list of a set's problems; %1 is the set's folder, %2 the most sound files a set may have.
        return QCoreApplication::translate("Sets", "%1: more than %2 sound files; the rest were left out")
            .arg(file, QString::number(SoundSet::kMaxFiles));
    case Kind::TooManyPictures:
        //: A line of the list of a set's problems; %1 is the set's folder, %2 the most pictures a set may have.
        return QCoreApplication::translate("Sets", "%1: more than %2 pictures; the rest were left out").arg(file, QString::number(SoundSet::kMaxFiles));
    }
    return file;
}

}  // namespace pairlet
