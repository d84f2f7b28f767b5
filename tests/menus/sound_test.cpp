// The block game's sound: switches, their keys and pictures, effects and the click sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "tests/menus/menus_scene.h"
#include "tests/support/harness.h"

namespace {

using menustest::Parts;

// Runs the sound manager against an audio backend that records what is played, so the tests can
// read clips, volumes and voices afterwards. start() builds the scene and runs a frame, in which
// the manager reads its switches from the preferences; values meant to be found there are written
// before it. The switches store a mute flag, 1 for muted and 0 for playing, and act on volume
// rather than on whether a clip starts.
struct BlockSoundTest : ::testing::Test {
    Parts parts;
    test::Harness h;

    void start() {
        h.load("Menus", [this](eng::Scene& s) { menustest::build(s, parts); });
        h.step();
    }
    menus::SoundManager& sm() { return *parts.sound; }
    float musicVolume() { return sm().BGM->volume(); }
    float effectVolume() { return sm().audioSound->volume(); }
    void expectPictures(const std::string& music, const std::string& sound) {
        for (auto* i : parts.musicSwitches) EXPECT_EQ(i->art(), music);
        for (auto* i : parts.soundSwitches) EXPECT_EQ(i->art(), sound);
    }
    // Copies the recorded plays of one clip in the order of the record, so an index picks out a
    // single play and its own volume.
    std::vector<eng::HeadlessAudio::Played> effects(const std::string& clip) {
        std::vector<eng::HeadlessAudio::Played> out;
        for (auto& p : h.backend.recordedAudio().played())
            if (p.clip == clip) out.push_back(p);
        return out;
    }
};

TEST_F(BlockSoundTest, FirstStartPlaysBothAndShowsTheOnPictures) {
    start();
    EXPECT_FALSE(sm().muteMusic);
    EXPECT_FALSE(sm().muteSound);
    EXPECT_EQ(musicVolume(), 0.5f);
    EXPECT_EQ(effectVolume(), 1.f);
    expectPictures("icon_music_on", "icon_sound_on");
    // Reading the switches must not write them: the keys stay missing until a switch is used.
    EXPECT_FALSE(h.prefs->hasKey("Music"));
    EXPECT_FALSE(h.prefs->hasKey("Sound"));
}

// Asking for a clip's length loads it on the desktop, so the first touch of a piece does not wait
// for its clip to be decoded: every effect is asked for as the screen starts, without playing.
TEST_F(BlockSoundTest, EveryEffectIsAskedForAsTheScreenStarts) {
    start();
    const std::vector<std::string>& asked = h.backend.recordedAudio().asked();
    for (const std::string* clip : {&sm().clipBlockTouch, &sm().clipBlockPlace, &sm().clipWinGame,
                                    &sm().starComplete, &sm().button})
        EXPECT_NE(std::find(asked.begin(), asked.end(), *clip), asked.end()) << *clip;
    EXPECT_TRUE(effects(sm().clipBlockTouch).empty());
}

TEST_F(BlockSoundTest, StoredSwitchesAreReadAtStartOnlyOneMeansMuted) {
    struct Case {
        int music, sound;
        bool mutedMusic, mutedSound;
    };
    // The 2 shows that a nonzero value other than 1 does not mute, and the last case that the two
    // switches are read apart from each other. Each round loads the scene again, so the manager
    // reads the values stored just before.
    for (const Case c :
         {Case{1, 1, true, true}, Case{2, 0, false, false}, Case{0, 1, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.music << "/" << c.sound);
        h.prefs->setInt("Music", c.music);
        h.prefs->setInt("Sound", c.sound);
        start();
        EXPECT_EQ(sm().muteMusic, c.mutedMusic);
        EXPECT_EQ(sm().muteSound, c.mutedSound);
        EXPECT_EQ(musicVolume(), c.mutedMusic ? 0.f : 0.5f);
        EXPECT_EQ(effectVolume(), c.mutedSound ? 0.f : 1.f);
        expectPictures(c.mutedMusic ? "icon_music_off" : "icon_music_on",
                       c.mutedSound ? "icon_sound_off" : "icon_sound_on");
    }
}

TEST_F(BlockSoundTest, MusicSwitchTwiceMutesThenPlaysAndKeepsTheTrackRunning) {
    start();
    ASSERT_TRUE(sm().BGM->isPlaying());
    // The first call stores 1 and drops the volume from 0.5 to 0 with the track still running; the
    // second stores 0 and brings back 0.5.
    sm().OnEventMusic();
    EXPECT_EQ(h.prefs->getInt("Music", -1), 1);
    EXPECT_EQ(musicVolume(), 0.f);
    EXPECT_TRUE(sm().BGM->isPlaying());
    expectPictures("icon_music_off", "icon_sound_on");
    sm().OnEventMusic();
    EXPECT_EQ(h.prefs->getInt("Music", -1), 0);
    EXPECT_EQ(musicVolume(), 0.5f);
    expectPictures("icon_music_on", "icon_sound_on");
    EXPECT_FALSE(h.prefs->hasKey("Sound"));
}

TEST_F(BlockSoundTest, SoundSwitchMutesEffectsWhichStillStartSilently) {
    start();
    sm().OnEventSound();
    EXPECT_EQ(h.prefs->getInt("Sound", -1), 1);
    expectPictures("icon_music_on", "icon_sound_off");
    sm().TouchBlock();
    sm().BlockPlace();
    ASSERT_EQ(effects("block_touch").size(), 1u);
    ASSERT_EQ(effects("block_place").size(), 1u);
    // Muted effects are recorded with volume 0 instead of being left out, which is why the sizes
    // are checked first. After the second switch the win clip is recorded at 1.
    EXPECT_EQ(effects("block_touch")[0].volume, 0.f);
    EXPECT_EQ(effects("block_place")[0].volume, 0.f);
    sm().OnEventSound();
    EXPECT_EQ(h.prefs->getInt("Sound", -1), 0);
    sm().WinGameSound();
    ASSERT_EQ(effects("win").size(), 1u);
    EXPECT_EQ(effects("win")[0].volume, 1.f);
}

TEST_F(BlockSoundTest, EffectsOverlapEachOther) {
    start();
    sm().StarCompletedSound();
    sm().StarCompletedSound();
    auto& audio = h.backend.recordedAudio();
    auto stars = effects("star1");
    ASSERT_EQ(stars.size(), 2u);
    // Each play has a voice of its own, and both must still sound, so the second star did not cut
    // off the first.
    EXPECT_TRUE(audio.isPlaying(stars[0].voice));
    EXPECT_TRUE(audio.isPlaying(stars[1].voice));
}

TEST_F(BlockSoundTest, ButtonsWithTheClickSoundPlayIt) {
    start();
    h.click(parts.clickButton->gameObject());
    EXPECT_EQ(effects("button").size(), 1u);
}

}  // namespace
