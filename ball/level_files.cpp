// Durable level writes and the cache refresh that follows them.
#include "ball/level_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "ball/format/level_check.h"
#include "ball/format/level_path.h"
#include "ball/format/level_reader.h"
#include "ball/format/level_writer.h"
#include "ball/kelvor_utils.h"
#include "engine/core/engine.h"

namespace ball {

namespace {

constexpr std::string_view kTempSuffix = ".tmp";

std::string lastError() { return std::strerror(errno); }

// A file descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now: a close that fails may have lost written data.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Temporary files a save left behind when it was stopped between writing and renaming; they
// are only ever named "<level file>.tmp", so nothing else in the folder is touched.
void removeLeftovers(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("Level_") || !name.ends_with(std::string(".json") += kTempSuffix))
            continue;
        std::error_code ignored;
        if (entry.is_regular_file(ignored)) std::filesystem::remove(entry.path(), ignored);
    }
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The new text reaches the disk before the rename makes it the level, and the rename reaches
// the disk before the save is reported: a crash or a power cut leaves the old level or the
// new one, never an empty or half-written file. `replaced` tells whether the file now holds
// the new text, even when the folder's flush then failed.
bool writeWhole(const std::filesystem::path& file, const std::string& text, std::string& error,
                bool& replaced) {
    replaced = false;
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path();
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot create " + folder.string() + ": " + ec.message();
        return false;
    }
    removeLeftovers(folder);
    std::filesystem::path temp = file;
    temp += kTempSuffix;
    {
        Fd out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (out.get() < 0) {
            error = "cannot write " + temp.string() + ": " + lastError();
            return false;
        }
        if (!writeAll(out.get(), text + '\n') || ::fsync(out.get()) != 0 || !out.close()) {
            error = "cannot write " + temp.string() + ": " + lastError();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    replaced = true;
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
        error = "cannot flush " + folder.string() + ": " + lastError();
        return false;
    }
    return true;
}

}  // namespace

bool LevelFiles::Write(eng::Engine& engine, std::int32_t worldIndex, std::int32_t levelIndex,
                       const Level& level, std::string& error) {
    if (auto broken = CheckNumbers(level)) {
        error = "the level cannot be written: " + *broken;
        return false;
    }
    const std::string path = LevelResource(kelvor::Utils::LevelPath(worldIndex, levelIndex));
    if (!engine.resources().writable(path)) {
        error = "the installed levels are read only; start the game with --levels-dir DIR";
        return false;
    }
    const std::string text = WriteLevel(level);
    bool replaced = false;
    const bool durable = writeWhole(engine.resources().file(path), text, error, replaced);
    // An unfinished level (say, a Star level short of stars) is written but not playable.
    if (replaced) engine.resources().store<Level>(path, ReadLevel(text).level);
    return durable;
}

}  // namespace ball
