// A shipped block level as a board, read through the game's own pack parsers.
#pragma once

#include <cstddef>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "block/format/layout_board.h"
#include "block/format/level_texts.h"
#include "block/format/pack_files.h"
#include "puzzles/block/board.h"

namespace test {

inline std::string ReadBlockFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Level `number` (from 1) of the shipped pack of that name.
inline puzzles::block::Board ShippedBoard(const std::string& pack, size_t number) {
    const std::string dir = std::string(PP_SOURCE_DIR) + "/assets/levels/block/";
    const auto list = block::ReadPackList(ReadBlockFile(dir + "packs.json"), nullptr);
    for (const auto& entry : *list) {
        if (entry.nameGameMode != pack) continue;
        const auto file = block::ReadPackFile(ReadBlockFile(dir + entry.file), nullptr);
        const auto layout = block::ParseLayout(file->levels.at(number - 1).layout, nullptr);
        return *block::LayoutBoard(*layout, nullptr);
    }
    throw std::runtime_error("no pack " + pack);
}

}  // namespace test
