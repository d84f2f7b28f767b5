// Replacing a whole file so that no reader ever sees half of it: the new bytes go to a temporary
// file beside it, which is renamed over it. The one implementation for the engine's caches, the
// level editor and the content tools (standard library and POSIX only, so each may link it).
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace fileio {

struct ReplaceOptions {
    // Ends the temporary's name, after the file's own. Writers that may run twice at once (two
    // games sharing a cache) make it unique with ProcessTempSuffix.
    std::string tempSuffix = ".tmp";
    // The bytes are synced to disk before the rename and the folder after it, so a crash or a
    // power cut leaves the old file or the new one. Caches that check what they read skip it.
    bool durable = true;
};

struct ReplaceResult {
    bool ok = false;        // the new file is in place (and, when durable, on disk)
    bool replaced = false;  // the file holds the new bytes, even when the folder's sync failed
    std::string error;      // why not, naming the file
};

// Writes `parts` in order as the whole new content of `file`, making its folder when needed.
// The temporary never outlives a failure.
ReplaceResult ReplaceFile(const std::filesystem::path& file,
                          std::initializer_list<std::string_view> parts,
                          const ReplaceOptions& options = {});

// ".tmp<process id>-<serial>": a temporary name no other process, and no other write of this one
// with another serial, uses.
std::string ProcessTempSuffix(unsigned serial);

}  // namespace fileio
