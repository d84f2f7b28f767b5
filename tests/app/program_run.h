// Runs the game program with arguments and collects its exit status and standard error.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

struct Run {
    int status = -1;  // the exit status, or -1 when it did not exit normally (a signal)
    std::string errors;
};

// Runs the program to its end; standard output is dropped.
Run runProgram(const std::vector<std::string>& args);

// A fresh folder removed afterwards.
class Folder {
public:
    Folder();
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace apptest
