// Warnings the backend collects for the program to log: each distinct line once.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace eng::sdl {

class Warnings {
public:
    void once(const std::string& line) {
        if (seen_.insert(line).second) pending_.push_back(line);
    }
    // The lines not yet taken, oldest first.
    std::vector<std::string> take() { return std::exchange(pending_, {}); }

private:
    std::set<std::string> seen_;
    std::vector<std::string> pending_;
};

}  // namespace eng::sdl
