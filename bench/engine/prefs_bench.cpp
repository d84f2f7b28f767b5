// Speed of the preference store (reads, flushes to disk) and of protected integer round trips.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/protected_prefs.h"
#include "engine/prefs/preference_store.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> keyNames(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("level_" + std::to_string(i) + "_best");
    return keys;
}

void BM_PrefsGetInt(benchmark::State& state) {
    eng::Log log;
    eng::PreferenceStore store(log);
    auto keys = keyNames(1000);
    for (size_t i = 0; i < keys.size(); ++i) store.setInt(keys[i], static_cast<int>(i));
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getInt(keys[i], -1));
        i = (i + 97) % keys.size();
    }
}
BENCHMARK(BM_PrefsGetInt);

// A store on disk in a fresh temporary folder, removed with it.
struct TempStore {
    eng::Log log;
    fs::path dir;
    std::unique_ptr<eng::PreferenceStore> store;
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return;
        dir = pattern;
        store = eng::PreferenceStore::open(dir / "prefs.db", log);
    }
    ~TempStore() {
        store.reset();
        if (!dir.empty()) fs::remove_all(dir);
    }
};

// Each iteration changes one value and flushes, so every flush commits a real transaction.
void BM_PrefsFlush(benchmark::State& state) {
    TempStore temp;
    if (!temp.store) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    {
        auto& store = temp.store;
        auto keys = keyNames(static_cast<int>(state.range(0)));
        for (size_t i = 0; i < keys.size(); ++i) store->setInt(keys[i], static_cast<int>(i));
        store->flush();
        int generation = 0;
        size_t i = 0;
        for (auto _ : state) {
            store->setInt(keys[i], ++generation);
            i = (i + 1) % keys.size();
            if (!store->flush()) state.SkipWithError("flush failed");
        }
    }
}
BENCHMARK(BM_PrefsFlush)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A store whose every key changes before each flush: the worst case for one flush.
void BM_PrefsFlushAllChanged(benchmark::State& state) {
    TempStore temp;
    if (!temp.store) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    {
        auto& store = temp.store;
        auto keys = keyNames(static_cast<int>(state.range(0)));
        int generation = 0;
        for (auto _ : state) {
            ++generation;
            for (auto& key : keys) store->setInt(key, generation);
            if (!store->flush()) state.SkipWithError("flush failed");
        }
    }
}
BENCHMARK(BM_PrefsFlushAllChanged)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ProtectedIntRoundTrip(benchmark::State& state) {
    eng::Log log;
    eng::PreferenceStore store(log);
    // A salt of the benchmark's own; the game takes its salt from the settings file.
    constexpr int32_t kBenchSalt = 424242;
    common::CProtectedPrefs::setSalt(kBenchSalt);
    common::CProtectedPrefs::useRijndael(true);
    common::CProtectedPrefs::useXor(true);
    int coins = 10;
    for (auto _ : state) {
        common::CProtectedPrefs::SetInt(store, "coins", coins + 1);
        coins = common::CProtectedPrefs::GetInt(store, "coins", 10);
    }
    benchmark::DoNotOptimize(coins);
    common::CProtectedPrefs::useRijndael(false);
    common::CProtectedPrefs::useXor(false);
}
BENCHMARK(BM_ProtectedIntRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
