#pragma once
// A sound server's socket that takes connections and never answers (a
// stopped or hung server).
#include <gtest/gtest.h>

#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace pairlet::test {

class HungSocket {
public:
    explicit HungSocket(std::string path) : path_(std::move(path)) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        EXPECT_LT(path_.size(), sizeof addr.sun_path);
        if (path_.size() >= sizeof addr.sun_path) return;
        path_.copy(addr.sun_path, path_.size());
        listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd_, 64) == 0;
        EXPECT_TRUE(listening_) << path_;
    }
    ~HungSocket() {
        if (fd_ >= 0) ::close(fd_);
    }
    HungSocket(const HungSocket&) = delete;
    HungSocket& operator=(const HungSocket&) = delete;

    bool listening() const { return listening_; }
    // What PULSE_SERVER says to reach it.
    std::string server() const { return "unix:" + path_; }

private:
    std::string path_;
    int fd_ = -1;
    bool listening_ = false;
};

}  // namespace pairlet::test
