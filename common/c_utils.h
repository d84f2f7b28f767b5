// CUtils: static helpers shared by every scene. Each group of operations lives in its own
// c_utils_<group>.cpp; add a new group as a new section here and a new source file.
#pragma once

#include <cassert>
#include <iterator>
#include <ranges>
#include <vector>

#include "engine/core/random.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

class CUtils {
  public:
    CUtils() = delete;

    // --- Collections and hierarchy (c_utils.cpp) ---

    // One element of a non-empty range, at a uniformly drawn index.
    template <std::ranges::random_access_range R>
    static decltype(auto) GetRandom(R& items, eng::Random& random) {
        const auto n = std::ranges::size(items);
        assert(n > 0 && "GetRandom needs at least one element");
        const int index = random.range(0, static_cast<int>(n));
        return std::ranges::begin(items)[index];
    }
    // The parent's direct children, in order.
    static std::vector<eng::GameObject*> GetChildren(const eng::GameObject& parent);

    // --- Scenes (c_utils_scenes.cpp) ---

    // Loads the scene at that build index at the end of the frame, replacing the current one.
    static void LoadScene(eng::Engine& engine, int sceneIndex, bool useScreenFader = false);
    // LoadScene with the build index of the active scene.
    static void ReloadScene(eng::Engine& engine, bool useScreenFader = false);
};
