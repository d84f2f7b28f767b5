// Sound that waits for the first frames: played before the mixer is loaded, it starts once the
// frames have loaded the mixer, on a helper thread; nothing of the mixer is mapped before that.
#include <dlfcn.h>

#include <chrono>
#include <thread>

#include "engine/platform/sdl/mixer_lib.h"
#include "tests/sdl/sdl_fixture.h"

namespace sdltest {
namespace {

class SoundAfterFirstFrame : public SdlFixture {
protected:
    eng::SdlBackend& startWaiting() {
        options.soundAfterFirstFrame = true;
        return start();
    }
    // Frames until the mixer is in (the helper thread takes some milliseconds), at most 5 s.
    bool framesUntilLoaded(eng::SdlBackend& b) {
        const eng::DrawList list;
        for (int i = 0; i < 500; ++i) {
            b.present(list);
            if (b.mixerLoaded()) {
                b.present(list);
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

bool mixerMapped() {
    void* h = dlopen(eng::sdl::MixerLib::kSoname, RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

TEST_F(SoundAfterFirstFrame, PlaysWaitThenStartInOrderWithTheVoicesGiven) {
    writeText(dir / "audio" / "tone.ogg", toneWav(2));
    writeText(dir / "audio" / "track1.ogg", toneWav(12, 4000));
    writeText(dir / "audio" / "track2.ogg", toneWav(9, 4000));
    auto& b = startWaiting();
    eng::AudioDevice& a = b.audio();
    // Lengths come from the headers, before the mixer is there.
    EXPECT_NEAR(a.clipLength("tone"), 2, 0.01);
    const int effect = a.play("tone", 1, true);
    const int dropped = a.play("tone", 1, false);
    const int first = a.play("track1", 1, true);
    const int second = a.play("track2", 0.5f, true);
    for (int v : {effect, dropped, first, second}) EXPECT_GT(v, 0);
    EXPECT_FALSE(b.mixerLoaded());
    EXPECT_TRUE(a.isPlaying(effect));
    EXPECT_FALSE(a.isPlaying(first)) << "a waiting track replaces the one before it";
    EXPECT_TRUE(a.isPlaying(second));
    a.stop(dropped);
    EXPECT_FALSE(a.isPlaying(dropped));
    a.setVolume(second, 0.2f);
    EXPECT_EQ(a.play("nothere", 1, false), 0);

    ASSERT_TRUE(framesUntilLoaded(b));
    EXPECT_TRUE(a.isPlaying(effect)) << "the mixer plays the waiting effect";
    EXPECT_TRUE(a.isPlaying(second));
    EXPECT_FALSE(a.isPlaying(dropped));
    EXPECT_FALSE(a.isPlaying(first));
    // From now on, plays start at once.
    const int later = a.play("tone", 1, false);
    EXPECT_TRUE(a.isPlaying(later));
    a.stop(effect);
    EXPECT_FALSE(a.isPlaying(effect));
    const std::vector<std::string> w = b.takeWarnings();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find("nothere.ogg"), std::string::npos);
}

TEST_F(SoundAfterFirstFrame, NothingOfTheMixerIsMappedBeforeItIsNeeded) {
    writeText(dir / "audio" / "tone.ogg", toneWav(1));
    // In a process of its own: another test here may have mapped the mixer already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto& b = startWaiting();
            const int voice = b.audio().play("tone", 1, true);
            b.audio().clipLength("tone");
            b.present({});
            const bool before = mixerMapped();
            const bool loaded = framesUntilLoaded(b);
            exitChild(!before && loaded && mixerMapped() && b.audio().isPlaying(voice) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(SoundAfterFirstFrame, WithoutTheMixerLibraryTheGameIsSilentAndSaysWhy) {
    writeText(dir / "audio" / "tone.ogg", toneWav(1));
    for (const bool waiting : {true, false}) {
        SCOPED_TRACE(waiting ? "waiting for the frames" : "loaded by the first play");
        options.mixer = "libno-such-mixer.so.0";
        options.soundAfterFirstFrame = waiting;
        auto& b = start();
        const int voice = b.audio().play("tone", 1, false);
        if (waiting) {
            EXPECT_GT(voice, 0);
            for (int i = 0; i < 3; ++i) b.present({});
            // The helper thread fails quickly; give it the time it needs.
            for (int i = 0; i < 100 && b.audio().isPlaying(voice); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                b.present({});
            }
        } else {
            EXPECT_EQ(voice, 0);
        }
        EXPECT_FALSE(b.audio().isPlaying(voice));
        EXPECT_EQ(b.audio().play("tone", 1, false), 0);
        const std::vector<std::string> w = b.takeWarnings();
        ASSERT_EQ(w.size(), 1u);
        EXPECT_NE(w[0].find("no sound mixer, playing silently"), std::string::npos) << w[0];
        EXPECT_NE(w[0].find("libno-such-mixer.so.0"), std::string::npos) << w[0];
        backend.reset();
    }
}

TEST_F(SoundAfterFirstFrame, AProgramEndsCleanlyWithItsDeviceLeftPlaying) {
    writeText(dir / "audio" / "tone.ogg", toneWav(1));
    writeText(dir / "audio" / "track.ogg", toneWav(12, 4000));
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            options.endsWithProgram = true;
            auto& b = start();
            const bool playing =
                b.audio().play("tone", 1, true) > 0 && b.audio().play("track", 1, true) > 0;
            b.present({});
            // Halted and left open: the audio thread keeps running while the program ends.
            backend.reset();
            exitChild(playing ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace sdltest
