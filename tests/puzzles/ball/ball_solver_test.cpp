// The ball puzzle's optimal solver, checked against a plain breadth-first search over whole
// positions, and the outward search that measures every position of a component.
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <string>

#include "puzzles/ball/builder.h"
#include "puzzles/ball/component.h"
#include "puzzles/ball/key_set.h"
#include "puzzles/ball/solver.h"
#include "puzzles/ball/text.h"

namespace puzzles::ball {
namespace {

// The fewest slides to a complete track, found the slow obvious way; -1 when none.
int PlainBreadthFirst(const Position& start) {
    std::map<std::string, int> seen{{ToText(start), 0}};
    std::queue<Position> queue;
    queue.push(start);
    while (!queue.empty()) {
        const Position p = queue.front();
        queue.pop();
        const int d = seen[ToText(p)];
        if (p.Complete()) return d;
        for (const Slide& s : p.Moves()) {
            Position next = p;
            next.Apply(s);
            if (seen.emplace(ToText(next), d + 1).second) queue.push(next);
        }
    }
    return -1;
}

void ExpectPlaysToItsTrack(const Position& start, const Solution& s) {
    Position played = start;
    for (const Slide& slide : s.slides) ASSERT_TRUE(played.Apply(slide));
    const Trace t = played.TraceTrack();
    EXPECT_TRUE(t.complete);
    EXPECT_EQ(t.cells, s.track.cells);
    EXPECT_TRUE(s.track.complete);
}

TEST(BallSolver, AgreesWithPlainBreadthFirstOnSmallBoards) {
    struct Case {
        Recipe recipe;
        int scramble;
    };
    // Short scrambles keep the plain search small enough for a sanitizer build.
    const Case cases[] = {
        {{3, 1, 2, 4, 0, 0, 1}, 40},  // 3 by 3, one hole
        {{3, 2, 1, 4, 0, 0, 0}, 40},  // two holes
        {{4, 1, 3, 7, 1, 1, 3}, 14},  // fixed pieces on and off the track
        {{4, 2, 3, 7, 0, 1, 2}, 10},
    };
    Random random(99);
    Solver solver;
    int solvedSome = 0;
    for (const Case& c : cases) {
        for (int round = 0; round < 5; ++round) {
            Position p = BuildSolved(c.recipe, random);
            ASSERT_GT(p.size(), 0);
            Scramble(p, c.scramble, random);
            const int expected = PlainBreadthFirst(p);
            for (bool bounded : {false, true}) {
                SolverOptions options;
                options.bounded = bounded;
                const Solution s = solver.Solve(p, options);
                SCOPED_TRACE(ToText(p) + (bounded ? " bounded" : " breadth first"));
                if (expected < 0) {
                    EXPECT_EQ(s.status, Solution::Status::Unsolvable);
                    continue;
                }
                ASSERT_TRUE(s.solved());
                EXPECT_EQ(s.moves(), expected);
                ExpectPlaysToItsTrack(p, s);
                solvedSome += expected > 1;
            }
        }
    }
    EXPECT_GT(solvedSome, 20);
}

TEST(BallSolver, ListingItsLookupsChangesNoAnswer) {
    // The listed keys start with the position's own and hold every position it stored.
    Random random(7);
    Solver solver;
    for (int round = 0; round < 4; ++round) {
        Position p = BuildSolved({4, round % 2 + 1, 3, 7, 0, 1, 2}, random);
        ASSERT_GT(p.size(), 0);
        Scramble(p, 12, random);
        std::vector<Key> probes = {1, 2};
        const Solution listed = solver.Solve(p, {}, probes);
        const Solution plain = solver.Solve(p);
        SCOPED_TRACE(ToText(p));
        EXPECT_EQ(listed.status, plain.status);
        EXPECT_EQ(listed.slides, plain.slides);
        EXPECT_EQ(listed.expanded, plain.expanded);
        ASSERT_FALSE(probes.empty());
        EXPECT_EQ(probes.front(), *Layout::Make(p)->Encode(p));
        KeySet distinct;
        distinct.Clear();
        size_t count = 0;
        for (const Key k : probes) count += distinct.Insert(k);
        EXPECT_GE(count, plain.expanded);
    }
}

TEST(BallKeySet, EachSearchSeesOnlyItsOwnKeysWhateverTheKeyWidth) {
    // 100 bits leave room for the generation in the top bits; 128 do not, and empty by a pass.
    for (int bits : {100, 128}) {
        SCOPED_TRACE(bits);
        const Key top = Key{1} << (bits - 1);
        KeySet set;
        for (int search = 0; search < 300; ++search) {  // past the last generation number
            set.Clear(bits);
            // A large search first grows the table; the later small ones reuse it.
            const Key count = search == 0 ? 10'000 : 3;
            for (Key k = 1; k <= count; ++k) ASSERT_TRUE(set.Insert(top | (k + Key(search))));
            for (Key k = 1; k <= count; ++k) ASSERT_FALSE(set.Insert(top | (k + Key(search))));
            EXPECT_EQ(set.size(), static_cast<size_t>(count));
        }
    }
}

TEST(BallSolver, EdgeCases) {
    struct Case {
        const char* name;
        const char* board;
        Solution::Status status;
        int moves;
    };
    const Case cases[] = {
        {"complete already", "N N N / N . N / Sr Nlr Gl", Solution::Status::Solved, 0},
        {"one slide", "N N N / N Nlr N / Sr . Gl", Solution::Status::Solved, 1},
        {"two slides through two holes", "N Nlr N / N . N / Sr . Gl", Solution::Status::Solved, 2},
        {"goal facing the edge", "N . N / N Nlr N / Sr Nlr Gd", Solution::Status::Unsolvable, 0},
        {"fixed tile in the way", "N Nlr N / N . N / Sr Fud Gl", Solution::Status::Unsolvable, 0},
        {"no start", "N . N / N Nlr N / N Nlr Gl", Solution::Status::Unsolvable, 0},
        {"start without a side", "N . N / N Nlr N / S Nlr Gl", Solution::Status::Unsolvable, 0},
    };
    Solver solver;
    for (const Case& c : cases) {
        const Position p = *ParsePosition(c.board);
        for (bool bounded : {false, true}) {
            SolverOptions options;
            options.bounded = bounded;
            const Solution s = solver.Solve(p, options);
            EXPECT_EQ(s.status, c.status) << c.name;
            EXPECT_EQ(s.moves(), c.moves) << c.name;
            if (s.solved()) ExpectPlaysToItsTrack(p, s);
        }
    }
}

TEST(BallSolver, ATrackGivenMustBeTheOneTheSlidesEndWith) {
    // Start up, goal entered from above: the short track through the middle row takes one
    // slide; the track round the top row needs the two vertical pieces brought up first.
    const Position p = *ParsePosition("Nud Nud Nlr / Ndr . Nld / Su Nlr Gu");
    const Solution any = Solve(p);
    ASSERT_TRUE(any.solved());
    EXPECT_EQ(any.moves(), 1);
    EXPECT_EQ(any.track.cells, (std::vector<int>{0, 3, 4, 5, 2}));
    for (bool bounded : {false, true}) {
        SolverOptions options;
        options.bounded = bounded;
        options.track = &any.track.cells;
        EXPECT_EQ(Solve(p, options).moves(), 1);
        const std::vector<int> impossible{0, 1, 2};  // the start leaves upward
        options.track = &impossible;
        EXPECT_EQ(Solve(p, options).status, Solution::Status::Unsolvable);
    }
}

TEST(BallSolver, GivesUpPastItsLimitAndRefusesBoardsTooBigForItsKey) {
    Random random(5);
    Position p = BuildSolved({4, 2, 4, 8, 0, 0, 0}, random);
    Scramble(p, 400, random);
    SolverOptions options;
    options.mostNodes = 10;
    EXPECT_EQ(Solver().Solve(p, options).status, Solution::Status::GaveUp);
    // 62 movable cells of seven shapes take 186 bits.
    Position big = BuildSolved({8, 1, 2, 3, 0, 0, 2}, random);
    ASSERT_GT(big.size(), 0);
    EXPECT_EQ(Solver().Solve(big).status, Solution::Status::TooLarge);
}

TEST(BallComponent, DistancesAgreeWithTheSolverEverywhere) {
    Random random(6);
    const Position solved = BuildSolved({4, 1, 3, 6, 1, 1, 4}, random);
    const auto layout = Layout::Make(solved);
    ASSERT_TRUE(layout);
    ComponentSearch search;
    const Component& c = search.Explore(*layout, *layout->Encode(solved), 1 << 20);
    ASSERT_TRUE(c.whole) << c.keys.size();
    ASSERT_GT(c.keys.size(), 100u);
    ASSERT_LT(c.keys.size(), 20000u);
    EXPECT_GT(c.farthest, 5);
    Solver solver;
    for (size_t i = 0; i < c.keys.size(); ++i) {
        const Position p = layout->Decode(c.keys[i]);
        EXPECT_EQ(layout->Encode(p), c.keys[i]);
        ASSERT_EQ(solver.Solve(p).moves(), c.distance[i]) << ToText(p);
    }
    EXPECT_FALSE(search.Explore(*layout, *layout->Encode(solved), 10).whole);
}

}  // namespace
}  // namespace puzzles::ball
