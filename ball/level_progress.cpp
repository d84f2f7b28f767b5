// The rules of which ball levels open and where play goes on.
#include "ball/level_progress.h"

#include "ball/format/level.h"
#include "ball/kelvor_utils.h"
#include "ball/prefs.h"
#include "engine/core/engine.h"

namespace ball {

namespace {

// Both indices count from 0, so NUMWORLD and NUMLEVEL themselves are already out of range.
bool Exists(std::int32_t world, std::int32_t level) {
    return world >= 0 && world < Const::NUMWORLD && level >= 0 && level < Const::NUMLEVEL;
}

}  // namespace

bool LevelProgress::IsUnlocked(const eng::PreferenceStore& store, std::int32_t world,
                               std::int32_t level) {
    // The frontier test alone would let bad indices through: level -1 is below every frontier, and
    // a finished world's frontier is NUMLEVEL, one past its last level.
    if (!Exists(world, level)) return false;
    const Mode mode = Prefs::currentMode(store);
    return Prefs::IsWorldUnlocked(store, mode, world) &&
           level <= Prefs::GetUnlockedLevel(store, mode, world);
}

bool LevelProgress::IsPlayable(eng::Engine& engine, std::int32_t world, std::int32_t level) {
    // The unlock test runs first, so a locked or nonexistent level never reaches GetLevel.
    return IsUnlocked(engine.prefs(), world, level) &&
           kelvor::Utils::GetLevel(engine, world, level) != nullptr;
}

LevelPosition LevelProgress::After(LevelPosition solved) {
    if (solved.level < Const::NUMLEVEL - 1) return {solved.world, solved.level + 1};
    // {0, NUMLEVEL - 1} becomes {1, 0}.
    if (solved.world < Const::NUMWORLD - 1) return {solved.world + 1, 0};
    return {Const::NUMWORLD - 1, Const::NUMLEVEL - 1};
}

}  // namespace ball
