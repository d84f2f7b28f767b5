// Starts the desktop's opener on an address without a shell, and reaps it when it is done.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace eng::sdl {

class UrlOpener {
public:
    explicit UrlOpener(std::string program) : program_(std::move(program)) {}
    ~UrlOpener() { reap(); }
    UrlOpener(const UrlOpener&) = delete;
    UrlOpener& operator=(const UrlOpener&) = delete;

    // Runs `program url` with the address as one argument; whether it works is not our business.
    void open(const std::string& url);
    // Collects openers that have exited, without waiting for the others.
    void reap();
    size_t running() const { return children_.size(); }

private:
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace eng::sdl
