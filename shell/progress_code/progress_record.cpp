// Which stored keys are progress, and the merge that keeps the better of each.
#include "shell/progress_code/progress_record.h"

#include <algorithm>
#include <array>
#include <variant>

#include "common/protected_prefs.h"

namespace shell {

namespace {

// The keys both games store their progress under (block/level_block_progress, block/
// game_mode_infor, block/star_balance; ball/prefs) and the prefixes of the daily puzzles and the
// statistics. A rule names a whole key or, with `prefix`, every longer key that begins so.
struct Rule {
    std::string_view key;
    bool prefix;
    Better better;
    ProgressGroup group;
};

constexpr std::array kRules = {
    Rule{"Mode_", true, Better::More, {"Block levels reached", false}},
    Rule{"Star_", true, Better::More, {"Block level stars", false}},
    Rule{"Move_", true, Better::Fewer, {"Block levels with fewer moves", true}},
    Rule{"PackListItem", true, Better::More, {"Block packs bought", false}},
    Rule{"TotalStar_MoveBlock", false, Better::More, {"Block star balance", false}},
    Rule{"unlocked_level_", true, Better::More, {"Ball levels reached", false}},
    Rule{"num_star_", true, Better::More, {"Ball level stars", false}},
    Rule{"best_move_", true, Better::Fewer, {"Ball levels with fewer moves", true}},
    Rule{"unlock_world_", true, Better::More, {"Ball packs unlocked", false}},
    Rule{kCoinsKey, false, Better::More, {"Coins", false}},
    Rule{"daily_", true, Better::More, {"Daily puzzle values ahead", true}},
    Rule{"stats_", true, Better::More, {"Statistics ahead", true}},
};

const Rule* RuleOf(std::string_view key) {
    for (const Rule& r : kRules)
        if (r.prefix ? key.size() > r.key.size() && key.starts_with(r.key) : key == r.key)
            return &r;
    return nullptr;
}

// The better of two values; a move count of 0 or less is no count at all.
int32_t BetterOf(const Rule& rule, int32_t now, int32_t incoming) {
    if (rule.better == Better::More) return std::max(now, incoming);
    if (incoming <= 0) return now;
    if (now <= 0) return incoming;
    return std::min(now, incoming);
}

}  // namespace

bool IsProgressKey(std::string_view key, Better* better) {
    const Rule* r = RuleOf(key);
    if (r && better) *better = r->better;
    return r != nullptr;
}

bool IsLevelResultKey(std::string_view key) {
    const Rule* r = RuleOf(key);
    return r && (r->key == "Star_" || r->key == "num_star_");
}

ProgressGroup GroupOf(std::string_view key) {
    const Rule* r = RuleOf(key);
    return r ? r->group : ProgressGroup{"Other", true};
}

ProgressRecord ReadProgress(const eng::PreferenceStore& store) {
    ProgressRecord record;
    for (const auto& [key, value] : store.entries()) {
        const int* n = std::get_if<int>(&value);
        if (n && key != kCoinsKey && IsProgressKey(key)) record.values.emplace(key, *n);
    }
    const std::string coins(kCoinsKey);
    if (common::CProtectedPrefs::HasKey(store, coins))
        record.values[coins] = std::max(0, common::CProtectedPrefs::GetInt(store, coins, 0));
    return record;
}

std::vector<ProgressChange> MergeChanges(const ProgressRecord& stored,
                                         const ProgressRecord& incoming) {
    std::vector<ProgressChange> out;
    for (const auto& [key, value] : incoming.values) {
        const Rule* rule = RuleOf(key);
        if (!rule) continue;
        const auto now = stored.values.find(key);
        const bool has = now != stored.values.end();
        const int32_t was = has ? now->second : 0;
        // A value new to this store is taken as it is, but for a move count of none.
        if (!has && rule->better == Better::Fewer && value <= 0) continue;
        const int32_t merged = has ? BetterOf(*rule, was, value) : value;
        if (has && merged == was) continue;
        out.push_back({key, has, was, merged});
    }
    return out;
}

std::vector<std::string> DescribeChanges(const std::vector<ProgressChange>& changes) {
    std::vector<std::string> lines;
    for (const Rule& rule : kRules) {
        long long now = 0, merged = 0;
        int count = 0;
        bool any = false;
        for (const ProgressChange& c : changes) {
            if (RuleOf(c.key) != &rule) continue;
            any = true;
            ++count;
            now += c.stored ? c.now : 0;
            merged += c.merged;
        }
        if (!any) continue;
        if (rule.group.counted)
            lines.push_back(std::string(rule.group.name) + ": " + std::to_string(count));
        else
            lines.push_back(std::string(rule.group.name) + ": " + std::to_string(now) + " -> " +
                            std::to_string(merged));
    }
    return lines;
}

bool ApplyChanges(eng::PreferenceStore& store, const std::vector<ProgressChange>& changes) {
    for (const ProgressChange& c : changes) {
        if (c.key == kCoinsKey)
            common::CProtectedPrefs::SetInt(store, c.key, c.merged);
        else
            store.setInt(c.key, c.merged);
    }
    return store.flush();
}

}  // namespace shell
