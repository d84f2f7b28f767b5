// Where the ball game's scenes sit in the build list, and the start scene it goes back to.
#pragma once

namespace ball {

struct BallScenes {
    BallScenes() = delete;
    static constexpr int kHome = 1;
    static constexpr int kWorldList = 2;
    static constexpr int kLevelList = 3;
    static constexpr int kPlay = 4;
    static constexpr const char* kSelect = "Selectgame";
};

}  // namespace ball
