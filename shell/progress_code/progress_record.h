// The progress a player can carry to another device: every stored whole number that counts as
// progress in either game (levels reached, stars, best moves, unlocked packs and worlds, the star
// balance, the coins) and every integer kept under "daily_" or "stats_", by its store key.
// Merging keeps the better of each value, so taking in a code never lowers progress.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_store.h"

namespace shell {

// Which value of a key is the better one.
enum class Better {
    More,   // levels, stars, unlocks, balances, statistics
    Fewer,  // best move counts; 0 or less means none yet
};

// The group a key belongs to, for telling the player what a code holds.
struct ProgressGroup {
    const char* name;
    bool counted;  // shown as how many values differ rather than as a sum
};

struct ProgressRecord {
    std::map<std::string, int32_t> values;  // by store key; the coins under kCoinsKey
    bool operator==(const ProgressRecord&) const = default;
};

// The coins live in the protected layer; the record names them by their plain key.
inline constexpr std::string_view kCoinsKey = "coins";

// Whether a key is progress (and how it is judged); false for anything else.
bool IsProgressKey(std::string_view key, Better* better = nullptr);
// Whether a key holds a level's result (its stars), which a win stores.
bool IsLevelResultKey(std::string_view key);
// The group of a progress key.
ProgressGroup GroupOf(std::string_view key);

// What the store holds now: its integer progress entries and the coins, when stored.
ProgressRecord ReadProgress(const eng::PreferenceStore& store);

// One key whose value a merge would change.
struct ProgressChange {
    std::string key;
    bool stored = false;  // whether the store has it now
    int32_t now = 0;
    int32_t merged = 0;
};

// The better of each value of both records, where it differs from what is stored. A key of the
// incoming record that is not progress is ignored.
std::vector<ProgressChange> MergeChanges(const ProgressRecord& stored,
                                         const ProgressRecord& incoming);
// The same changes summed per group ("Block stars: 12 -> 20"), one line each, in a fixed order.
std::vector<std::string> DescribeChanges(const std::vector<ProgressChange>& changes);
// Writes the changes (the coins through the protected layer) and flushes once.
bool ApplyChanges(eng::PreferenceStore& store, const std::vector<ProgressChange>& changes);

}  // namespace shell
