// A set loaded again comes from the cache without its decoders ever being
// loaded into the process: the first load runs in a child process, the
// second here, whose memory map is then read. (Not linked with them.)
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <future>
#include <string>
#include <vector>

#include "sound/SetSounds.h"
#include "sound/SoundFixture.h"

#include <sys/wait.h>
#include <unistd.h>

namespace pairlet {
namespace {

// Makes the asynchronous load synchronous: the finishing callback fulfils the promise, and get()
// blocks until then, so the decoded count is read only once the clips are in.
std::vector<SetClip> loadAll(const std::string& cache, const std::vector<std::string>& paths, int& decoded) {
    SetSoundLoader loader(cache);
    std::promise<std::vector<SetClip>> result;
    loader.load(paths, nullptr, [&](std::vector<SetClip> clips) { result.set_value(std::move(clips)); });
    std::vector<SetClip> clips = result.get_future().get();
    decoded = loader.decoded();
    return clips;
}

// Matches a plain substring of the memory map, so a library's name without its version is enough;
// a map that cannot be opened counts as not mapped.
bool mapped(const char* name) {
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

TEST(SetSoundCache, ASecondLoadNeedsNoDecoderInTheProcess) {
    QTemporaryDir dir;
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        const QString p = dir.filePath(QString("s%1.wav").arg(i));
        // Lengths of 44100, 45100 and 46100 keep the three files distinct, as equal files would
        // share one sound key.
        writeWav(p, 44100, 2, 44100 + 1000 * i);
        paths.push_back(p.toStdString());
    }
    const std::string cache = dir.filePath("cache").toStdString();
    ASSERT_FALSE(mapped("libsndfile"));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child answers only by its exit status, since failures recorded in its copy of gtest
    // would not reach the parent. Leaving by _exit skips the destructor of dir, which would delete
    // the files and cache the parent still needs.
    if (child == 0) {
        int decoded = 0;
        const std::vector<SetClip> clips = loadAll(cache, paths, decoded);
        // Finding the three names here shows that their absence in the parent means something.
        bool good = decoded == 3 && mapped("libsndfile") && mapped("libsamplerate") && mapped("libebur128");
        for (const SetClip& c : clips) good = good && c.samples;
        ::_exit(good ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first load, in the child, failed";

    int decoded = -1;
    const std::vector<SetClip> clips = loadAll(cache, paths, decoded);
    EXPECT_EQ(decoded, 0);
    for (const SetClip& c : clips) EXPECT_TRUE(c.samples) << c.file << ": " << c.error;
    EXPECT_FALSE(mapped("libsndfile"));
    EXPECT_FALSE(mapped("libsamplerate"));
    EXPECT_FALSE(mapped("libebur128"));
}

}  // namespace
}  // namespace pairlet
