// Validating pack folders: every level through the game's parser, the solver and its cluster.
#include "tools/blocktool/pack_check.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <thread>

#include "block/format/layout_board.h"
#include "block/format/level_texts.h"
#include "block/format/pack_files.h"
#include "puzzles/block/cluster.h"
#include "puzzles/block/solver.h"
#include "tools/text_files/text_files.h"

namespace blocktool {

namespace {

namespace pb = puzzles::block;

// Turns a folder into a list of packs, flattens their levels into jobs, checks the jobs on several
// threads and merges the outcomes into one report. Jobs, outcomes and the pack index of each job
// share one numbering, which ties the phases together. Workers touch only their own outcome slots;
// rules that span levels, such as rising length and unshared clusters, wait for the
// single-threaded merge. Problems are gathered as text and the run goes on wherever it can.
struct LevelJob {
    std::string packName;
    int packId = 0;
    int stage = 0;
    block::PackLevel level;
};

// moves stays -1 until a level has been solved and its cluster explored, and the merge skips such
// levels. Problems can be present in either case.
struct LevelOutcome {
    std::vector<std::string> problems;
    int moves = -1;
    pb::CanonicalCode cluster;
};

std::string Where(const LevelJob& job) {
    return job.packName + " level " + std::to_string(job.stage);
}

// Faults that make later steps meaningless return at once; mismatches found after that are
// collected together, so one level can yield several problems. The solver and the search belong to
// the calling worker and are used for one level after another.
LevelOutcome CheckLevel(const LevelJob& job, pb::Solver& solver, pb::ClusterSearch& search) {
    LevelOutcome out;
    auto problem = [&](const std::string& text) {
        out.problems.push_back(Where(job) + ": " + text);
    };
    std::string why;
    const auto steps = block::ParseHints(job.level.hint, &why);
    // The comma expression records the problem, then returns out with moves still -1.
    if (!steps) return problem("hint: " + why), out;
    const auto layout = block::ParseLayout(job.level.layout, &why);
    if (!layout) return problem("layout: " + why), out;
    if (layout->blockInfors.size() < 2) return problem("the level places no key block"), out;
    if (steps->hints.empty()) return problem("the level has no hint steps"), out;
    if (!block::HintsPlayable(*layout, *steps, &why)) return problem("hints unusable: " + why), out;

    const pb::Board board = *block::LayoutBoard(*layout, nullptr);
    // The hints are played on a copy, because the solver and the cluster search need the starting
    // position.
    pb::Board played = board;
    pb::Play(played, block::HintSteps(*steps));
    if (!played.Solved()) problem("the hint steps do not take the key block to the exit");

    const pb::Solution best = solver.Solve(board);
    const int hints = static_cast<int>(steps->hints.size());
    const int optimum = static_cast<int>(best.steps.size());
    if (!best.solvable) return problem("the layout has no solution"), out;
    // Each hint element counts as one move, however many cells it slides.
    if (hints != optimum)
        problem("the hint takes " + std::to_string(hints) + " moves, the optimum is " +
                std::to_string(optimum));
    if (job.level.moves != optimum)
        problem("its stored length is " + std::to_string(job.level.moves) + ", the optimum is " +
                std::to_string(optimum));

    // A level solvable in 12 moves whose cluster reaches 15 is reported: a harder start exists
    // among the same positions.
    const pb::Cluster cluster = search.Explore(board);
    if (cluster.depth != optimum)
        problem("not the farthest position of its cluster: it takes " + std::to_string(optimum) +
                " moves, the farthest " + std::to_string(cluster.depth));
    // Set even after a mismatch above, so a level with a wrong stored length still takes part in
    // the order, cluster and total checks.
    out.moves = optimum;
    out.cluster = cluster.Id();
    return out;
}

// name is empty when the folder has no pack list, which switches off the comparison with the name
// inside the file.
struct PackSource {
    std::string name;
    int id = 0;
    int starRequest = 0;
    std::filesystem::path file;
};

}  // namespace

std::string CheckReport::Summary() const {
    const std::string verdict =
        ok() ? "valid" : "invalid (" + std::to_string(problems.size()) + " problems)";
    return verdict + ": " + std::to_string(levels) + " levels in " + std::to_string(packs.size()) +
           (packs.size() == 1 ? " pack" : " packs") + ", optimal lengths " +
           std::to_string(shortest) + " to " + std::to_string(longest);
}

CheckReport CheckPacks(const std::filesystem::path& dir, int threads) {
    CheckReport report;
    std::vector<PackSource> sources;
    const auto listPath = dir / "packs.json";
    // A list that exists but can't be read or parsed ends the check; there is no fall back to
    // scanning the folder.
    if (std::filesystem::exists(listPath)) {
        std::string why;
        const auto text = tools::ReadText(listPath);
        const auto list = text ? block::ReadPackList(*text, &why) : std::nullopt;
        if (!list) {
            report.problems.push_back("packs.json: " + (text ? why : "cannot be read"));
            return report;
        }
        for (size_t i = 0; i < list->size(); ++i) {
            const auto& e = (*list)[i];
            if (e.idGameMode != static_cast<int>(i))
                report.problems.push_back("packs.json: pack " + e.nameGameMode + " has id " +
                                          std::to_string(e.idGameMode) + " at position " +
                                          std::to_string(i));
            if (i == 0 && e.starRequest != 0)
                report.problems.push_back("packs.json: the first pack must cost 0 stars");
            // Prices must rise strictly: 0, 20, 20 reports the third pack.
            if (i > 0 && e.starRequest <= (*list)[i - 1].starRequest)
                report.problems.push_back("packs.json: pack " + e.nameGameMode +
                                          " costs no more stars than the pack before it");
            sources.push_back({e.nameGameMode, e.idGameMode, e.starRequest, dir / e.file});
        }
    } else if (std::filesystem::is_directory(dir)) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // Directory iteration has no specified order; sorting makes the ids and the report
        // repeatable.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) sources.push_back({"", static_cast<int>(sources.size()), 0, f});
    } else {
        report.problems.push_back(dir.string() + ": not a folder");
        return report;
    }

    std::vector<LevelJob> jobs;
    // Indexes report.packs, not sources, since an unreadable pack gets no summary. If the second
    // of three fails, the third pack's levels carry index 1.
    std::vector<size_t> packOfJob;
    for (const PackSource& source : sources) {
        const std::string label = source.file.filename().string();
        std::string why;
        const auto text = tools::ReadText(source.file);
        const auto pack = text ? block::ReadPackFile(*text, &why) : std::nullopt;
        if (!pack) {
            report.problems.push_back(label + ": " + (text ? why : "cannot be read"));
            continue;
        }
        if (!source.name.empty() && pack->name != source.name)
            report.problems.push_back(label + ": names its pack " + pack->name +
                                      ", the pack list " + source.name);
        if (pack->levels.empty()) report.problems.push_back(label + ": the pack has no levels");
        report.packs.push_back({pack->name, source.id, source.starRequest, {}});
        for (size_t k = 0; k < pack->levels.size(); ++k) {
            jobs.push_back({pack->name, source.id, static_cast<int>(k + 1), pack->levels[k]});
            packOfJob.push_back(report.packs.size() - 1);
        }
    }

    // Sized up front so that the threads write to separate elements without a lock and nothing
    // reallocates.
    std::vector<LevelOutcome> outcomes(jobs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        pb::Solver solver;
        pb::ClusterSearch search;
        // fetch_add gives each index to exactly one worker; a worker stops on drawing one past the
        // end.
        for (size_t i; (i = next.fetch_add(1)) < jobs.size();)
            outcomes[i] = CheckLevel(jobs[i], solver, search);
    };
    {
        // The calling thread works too, so 4 threads means 3 started here. The jthreads join when
        // this block closes, which must happen before the outcomes are read.
        std::vector<std::jthread> pool;
        for (int t = 1; t < std::max(1, threads); ++t) pool.emplace_back(work);
        work();
    }

    // Merging in job order keeps the report independent of thread timing. The map spans all packs,
    // so a cluster shared between two packs is found as well.
    std::map<pb::CanonicalCode, std::string> clusters;
    for (size_t i = 0; i < jobs.size(); ++i) {
        LevelOutcome& out = outcomes[i];
        for (auto& p : out.problems) report.problems.push_back(std::move(p));
        if (out.moves < 0) continue;
        PackSummary& pack = report.packs[packOfJob[i]];
        // Equal lengths pass: 7, 7, 9 is in order, 9, 7 is not. The comparison is with the last
        // level that had a result.
        if (!pack.moves.empty() && out.moves < pack.moves.back())
            report.problems.push_back(Where(jobs[i]) + ": shorter than the level before it");
        pack.moves.push_back(out.moves);
        // emplace keeps the first entry, so later duplicates all name the earliest level of that
        // cluster.
        const auto [at, added] = clusters.emplace(out.cluster, Where(jobs[i]));
        if (!added)
            report.problems.push_back(Where(jobs[i]) + ": shares its cluster with " + at->second);
        // shortest starts at 0, so the first counted level has to replace it; a plain minimum
        // would stay at 0.
        report.shortest = report.levels == 0 ? out.moves : std::min(report.shortest, out.moves);
        report.longest = std::max(report.longest, out.moves);
        ++report.levels;
    }
    return report;
}

}  // namespace blocktool
