// The ball puzzle's rules: cell indexing, CanMove, slides and the exact track trace.
#include <gtest/gtest.h>

#include "puzzles/ball/position.h"
#include "puzzles/ball/text.h"

namespace puzzles::ball {
namespace {

Position Parse(const char* text) {
    std::string error;
    auto p = ParsePosition(text, &error);
    EXPECT_TRUE(p) << error;
    return p ? *p : Position(1);
}

TEST(BallPosition, CellIndexIsRowMajorFromTheBottom) {
    const Position p(4);
    EXPECT_EQ(p.X(5), 1);
    EXPECT_EQ(p.Y(5), 1);
    EXPECT_EQ(p.X(4), 0);
    EXPECT_EQ(p.Y(4), 1);
    EXPECT_EQ(p.Index(3, 2), 11);
    // Text rows run from the top, so the last row is y = 0.
    const Position t = Parse("N . / Sr Gl");
    EXPECT_EQ(t.at(0, 0).kind, Kind::Start);
    EXPECT_EQ(t.at(0, 1).kind, Kind::Normal);
    EXPECT_TRUE(t.at(1, 1).empty());
}

TEST(BallPosition, StepsAndOpposites) {
    EXPECT_EQ(StepOf(Side::Up), (Offset{0, 1}));
    EXPECT_EQ(StepOf(Side::Down), (Offset{0, -1}));
    EXPECT_EQ(StepOf(Side::Left), (Offset{-1, 0}));
    EXPECT_EQ(StepOf(Side::Right), (Offset{1, 0}));
    EXPECT_EQ(StepOf(static_cast<Side>(7)), (Offset{1, 0}));
    EXPECT_TRUE(Opposite(Side::Up, Side::Down));
    EXPECT_TRUE(Opposite(Side::Left, static_cast<Side>(9)));  // any other value is Right
    EXPECT_FALSE(Opposite(Side::Up, Side::Left));
    EXPECT_FALSE(Opposite(Side::Right, Side::Right));
}

TEST(BallPosition, CanMoveOnlyOntoTheBoardAndIntoAnEmptyCell) {
    // Top row: N . F / middle: N N N / bottom: Sr N Gl
    const Position p = Parse("N . Fud / N N N / Sr N Gl");
    struct Case {
        int x, y;
        Side side;
        bool allowed;
    };
    const Case cases[] = {
        {0, 2, Side::Right, true},   // into the empty cell
        {1, 1, Side::Up, true},      // from below it
        {0, 2, Side::Up, false},     // off the top
        {0, 2, Side::Left, false},   // off the left
        {0, 1, Side::Right, false},  // occupied
        {0, 0, Side::Up, false},     // occupied
        {2, 2, Side::Left, true},    // the kind is not looked at here
        {2, 0, Side::Right, false},  // off the right
        {1, 0, Side::Down, false},   // off the bottom
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.CanMove(p.Index(c.x, c.y), c.side), c.allowed)
            << c.x << "," << c.y << " side " << static_cast<int>(c.side);
    }
}

TEST(BallPosition, OnlyNormalTilesSlide) {
    Position p = Parse("N . Fud / N N N / Sr N Gl");
    EXPECT_FALSE(p.Apply({p.Index(2, 2), Side::Left}));   // fixed
    EXPECT_FALSE(p.Apply({p.Index(0, 1), Side::Right}));  // blocked
    const Position before = p;
    EXPECT_TRUE(p.Apply({p.Index(1, 1), Side::Up}));
    EXPECT_EQ(p.at(1, 2), before.at(1, 1));
    EXPECT_TRUE(p.at(1, 1).empty());
    const auto moves = before.Moves();
    ASSERT_EQ(moves.size(), 2u);  // the two Normal tiles beside the hole
    EXPECT_EQ(moves[0], (Slide{before.Index(1, 1), Side::Up}));
    EXPECT_EQ(moves[1], (Slide{before.Index(0, 2), Side::Right}));
}

struct TraceCase {
    const char* name;
    const char* board;
    std::vector<int> cells;
    bool complete;
};

TEST(BallPosition, TraceFollowsTheTrackExactly) {
    const TraceCase cases[] = {
        {"straight row", "N N N / N . N / Sr Nlr Gl", {0, 1, 2}, true},
        {"straight listed down-up crossed upward", "Gd . . / Nud . . / Su . .", {0, 3, 6}, true},
        {"straight listed down-up crossed downward", "Sd . . / Ndu . . / Gu . .", {6, 3, 0}, true},
        {"corners listed either way", "N Nrd Gl / . Ndu N / Sr Nul N", {0, 1, 4, 7, 8}, true},
        {"zigzag of corners", "Gd . . / Nru Nld . / Sr Nlu .", {0, 1, 4, 3, 6}, true},
        {"goal facing away", "N N N / N . N / Sr Nlr Gr", {0, 1, 2}, false},
        {"gap", "N N N / N . N / Sr . Gl", {0}, false},
        {"board edge", "N N N / N . N / Sl Nlr Gl", {0}, false},
        {"blank tile is not visited", "N N N / N . N / Sr N Gl", {0}, false},
        {"tile not facing back is visited", "N N N / N . N / Sr Nud Gl", {0, 1}, false},
        {"start without sides", "N N N / N . N / S Nlr Gl", {0}, false},
        {"no start", "N N N / N . N / Nr Nlr Gl", {}, false},
        {"goal reached through its side", "N . . / Gr Ndl . / Sr Nlu .", {0, 1, 4, 3}, true},
        {"goal entered from another side", "N . . / Gu Ndl . / Sr Nlu .", {0, 1, 4, 3}, false},
    };
    for (const TraceCase& c : cases) {
        const Position p = Parse(c.board);
        const Trace t = p.TraceTrack();
        EXPECT_EQ(t.cells, c.cells) << c.name;
        EXPECT_EQ(t.complete, c.complete) << c.name;
    }
}

TEST(BallPosition, NewExitIsTheLastSideNotFacingBack) {
    // A three-sided tile entered from the left: of Up and Down (both not facing back) the last
    // listed one wins; a tile whose every side faces back leaves downward.
    struct Case {
        const char* board;
        std::vector<int> cells;
        bool complete;
    };
    const Case cases[] = {
        {". . . / Sr Nlud . / . Gu .", {3, 4, 1}, true},
        {". Gd . / Sr Nldu . / . . .", {3, 4, 7}, true},
        {". . . / Sr Nll . / . Gu .", {3, 4, 1}, true},
    };
    for (const Case& c : cases) {
        const Trace t = Parse(c.board).TraceTrack();
        EXPECT_EQ(t.cells, c.cells) << c.board;
        EXPECT_EQ(t.complete, c.complete) << c.board;
    }
}

TEST(BallPosition, TraceOfLoopingTilesEndsAfterAsManyStepsAsCells) {
    // A three-sided tile sends the track round and round a square; the trace stops at 9 steps.
    const Position p = Parse(". Nrd Ndl / Sr Nlur Nlu / . . Gu");
    const Trace t = p.TraceTrack();
    EXPECT_FALSE(t.complete);
    EXPECT_EQ(t.cells.size(), 10u);  // the start and one tile per allowed step
}

TEST(BallPosition, TextRoundTrip) {
    const char* text = "Nlr . Fud / Nul Nrd N / Sr Nlr Gl";
    EXPECT_EQ(ToText(Parse(text)), text);
    std::string error;
    EXPECT_FALSE(ParsePosition("N N / N", &error));
    EXPECT_FALSE(ParsePosition("X", &error));
    EXPECT_FALSE(ParsePosition("Nz", &error));
}

}  // namespace
}  // namespace puzzles::ball
