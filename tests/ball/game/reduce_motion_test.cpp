// The reduce-motion switch on the ball game's first shipped level: a paid hint, an optimal
// solution, the ball's run with its three stars and the win. Played with the switch off and on,
// the runs log the same lines, sounds and saves at the same frames but for the switch's own line;
// with it on nothing loops: the resting stars keep their first picture, the demo hand rests after
// one pass, the screen stands still while nobody plays, and no tween is left running at the end.
#include "common/reduce_motion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball/frame_animation.h"
#include "ball/prefs.h"
#include "engine/prefs/preference_store.h"
#include "engine/tween/tweens.h"
#include "tests/ball/game/play_run.h"

namespace balltest {
namespace {

struct Outcome {
    std::vector<std::string> events;  // "f<frame> <what>"
    bool starsEverTurned = false;
    int idleFramesThatChanged = 0;  // of the second before the first move
    size_t tweensAtEnd = 0;
};

Outcome play(bool reduceMotion) {
    Outcome out;
    PlayRun run{{}, true};
    test::Harness& h = *run.h;
    eng::Engine& e = *h.engine;
    auto stamp = [&e](const std::string& what) {
        return "f" + std::to_string(e.time().frameCount()) + " " + what;
    };
    h.log.addSink([&](const eng::Log::Line& line) { out.events.push_back(stamp(line.text)); });
    h.prefs->changed.subscribe(
        [&](std::string_view key) { out.events.push_back(stamp("saved " + std::string(key))); });
    size_t soundsSeen = 0;
    auto collect = [&] {
        const auto sounds = h.soundsPlayed();
        for (; soundsSeen < sounds.size(); ++soundsSeen)
            out.events.push_back(stamp("sound " + sounds[soundsSeen]));
        for (auto* frames : e.activeScene()->findObjectsOfType<ball::FrameAnimation>(true))
            out.starsEverTurned = out.starsEverTurned || frames->frame() != 0;
    };
    auto wait = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(std::ceil(seconds / h.dt - 1e-4)); ++i) {
            h.step();
            collect();
        }
    };

    if (reduceMotion) common::ReduceMotion::Set(e, true);
    ball::Prefs::currentMode(*h.prefs, "Star");
    e.loadSceneNow("BallPlay");
    wait(2.5f);  // the first level's demo hand has made its one pass (with the switch on)
    for (int i = 0; i < 60; ++i) {
        const eng::DrawList before = e.drawList();
        wait(h.dt);
        out.idleFramesThatChanged += e.drawList() == before ? 0 : 1;
    }
    run.click("HintButton");
    wait(1);
    for (const auto& [cell, step] : run.solution()) {
        run.drag(cell, step * 0.5f, 0.2f, 4);
        collect();
        wait(0.1f);
    }
    wait(6);  // the ball's run, the stars' flights and the win
    out.tweensAtEnd = e.tweens().count();
    return out;
}

TEST(ReduceMotion, TheSameRunAtTheSameFramesButForTheSwitchAndNothingLoops) {
    const Outcome moving = play(false);
    const Outcome still = play(true);

    // The switch's line and its save are the only difference.
    std::vector<std::string> withoutSwitch;
    for (const std::string& line : still.events)
        if (line.find("Reduce motion") == std::string::npos &&
            line.find(common::ReduceMotion::kKey) == std::string::npos)
            withoutSwitch.push_back(line);
    EXPECT_EQ(withoutSwitch.size() + 2, still.events.size());
    EXPECT_EQ(withoutSwitch, moving.events);
    auto has = [&](const std::string& fragment) {
        for (const std::string& line : moving.events)
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    };
    // The comparison covers the ball's run and the win's save.
    EXPECT_TRUE(has("sound tile_slide"));
    EXPECT_TRUE(has("saved "));

    // Off, the resting stars turn and the idle screen moves; on, neither.
    EXPECT_TRUE(moving.starsEverTurned);
    EXPECT_GT(moving.idleFramesThatChanged, 0);
    EXPECT_FALSE(still.starsEverTurned);
    EXPECT_EQ(still.idleFramesThatChanged, 0);
    EXPECT_EQ(still.tweensAtEnd, 0u);
}

TEST(ReduceMotion, FollowsTheSystemUntilThePlayerSetsIt) {
    test::Harness h;
    eng::Engine& e = *h.engine;
    EXPECT_FALSE(common::ReduceMotion::IsOn(e));
    h.backend.prefersReducedMotion(true);
    EXPECT_TRUE(common::ReduceMotion::IsOn(e));
    common::ReduceMotion::Set(e, false);  // the player's choice outranks the system's
    EXPECT_FALSE(common::ReduceMotion::IsOn(e));
    EXPECT_TRUE(h.logged("[Settings] Reduce motion off"));
}

}  // namespace
}  // namespace balltest
