// Start-up of the whole program against the floor program, run in turn: wall time from start to
// the first frame shown (each program writes a byte to a pipe the moment it has shown it), wall
// time to its exit after that one frame, and peak resident memory. A spawned child's peak counts
// this process's resident size at the spawn, so these cases are registered first, while it is
// small.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/paired.h"

extern char** environ;

namespace {

struct Run {
    double firstMs = 0;  // to the first frame shown
    double ms = 0;       // to the exit
    double peakMb = 0;
    bool ok = false;
};

// The descriptor the child writes its byte to once its first frame is shown.
constexpr int kShownFd = 3;

double MillisecondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

Run Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int shown[2];
    if (pipe2(shown, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // dup2 clears close-on-exec on the copy, so the child keeps only this end.
    posix_spawn_file_actions_adddup2(&actions, shown[1], kShownFd);
    Run run;
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    close(shown[1]);
    if (spawned) {
        char byte = 0;
        const bool first = read(shown[0], &byte, 1) == 1;
        run.firstMs = MillisecondsSince(t0);
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.ms = MillisecondsSince(t0);
            run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024;
            run.ok = first && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    close(shown[0]);
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// The game started on a scene for one frame, against the floor, in turn. The art cache is
// filled by a first run, as on every start after the first; a cold start empties it before
// every run, as on a player's first start (the art the build rasterised beside the program is
// all it has).
void StartVsFloor(benchmark::State& state, const std::string& scene, bool cold = false) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto data = std::filesystem::temp_directory_path() / "puzzlepair-start-bench";
    std::filesystem::create_directories(data);
    // The art cache of the runs lives there too, not in the user's cache folder.
    setenv("XDG_CACHE_HOME", (data / "cache").c_str(), 1);
    setenv("PP_FIRST_PICTURE_FD", std::to_string(kShownFd).c_str(), 1);
    const std::vector<std::string> game{PP_GAME_PROGRAM, "--frames",   "1",          "--scene",
                                        scene,           "--data-dir", data.string()};
    const std::vector<std::string> floor{PP_FLOOR_PROGRAM};
    if (!Spawn(game).ok || !Spawn(floor).ok) {
        state.SkipWithError("cannot run the game or the floor program");
        return;
    }
    bench::Medians m;
    for (auto _ : state) {
        if (cold) std::filesystem::remove_all(data / "cache");
        const Run a = Spawn(game);
        const Run b = Spawn(floor);
        if (!a.ok || !b.ok) {
            state.SkipWithError("a run failed or showed no frame");
            break;
        }
        m.Add("first_ms", a.firstMs);
        m.Add("floor_first_ms", b.firstMs);
        m.Add("first_ratio", a.firstMs / b.firstMs);
        m.Add("now_ms", a.ms);
        m.Add("floor_ms", b.ms);
        m.Add("ratio", a.ms / b.ms);
        m.Add("peak_mb", a.peakMb);
        m.Add("floor_peak_mb", b.peakMb);
        m.Add("peak_ratio", a.peakMb / b.peakMb);
    }
    m.Report(state);
    std::filesystem::remove_all(data);
}

void BM_StartSelectgameVsFloor(benchmark::State& state) { StartVsFloor(state, "Selectgame"); }
BENCHMARK(BM_StartSelectgameVsFloor)->Unit(benchmark::kMillisecond)->Iterations(21)->UseRealTime();

void BM_StartGameVsFloor(benchmark::State& state) { StartVsFloor(state, "Game"); }
BENCHMARK(BM_StartGameVsFloor)->Unit(benchmark::kMillisecond)->Iterations(21)->UseRealTime();

void BM_StartHomeVsFloor(benchmark::State& state) { StartVsFloor(state, "Home"); }
BENCHMARK(BM_StartHomeVsFloor)->Unit(benchmark::kMillisecond)->Iterations(21)->UseRealTime();

// The ball game's first level, its board shown in the first frame.
void BM_StartBallPlayVsFloor(benchmark::State& state) { StartVsFloor(state, "BallPlay"); }
BENCHMARK(BM_StartBallPlayVsFloor)->Unit(benchmark::kMillisecond)->Iterations(21)->UseRealTime();

void BM_FirstStartSelectgameVsFloor(benchmark::State& state) {
    StartVsFloor(state, "Selectgame", true);
}
BENCHMARK(BM_FirstStartSelectgameVsFloor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21)
    ->UseRealTime();

void BM_FirstStartBallPlayVsFloor(benchmark::State& state) {
    StartVsFloor(state, "BallPlay", true);
}
BENCHMARK(BM_FirstStartBallPlayVsFloor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(21)
    ->UseRealTime();

}  // namespace
