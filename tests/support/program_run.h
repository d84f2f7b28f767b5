// Runs the game program with arguments and collects its exit status, standard error and peak
// resident memory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace apptest {

// The child's own resident memory at one moment of its run: anonymous pages only, not the files
// it maps (the art store's pictures), whose residence depends on the page cache, not on it.
struct MemorySample {
    double seconds = 0;  // since the program started
    long anonymousKb = 0;
};

struct Run {
    int status = -1;  // the exit status, or -1 when it did not exit normally (a signal)
    std::string errors;
    long peakKb = 0;                   // the child's peak resident memory
    std::vector<MemorySample> memory;  // about every 20 ms of its run
};

// Runs the program to its end; standard output is dropped. `environment` entries (NAME=value)
// are set in the child on top of ours.
Run runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::vector<std::string>& environment = {});

// A file's whole text; empty when there is none.
std::string readText(const std::filesystem::path& file);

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

// A script played on the headless program, its store in dir/data: the run and its log.
struct ScriptRun {
    Run run;
    std::string log;
};
ScriptRun runScript(const std::filesystem::path& program, const Folder& dir,
                    const std::string& script, const std::vector<std::string>& args);

}  // namespace apptest
