// The soak: the real program under a seeded random-input script over both games, in whatever
// build the tests are (the sanitizer build in ./test). It fails on a crash, a sanitizer report,
// or peak memory above the bound, and on memory that keeps growing with the length of play.
//   PP_SOAK_ACTIONS (default 2500), PP_SOAK_SEED (default 1) change the run; PP_SOAK_KEEP_SCRIPT
//   names a file that receives the long run's script (to replay it in another build).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "tests/soak/soak_script.h"
#include "tests/support/program_run.h"

namespace {

long envOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtol(v, nullptr, 10) : fallback;
}

struct SoakRun {
    apptest::Run run;
    std::string script;
};

SoakRun soakRun(uint64_t seed, int actions) {
    apptest::Folder dir;
    SoakRun out;
    out.script = soak::makeScript(soak::planForShippedGames(seed, actions));
    const auto script = dir.path() / "soak.txt";
    std::ofstream(script) << out.script;
    // The desktop backend on the offscreen driver, so the art and text caches are in play. The
    // sanitizer keeps freed memory in quarantine (256 MB by default), which would hide what the
    // program itself holds: a small quarantine still catches use after free of recent blocks.
    const char* asan = std::getenv("ASAN_OPTIONS");
    out.run = apptest::runProgram(
        PP_GAME_PROGRAM,
        {"--frames", "100000000", "--data-dir", (dir.path() / "data").string(), "--script",
         script.string()},
        {"ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") + ":quarantine_size_mb=8"});
    return out;
}

void expectClean(const apptest::Run& run) {
    EXPECT_EQ(run.status, 0) << run.errors.substr(0, 4000);
    for (const char* report : {"runtime error", "AddressSanitizer", "LeakSanitizer"})
        EXPECT_EQ(run.errors.find(report), std::string::npos) << run.errors.substr(0, 4000);
}

// Peak resident memory of the whole run, with room for the machine's noise. Measured: see
// the README's soak section.
#ifdef PP_SOAK_SANITIZED
constexpr long kPeakMb = 400;
#else
constexpr long kPeakMb = 160;
#endif
// What a run may hold beyond a shorter run of the same script: the caches fill within the first
// thousand actions, then stay.
constexpr int kReferenceActions = 1000;
constexpr long kGrowthMb = 40;

TEST(Soak, RandomPlayOverBothGamesRunsCleanInBoundedMemory) {
    const auto seed = static_cast<uint64_t>(envOr("PP_SOAK_SEED", 1));
    const int actions = static_cast<int>(envOr("PP_SOAK_ACTIONS", 2500));
    if (const char* keep = std::getenv("PP_SOAK_KEEP_SCRIPT"))
        std::ofstream(keep) << soak::makeScript(soak::planForShippedGames(seed, actions));
    const SoakRun shortRun = soakRun(seed, kReferenceActions);
    expectClean(shortRun.run);
    const SoakRun full = soakRun(seed, actions);
    expectClean(full.run);
    const long peakMb = full.run.peakKb / 1024, shortMb = shortRun.run.peakKb / 1024;
    RecordProperty("actions", actions);
    RecordProperty("peak_mb", static_cast<int>(peakMb));
    RecordProperty("short_peak_mb", static_cast<int>(shortMb));
    std::cout << "soak: " << actions << " actions, peak " << peakMb << " MB (" << kReferenceActions
              << " actions: " << shortMb << " MB)\n";
    EXPECT_LE(peakMb, kPeakMb);
    EXPECT_LE(peakMb - shortMb, kGrowthMb);
}

}  // namespace
