// Reading a ball level from its text: the largest shipped level, or the 6 by 6 sample.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ball/format/level_reader.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The longest shipped level text; the 6 by 6 sample (a 35-cell track) until levels ship.
fs::path LargestLevel() {
    const fs::path source(PP_SOURCE_DIR);
    fs::path best = source / "tests/ball/game/fixtures/levels/ball/World_0/Level_1.json";
    const fs::path shipped = source / "assets/levels/ball";
    std::error_code ec;
    if (fs::is_directory(shipped, ec)) {
        std::uintmax_t largest = 0;
        for (const auto& entry : fs::recursive_directory_iterator(shipped, ec)) {
            if (entry.path().extension() != ".json") continue;
            const std::uintmax_t size = entry.file_size(ec);
            if (!ec && size > largest) largest = size, best = entry.path();
        }
    }
    return best;
}

void BM_BallParseLevel(benchmark::State& state) {
    const fs::path file = LargestLevel();
    const std::string text = ReadFile(file);
    if (!ball::ReadLevel(text).level) {
        state.SkipWithError(("cannot read " + file.string()).c_str());
        return;
    }
    for (auto _ : state) {
        ball::LevelRead read = ball::ReadLevel(text);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.SetLabel(file.parent_path().filename().string() + "/" + file.filename().string());
}
BENCHMARK(BM_BallParseLevel)->Unit(benchmark::kMicrosecond);

// The same record with a space after every comma, so it takes the general parser: the
// reference the fast path is measured against.
void BM_BallParseLevelGeneral(benchmark::State& state) {
    std::string text;
    for (char c : ReadFile(LargestLevel())) {
        text += c;
        if (c == ',') text += ' ';
    }
    if (!ball::ReadLevel(text).level) {
        state.SkipWithError("cannot read the spaced level");
        return;
    }
    for (auto _ : state) {
        ball::LevelRead read = ball::ReadLevel(text);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_BallParseLevelGeneral)->Unit(benchmark::kMicrosecond);

}  // namespace
