// Running the game program in a child process.
#include "tests/support/program_run.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace apptest {

// Runs a program in a child process and watches it through /proc until it ends. runScript writes
// the script into the caller's folder, hands over to runProgram and reads the log once the child
// is gone. runProgram forks, redirects the child's output and executes the program, while the
// parent polls for memory samples and the exit. Standard error goes through a file in a scratch
// Folder, which is read back before that folder is removed.
Folder::Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "app-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

Folder::~Folder() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

ScriptRun runScript(const std::filesystem::path& program, const Folder& dir,
                    const std::string& script, const std::vector<std::string>& args) {
    const auto scriptFile = dir.path() / "script.txt", logFile = dir.path() / "log.txt";
    std::ofstream(scriptFile) << script;
    std::vector<std::string> all{
        "--headless",    "--data-dir",        (dir.path() / "data").string(),
        "--script",      scriptFile.string(), "--log",
        logFile.string()};
    all.insert(all.end(), args.begin(), args.end());
    ScriptRun out;
    out.run = runProgram(program, all);
    out.log = readText(logFile);
    return out;
}

Run runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::vector<std::string>& environment) {
    Folder scratch;
    const auto errFile = scratch.path() / "stderr";
    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    // These pointers refer into argv's strings, so argv must not change after this. execv needs
    // the closing null.
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);

    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int out = ::open("/dev/null", O_WRONLY);
        // _exit skips the exit handlers and stdio buffers copied from the test process. The caller
        // sees 126 as the status when the redirection fails and 127 when the exec does.
        if (err < 0 || out < 0) _exit(126);
        dup2(err, 2);
        dup2(out, 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        for (const auto& entry : environment) {
            // Split at the first '=' only, so "ASAN_OPTIONS=:quarantine_size_mb=8" keeps
            // ":quarantine_size_mb=8" as its value. An entry without '=' is skipped. These come
            // after the SDL settings and can replace them.
            const size_t eq = entry.find('=');
            if (eq != std::string::npos)
                setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
        }
        execv(raw[0], raw.data());
        _exit(127);
    }
    // The child's own peak: ru_maxrss would count the pages it shared with us before exec, so
    // its high-water mark is read from /proc while it runs.
    Run run;
    int exitStatus = 0;
    const auto proc = std::filesystem::path("/proc") / std::to_string(pid);
    std::optional<std::chrono::steady_clock::time_point> started;
    for (;;) {
        // Until the exec the child is a copy of us; only the program's own pages count.
        std::error_code ec;
        // Compares the file behind the child's exe link with the program; an error counts as not
        // yet executed.
        const bool execed = std::filesystem::equivalent(proc / "exe", program, ec) && !ec;
        if (execed && !started) started = std::chrono::steady_clock::now();
        // Before the exec the empty path opens nothing and the loop reads no lines, so started is
        // set whenever a sample uses it.
        std::ifstream status(execed ? proc / "status" : std::filesystem::path());
        for (std::string line; std::getline(status, line);) {
            if (line.rfind("VmHWM:", 0) == 0)
                run.peakKb = std::max(run.peakKb, std::atol(line.c_str() + 6));
            if (line.rfind("RssAnon:", 0) == 0)
                run.memory.push_back(
                    {std::chrono::duration<double>(std::chrono::steady_clock::now() - *started)
                         .count(),
                     std::atol(line.c_str() + 8)});
        }
        // Sampling comes before this call because reaping the child removes its /proc entry. Until
        // then the pid can't be reused, so the path still means this child.
        if (waitpid(pid, &exitStatus, WNOHANG) == pid) break;
        usleep(20000);
    }
    run.status = WIFEXITED(exitStatus) ? WEXITSTATUS(exitStatus) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    run.errors = ss.str();
    return run;
}

}  // namespace apptest
