// Building the block game's catalogue from the packs' level texts (copied, not parsed).
#include <benchmark/benchmark.h>

#include "block/game_manager.h"
#include "engine/prefs/preference_store.h"

namespace {

// A typical shipped layout and hint text, about the size of the real ones.
const char* kCatalogueLayout =
    R"({"private_ad":[{"blockMain":true,"x":0,"y":3,"width":2,"height":1},)"
    R"({"blockMain":false,"x":2,"y":2,"width":1,"height":3},{"blockMain":false,"x":3,"y":0,"width":1,"height":2},)"
    R"({"blockMain":false,"x":4,"y":1,"width":2,"height":1},{"blockMain":false,"x":5,"y":2,"width":1,"height":3},)"
    R"({"blockMain":false,"x":0,"y":0,"width":3,"height":1},{"blockMain":false,"x":0,"y":0,"width":0,"height":0}]})";
const char* kCatalogueHint =
    R"({"private_ad":[{"blockIndex":2,"numberMove":1},{"blockIndex":1,"numberMove":-2},)"
    R"({"blockIndex":4,"numberMove":1},{"blockIndex":0,"numberMove":4}]})";

// The packs and preferences are set up once, outside the timed loop, so only BuildCatalogue is
// measured. Every iteration rebuilds the same manager, so from the second one on it starts from an
// already built catalogue.
void BM_CatalogueBuild(benchmark::State& state) {
    eng::Log log;
    eng::PreferenceStore prefs(log);
    const auto levels = static_cast<size_t>(state.range(0));
    constexpr size_t kPacks = 10;
    block::GameManager gm;
    for (size_t p = 0; p < kPacks; ++p) {
        block::GameModeInfor mode;
        mode.nameGameMode = "Pack " + std::to_string(p);
        mode.idGameMode = static_cast<int32_t>(p);
        // The first levels % kPacks packs take one level more, so the sizes always add up to the
        // argument: 300 gives 30 in each pack, while 305 would give 31 in packs 0 to 4 and 30 in
        // the rest.
        const size_t n = levels / kPacks + (p < levels % kPacks ? 1 : 0);
        mode.datas.assign(n, kCatalogueLayout);
        mode.hintsData.assign(n, kCatalogueHint);
        gm.gameModeInfors.push_back(std::move(mode));
        prefs.setInt("Mode_" + std::to_string(p), 3);
    }
    prefs.setInt("TotalStar_MoveBlock", 42);
    for (auto _ : state) {
        gm.BuildCatalogue(prefs);
        benchmark::DoNotOptimize(gm.AllLevels);
    }
    // Taken from the star total the manager holds after the build, not from the argument. At three
    // stars a level, a total of 900 reads as 300 levels.
    state.counters["levels"] = static_cast<double>(gm.totalStarAllMode / 3);
}
BENCHMARK(BM_CatalogueBuild)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
