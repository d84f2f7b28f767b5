// Animation controllers and audio sources.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "tests/support/harness.h"

namespace {

// Checks animator state changes and audio playback, each on a harness of its own. The animator
// test builds three linked states and moves between them by trigger, by bool and by letting time
// pass, while a callback lists each state entered. The audio test drives one source and reads back
// what the recording backend was asked to play.
TEST(AnimatorTest, TriggersBoolsAndClipEndsMoveBetweenStates) {
    test::Harness h;
    eng::Animator* anim = nullptr;
    std::vector<std::string> entered;
    h.load("S", [&](eng::Scene& s) {
        anim = &s.create("a").add<eng::Animator>();
        // Asks the animator for its current state, so the list also proves that the state has
        // already changed when the callback runs.
        auto note = [&](eng::GameObject&) { entered.push_back(anim->currentStateName()); };
        // A state has a name, a length in seconds, the state that follows when its clip ends, and
        // a callback; with no follower it stays. A transition has source, target, trigger, bool
        // name and the bool value it needs.
        anim->addState({"Idle", 0, "", note})
            .addState({"Pop", 0.5f, "Idle", note})
            .addState({"Shown", 0.3f, "", note})
            .addTransition({"", "Pop", "pop", "", true})
            .addTransition({"Idle", "Shown", "", "show", true})
            .addTransition({"Shown", "Idle", "", "show", false});
    });
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->setTrigger("pop");
    // The trigger acts at once, without a frame.
    EXPECT_EQ(anim->currentStateName(), "Pop");
    EXPECT_FLOAT_EQ(anim->clipLength("Pop"), 0.5f);
    // Just past the 0.5 second clip, so Pop has ended and its follower Idle is current.
    h.advance(0.55f);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->setBool("show", true);
    EXPECT_TRUE(anim->isName("Shown"));
    anim->setBool("show", false);
    // The first "Idle" is the starting state, whose callback runs too.
    EXPECT_EQ(entered, (std::vector<std::string>{"Idle", "Pop", "Idle", "Shown", "Idle"}));
}

TEST(AudioSourceTest, PlaysAtVolumeMutesAndStops) {
    test::Harness h;
    eng::AudioSource* src = nullptr;
    h.load("S", [&](eng::Scene& s) {
        src = &s.create("a").add<eng::AudioSource>();
        src->clip("music_1");
        src->loop(true);
        src->volume(0.5f);
    });
    src->play();
    EXPECT_TRUE(src->isPlaying());
    auto& audio = h.backend.recordedAudio();
    ASSERT_EQ(audio.played().size(), 1u);
    EXPECT_FLOAT_EQ(audio.played()[0].volume, 0.5f);
    src->mute(true);
    // Muting silences the voice already playing but does not stop it.
    EXPECT_FLOAT_EQ(audio.volumeOf(audio.played()[0].voice), 0);
    src->playOneShot("button", 0.5f);
    EXPECT_FLOAT_EQ(audio.played()[1].volume, 0);  // muted sources stay silent
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    src->gameObject().setActive(false);
    // The muted one-shot still counts as played, and switching the object off adds nothing.
    EXPECT_EQ(h.soundsPlayed(), (std::vector<std::string>{"music_1", "button"}));
}

}  // namespace
