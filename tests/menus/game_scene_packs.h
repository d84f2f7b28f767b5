// Packs for the Game scene tests: the small worked example level and a few more.
#pragma once

#include <string>
#include <vector>

#include "block/game_mode_infor.h"
#include "tests/support/example_level.h"

namespace menustest {

using test::kExampleHints;
using test::kExampleLayout;

// Four more blocks; solved by the vertical pair down 2, the tall one down 3, key block right 4.
inline const std::string kSecondLayout =
    R"({"private_ad":[{"blockMain":true,"x":0,"y":3,"width":2,"height":1},)"
    R"({"blockMain":false,"x":2,"y":2,"width":1,"height":2},)"
    R"({"blockMain":false,"x":4,"y":3,"width":1,"height":3},)"
    R"({"blockMain":false,"x":0,"y":0,"width":2,"height":1},)"
    R"({"blockMain":false,"x":0,"y":5,"width":2,"height":1},)"
    R"({"blockMain":false,"x":0,"y":0,"width":0,"height":0}]})";
inline const std::string kSecondHints =
    R"({"private_ad":[{"blockIndex":1,"numberMove":-2},{"blockIndex":2,"numberMove":-3},)"
    R"({"blockIndex":0,"numberMove":4}]})";

// A first pack of `levels` levels (the example, the second layout, the example ...) and a
// second pack of one.
inline std::vector<block::GameModeInfor> examplePacks(int levels = 3) {
    block::GameModeInfor first;
    first.nameGameMode = "Starter";
    first.idGameMode = 0;
    first.starRequest = 0;
    for (int i = 0; i < levels; ++i) {
        first.datas.push_back(i % 2 ? kSecondLayout : kExampleLayout);
        first.hintsData.push_back(i % 2 ? kSecondHints : kExampleHints);
    }
    block::GameModeInfor second = first;
    second.nameGameMode = "Second";
    second.idGameMode = 1;
    second.datas.resize(1);
    second.hintsData.resize(1);
    return {first, second};
}

}  // namespace menustest
