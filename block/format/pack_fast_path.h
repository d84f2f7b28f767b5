// A pack file in exactly the form WritePackFile gives it, read without building a JSON tree: the
// shipped packs are half a megabyte, which the full parser takes ~10 ms over at every start.
#pragma once

#include <optional>
#include <string_view>

#include "block/format/pack_files.h"

namespace block {

// The pack, or nullopt for any text not in that form (which the full reader then takes, so this
// path never decides what is refused).
std::optional<PackFile> ReadWrittenPackFile(std::string_view text);

}  // namespace block
