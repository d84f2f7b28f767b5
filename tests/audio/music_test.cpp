// The music player: the fading switch, replays and no-ops, and its switch.
#include "shell/music.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shell/button_music_toggle.h"
#include "tests/audio/audio_fixture.h"

namespace {

using audiotest::AudioScene;
using Type = shell::Music::Type;

struct MusicTest : AudioScene {
    // Starts the players with the first track already playing at full volume.
    void startPlaying(const std::function<void(eng::Scene&)>& extra = {}) {
        start(extra);
        music->Play(Type::Background1);
        // The first track also goes through the half-second fade before it starts, so 0.6 s is
        // enough for it to be playing at full volume.
        h.advance(0.6f);
        // A failed ASSERT leaves just this helper, not the calling test, and mark then stays 0.
        ASSERT_TRUE(playing("music_1"));
        ASSERT_FLOAT_EQ(audio().volumeOf(voiceOf("music_1")), 1);
        // mark is an index into the played record, so the record must not be cleared between
        // setting it and calling since().
        mark = played().size();
    }
    // What started after startPlaying (or the last mark).
    size_t mark = 0;
    std::vector<eng::HeadlessAudio::Played> since() {
        return {played().begin() + static_cast<std::ptrdiff_t>(mark), played().end()};
    }
    bool playing(const std::string& clip) {
        // voiceOf gives the voice of the latest start, so a restarted clip is judged by its new
        // voice. It gives 0 for a clip that has not started, which is tested before the backend is
        // asked.
        const int voice = voiceOf(clip);
        return voice && audio().isPlaying(voice);
    }
    // Counts starts after mark, so the initial start made by startPlaying is left out.
    int starts(const std::string& clip) {
        int n = 0;
        for (auto& p : since()) n += p.clip == clip;
        return n;
    }
};

TEST_F(MusicTest, SwitchFadesFrameByFrameInFiveStepsThenStartsTheNewTrack) {
    startPlaying();
    const int old = voiceOf("music_1");
    music->Play(Type::Background2);

    // Volume of the old track after each frame, until the new one starts.
    std::vector<float> volumes;
    // The limit of 60 frames ends the loop if the new track does not start, leaving the failure to
    // the checks below.
    while (!playing("music_2") && volumes.size() < 60) {
        h.step();
        // The -1 is a placeholder for the frame in which the new track appears. It is removed
        // right after the loop and is not compared as a volume.
        volumes.push_back(playing("music_2") ? -1 : audio().volumeOf(old));
    }
    volumes.pop_back();  // the frame the switch happened
    // The one added is the removed switch frame. At six frames to a tenth of a second, 29 readings
    // plus that frame make 30 frames, or 0.5 s.
    const float seconds = static_cast<float>(volumes.size() + 1) * h.dt;
    EXPECT_NEAR(seconds, 0.5f, 0.001f);

    float previous = 1;
    for (size_t i = 0; i < volumes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(volumes[i], previous) << "the volume stalled";
        // A fifth of the volume spread over six frames is about 0.033 a frame, which passes.
        // Dropping the whole 0.2 in a single frame would fail.
        EXPECT_LT(previous - volumes[i], 0.05f) << "an audible jump";
        previous = volumes[i];
    }
    // Each tenth of a second takes off one fifth of full volume.
    for (int step = 1; step <= 4; ++step)
        EXPECT_NEAR(volumes[static_cast<size_t>(step) * 6 - 1], 1 - 0.2f * step, 1e-4f) << step;

    EXPECT_FALSE(audio().isPlaying(old));
    ASSERT_EQ(since().size(), 1u);
    EXPECT_EQ(since()[0].clip, "music_2");
    // The recorded volume is the one at the moment of starting, so the player must restore full
    // volume before it starts the clip, not after.
    EXPECT_EQ(since()[0].volume, 1) << "the new track starts at full volume";
    EXPECT_TRUE(since()[0].loop);
    EXPECT_EQ(music->currentType, Type::Background2);
}

TEST_F(MusicTest, FadeFollowsGameTimeAndHoldsWhileTimeIsStopped) {
    startPlaying();
    // With the time scale at 0 the fade must make no progress, however many frames are run.
    h.engine->time().timeScale(0);
    music->Play(Type::Background2);
    h.advance(1);
    EXPECT_FLOAT_EQ(audio().volumeOf(voiceOf("music_1")), 1);
    EXPECT_EQ(starts("music_2"), 0);
    h.engine->time().timeScale(1);
    // Half a second of running time is the full length of the fade, so the stopped second may
    // neither shorten nor lengthen it.
    h.advance(0.5f);
    EXPECT_TRUE(playing("music_2"));
}

TEST_F(MusicTest, SameTrackIsLeftAloneWhilePlayingAndRestartedWhenStopped) {
    startPlaying();
    music->Play(Type::Background1);
    music->Play();
    EXPECT_FALSE(music->hasRoutines());
    // A second is longer than the fade, so a restart begun by either call would show up in
    // since().
    h.advance(1);
    EXPECT_TRUE(since().empty());

    music->Stop();
    EXPECT_FALSE(playing("music_1"));
    // The track is still the current one, but its source has stopped, so the request is carried
    // out. The two advances bracket the 0.5 s fade: nothing has started at 0.45 s, and it has at
    // 0.55 s.
    music->Play(Type::Background1);
    h.advance(0.45f);
    EXPECT_EQ(starts("music_1"), 0) << "the restart waits for the fade";
    h.advance(0.1f);
    EXPECT_EQ(starts("music_1"), 1);
    EXPECT_TRUE(playing("music_1"));
}

TEST_F(MusicTest, NoneDoesNothingEvenWhileATrackPlays) {
    start();
    music->Play(Type::None);
    EXPECT_FALSE(music->hasRoutines());
    music->Play(Type::Background2);
    h.advance(0.6f);
    // This test does not use startPlaying, so mark is moved by hand past the start of Background2.
    mark = played().size();
    music->Play(Type::None);
    EXPECT_FALSE(music->hasRoutines());
    h.advance(1);
    EXPECT_TRUE(since().empty());
    EXPECT_TRUE(music->audioSource->isPlaying());
    EXPECT_FLOAT_EQ(music->audioSource->volume(), 1);
    EXPECT_EQ(music->currentType, Type::Background2);
}

TEST_F(MusicTest, TwoQuickSwitchesSettleOnOneTrackAtFullVolume) {
    start();
    music->Play(Type::Background1);
    h.advance(0.05f);
    music->Play(Type::Background2);  // the first switch is still fading: both run
    // The second request does not cancel the first, so two fades work on the same source at once.
    EXPECT_EQ(music->routineCount(), 2u);
    h.advance(2);
    // Whichever routine finishes last decides; the player must agree with what is heard.
    EXPECT_FALSE(music->hasRoutines());
    const std::string heard = music->currentType == Type::Background1 ? "music_1" : "music_2";
    const std::string other = heard == "music_1" ? "music_2" : "music_1";
    // The choice of expected clip above treats anything but Background1 as music_2, so None has to
    // be ruled out separately.
    EXPECT_NE(music->currentType, Type::None);
    EXPECT_EQ(music->audioSource->clip(), heard);
    EXPECT_TRUE(playing(heard));
    EXPECT_FALSE(playing(other));
    EXPECT_FLOAT_EQ(audio().volumeOf(voiceOf(heard)), 1);
}

TEST_F(MusicTest, CurrentTrackAskedForDuringItsOwnFadeOutIsIgnored) {
    startPlaying();
    music->Play(Type::Background2);
    h.advance(0.05f);
    music->Play(Type::Background1);  // still the current, playing track
    // currentType changes at the end of the fade, not at the request. Background1 therefore still
    // counts as current and playing, no second routine is added, and the switch to Background2
    // goes ahead.
    EXPECT_EQ(music->routineCount(), 1u);
    h.advance(1);
    EXPECT_EQ(music->currentType, Type::Background2);
    EXPECT_TRUE(playing("music_2"));
}

TEST_F(MusicTest, SwitchWhileMusicIsOffSetsTheTrackWithoutStartingIt) {
    startPlaying();
    // Without the third argument the switch is stored and the player is left as it is. The call
    // further down passes true, which also makes the player act on the new value.
    shell::Music::SetEnabled(*h.prefs, false);
    EXPECT_EQ(storedSwitch(shell::Music::kEnabledKey), 0);
    h.advance(1);
    EXPECT_TRUE(music->audioSource->isPlaying()) << "storing alone keeps the track playing";

    music->Play(Type::Background2);
    h.advance(1);
    // The fade still runs with music off: the old track ends and the new clip is put in place, but
    // it is not started.
    EXPECT_FALSE(music->audioSource->isPlaying());
    EXPECT_TRUE(since().empty());
    EXPECT_EQ(music->currentType, Type::Background2);
    EXPECT_EQ(music->audioSource->clip(), "music_2");
    // The volume has to return to full even though nothing starts, or the track would be silent
    // when music is turned on again.
    EXPECT_FLOAT_EQ(music->audioSource->volume(), 1);

    shell::Music::SetEnabled(*h.prefs, true, true);
    // Turning music on restarts the track through the usual half-second fade, so 0.55 s is just
    // enough.
    h.advance(0.55f);
    EXPECT_TRUE(playing("music_2"));
}

TEST_F(MusicTest, ToggleStopsAtOnceAndRestartsTheTrackFromItsBeginning) {
    shell::ButtonMusicToggle* toggle = nullptr;
    startPlaying([&](eng::Scene&) {
        toggle = &addButton<shell::ButtonMusicToggle>("MusicToggle");
        toggle->on = "music_on";
        toggle->off = "music_off";
    });
    auto* image = toggle->gameObject().get<eng::Image>();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(image->art(), "music_on");
    // Kept so that the restart can be told from a resume: a new start gets a different voice.
    const int first = voiceOf("music_1");

    h.click(toggle->gameObject());
    EXPECT_EQ(storedSwitch(shell::Music::kEnabledKey), 0);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(image->art(), "music_off");
    // No time is advanced after the click, so a fade-out instead of an immediate stop would fail
    // here.
    EXPECT_FALSE(audio().isPlaying(first)) << "the track stops with the click";

    // Moved after the switch-off, so the starts counted below belong to the second click.
    mark = played().size();
    h.click(toggle->gameObject());
    EXPECT_EQ(storedSwitch(shell::Music::kEnabledKey), 1);
    EXPECT_EQ(image->art(), "music_on");
    EXPECT_EQ(starts("music_1"), 0);
    h.advance(0.5f);
    EXPECT_EQ(starts("music_1"), 1);
    EXPECT_NE(voiceOf("music_1"), first) << "a fresh start, not a resume";
    EXPECT_TRUE(playing("music_1"));
}

TEST_F(MusicTest, ToggleShowsTheStoredSwitchWhenItStarts) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        common::CProtectedPrefs::SetInt(*h.prefs, shell::Music::kEnabledKey, stored);
        shell::ButtonMusicToggle* toggle = nullptr;
        start([&](eng::Scene&) {
            toggle = &addButton<shell::ButtonMusicToggle>("MusicToggle");
            toggle->on = "music_on";
            toggle->off = "music_off";
        });
        EXPECT_EQ(toggle->IsOn(), stored == 1);
        EXPECT_EQ(toggle->gameObject().get<eng::Image>()->art(), stored ? "music_on" : "music_off");
    }
}

TEST_F(MusicTest, UpdateWithoutASourceDoesNothing) {
    start();
    // Empties the player's handle to its source. Both switch updates, Play and Stop must then cope
    // without one.
    music->audioSource.reset();
    shell::Music::SetEnabled(*h.prefs, false, true);
    shell::Music::SetEnabled(*h.prefs, true, true);
    music->Play(Type::Background1);
    music->Stop();
    // Gives a routine that might have been started above time to run to its end, so a late use of
    // the absent source would show too.
    h.advance(1);
    EXPECT_TRUE(played().empty());
}

}  // namespace
