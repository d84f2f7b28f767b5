// The level format's worked example, shared by the board, menus and scene tests: the key block
// at (0,3), a vertical three-cell block at (3,1) closing row 3, a horizontal two-cell block at
// (3,0) under it, and the closing element; solved by block 2 right 1, block 1 down 1, key block
// right 4.
#pragma once

#include <string>

namespace test {

inline const std::string kExampleLayout =
    R"({"private_ad":[{"blockMain":true,"x":0,"y":3,"width":2,"height":1},)"
    R"({"blockMain":false,"x":3,"y":1,"width":1,"height":3},)"
    R"({"blockMain":false,"x":3,"y":0,"width":2,"height":1},)"
    R"({"blockMain":false,"x":0,"y":0,"width":0,"height":0}]})";
inline const std::string kExampleHints =
    R"({"private_ad":[{"blockIndex":2,"numberMove":1},{"blockIndex":1,"numberMove":-1},)"
    R"({"blockIndex":0,"numberMove":4}]})";

}  // namespace test
