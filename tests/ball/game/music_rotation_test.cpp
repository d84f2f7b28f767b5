// The ball scenes' track rotation over real scene loads.
#include <gtest/gtest.h>

#include <set>

#include "shell/audio_players.h"
#include "ball/kelvor_utils.h"
#include "tests/support/harness.h"

namespace {

// Stands in for the home scene's controller: picks the track when the scene starts.
struct HomeMusic : eng::Behaviour {
    // Runs again on each visit, because each load of the home scene builds a new HomeMusic.
    void onStart() override { ball::kelvor::Utils::SetMusic(engine()); }
};

// Drives real scene loads on one engine, so that the rotation state and the players carry over
// from one visit to the next.
struct RotationTest : ::testing::Test {
    test::Harness h;
    // Not owned: it points into the kept scene and is set by SetUp.
    shell::Music* music = nullptr;

    void SetUp() override {
        // The players live across loads, as under the persistent music keeper.
        music = &shell::AddAudioPlayers(h.engine->keptScene().create("Keeper")).music;
        h.engine->addScene("Home", [](eng::Scene& s) { s.create("Home").add<HomeMusic>(); });
        h.engine->addScene("Other", [](eng::Scene& s) { s.create("Other"); });
    }
    // Enters the home scene when game time reaches the given second.
    void visitHomeAt(double seconds) {
        // Leaves the home scene first, so the load below is a fresh entry that starts its
        // behaviours again.
        h.engine->loadSceneNow("Other");
        while (h.engine->time().time() + h.dt < seconds) h.step();
        h.engine->loadScene("Home");
        h.step();  // the load happens at the end of this frame
        h.step();  // the home scene starts
    }
    ball::MusicRotationState& state() { return ball::kelvor::Utils::RotationState(*h.engine); }
    int starts() {
        int n = 0;
        // Adds one for each recorded clip whose name begins with music_, so other sounds do not
        // count.
        for (auto& p : h.backend.recordedAudio().played()) n += p.clip.starts_with("music_");
        return n;
    }
};

TEST_F(RotationTest, QuickReturnKeepsTheTrackAndALaterOneSwitches) {
    visitHomeAt(0);
    const int first = state().lastMusicIndex;
    ASSERT_TRUE(first == 1 || first == 2);
    const float firstTime = state().lastMusicTime;
    h.advance(1);
    EXPECT_EQ(static_cast<int>(music->currentType), first);
    EXPECT_EQ(starts(), 1);

    visitHomeAt(20);
    EXPECT_EQ(state().lastMusicIndex, first);
    // The clock still runs from the first visit. At 40 seconds the gap is therefore about 40, past
    // the limit of 30; counted from the visit at 20 it would be 20 and the track would stay.
    EXPECT_EQ(state().lastMusicTime, firstTime) << "a kept track does not restart the clock";
    h.advance(1);
    EXPECT_EQ(starts(), 1);

    visitHomeAt(40);
    // 3 - first swaps the two tracks: 1 becomes 2 and 2 becomes 1.
    EXPECT_EQ(state().lastMusicIndex, 3 - first);
    EXPECT_NEAR(state().lastMusicTime, 40, 0.05);
    h.advance(1);
    EXPECT_EQ(static_cast<int>(music->currentType), 3 - first);
    EXPECT_EQ(starts(), 2);
}

TEST_F(RotationTest, ThirtySecondsIsStillAQuickReturn) {
    h.engine->loadSceneNow("Other");
    h.advance(60);
    const float now = static_cast<float>(h.engine->time().time());
    struct Case {
        float sinceLast;
        int expected;
    };
    // The limit itself still keeps track 1; 30.05 seconds is just past it and moves on to track 2.
    for (const Case c : {Case{30, 1}, Case{30.05f, 2}, Case{5, 1}}) {
        SCOPED_TRACE(c.sinceLast);
        // Both fields are set anew each round, since a switch in the round before changes them.
        state().lastMusicIndex = 1;
        state().lastMusicTime = now - c.sinceLast;
        ball::kelvor::Utils::SetMusic(*h.engine);
        EXPECT_EQ(state().lastMusicIndex, c.expected);
    }
}

TEST_F(RotationTest, StateOnAKeptObjectIsUsedAndNoSecondIsMade) {
    auto& own = h.engine->keptScene().create("MusicKeeper").add<ball::MusicRotationState>();
    own.lastMusicIndex = 2;
    // Puts the last pick 100 seconds before time zero, so the gap is past 30 at once and track 2
    // gives way to 1.
    own.lastMusicTime = -100;
    h.engine->loadSceneNow("Other");
    ball::kelvor::Utils::SetMusic(*h.engine);
    EXPECT_EQ(&state(), &own);
    EXPECT_EQ(own.lastMusicIndex, 1);
    EXPECT_EQ(h.engine->keptScene().findObjectsOfType<ball::MusicRotationState>(true).size(), 1u);
}

TEST(RotationFirstPick, EitherTrackCanComeFirst) {
    std::set<int> picks;
    for (unsigned seed = 0; seed < 16 && picks.size() < 2; ++seed) {
        // A fresh engine for each seed: a state left by an earlier pick would make the call a
        // return, not a first pick. The loop ends once both tracks have come up, after 16 seeds at
        // the latest.
        test::Harness h;
        h.engine->random().seed(seed);
        ball::kelvor::Utils::SetMusic(*h.engine);  // no player: the pick is still made
        picks.insert(ball::kelvor::Utils::RotationState(*h.engine).lastMusicIndex);
    }
    EXPECT_EQ(picks, (std::set<int>{1, 2}));
}

}  // namespace
