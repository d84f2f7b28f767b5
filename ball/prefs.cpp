// Progress keys, their defaults and the range each stored value must lie in.
#include "ball/prefs.h"

#include <limits>
#include <optional>
#include <variant>

#include "ball/format/level.h"
#include "engine/prefs/checked_int.h"
#include "engine/prefs/preference_store.h"

namespace ball {
namespace {

using Store = eng::PreferenceStore;

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

std::string Num(std::int32_t v) { return std::to_string(v); }

// The stored integer under the engine's one checked policy (eng::CheckedInt).
std::int32_t ReadInt(const Store& store, const std::string& key, std::int32_t fallback,
                     std::int32_t lo, std::int32_t hi) {
    // CheckedInt takes the bounds before the fallback, the reverse of this function's order; all
    // three share one type, so a mix-up would still compile.
    return eng::CheckedInt(store, key, lo, hi, fallback);
}

// A missing key gives the fallback silently, as on a first run; a value of another kind or an
// unknown name gives it with a warning.
Mode ReadMode(const Store& store, const std::string& key, Mode fallback) {
    const Store::Value* value = store.find(key);
    if (!value) return fallback;
    if (const std::string* v = std::get_if<std::string>(value))
        if (const std::optional<Mode> mode = Mode::Named(*v)) return *mode;
    // Told once, as the checked integers are: a label may read it every frame.
    if (store.firstReport(key))
        store.log().warning("[Prefs] " + key + " holds no mode name; read as " +
                            std::string(fallback.name()));
    return fallback;
}

// The mode's spelling becomes part of the stored key: prefix "best_move_", mode "M" and world 2
// give "best_move_M_2". Changing a spelling or a prefix would orphan the progress saved under the
// old key.
std::string Key(std::string_view prefix, std::string_view mode, std::int32_t a) {
    return std::string(prefix) + std::string(mode) + "_" + Num(a);
}
// The underscore between the numbers keeps keys distinct: world 1, level 12 ends in "1_12" and
// world 11, level 2 in "11_2", where plain joining would make both "112".
std::string Key(std::string_view prefix, std::string_view mode, std::int32_t a, std::int32_t b) {
    return Key(prefix, mode, a) + "_" + Num(b);
}

// For 3 the key is "noti_3_ruby".
std::string NotiKey(int n) { return "noti_" + std::to_string(n) + "_ruby"; }
std::int32_t ReadNoti(const Store& store, int n) {
    // A negative counter is out of range and reads as 0.
    return ReadInt(store, NotiKey(n), 0, 0, kIntMax);
}

// The highest valid index, since the bounds given to ReadInt are inclusive.
std::int32_t LastWorld() { return Const::NUMWORLD - 1; }
std::int32_t LastLevel() { return Const::NUMLEVEL - 1; }

}  // namespace

// On an empty store this gives NoStar while continuePlayMode gives Star, so the two modes differ
// until they are written.
Mode Prefs::currentMode(const Store& store) { return ReadMode(store, "currentMode", Mode::NoStar); }
void Prefs::currentMode(Store& store, Mode mode) { store.setString("currentMode", mode.name()); }
std::int32_t Prefs::currentWorld(const Store& store) {
    return ReadInt(store, "currentWorld", 0, 0, LastWorld());
}
// Stored unchecked, as in the other setters: the range is applied on reading, so a world past the
// last would come back as 0.
void Prefs::currentWorld(Store& store, std::int32_t world) { store.setInt("currentWorld", world); }
std::int32_t Prefs::currentLevel(const Store& store) {
    return ReadInt(store, "currentLevel", 0, 0, LastLevel());
}
void Prefs::currentLevel(Store& store, std::int32_t level) { store.setInt("currentLevel", level); }

std::int32_t Prefs::GetUnlockedLevel(const Store& store, std::string_view mode,
                                     std::int32_t world) {
    // The upper bound is NUMLEVEL, not LastLevel(): solving the last level stores NUMLEVEL, and a
    // tighter bound would reject that and drop a finished world's frontier to 0.
    return ReadInt(store, Key("unlocked_level_", mode, world), 0, 0, Const::NUMLEVEL);
}
void Prefs::SetUnlockedLevel(Store& store, Mode mode, std::int32_t world, std::int32_t value) {
    store.setInt(Key("unlocked_level_", mode, world), value);
}
std::int32_t Prefs::unlockedLevel(const Store& store) {
    // The key is built from the mode and world stored at this moment, so those must be set before
    // the frontier is read or written.
    return GetUnlockedLevel(store, currentMode(store), currentWorld(store));
}
void Prefs::unlockedLevel(Store& store, std::int32_t value) {
    // Replaces the old value without comparing, so a smaller one would lock levels again.
    // MainController::OnComplete raises it only when the solved level is the frontier itself.
    SetUnlockedLevel(store, currentMode(store), currentWorld(store), value);
}

std::int32_t Prefs::bestMove(const Store& store) {
    // Three reads choose the key. Changing the current mode, world or level between a read and a
    // write makes them address different records.
    const std::string key =
        Key("best_move_", currentMode(store), currentWorld(store), currentLevel(store));
    // -1 (never solved) is the only negative value the game writes.
    return ReadInt(store, key, -1, -1, kMaxMoves);
}
void Prefs::bestMove(Store& store, std::int32_t moves) {
    // Overwrites whatever is stored; keeping the fewest moves is up to the caller.
    store.setInt(Key("best_move_", currentMode(store), currentWorld(store), currentLevel(store)),
                 moves);
}

std::int32_t Prefs::NumStarIn(const Store& store, std::string_view mode, std::int32_t world,
                              std::int32_t level) {
    // Finds what SetNumStar wrote when given the spelling of the mode that was current then; no
    // stored value reads as no stars.
    return ReadInt(store, Key("num_star_", mode, world, level), 0, 0, 3);
}
std::int32_t Prefs::BestMoveIn(const Store& store, std::string_view mode, std::int32_t world,
                               std::int32_t level) {
    return ReadInt(store, Key("best_move_", mode, world, level), -1, -1, kMaxMoves);
}

std::int32_t Prefs::GetNumStar(const Store& store, std::int32_t world, std::int32_t level) {
    return ReadInt(store, Key("num_star_", currentMode(store), world, level), 0, 0, 3);
}
void Prefs::SetNumStar(Store& store, std::int32_t world, std::int32_t level, std::int32_t numStar) {
    // The mode comes from the store but world and level from the caller, so stars can be set for a
    // level other than the current one. A lower count replaces a higher one.
    store.setInt(Key("num_star_", currentMode(store), world, level), numStar);
}

void Prefs::UnlockWorld(Store& store, Mode mode, std::int32_t world) {
    // IsWorldUnlocked accepts only 1 as open.
    store.setInt(Key("unlock_world_", mode, world), 1);
}
bool Prefs::IsWorldUnlocked(const Store& store, std::string_view mode, std::int32_t world) {
    // Answered before any lookup, so a new player can start in each mode without a stored key.
    // Other worlds are not range-checked here; LevelProgress::IsUnlocked does that first.
    if (world == 0) return true;
    return ReadInt(store, Key("unlock_world_", mode, world), 0, 0, 1) == 1;
}

Mode Prefs::continuePlayMode(const Store& store) {
    // The continue position has its own keys, apart from the current ones: after a solve
    // OnComplete moves it to the next level while the current level stays on the one just solved.
    return ReadMode(store, "continue_play_mode", Mode::Star);
}
void Prefs::continuePlayMode(Store& store, Mode mode) {
    store.setString("continue_play_mode", mode.name());
}
std::int32_t Prefs::continuePlayWorld(const Store& store) {
    return ReadInt(store, "continue_play_world", 0, 0, LastWorld());
}
void Prefs::continuePlayWorld(Store& store, std::int32_t world) {
    store.setInt("continue_play_world", world);
}
std::int32_t Prefs::continuePlayLevel(const Store& store) {
    // Stops at the last level, unlike the frontier, because this value must name a level that can
    // be opened.
    return ReadInt(store, "continue_play_level", 0, 0, LastLevel());
}
void Prefs::continuePlayLevel(Store& store, std::int32_t level) {
    store.setInt("continue_play_level", level);
}

// Each of these pairs must pass the same number to the reader and the writer, or a counter would
// be saved under one key and read from another.
std::int32_t Prefs::noti3Ruby(const Store& store) { return ReadNoti(store, 3); }
void Prefs::noti3Ruby(Store& store, std::int32_t value) { store.setInt(NotiKey(3), value); }
std::int32_t Prefs::noti4Ruby(const Store& store) { return ReadNoti(store, 4); }
void Prefs::noti4Ruby(Store& store, std::int32_t value) { store.setInt(NotiKey(4), value); }
std::int32_t Prefs::noti5Ruby(const Store& store) { return ReadNoti(store, 5); }
void Prefs::noti5Ruby(Store& store, std::int32_t value) { store.setInt(NotiKey(5), value); }
std::int32_t Prefs::noti6Ruby(const Store& store) { return ReadNoti(store, 6); }
void Prefs::noti6Ruby(Store& store, std::int32_t value) { store.setInt(NotiKey(6), value); }
std::int32_t Prefs::noti7Ruby(const Store& store) { return ReadNoti(store, 7); }
void Prefs::noti7Ruby(Store& store, std::int32_t value) { store.setInt(NotiKey(7), value); }

}  // namespace ball
