// The screen shapes the layout tests run on, in pixels (portrait; swap for landscape).
#pragma once

namespace layouttest {

struct Screen {
    const char* name;
    int width, height;
};

inline constexpr Screen kPhone16{"Phone9x16", 1080, 1920};    // Normal
inline constexpr Screen kPhone18{"Phone1x2", 1080, 2160};     // Equal2
inline constexpr Screen kPhone195{"Phone9x19_5", 1080, 2340}; // Large2
inline constexpr Screen kTablet{"Tablet3x4", 1536, 2048};     // Tablet

}  // namespace layouttest
