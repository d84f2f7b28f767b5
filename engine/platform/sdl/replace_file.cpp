// Write, close, check, rename; remove the temporary file on any failure.
#include "engine/platform/sdl/replace_file.h"

#include <unistd.h>

#include <fstream>
#include <string>

namespace eng::sdl {

// Puts a whole new file in place of an old one by way of a temporary file that is renamed.
bool replaceFile(const std::filesystem::path& file, std::initializer_list<std::string_view> parts,
                 unsigned serial) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = file;
    // The suffix leaves the folder unchanged, so the rename stays within one directory: "a.bin"
    // with process 41 and serial 3 becomes "a.bin.tmp41-3".
    temp += ".tmp" + std::to_string(getpid()) + "-" + std::to_string(serial);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        for (std::string_view part : parts)
            out.write(part.data(), static_cast<std::streamsize>(part.size()));
        out.close();
        // close() flushes what is still buffered, so a full disk may show only now.
        if (!out) {
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

}  // namespace eng::sdl
