// Start-up without a display, text measuring and wrapping, mixer voices, the address opener.
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "engine/platform/sdl/sdl_text.h"
#include "tests/sdl/sdl_fixture.h"

namespace sdltest {
namespace {

// Exercises what the backend offers besides input and drawing: a start that fails with a reason,
// text measuring and wrapping, effects and long tracks, and the program that opens addresses.
// Tests put their clips, options and environment variables in place before start(), which creates
// the backend from them. Problems that don't stop the backend are gathered as warnings, which the
// audio tests fetch and count at the end.
class SdlServices : public SdlFixture {};

// A saved environment variable, put back when the test ends.
class EnvGuard {
public:
    // Copies the value, because the pointer from getenv may not survive a later setenv. The name
    // is kept as a bare pointer and must outlive the guard, as a string literal does.
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) value_ = v, had_ = true;
    }
    ~EnvGuard() { had_ ? setenv(name_, value_.c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::string value_;
    // Tells a variable that was unset from one set to an empty string, so that the destructor
    // removes the former instead of setting it.
    bool had_ = false;
};

TEST_F(SdlServices, NoDisplayFailsWithAReasonInsteadOfAnInvisibleWindow) {
    // The guards must come before the unsetenv calls, or they would save the cleared state. SetUp
    // has chosen the offscreen driver, which needs no display, so that variable has to go too.
    EnvGuard driver("SDL_VIDEODRIVER"), x11("DISPLAY"), wayland("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    std::string error;
    auto b = eng::SdlBackend::create(options, error);
    EXPECT_EQ(b, nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(SdlServices, TextIsMeasuredAndWrappedWithTheFont) {
    auto& b = start();
    eng::TextMetrics& t = b.text();
    eng::Vec2 small = t.measure("Level 12", 20, false);
    eng::Vec2 big = t.measure("Level 12", 40, false);
    EXPECT_GT(small.x, 40);
    // Twice the font size gives about twice the extent; the tolerance leaves room for rounding to
    // whole pixels.
    EXPECT_NEAR(big.x / small.x, 2, 0.15);
    EXPECT_NEAR(big.y / small.y, 2, 0.15);
    EXPECT_GT(t.measure("Level 12", 20, true).x, small.x);
    EXPECT_EQ(t.measure("", 20, false).x, 0);
    // An empty text has no width but still a line's height.
    EXPECT_GT(t.measure("", 20, false).y, 0);

    eng::sdl::Warnings w;
    eng::sdl::SdlText text(dir / "fonts", w);
    std::string s = "the quick brown fox jumps over the lazy dog";
    // One pixel more than the first three words need, so they fit on a line and "fox" has to move
    // to the next.
    float width = text.measure("the quick brown", 20, false).x + 1;
    std::vector<std::string> lines = text.lines(s, 20, false, width);
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (auto& l : lines) {
        EXPECT_LE(text.measure(l, 20, false).x, width) << l;
        // Rejoining the lines with single spaces must give the sentence back, which shows that no
        // word is lost, doubled or cut.
        joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(joined, s);
    EXPECT_EQ(lines[0], "the quick brown");
    // A word wider than the box keeps a line of its own; newlines always break.
    EXPECT_EQ(text.lines("a incomprehensibilities b", 20, false, 30),
              (std::vector<std::string>{"a", "incomprehensibilities", "b"}));
    EXPECT_EQ(text.lines("one\ntwo", 20, false, 0), (std::vector<std::string>{"one", "two"}));
}

TEST_F(SdlServices, VoicesPlayStopAndReportTheirClipLength) {
    writeText(dir / "audio" / "tone.ogg", toneWav(0.5f));
    auto& b = start();
    eng::AudioDevice& a = b.audio();
    EXPECT_NEAR(a.clipLength("tone"), 0.5, 0.01);
    int once = a.play("tone", 0.5f, false);
    int looped = a.play("tone", 1, true);
    ASSERT_GT(once, 0);
    ASSERT_GT(looped, 0);
    EXPECT_NE(once, looped);
    EXPECT_TRUE(a.isPlaying(once));
    EXPECT_TRUE(a.isPlaying(looped));
    a.setVolume(looped, 0.2f);
    a.stop(once);
    EXPECT_FALSE(a.isPlaying(once));
    EXPECT_TRUE(a.isPlaying(looped));
    // Many voices at once: the channels grow, every voice stays its own.
    std::vector<int> voices;
    // With the looped voice from above, 41 play at once, far more than the 8 channels SDL_mixer
    // starts with.
    for (int i = 0; i < 40; ++i) voices.push_back(a.play("tone", 1, true));
    for (int v : voices) EXPECT_TRUE(a.isPlaying(v));
    a.stop(looped);
    EXPECT_FALSE(a.isPlaying(looped));
    EXPECT_FALSE(a.isPlaying(12345));
    EXPECT_EQ(a.play("nothere", 1, false), 0);
    EXPECT_EQ(a.clipLength("nothere"), 0);
    std::vector<std::string> w = b.takeWarnings();
    // Both play and clipLength asked for the absent clip, yet it is reported once.
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find("nothere.ogg"), std::string::npos);
}

TEST_F(SdlServices, LongClipsStreamOneAtATimeBesideTheEffects) {
    writeText(dir / "audio" / "tone.ogg", toneWav(0.5f));
    // The low rate keeps long files small: 12 s at 4000 Hz and two bytes a sample is 96,000 bytes,
    // against 529,200 at the default rate.
    writeText(dir / "audio" / "track1.ogg", toneWav(12, 4000));
    writeText(dir / "audio" / "track2.ogg", toneWav(9, 4000));
    auto& b = start();
    eng::AudioDevice& a = b.audio();
    EXPECT_NEAR(a.clipLength("track1"), 12, 0.01);
    int effect = a.play("tone", 1, true);
    int first = a.play("track1", 1, true);
    ASSERT_GT(first, 0);
    EXPECT_TRUE(a.isPlaying(first));
    a.setVolume(first, 0.3f);
    int second = a.play("track2", 1, false);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    EXPECT_FALSE(a.isPlaying(first)) << "a new track replaces the old one";
    EXPECT_TRUE(a.isPlaying(second));
    // Only long clips replace each other; the looped effect goes on through the change of track.
    EXPECT_TRUE(a.isPlaying(effect));
    a.stop(first);  // stopping a finished voice leaves the others alone
    EXPECT_TRUE(a.isPlaying(second));
    a.stop(second);
    EXPECT_FALSE(a.isPlaying(second));
    EXPECT_TRUE(a.isPlaying(effect));
    EXPECT_NEAR(a.clipLength("track2"), 9, 0.01);
    EXPECT_TRUE(b.takeWarnings().empty());
}

TEST_F(SdlServices, WithNoAudioDeviceTheGameIsSilent) {
    writeText(dir / "audio" / "tone.ogg", toneWav(0.1f));
    EnvGuard audio("SDL_AUDIODRIVER");
    // Must be set before start(). A backend is still created, and its audio answers with 0 and
    // false instead of failing.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto& b = start();
    EXPECT_EQ(b.audio().play("tone", 1, false), 0);
    EXPECT_FALSE(b.audio().isPlaying(1));
    EXPECT_EQ(b.audio().clipLength("tone"), 0);
    std::vector<std::string> w = b.takeWarnings();
    // Several audio calls were made, but the missing device is reported once.
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find("silent"), std::string::npos);
}

TEST_F(SdlServices, AddressesReachTheOpenerAsOneArgumentWithoutAShell) {
    fs::path record = dir / "argv.txt";
    // Appears only if a shell interprets the address, which carries a touch command both after a
    // semicolon and inside $( ).
    fs::path marker = dir / "pwned";
    fs::path script = dir / "opener.sh";
    // Writes each argument on a line of its own to a temporary file and then renames it, so once
    // the record exists it is complete and the wait below can't read half of it.
    writeText(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                          record.string() + ".tmp'\nmv '" + record.string() + ".tmp' '" +
                          record.string() + "'\n");
    fs::permissions(script, fs::perms::owner_all);
    options.urlOpener = script.string();
    auto& b = start();
    std::string url = "https://example.org/a?b=1&c=2;touch " + marker.string() + " $(touch " +
                      marker.string() + ")";
    b.openUrl(url);
    for (int i = 0; i < 200 && !fs::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(fs::exists(record));
    std::ifstream in(record);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // One line equal to the whole address means it arrived unsplit and unexpanded.
    EXPECT_EQ(all, url + "\n");
    EXPECT_FALSE(fs::exists(marker));
    // The finished opener is reaped: no child of ours is left, not even a zombie.
    for (int i = 0; i < 200; ++i) {
        eng::InputBatch batch;
        b.pollInput(batch);
        // With WNOHANG, waitpid returns 0 while a child is still running and fails with ECHILD
        // once there is none.
        if (waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Cleared so that the ECHILD checked below comes from the next call and not from the loop.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
}  // namespace sdltest
