// The ball level's distance map: from the start and from positions a player reaches by random
// slides, following its next slide completes the track in exactly its moves to go, which is the
// solver's optimum, along the track it names; slices give what one pass gives; positions of
// another level get no answer.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <tuple>

#include "ball/format/level_reader.h"
#include "ball/format/puzzle_view.h"
#include "puzzles/ball/distance_map.h"
#include "puzzles/ball/solver.h"
#include "puzzles/jobs.h"

namespace {

namespace pb = puzzles::ball;

std::unique_ptr<puzzles::TableSource> Source(std::vector<uint8_t> bytes) {
    return std::make_unique<puzzles::BytesSource>(std::move(bytes));
}

// The shipped level World_<world>/Level_<level>.
pb::Position Shipped(int world, int level) {
    std::ifstream in(std::string(PP_SOURCE_DIR) + "/assets/levels/ball/World_" +
                     std::to_string(world) + "/Level_" + std::to_string(level) + ".json");
    std::ostringstream s;
    s << in.rdbuf();
    const ball::LevelRead read = ball::ReadLevel(s.str());
    if (!read.level) throw std::runtime_error(read.error);
    return ball::PositionOf(*read.level);
}

// Plays the map's next slides until the track is complete: how many, or -1 when one is missing
// or illegal; the position reached stays in p.
int Follow(const pb::DistanceMap& map, pb::Position& p) {
    int slides = 0;
    while (!p.Complete()) {
        const auto slide = map.NextSlide(p);
        if (!slide || !p.Apply(*slide)) return -1;
        if (++slides > 1000) return -1;
    }
    return slides;
}

pb::Position RandomWalk(pb::Position p, std::mt19937& rng, int slides) {
    for (int i = 0; i < slides; ++i) {
        const std::vector<pb::Slide> all = p.Moves();
        if (all.empty()) break;
        pb::Position next = p;
        next.Apply(all[std::uniform_int_distribution<size_t>(0, all.size() - 1)(rng)]);
        if (!next.Complete()) p = next;  // a walk stays short of a solution
    }
    return p;
}

TEST(BallDistanceMap, FollowingTheNextSlideCompletesInExactlyTheMovesToGo) {
    // The hardest level of each world among those the solver proves quickly.
    const struct {
        int world, level;
    } cases[] = {{0, 118}, {1, 114}, {2, 119}, {3, 118}, {4, 119}, {0, 0}};
    std::mt19937 rng(29);
    pb::DistanceMap map(Shipped(0, 1));  // one map for the table, restarted per level
    map.Advance();
    for (const auto& c : cases) {
        SCOPED_TRACE("World " + std::to_string(c.world) + " level " + std::to_string(c.level));
        const pb::Position start = Shipped(c.world, c.level);
        map.Restart(start);
        EXPECT_FALSE(map.MovesToGo(start)) << "an answer before the map is ready";
        map.Advance();
        ASSERT_TRUE(map.ready());
        std::vector<pb::Position> from = {start};
        for (int walk : {2, 9, 40}) from.push_back(RandomWalk(start, rng, walk));
        for (const pb::Position& p : from) {
            const auto togo = map.MovesToGo(p);
            ASSERT_TRUE(togo);
            EXPECT_EQ(*togo, pb::Solve(p).moves());
            const auto track = map.TrackFrom(p);
            ASSERT_TRUE(track);
            pb::Position played = p;
            EXPECT_EQ(Follow(map, played), *togo);
            EXPECT_EQ(track->cells, played.TraceTrack().cells);
            EXPECT_EQ(map.MovesToGo(played), 0);
            EXPECT_FALSE(map.NextSlide(played));
        }
    }
}

TEST(BallDistanceMap, SlicesGiveTheAnswersOfOnePass) {
    const pb::Position start = Shipped(4, 119);
    pb::DistanceMap whole(start);
    whole.Advance();
    for (size_t slice : {1, 500, 20000}) {
        SCOPED_TRACE(slice);
        pb::DistanceMap sliced(start);
        size_t calls = 0;
        while (!sliced.Advance(slice)) ++calls;
        EXPECT_GT(calls, 3u);
        EXPECT_EQ(sliced.positions(), whole.positions());
        std::mt19937 rng(7);
        for (int i = 0; i < 20; ++i) {
            const pb::Position p = RandomWalk(start, rng, 1 + 2 * i);
            EXPECT_EQ(sliced.MovesToGo(p), whole.MovesToGo(p));
            EXPECT_EQ(sliced.NextSlide(p), whole.NextSlide(p));
        }
    }
}

TEST(BallDistanceMap, AnswersOnlyForPositionsOfItsOwnLevel) {
    const pb::Position start = Shipped(0, 5);
    pb::DistanceMap map(start);
    map.Advance();
    ASSERT_TRUE(map.ready());
    EXPECT_FALSE(map.MovesToGo(Shipped(2, 119))) << "another level";
    // The same movable tiles around another fixed cell.
    pb::Position moved = start;
    const int goal = moved.goal();
    moved.Set(goal, pb::Tile{});
    EXPECT_FALSE(map.MovesToGo(moved));
}

TEST(BallDistanceMap, AComponentPastItsLimitIsReportedTooLargeAndAnswersNothing) {
    const pb::Position start = Shipped(4, 119);
    pb::DistanceMap map(start, 100);
    EXPECT_TRUE(map.Advance());
    EXPECT_TRUE(map.tooLarge());
    EXPECT_FALSE(map.MovesToGo(start));
    EXPECT_FALSE(map.NextSlide(start));
    EXPECT_FALSE(map.TrackFrom(start));
    EXPECT_EQ(map.bytes(), 0u) << "the tables' room is given back";
}

// Made elsewhere from the job the map gives, sent as bytes and taken in by slices: the same
// tables bit for bit, and the same answers, for a map never begun here.
TEST(BallDistanceMap, TablesMadeByItsJobElsewhereAreTakenInExactly) {
    for (const auto& [world, level, most] : {std::tuple{0, 5, pb::DistanceMap::kMostPositions},
                                             {4, 119, pb::DistanceMap::kMostPositions},
                                             {4, 119, size_t{100}}}) {
        SCOPED_TRACE("World " + std::to_string(world) + " level " + std::to_string(level));
        const pb::Position start = Shipped(world, level);
        pb::DistanceMap here(start, most);
        here.Advance();
        pb::DistanceMap taken(start, most);
        const auto job = taken.RemoteJob();
        ASSERT_TRUE(job);
        const auto tables = puzzles::RunJob(job->kind, job->input);
        ASSERT_TRUE(tables);
        EXPECT_EQ(*tables, here.Tables());
        ASSERT_TRUE(taken.Adopt(Source(*tables)));
        EXPECT_FALSE(taken.RemoteJob()) << "taking tables in is work begun";
        size_t calls = 0;
        while (!taken.Advance(10)) ++calls;
        if (here.positions() > 10'000) {
            EXPECT_GT(calls, 3u) << "taken in by slices";
        }
        EXPECT_FALSE(taken.rejected());
        EXPECT_EQ(taken.tooLarge(), here.tooLarge());
        EXPECT_EQ(taken.Tables(), here.Tables());
        EXPECT_EQ(taken.bytes(), here.bytes());
        std::mt19937 rng(11);
        for (int i = 0; i < 20; ++i) {
            const pb::Position p = RandomWalk(start, rng, 1 + 2 * i);
            EXPECT_EQ(taken.MovesToGo(p), here.MovesToGo(p));
            EXPECT_EQ(taken.NextSlide(p), here.NextSlide(p));
        }
    }
}

TEST(BallDistanceMap, TablesOfAnotherLevelAreRefusedAndDamagedOnesWorkedOutHere) {
    const pb::Position start = Shipped(2, 119);
    pb::DistanceMap here(start);
    here.Advance();
    const std::vector<uint8_t> tables = here.Tables();
    // Refused whole: not tables, cut short, another level's, and a map already begun.
    pb::DistanceMap map(start);
    EXPECT_FALSE(map.Adopt(Source(std::vector<uint8_t>{1, 2, 3})));
    EXPECT_FALSE(map.Adopt(Source(std::vector<uint8_t>(tables.begin(), tables.end() - 8))));
    pb::DistanceMap other(Shipped(0, 5));
    other.Advance();
    EXPECT_FALSE(map.Adopt(Source(other.Tables())));
    pb::DistanceMap begun(start);
    begun.Advance(1);
    EXPECT_FALSE(begun.Adopt(Source(tables)));
    // A bucket start past the end is found while taking in: the map is then made here.
    std::vector<uint8_t> damaged = tables;
    damaged[5 * 8 + 4 * 1000] = 0xFF;
    damaged[5 * 8 + 4 * 1000 + 3] = 0x7F;
    ASSERT_TRUE(map.Adopt(Source(damaged)));
    while (!map.Advance(1000)) {
    }
    EXPECT_TRUE(map.rejected());
    ASSERT_TRUE(map.ready());
    EXPECT_EQ(map.Tables(), tables);
}

}  // namespace
