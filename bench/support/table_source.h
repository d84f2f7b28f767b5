// Tables read from a buffer the benchmark keeps, as a page reads a worker's answer: no copy of
// the whole before the map takes them in.
#pragma once

#include <cstring>
#include <span>
#include <vector>

#include "puzzles/tables.h"

namespace bench {

class KeptTables final : public puzzles::TableSource {
public:
    explicit KeptTables(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    size_t size() const override { return bytes_.size(); }
    bool Read(size_t offset, std::span<uint8_t> out) override {
        if (offset + out.size() > bytes_.size()) return false;
        std::memcpy(out.data(), bytes_.data() + offset, out.size());
        return true;
    }

private:
    const std::vector<uint8_t>& bytes_;
};

// Works a map through in parts of `work`, as the page's frames do; how many parts it took.
template <class Map>
int TakeIn(Map& map, size_t work) {
    int parts = 1;
    while (!map.Advance(work)) ++parts;
    return parts;
}

}  // namespace bench
