// The effects player: its switch, muting of both sources and the volume that stays.
#include "shell/sound.h"

#include <gtest/gtest.h>

#include "shell/button_sound_toggle.h"
#include "tests/audio/audio_fixture.h"

namespace {

using audiotest::AudioScene;
using Others = shell::Sound::Others;
using Plays = std::vector<std::pair<std::string, float>>;

// Runs the effects player inside a scene and checks what reaches the audio output. A test starts
// the scene, acts on the player or on its static switch, then compares the recorded plays, each a
// clip name with the volume it started at. The switch lives in the preferences and mutes the
// player's sources, so a muted effect is still recorded, at volume 0. Preferences that the player
// should find at its start have to be written before start().
struct EffectsPlayerTest : AudioScene {};

TEST_F(EffectsPlayerTest, NewInstallHasBothSwitchesOnAndRegistersThePlayers) {
    start();
    EXPECT_TRUE(shell::Sound::IsEnabled(*h.prefs));
    EXPECT_FALSE(shell::Sound::IsMuted(*h.prefs));
    EXPECT_TRUE(shell::Music::IsEnabled(*h.prefs));
    EXPECT_EQ(shell::Sound::instance.get(), sound);
    EXPECT_EQ(shell::Music::instance.get(), music);
    EXPECT_FALSE(sound->audioSource->mute());
    EXPECT_FALSE(sound->loopAudioSource->mute());
}

TEST_F(EffectsPlayerTest, StoredOffSwitchMutesBothSourcesWhenThePlayerStarts) {
    common::CProtectedPrefs::SetInt(*h.prefs, shell::Sound::kEnabledKey, 0);
    start();
    EXPECT_TRUE(sound->audioSource->mute());
    EXPECT_TRUE(sound->loopAudioSource->mute());
    sound->Play(Others::Win);
    // Muting doesn't suppress the play: the clip is recorded, with volume 0 in place of the
    // default 1.
    EXPECT_EQ(plays(), (Plays{{"win", 0.f}}));
}

TEST_F(EffectsPlayerTest, SwitchIsKeptUnderAProtectedKey) {
    start();
    shell::Sound::SetEnabled(*h.prefs, false);
    EXPECT_EQ(storedSwitch(shell::Sound::kEnabledKey), 0);
    // The plain name must be absent: the value is stored under the hashed key alone.
    EXPECT_FALSE(h.prefs->hasKey(shell::Sound::kEnabledKey));
    EXPECT_TRUE(h.prefs->hasKey(common::CProtectedPrefs::hashedKey(shell::Sound::kEnabledKey)));
    shell::Sound::SetEnabled(*h.prefs, true);
    EXPECT_EQ(storedSwitch(shell::Sound::kEnabledKey), 1);
}

TEST_F(EffectsPlayerTest, EffectVolumeStaysForLaterClicks) {
    start();
    sound->Play(Others::Win, 0.5f);
    sound->PlayButton();
    sound->Play(Others::Slide);
    sound->PlayButton();
    // Play sets the source's volume and PlayButton leaves it alone. Win at 0.5 makes the first
    // button 0.5; Slide, given no volume, sets it back to 1, so the second button plays at 1.
    EXPECT_EQ(plays(),
              (Plays{{"win", 0.5f}, {"button", 0.5f}, {"tile_slide", 1.f}, {"button", 1.f}}));
}

TEST_F(EffectsPlayerTest, EveryEffectPlaysItsClipOverTheOthers) {
    start();
    const std::pair<Others, const char*> table[] = {
        {Others::Slide, "tile_slide"},  {Others::Win, "win"},     {Others::GetStar, "star_pickup"},
        {Others::BallEnd, "ball_goal"}, {Others::Star1, "star1"}, {Others::Star2, "star2"},
        {Others::Star3, "star3"}};
    for (auto [type, clip] : table) sound->Play(type);
    // Fatal on purpose: the loop below indexes played() by the table's positions and would run
    // past the end of a shorter list.
    ASSERT_EQ(played().size(), std::size(table));
    for (size_t i = 0; i < std::size(table); ++i) {
        EXPECT_EQ(played()[i].clip, table[i].second);
        EXPECT_TRUE(audio().isPlaying(played()[i].voice)) << "a later effect cut off " << i;
    }
}

TEST_F(EffectsPlayerTest, TogglingOffMutesTheLoopAtOnceAndOnUnmutesWithoutReplaying) {
    shell::ButtonSoundToggle* toggle = nullptr;
    start([&](eng::Scene&) { toggle = &addButton<shell::ButtonSoundToggle>("SoundToggle"); });
    h.step();
    sound->PlayLooping(Others::Slide, 0.8f);
    // The voice is looked up before the record is cleared, so the same loop can be followed
    // through both clicks. Clearing drops the recorded plays but doesn't stop the voice.
    const int loop = voiceOf("tile_slide");
    audio().clear();

    h.click(toggle->gameObject());
    EXPECT_EQ(storedSwitch(shell::Sound::kEnabledKey), 0);
    EXPECT_EQ(audio().volumeOf(loop), 0) << "the looping effect is still heard";
    EXPECT_TRUE(audio().isPlaying(loop));
    // The click's own sound starts before the switch changes, hence volume 1 here and, for the
    // click that turns sound back on, 0.
    EXPECT_EQ(plays(), (Plays{{"button", 1.f}})) << "the click that turns sound off is heard";

    audio().clear();
    sound->PlayButton();
    EXPECT_EQ(plays(), (Plays{{"button", 0.f}})) << "a muted effect still plays, silently";

    audio().clear();
    h.click(toggle->gameObject());
    EXPECT_EQ(storedSwitch(shell::Sound::kEnabledKey), 1);
    // The loop comes back at the 0.8 it was started with, so muting must not overwrite the
    // source's own volume.
    EXPECT_FLOAT_EQ(audio().volumeOf(loop), 0.8f);
    EXPECT_EQ(plays(), (Plays{{"button", 0.f}})) << "only the (still muted) click may start";
}

TEST_F(EffectsPlayerTest, SwitchingWithoutALivePlayerOnlyStores) {
    start();
    sound->gameObject().destroy();
    // The destruction is complete only after a frame; the instance handle then reads as empty.
    h.step();
    EXPECT_FALSE(shell::Sound::instance);
    shell::Sound::SetEnabled(*h.prefs, false);
    EXPECT_TRUE(shell::Sound::IsMuted(*h.prefs));
}

TEST_F(EffectsPlayerTest, GivenSourceStartsOnlyWhileSoundIsOn) {
    eng::AudioSource* extra = nullptr;
    start([&](eng::Scene& s) {
        extra = &s.create("Extra").add<eng::AudioSource>();
        extra->clip("coin");
    });
    shell::Sound::SetEnabled(*h.prefs, false);
    // A source passed in from outside isn't started at all while sound is off, unlike the player's
    // own effects, which run silently.
    sound->Play(*extra);
    EXPECT_FALSE(extra->isPlaying());
    shell::Sound::SetEnabled(*h.prefs, true);
    sound->Play(*extra);
    EXPECT_TRUE(extra->isPlaying());
}

TEST_F(EffectsPlayerTest, LoopingEffectRunsUntilStopped) {
    start();
    sound->PlayLooping(Others::Slide, 0.3f);
    h.advance(2);
    EXPECT_TRUE(sound->loopAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(audio().volumeOf(voiceOf("tile_slide")), 0.3f);
    sound->StopLooping();
    EXPECT_FALSE(sound->loopAudioSource->isPlaying());
    // The loop's 0.3 belongs to the loop source alone; sharing one source would make later effects
    // quieter.
    EXPECT_FLOAT_EQ(sound->audioSource->volume(), 1) << "the effects source keeps its volume";
}

TEST_F(EffectsPlayerTest, LastPlayerCreatedIsTheInstance) {
    start();
    shell::Sound& later = h.scene().create("Later").add<shell::Sound>();
    EXPECT_EQ(shell::Sound::instance.get(), &later);
    later.gameObject().destroy();
    h.step();
    // The first player is still alive, yet the instance doesn't fall back to it once the later one
    // is gone.
    EXPECT_FALSE(shell::Sound::instance);
}

TEST_F(EffectsPlayerTest, MissingClipsAndSourcesPlayNothing) {
    start();
    sound->otherClips.resize(2);
    sound->Play(Others::Star3);
    sound->buttonClips.clear();
    sound->PlayButton();
    EXPECT_TRUE(played().empty());
    sound->audioSource.reset();
    sound->loopAudioSource.reset();
    sound->Play(Others::Win);
    sound->PlayLooping(Others::Win);
    sound->StopLooping();
    // The player is still alive here but holds no sources, so switching has to cope with both
    // being empty.
    shell::Sound::SetEnabled(*h.prefs, false);
    EXPECT_TRUE(played().empty());
}

}  // namespace
