// The searches another process can be given (a browser's Web Worker): a job's kind picks the
// map, its input says which level, and the answer is the finished map's tables, made by the very
// code that would make them here.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace puzzles {

// The tables of the job's finished map; nothing for a kind or input it cannot read.
std::optional<std::vector<uint8_t>> RunJob(std::string_view kind, std::string_view input);

}  // namespace puzzles
