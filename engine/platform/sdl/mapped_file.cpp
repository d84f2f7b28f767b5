// mmap and munmap of whole files.
#include "engine/platform/sdl/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng::sdl {

std::unique_ptr<const MappedFile> MappedFile::open(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* data = MAP_FAILED;
    size_t size = 0;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        size = static_cast<size_t>(st.st_size);
        data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    // The mapping holds the file; the descriptor is not needed any more.
    ::close(fd);
    if (data == MAP_FAILED) return nullptr;
    return std::make_unique<const MappedFile>(data, size);
}

MappedFile::~MappedFile() { munmap(data_, size_); }

}  // namespace eng::sdl
