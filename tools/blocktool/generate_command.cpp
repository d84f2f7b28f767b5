// blocktool generate: a whole pack of layout and hint texts from a seed.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>

#include "block/format/json_helper.h"
#include "block/format/pack_files.h"
#include "puzzles/block/generator.h"
#include "tools/blocktool/commands.h"
#include "tools/text_files/text_files.h"

namespace blocktool {

namespace {

namespace pb = puzzles::block;

// The layout text of a board: its pieces in order, the key block first, then the closing element.
std::string LayoutText(const pb::Board& board) {
    std::vector<block::BlockInfor> blocks;
    for (size_t i = 0; i < board.pieces().size(); ++i) {
        const pb::Piece& p = board.pieces()[i];
        // The first piece gets the key flag, and its length goes to width or height by
        // orientation: a vertical piece of length 3 at x 4, y 1 becomes {false, 4, 1, 1, 3}.
        blocks.push_back(
            {i == 0, p.x, p.y, p.horizontal ? p.length : 1, p.horizontal ? 1 : p.length});
    }
    // The closing element is value-initialised. A board with a single piece thus gives two
    // elements, the fewest the solve command accepts.
    blocks.push_back({});
    return block::JsonHelper::ToJson(blocks);
}

// Piece numbers pass through unchanged, so they match the layout text only while LayoutText keeps
// the board's piece order.
std::string HintText(const std::vector<pb::Step>& steps) {
    std::vector<block::HintInfor> hints;
    for (const pb::Step& s : steps) hints.push_back({s.piece, s.delta});
    return block::JsonHelper::ToJson(hints);
}

// stoll stops at the first character it can't use, so the length test is what refuses "12x". Empty
// and out-of-range texts throw and end as false. On "12x" out has already been set to 12, so
// callers must look at the result first.
bool ParseInt(const std::string& text, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

int GenerateCommand(const Args& args) {
    std::map<std::string, std::string> opt;
    // Arguments are taken in pairs and a repeated option keeps its last value: "--min 3 --min 5"
    // gives 5. An unpaired last argument is left out here and caught by the odd-count test below.
    for (size_t i = 0; i + 1 < args.size(); i += 2) opt[args[i]] = args[i + 1];
    const char* usage =
        "usage: blocktool generate --pack NAME --count N --min M --max M --seed S --out DIR\n"
        "                          [--walks W] [--steps K] [--threads T]\n";
    if (args.size() % 2 != 0 || !opt.count("--pack") || !opt.count("--count") ||
        !opt.count("--min") || !opt.count("--max") || !opt.count("--seed") || !opt.count("--out")) {
        std::fputs(usage, stderr);
        return 2;
    }
    pb::GeneratorOptions o;
    o.walks = 4000;
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    o.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // Besides bounding the input, these ceilings keep the later casts to int exact: the largest
    // value cast to int is 2^30.
    const std::pair<const char*, long long> limits[] = {
        {"--count", 1000},      {"--min", 60},          {"--max", 60},
        {"--walks", 1LL << 40}, {"--steps", 1LL << 30}, {"--threads", 256}};
    std::map<std::string, long long> n;
    for (const auto& [name, most] : limits) {
        // An absent optional number gets no entry in n, which is how the assignments below know to
        // keep the default.
        if (!opt.count(name)) continue;
        long long v = 0;
        if (!ParseInt(opt[name], v) || v < 1 || v > most) {
            std::fprintf(stderr, "blocktool generate: %s must be a whole number from 1 to %lld\n",
                         name, most);
            return 2;
        }
        n[name] = v;
    }
    long long seed = 0;
    if (!ParseInt(opt["--seed"], seed)) {
        std::fputs("blocktool generate: --seed must be a whole number\n", stderr);
        return 2;
    }
    // n knows just the numeric options, so the three text-valued names are listed by hand; a new
    // option must join one of the two sets or it is refused here.
    for (const auto& [name, value] : opt)
        if (!n.count(name) && name != "--pack" && name != "--seed" && name != "--out") {
            std::fprintf(stderr, "blocktool generate: unknown option %s\n%s", name.c_str(), usage);
            return 2;
        }
    o.count = static_cast<int>(n["--count"]);
    o.minMoves = static_cast<int>(n["--min"]);
    o.maxMoves = static_cast<int>(n["--max"]);
    // A negative seed is accepted and wraps modulo 2^64, so -1 becomes the largest 64-bit value.
    o.seed = static_cast<uint64_t>(seed);
    if (n.count("--walks")) o.walks = static_cast<size_t>(n["--walks"]);
    if (n.count("--steps")) o.steps = static_cast<int>(n["--steps"]);
    if (n.count("--threads")) o.threads = static_cast<int>(n["--threads"]);
    if (o.minMoves > o.maxMoves) {
        std::fputs("blocktool generate: --min is above --max\n", stderr);
        return 2;
    }
    const std::string name = opt["--pack"];
    std::string file = name;
    // Only the file name is altered, the pack keeps its name as typed: "Deep Sea-2" goes to
    // deep_sea_2.json. The lambda takes unsigned char because isalnum and tolower are undefined
    // for negative char values.
    std::transform(file.begin(), file.end(), file.begin(),
                   [](unsigned char c) { return std::isalnum(c) ? std::tolower(c) : '_'; });
    const std::filesystem::path out = std::filesystem::path(opt["--out"]) / (file + ".json");

    const auto start = std::chrono::steady_clock::now();
    auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const auto levels = pb::GeneratePack(o, [&](const pb::GeneratorProgress& p) {
        std::fprintf(stderr,
                     "%s: %zu climbs, %zu clusters explored, %zu known again, %zu kept, longest "
                     "%d, %.0f s\n",
                     name.c_str(), p.walks, p.evaluations, p.known, p.kept, p.longest, seconds());
    });

    block::PackFile pack{name, {}};
    for (const auto& level : levels)
        pack.levels.push_back({level.moves(), LayoutText(level.board), HintText(level.solution)});
    // A failure here is not reported on its own; it shows up when WriteText can't write the file.
    std::error_code ec;
    std::filesystem::create_directories(out.parent_path(), ec);
    if (!tools::WriteText(out, block::WritePackFile(pack))) {
        std::fprintf(stderr, "blocktool generate: cannot write %s\n", out.string().c_str());
        return 1;
    }
    // Taking the ends as shortest and longest relies on GeneratePack returning the levels ordered
    // by length. An empty result must not reach front() or back().
    const int lo = levels.empty() ? 0 : levels.front().moves();
    const int hi = levels.empty() ? 0 : levels.back().moves();
    std::fprintf(stderr, "%s: %zu levels, %d to %d moves, written to %s in %.1f s\n", name.c_str(),
                 levels.size(), lo, hi, out.string().c_str(), seconds());
    // A short pack is still written before this exit code: with --count 120 and 90 levels found,
    // the file holds 90 and the command returns 1.
    if (levels.size() < static_cast<size_t>(o.count)) {
        std::fprintf(stderr, "blocktool generate: only %zu of %d levels found; try more --walks\n",
                     levels.size(), o.count);
        return 1;
    }
    return 0;
}

}  // namespace blocktool
