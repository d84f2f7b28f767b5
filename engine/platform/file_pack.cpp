// Reading a pack of files.
#include "engine/platform/file_pack.h"

#include <charconv>

namespace eng {

namespace {

// Splits a pack held in memory into paths and byte ranges. ReadFilePack moves one cursor through
// the text, header line then contents, and puts each path through SafePackPath before it takes the
// file. The first bad entry refuses the whole pack, so a caller gets the full list or nothing. The
// returned bytes point into the pack, whose text must outlive them.
constexpr std::string_view kMagic = "PPFILES 1\n";

std::nullopt_t Refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

bool SafePackPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    size_t at = 0;
    // The bound is <= so that a trailing slash yields one last, empty segment: for "a/" the second
    // round starts at 2, the path's size, and refuses it.
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(at, end - at);
        if (segment.empty() || segment == "." || segment == "..") return false;
        at = end + 1;
    }
    for (char c : path)
        if (c == '\\' || c == '\0' || c == '\n' || c == '\r') return false;
    return true;
}

std::optional<std::vector<PackedFile>> ReadFilePack(std::string_view pack, std::string* error) {
    if (!pack.starts_with(kMagic)) return Refuse(error, "not a file pack");
    std::vector<PackedFile> files;
    size_t at = kMagic.size();
    while (at < pack.size()) {
        const size_t end = pack.find('\n', at);
        if (end == std::string_view::npos)
            return Refuse(error, "file " + std::to_string(files.size() + 1) + ": no header line");
        const std::string_view header = pack.substr(at, end - at);
        const size_t space = header.find(' ');
        size_t size = 0;
        const char* digitsEnd = header.data() + (space == std::string_view::npos ? 0 : space);
        // Reading must stop exactly at the space, so "12x a" is refused although 12 reads.
        const auto [stop, problem] = std::from_chars(header.data(), digitsEnd, size);
        if (space == std::string_view::npos || space == 0 || problem != std::errc{} ||
            stop != digitsEnd)
            return Refuse(error, "file " + std::to_string(files.size() + 1) + ": bad header");
        const std::string_view path = header.substr(space + 1);
        if (!SafePackPath(path)) return Refuse(error, "unsafe path \"" + std::string(path) + "\"");
        at = end + 1;
        // Compared with what is left, because at + size could wrap round for a huge size.
        if (size > pack.size() - at) return Refuse(error, std::string(path) + ": cut short");
        files.push_back({std::string(path), pack.substr(at, size)});
        at += size;
    }
    return files;
}

}  // namespace eng
