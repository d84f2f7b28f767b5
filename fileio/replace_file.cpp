// Write, sync, close, rename, sync the folder; the temporary removed on every failure.
#include "fileio/replace_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace fileio {

namespace {

// Builds the new content in a temporary beside the target, so the old file stays readable until a
// rename swaps them. ReplaceFile drives the steps: writeAll pushes each part through an Fd, which
// is synced if asked and closed before the rename. A failing step returns early with a text that
// lastError takes from errno, so it must run before another system call can change errno.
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
        // Forgotten before closing, so the destructor can't close the number again, when it may
        // already belong to another file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // One write may take only part of the bytes: if 4 of 10 are accepted, the next round sends
        // the other 6.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

ReplaceResult ReplaceFile(const std::filesystem::path& file,
                          std::initializer_list<std::string_view> parts,
                          const ReplaceOptions& options) {
    ReplaceResult result;
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            result.error = "cannot create " + folder.string() + ": " + ec.message();
            return result;
        }
    }
    std::filesystem::path temp = file;
    temp += options.tempSuffix;
    {
        Fd out(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (out.get() < 0) {
            result.error = "cannot write " + temp.string() + ": " + lastError();
            return result;
        }
        bool written = true;
        // After a failed part the && skips the later ones; an empty list still makes an empty
        // file.
        for (std::string_view part : parts) written = written && writeAll(out.get(), part);
        written = written && (!options.durable || ::fsync(out.get()) == 0);
        if (!written || !out.close()) {
            result.error = "cannot write " + temp.string() + ": " + lastError();
            std::filesystem::remove(temp, ec);
            return result;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        result.error = "cannot replace " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return result;
    }
    // Set before the folder's sync, so a failure there reports replaced without ok.
    result.replaced = true;
    if (options.durable) {
        // A bare file name has an empty parent path, which open would reject.
        const std::filesystem::path dirName = folder.empty() ? "." : folder;
        Fd dir(::open(dirName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
            result.error = "cannot flush " + dirName.string() + ": " + lastError();
            return result;
        }
    }
    result.ok = true;
    return result;
}

std::string ProcessTempSuffix(unsigned serial) {
    return ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial);
}

}  // namespace fileio
