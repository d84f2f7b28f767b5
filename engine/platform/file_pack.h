// Many small files carried as one download: the browser build's level files come this way after
// the first picture (tools/web/file_pack.mjs writes them), since hundreds of separate files cost
// the page far more to fetch and unpack than their bytes. The form is a first line
// "PPFILES 1", then for each file a line "<size> <path>" followed by exactly <size> bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct PackedFile {
    std::string path;        // relative, '/'-separated, no "." or ".." segments
    std::string_view bytes;  // within the pack's text
};

// The files of a pack, in its order; nothing (and the reason in *error) when the pack is not
// one, is cut short, or names a path that could leave the folder it is unpacked into.
std::optional<std::vector<PackedFile>> ReadFilePack(std::string_view pack,
                                                    std::string* error = nullptr);

// Whether a pack's path stays within the folder it is unpacked into.
bool SafePackPath(std::string_view path);

}  // namespace eng
