// CUtils: static helpers shared by every scene. Each group of operations lives in its own
// c_utils_<group>.cpp; add a new group as a new section here and a new source file.
#pragma once

#include <cassert>
#include <iterator>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace common {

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
    // With useScreenFader the screen fader covers the screen first (common/screen_fader.h).
    static void LoadScene(eng::Engine& engine, int sceneIndex, bool useScreenFader = false);
    // LoadScene with the build index of the active scene.
    static void ReloadScene(eng::Engine& engine, bool useScreenFader = false);

    // --- Timed actions and the interstitial gate (c_utils_ads.cpp) ---
    // Action times are protected doubles under action + "_time". The clock is the engine's ad
    // service clock (eng::ads::AdService::clock), which tests replace.

    // Seconds since 1970-01-01 00:00 of the local clock.
    static double GetCurrentTime(eng::Engine& engine);
    // Stores the current time for the action.
    static void SetActionTime(eng::Engine& engine, const std::string& action);
    // The stored time, 0 when the action never happened.
    static double GetActionTime(eng::Engine& engine, const std::string& action);
    // Seconds since the action, 0 when it never happened.
    static double GetActionDeltaTime(eng::Engine& engine, const std::string& action);
    // Whether at least `time` whole seconds have passed since the action. An action that never
    // happened answers availableFirstTime; when that is false the spacing starts now.
    static bool IsActionAvailable(eng::Engine& engine, const std::string& action, int time,
                                  bool availableFirstTime = true);
    // Shows an interstitial through the app's ads facade unless ads are removed or the last one
    // is less than "interstitial_period_seconds" ago; with none loaded, asks for one.
    static void ShowInterstitialAd(eng::Engine& engine);

    // --- Rating and scene visits (c_utils_shell.cpp) ---

    // The protected flag that says the player went to the store page to rate.
    static constexpr const char* kRatedKey = "rate_game";
    // Opens the app's store page ("store_url" followed by the package id), then stores the
    // rated flag.
    static void RateGame(eng::Engine& engine);
    // Counts one more visit of the scene under "numof_enter_scene_" + sceneName and returns
    // the new count.
    static int IncreaseNumofEnterScene(eng::Engine& engine, const std::string& sceneName);
};

}  // namespace common
