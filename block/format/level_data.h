// A parsed level layout: its blocks in text order, the last one only closing the list.
#pragma once

#include <string>
#include <vector>

#include "block/format/block_infor.h"

namespace block {

struct LevelData {
    std::vector<BlockInfor> blockInfors;

    // The layout written back as compact layout text; it reads back into equal records.
    std::string GetData() const;
};

}  // namespace block
