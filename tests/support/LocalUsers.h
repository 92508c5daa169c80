#pragma once
// Real local users, for the tests of what one user can do to another's
// files: made with useradd (root only), removed with userdel after. Code runs
// as one of them in a child process that has taken on its ids.
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <cstdlib>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pairlet::test {

// Why no users can be made here; empty when they can.
inline std::string WhyNoLocalUsers() {
    if (::geteuid() != 0) return "needs root, to make a second user";
    if (std::system("command -v useradd >/dev/null 2>&1 && command -v userdel >/dev/null 2>&1") != 0)
        return "no useradd or userdel here";
    return {};
}

class LocalUser {
public:
    // name: short, lower case; home is where HOME points (made by the caller).
    LocalUser(const std::string& name, const std::string& home) : name_(name), home_(home) {
        const std::string add = "useradd --no-create-home --user-group --shell /usr/sbin/nologin --home-dir '" + home +
                                "' " + name + " >/dev/null 2>&1";
        // Tests run side by side: /etc/passwd may be locked for a moment.
        for (int attempt = 0; attempt < 50 && !made_; ++attempt) {
            made_ = std::system(add.c_str()) == 0;
            if (!made_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (const passwd* pw = made_ ? ::getpwnam(name.c_str()) : nullptr) {
            uid_ = pw->pw_uid;
            gid_ = pw->pw_gid;
        } else {
            made_ = false;
        }
    }
    ~LocalUser() {
        if (!made_) return;
        const std::string del = "userdel " + name_ + " >/dev/null 2>&1";
        for (int attempt = 0; attempt < 50 && std::system(del.c_str()) != 0; ++attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    LocalUser(const LocalUser&) = delete;
    LocalUser& operator=(const LocalUser&) = delete;

    bool made() const { return made_; }
    uid_t uid() const { return uid_; }
    gid_t gid() const { return gid_; }
    const std::string& home() const { return home_; }

    // In a forked child: this user's ids and HOME, and nothing of root's.
    // False when they could not be taken on.
    bool becomeInChild() const {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid_) != 0 || ::setuid(uid_) != 0) return false;
        ::setenv("HOME", home_.c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        return ::geteuid() == uid_ && ::getuid() == uid_;
    }

    // Runs what in a child as this user; its exit code (0: all went well),
    // or 200 + the signal that ended it, or 199 when the ids were refused.
    int run(const std::function<int()>& what) const {
        const pid_t child = ::fork();
        if (child < 0) return 198;
        if (child == 0) {
            if (!becomeInChild()) ::_exit(199);
            ::_exit(what());
        }
        return wait(child);
    }

    static int wait(pid_t child) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0)
            if (errno != EINTR) return 197;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 200 + WTERMSIG(status);
    }

private:
    std::string name_, home_;
    bool made_ = false;
    uid_t uid_ = 0;
    gid_t gid_ = 0;
};

}  // namespace pairlet::test
