// The block level's distance map: from the start and from positions a player reaches by random
// moves, following its next step solves the level in exactly its moves to go, which is the
// solver's optimum; slices give what one pass gives; boards of another level get no answer.
#include "puzzles/block/distance_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "puzzles/block/solver.h"
#include "tests/puzzles/block/shipped_board.h"
#include "puzzles/jobs.h"

namespace {

namespace pblock = puzzles::block;

std::unique_ptr<puzzles::TableSource> SourceOf(std::vector<uint8_t> bytes) {
    return std::make_unique<puzzles::BytesSource>(std::move(bytes));
}

// Plays the map's next steps from board until solved; the number of moves, or -1 when a step is
// missing or illegal.
int Follow(const pblock::DistanceMap& map, pblock::Board board) {
    int moves = 0;
    while (!board.Solved()) {
        const auto step = map.NextStep(board);
        if (!step || !board.Apply(*step)) return -1;
        ++moves;
    }
    return moves;
}

pblock::Board RandomWalk(pblock::Board board, std::mt19937& rng, int moves) {
    for (int i = 0; i < moves; ++i) {
        const std::vector<pblock::Step> all = board.Moves();
        const pblock::Step s = all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(rng)];
        pblock::Board next = board;
        next.Apply(s);
        if (next.Solved()) continue;  // a walk stays short of the exit
        board = next;
    }
    return board;
}

TEST(DistanceMap, FollowingTheNextStepSolvesInExactlyTheMovesToGo) {
    const struct {
        const char* pack;
        size_t number;
    } cases[] = {{"Beginner", 60}, {"Intermediate", 60}, {"Advanced", 11}, {"Advanced", 12},
                 {"Advanced", 60}, {"Expert", 60},       {"Master", 60},   {"Beginner", 1}};
    std::mt19937 rng(29);
    // One map for the whole table, restarted per level as a game session keeps it.
    pblock::DistanceMap map(test::ShippedBoard("Master", 1));
    map.Advance();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pack) + " " + std::to_string(c.number));
        const pblock::Board start = test::ShippedBoard(c.pack, c.number);
        map.Restart(start);
        EXPECT_FALSE(map.MovesToGo(start)) << "an answer before the map is ready";
        map.Advance();
        ASSERT_TRUE(map.ready());
        std::vector<pblock::Board> from = {start};
        for (int walk : {3, 10, 40}) from.push_back(RandomWalk(start, rng, walk));
        for (const pblock::Board& b : from) {
            const auto togo = map.MovesToGo(b);
            ASSERT_TRUE(togo) << b.ToString();
            const pblock::Solution best = pblock::Solve(b);
            EXPECT_EQ(*togo, static_cast<int>(best.steps.size())) << b.ToString();
            EXPECT_EQ(Follow(map, b), *togo) << b.ToString();
        }
    }
}

// Found from a position's own moves, the next step is the cluster's own choice (its first move
// nearer a solution) from every position of the slowest shipped level.
TEST(DistanceMap, TheNextStepIsTheClustersFirstMoveNearerFromEveryPosition) {
    const pblock::Board start = test::ShippedBoard("Advanced", 12);
    pblock::DistanceMap map(start);
    map.Advance();
    const pblock::Cluster c = pblock::ClusterSearch().Explore(start);
    ASSERT_EQ(map.positions(), c.size());
    size_t differ = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const int64_t next = c.NextFrom(i);
        const auto got = map.NextStep(c.BoardAt(i));
        if (next < 0)
            differ += got.has_value();
        else
            differ += !got ||
                      !(*got == pblock::Geometry::StepBetween(c.states[i], c.states[size_t(next)]));
    }
    EXPECT_EQ(differ, 0u);
}

TEST(DistanceMap, SlicesGiveTheAnswersOfOnePass) {
    const pblock::Board start = test::ShippedBoard("Advanced", 12);
    pblock::DistanceMap whole(start);
    whole.Advance();
    for (size_t slice : {1, 7, 1000}) {
        SCOPED_TRACE(slice);
        pblock::DistanceMap sliced(start);
        size_t calls = 0;
        while (!sliced.Advance(slice)) ++calls;
        EXPECT_GT(calls, 0u);
        EXPECT_EQ(sliced.positions(), whole.positions());
        std::mt19937 rng(7);
        for (int i = 0; i < 20; ++i) {
            const pblock::Board b = RandomWalk(start, rng, 1 + i);
            EXPECT_EQ(sliced.MovesToGo(b), whole.MovesToGo(b));
            EXPECT_EQ(sliced.NextStep(b), whole.NextStep(b));
        }
    }
}

TEST(DistanceMap, AnswersOnlyForPositionsOfItsOwnLevel) {
    const pblock::Board start = test::ShippedBoard("Beginner", 1);
    pblock::DistanceMap map(start);
    map.Advance();
    pblock::Board solved = start;
    while (!solved.Solved()) solved.Apply(*map.NextStep(solved));
    EXPECT_EQ(map.MovesToGo(solved), 0);
    EXPECT_FALSE(map.NextStep(solved));
    // Another level's board, and the same pieces in an order of their own.
    EXPECT_FALSE(map.MovesToGo(test::ShippedBoard("Master", 60)));
    std::vector<pblock::Piece> swapped = start.pieces();
    std::swap(swapped[1], swapped.back());
    if (swapped[1] != start.pieces()[1]) {
        EXPECT_FALSE(map.MovesToGo(*pblock::Board::Make(swapped)));
    }
    // A horizontal block in the exit row, right of the key block, never leaves it.
    const auto walled = pblock::Board::FromString(
        "......"
        "......"
        "AA.BB."
        "......"
        "......"
        "......");
    pblock::DistanceMap stuck(*walled);
    stuck.Advance();
    EXPECT_EQ(stuck.MovesToGo(*walled), -1);
    EXPECT_FALSE(stuck.NextStep(*walled));
}

TEST(DistanceMap, AClusterPastItsLimitIsReportedTooLargeAndAnswersNothing) {
    const pblock::Board start = test::ShippedBoard("Advanced", 12);
    pblock::DistanceMap map(start, 100);
    EXPECT_TRUE(map.Advance());
    EXPECT_TRUE(map.tooLarge());
    EXPECT_FALSE(map.ready());
    EXPECT_FALSE(map.MovesToGo(start));
    EXPECT_FALSE(map.NextStep(start));
}

// Made elsewhere from the job the map gives, sent as bytes and taken in by slices: the same
// tables bit for bit, and the same answers, for a map never begun here (one kept for its
// buffers included).
TEST(DistanceMap, TablesMadeByItsJobElsewhereAreTakenInExactly) {
    pblock::DistanceMap taken(test::ShippedBoard("Master", 1));
    taken.Advance();
    for (const auto& [pack, number, most] :
         {std::tuple{"Beginner", size_t{1}, pblock::DistanceMap::kMostPositions},
          {"Advanced", size_t{12}, pblock::DistanceMap::kMostPositions},
          {"Master", size_t{60}, pblock::DistanceMap::kMostPositions},
          {"Advanced", size_t{12}, size_t{100}}}) {
        SCOPED_TRACE(std::string(pack) + " " + std::to_string(number));
        const pblock::Board start = test::ShippedBoard(pack, number);
        pblock::DistanceMap here(start, most);
        here.Advance();
        taken.Restart(start, most);
        const auto job = taken.RemoteJob();
        ASSERT_TRUE(job);
        const auto tables = puzzles::RunJob(job->kind, job->input);
        ASSERT_TRUE(tables);
        EXPECT_EQ(*tables, here.Tables());
        ASSERT_TRUE(taken.Adopt(SourceOf(*tables)));
        EXPECT_FALSE(taken.RemoteJob()) << "taking tables in is work begun";
        size_t calls = 0;
        while (!taken.Advance(10)) ++calls;
        if (here.positions() > 10'000) {
            EXPECT_GT(calls, 3u) << "taken in by slices";
        }
        EXPECT_FALSE(taken.rejected());
        EXPECT_EQ(taken.tooLarge(), here.tooLarge());
        EXPECT_EQ(taken.positions(), here.positions());
        EXPECT_EQ(taken.Tables(), here.Tables());
        std::mt19937 rng(11);
        for (int i = 0; i < 20; ++i) {
            const pblock::Board b = RandomWalk(start, rng, 1 + i);
            EXPECT_EQ(taken.MovesToGo(b), here.MovesToGo(b));
            EXPECT_EQ(taken.NextStep(b), here.NextStep(b));
        }
    }
}

TEST(DistanceMap, TablesOfAnotherLevelAreRefusedAndDamagedOnesWorkedOutHere) {
    const pblock::Board start = test::ShippedBoard("Advanced", 11);
    pblock::DistanceMap here(start);
    here.Advance();
    const std::vector<uint8_t> tables = here.Tables();
    pblock::DistanceMap map(start);
    EXPECT_FALSE(map.Adopt(SourceOf(std::vector<uint8_t>{1, 2, 3})));
    EXPECT_FALSE(map.Adopt(SourceOf(std::vector<uint8_t>(tables.begin(), tables.end() - 8))));
    pblock::DistanceMap begun(start);
    begun.Advance(1);
    EXPECT_FALSE(begun.Adopt(SourceOf(tables)));
    // Each damage is found while taking in (a distance below -1, a start that is not this
    // level's, an index past the positions): the map is then made here, and answers rightly.
    const size_t n = here.positions();
    const size_t statesAt = 7 * 8, distanceAt = statesAt + 8 * n;
    const size_t slotsAt = distanceAt + ((2 * n + 7) & ~size_t{7});
    size_t slot = slotsAt;
    while (std::all_of(tables.begin() + slot, tables.begin() + slot + 8,
                       [](uint8_t b) { return b == 0; }))
        slot += 8;
    const pblock::Board other = test::ShippedBoard("Master", 60);
    pblock::DistanceMap otherMap(other);
    otherMap.Advance();
    const std::vector<uint8_t> otherTables = otherMap.Tables();
    std::vector<std::vector<uint8_t>> damaged(3, tables);
    damaged[0][distanceAt + 2 * 5 + 1] = 0x80;
    std::copy_n(otherTables.begin() + statesAt, 8, damaged[1].begin() + statesAt);
    damaged[2][slot + 3] = 0x7F;
    for (const auto& d : damaged) {
        pblock::DistanceMap m(start);
        ASSERT_TRUE(m.Adopt(SourceOf(d)));
        while (!m.Advance(1000)) {
        }
        EXPECT_TRUE(m.rejected());
        ASSERT_TRUE(m.ready());
        EXPECT_EQ(m.Tables(), tables);
        EXPECT_EQ(m.MovesToGo(start), here.MovesToGo(start));
    }
    // Another level's tables are refused whole or found out the same way.
    pblock::DistanceMap wrong(start);
    if (wrong.Adopt(SourceOf(otherTables))) {
        while (!wrong.Advance(1000)) {
        }
        EXPECT_TRUE(wrong.rejected());
    }
    EXPECT_FALSE(puzzles::RunJob("block", "12 h2,9,2"));
    EXPECT_FALSE(puzzles::RunJob("block", "not a number"));
    EXPECT_FALSE(puzzles::RunJob("ball", "100\nQ"));
    EXPECT_FALSE(puzzles::RunJob("chess", "1"));
}

}  // namespace
