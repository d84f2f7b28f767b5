// The ball game's progress store: static accessors over the engine's preference store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ball/format/mode.h"

namespace eng {
class PreferenceStore;
}

namespace ball {

// Every read goes to the store and every write goes to it at once; nothing is kept here.
// A stored value the game could not have written (wrong kind, out of range) reads as its
// default, with one log line.
class Prefs {
public:
    Prefs() = delete;

    using Store = eng::PreferenceStore;

    // The mode part of every per-mode key. Writes take a Mode; reads take its spelling, which a
    // Mode gives.
    static Mode currentMode(const Store& store);
    static void currentMode(Store& store, Mode mode);
    static std::int32_t currentWorld(const Store& store);
    static void currentWorld(Store& store, std::int32_t world);
    static std::int32_t currentLevel(const Store& store);
    static void currentLevel(Store& store, std::int32_t level);

    // The world's frontier: levels below it are solved; 0 to NUMLEVEL.
    static std::int32_t GetUnlockedLevel(const Store& store, std::string_view mode,
                                         std::int32_t world);
    static void SetUnlockedLevel(Store& store, Mode mode, std::int32_t world, std::int32_t value);
    // The frontier of the current mode and world.
    static std::int32_t unlockedLevel(const Store& store);
    static void unlockedLevel(Store& store, std::int32_t value);

    // Fewest moves of the current mode, world and level; -1 when never solved.
    static std::int32_t bestMove(const Store& store);
    static void bestMove(Store& store, std::int32_t moves);

    // Stars 0-3 of a level in the current mode.
    static std::int32_t GetNumStar(const Store& store, std::int32_t world, std::int32_t level);
    static void SetNumStar(Store& store, std::int32_t world, std::int32_t level,
                           std::int32_t numStar);

    // Stars and fewest moves of a level in a given mode, for the statistics (the same keys).
    static std::int32_t NumStarIn(const Store& store, std::string_view mode, std::int32_t world,
                                  std::int32_t level);
    static std::int32_t BestMoveIn(const Store& store, std::string_view mode, std::int32_t world,
                                   std::int32_t level);

    static void UnlockWorld(Store& store, Mode mode, std::int32_t world);
    // World 0 is always unlocked, whatever is stored.
    static bool IsWorldUnlocked(const Store& store, std::string_view mode, std::int32_t world);

    static Mode continuePlayMode(const Store& store);
    static void continuePlayMode(Store& store, Mode mode);
    static std::int32_t continuePlayWorld(const Store& store);
    static void continuePlayWorld(Store& store, std::int32_t world);
    static std::int32_t continuePlayLevel(const Store& store);
    static void continuePlayLevel(Store& store, std::int32_t level);

    // Counters of the comeback rewards, kept for them.
    static std::int32_t noti3Ruby(const Store& store);
    static void noti3Ruby(Store& store, std::int32_t value);
    static std::int32_t noti4Ruby(const Store& store);
    static void noti4Ruby(Store& store, std::int32_t value);
    static std::int32_t noti5Ruby(const Store& store);
    static void noti5Ruby(Store& store, std::int32_t value);
    static std::int32_t noti6Ruby(const Store& store);
    static void noti6Ruby(Store& store, std::int32_t value);
    static std::int32_t noti7Ruby(const Store& store);
    static void noti7Ruby(Store& store, std::int32_t value);

    // Moves beyond this are damage, not play.
    static constexpr std::int32_t kMaxMoves = 99999;
};

}  // namespace ball
