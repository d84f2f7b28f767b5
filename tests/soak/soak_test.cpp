// The soak: the real program under a seeded random-input script over both games and the level
// editor, in whatever build the tests are (the sanitizer build in ./test). It fails on a crash, a
// sanitizer report, peak memory above the bound, memory that still grows over the run's second
// half, and on any web page opened: the program records the addresses instead, and a stand-in
// for the desktop's opener on the PATH tells whether the real one was run.
//   PP_SOAK_ACTIONS (default 4000), PP_SOAK_SEED (default 1) change the run; PP_SOAK_KEEP_SCRIPT
//   names a file that receives the run's script (to replay it in another build), and
//   PP_SOAK_KEEP_MEMORY one that receives the memory samples ("seconds anonymous_kb" a line).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ball/board_help.h"
#include "block/help_from_here.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "tests/soak/memory_growth.h"
#include "tests/soak/soak_script.h"
#include "tests/support/harness.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

long envOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtol(v, nullptr, 10) : fallback;
}

using apptest::readText;

int countLines(const std::string& text, const std::string& part) {
    int n = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) n += line.find(part) != std::string::npos;
    return n;
}

struct SoakRun {
    apptest::Run run;
    std::string recorded;  // what the program recorded instead of opening
    std::string opened;    // what reached the desktop's opener
    std::string log;
};

// Both games' help from here on from the first frame: their distance maps take tens of MB while
// a level is open, which a random tap turning a switch on late would show as growth.
void helpSwitchedOn(const fs::path& dataDir) {
    fs::create_directories(dataDir);
    eng::Log log;
    auto store = eng::PreferenceStore::open(dataDir / "prefs.sqlite", log);
    ASSERT_TRUE(store);
    for (const char* key : {block::HelpFromHere::kHintsKey, block::HelpFromHere::kMovesKey,
                            ball::BoardHelp::kHintsKey, ball::BoardHelp::kMovesKey})
        store->setInt(key, 1);
    ASSERT_TRUE(store->flush());
}

SoakRun soakRun(const std::string& scriptText) {
    apptest::Folder dir;
    helpSwitchedOn(dir.path() / "data");
    const auto script = dir.path() / "soak.txt";
    std::ofstream(script) << scriptText;
    // The editor writes levels: into a copy, never into the assets.
    const auto levels = dir.path() / "levels";
    fs::copy(test::Harness::assetsDir() / "levels" / "ball", levels, fs::copy_options::recursive);
    // Were the real opener run, this stand-in would note the address.
    const auto bin = dir.path() / "bin", openedFile = dir.path() / "opened.txt";
    fs::create_directories(bin);
    std::ofstream(bin / "xdg-open")
        << "#!/bin/sh\necho \"$1\" >> '" << openedFile.string() << "'\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    // The desktop backend on the offscreen driver, so the art and text caches are in play. The
    // sanitizer keeps freed memory in quarantine (256 MB by default), which would hide what the
    // program itself holds: a small quarantine still catches use after free of recent blocks.
    const char* asan = std::getenv("ASAN_OPTIONS");
    SoakRun out;
    out.run = apptest::runProgram(
        PP_GAME_PROGRAM,
        {"--frames", "100000000", "--data-dir", (dir.path() / "data").string(), "--script",
         script.string(), "--relaunch-on-quit", "--levels-dir", levels.string(), "--record-urls",
         (dir.path() / "urls.txt").string(), "--log", (dir.path() / "log.txt").string()},
        {"ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") + ":quarantine_size_mb=8",
         "PATH=" + bin.string() + ":" + (path != nullptr ? path : "/usr/bin:/bin"),
         // An art store of the run's own, which no other program fills or reads meanwhile.
         "XDG_CACHE_HOME=" + (dir.path() / "cache").string()});
    out.recorded = readText(dir.path() / "urls.txt");
    out.opened = readText(openedFile);
    out.log = readText(dir.path() / "log.txt");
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
// What the program's own memory may still gain over the run's second half, by its slope there.
// Measured over the default run with both games' help on: -7.7 to 0.7 MB optimised (seeds 1-3);
// under the sanitizers 7.8 to 12.4 MB for the same seed, a slow creep that the optimised build
// does not show, most likely the sanitizer's allocator slow to hand back the distance maps' blocks
// of 12 to 15 MB that every level with help allocates and frees. A leak planted in the program, 16
// KB a tap, added 13 MB to the optimised figure.
#ifdef PP_SOAK_SANITIZED
constexpr double kGrowthMb = 20;
#else
constexpr double kGrowthMb = 12;
#endif

TEST(Soak, RandomPlayOverBothGamesAndTheEditorRunsCleanInFlatMemoryAndOpensNoPage) {
    const auto seed = static_cast<uint64_t>(envOr("PP_SOAK_SEED", 1));
    const int actions = static_cast<int>(envOr("PP_SOAK_ACTIONS", 4000));
    const std::string script = soak::makeScript(soak::planForShippedGames(seed, actions));
    if (const char* keep = std::getenv("PP_SOAK_KEEP_SCRIPT")) std::ofstream(keep) << script;
    const SoakRun soak = soakRun(script);
    expectClean(soak.run);
    EXPECT_EQ(soak.opened, "") << "the soak ran the desktop's opener";
    // Every visit was played, the editor's too, whatever quit the game on the way.
    for (const char* scene : {"Selectgame", "Editor"})
        EXPECT_EQ(countLines(soak.log, std::string("[Script] scene ") + scene),
                  countLines(script, std::string("scene ") + scene))
            << scene;

    if (const char* keep = std::getenv("PP_SOAK_KEEP_MEMORY")) {
        std::ofstream out(keep);
        for (const auto& m : soak.run.memory) out << m.seconds << " " << m.anonymousKb << "\n";
    }
    const auto growth = soak::secondHalfGrowth(soak.run.memory);
    const long peakMb = soak.run.peakKb / 1024;
    RecordProperty("actions", actions);
    RecordProperty("peak_mb", static_cast<int>(peakMb));
    RecordProperty("second_half_growth_kb", static_cast<int>(growth.mbOverSecondHalf * 1024));
    std::cout << "soak: " << actions << " actions, peak " << peakMb << " MB, second half "
              << growth.mbOverSecondHalf << " MB (" << growth.mbPerMinute << " MB/min, "
              << growth.samples << " samples), " << countLines(soak.recorded, "://")
              << " pages recorded, " << countLines(soak.log, "relaunched at line")
              << " relaunches after a quit\n";
    EXPECT_LE(peakMb, kPeakMb);
    EXPECT_GE(growth.samples, 10);
    EXPECT_LE(growth.mbOverSecondHalf, kGrowthMb);
}

}  // namespace
