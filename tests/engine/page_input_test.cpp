// The browser page's event lines and screen measures: what the web backend hands the engine.
#include "engine/platform/page_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using eng::InputBatch;
using eng::Key;
using Phase = eng::PointerSample::Phase;

// Starts from a new batch, so whatever a test finds in it came from this text alone.
InputBatch read(const std::string& text) {
    InputBatch b;
    eng::readPageEvents(text, b);
    return b;
}

// A pointer line is a letter, a finger number, x and y, with D, M and U for down, move and up and
// finger 0 for the mouse. "U 1 111.75 212" becomes an Up of finger 1 at (111.75, 212), with y
// passed on unflipped. The last line has no newline and must still count.
TEST(PageEvents, FingersKeepTheirOrderNumbersAndPositions) {
    // Two fingers at once, as the block game's second-finger rule sees them, then the mouse.
    const InputBatch b = read(
        "D 1 100.5 200.25\nD 2 300 400\nM 1 110 210\nU 2 301 401\nU 1 111.75 212\n"
        "M 0 5 6");
    // Stops the test on a wrong count, because the loop below runs over the samples read and would
    // index past the end of the expected ones.
    ASSERT_EQ(b.pointer.size(), 6u);
    const struct {
        Phase phase;
        int finger;
        float x, y;
    } want[] = {{Phase::Down, 1, 100.5f, 200.25f}, {Phase::Down, 2, 300, 400},
                {Phase::Move, 1, 110, 210},        {Phase::Up, 2, 301, 401},
                {Phase::Up, 1, 111.75f, 212},      {Phase::Move, 0, 5, 6}};
    for (size_t i = 0; i < b.pointer.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.pointer[i].phase, want[i].phase);
        EXPECT_EQ(b.pointer[i].finger, want[i].finger);
        EXPECT_FLOAT_EQ(b.pointer[i].position.x, want[i].x);
        EXPECT_FLOAT_EQ(b.pointer[i].position.y, want[i].y);
    }
    EXPECT_FALSE(b.resized);
    EXPECT_FALSE(b.secondaryPressed);
}

TEST(PageEvents, AGarbledLineIsSkippedAndTheNextStillReads) {
    // Each entry goes wrong in its own way, so a failure names the check that let it through. The
    // parser has to look at the whole line: a valid start such as "D 1 10" is not enough, nor is a
    // number with something stuck to it.
    const char* bad[] = {
        "D 1 10",        // no y
        "D 1 10 20 30",  // a word too many
        "D one 10 20",   // finger not a number
        "D -1 10 20",    // no such finger
        "D 999 10 20",   // more fingers than any screen
        "D 1 nan 20",    // not a position
        "D 1 10 inf",    //
        "D 1 1e400 20",  // out of range
        "D 1 0x10 20",   // not a plain decimal
        "D 1 10px 20",   //
        "Dx 1 10 20",    // not a pointer line
        "Z 1 10 20",     // no such event
        "S now",         // flags carry nothing
        "R 1",           //
        "",              //
        "\r",            //
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        // The good line behind the bad one must be the only sample. That catches both a bad line
        // being half accepted and a parser that gives up at the first error.
        const InputBatch b = read(std::string(line) + "\nU 3 7 8");
        ASSERT_EQ(b.pointer.size(), 1u);
        EXPECT_EQ(b.pointer[0].phase, Phase::Up);
        EXPECT_EQ(b.pointer[0].finger, 3);
        EXPECT_TRUE(b.keysPressed.empty());
        // Matters for "S now" and "R 1" in particular: the right letter with an extra word must
        // not raise the flag.
        EXPECT_FALSE(b.secondaryPressed);
        EXPECT_FALSE(b.resized);
    }
}

// Named keys match by exact case, so "escape" gives nothing, while a single letter gives the same
// key in either case, as "a" and "Z" show.
TEST(PageEvents, KeyNamesOfTodaysAndOlderBrowsers) {
    const struct {
        const char* name;
        // Empty for a name that has no engine key; the caller can then drop the event.
        std::optional<Key> key;
    } cases[] = {
        {"Escape", Key::Escape},
        {"Esc", Key::Escape},
        {"GoBack", Key::Escape},
        {"BrowserBack", Key::Escape},
        {"Enter", Key::Enter},
        {" ", Key::Space},
        {"Spacebar", Key::Space},
        {"Backspace", Key::Backspace},
        {"ArrowLeft", Key::Left},
        {"Left", Key::Left},
        {"ArrowRight", Key::Right},
        {"ArrowUp", Key::Up},
        {"ArrowDown", Key::Down},
        {"F12", Key::F12},
        {"Tab", Key::Tab},
        {"BackTab", Key::BackTab},
        {"a", Key::A},
        {"d", Key::D},
        {"Z", Key::Z},
        {"r", Key::R},
        {"Shift", std::nullopt},
        {"Dead", std::nullopt},
        {"F1", std::nullopt},
        {"1", std::nullopt},
        {"escape", std::nullopt},
        {"", std::nullopt},
        {"\xc3\xa4", std::nullopt},  // a letter outside a-z
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eng::pageKey(c.name), c.key);
    }
}

// K is a fresh press and k a repeat from holding the key down. Of the eight lines four produce a
// key: the Escape press, Backspace twice (press and repeat) and the ArrowLeft repeat. Repeats of
// Escape, Enter and d are dropped, and Shift has no engine key at all.
TEST(PageEvents, HeldKeysRepeatOnlyWhereRepeatingMeansSomething) {
    const InputBatch b =
        read("K Escape\nk Escape\nK Backspace\nk Backspace\nk ArrowLeft\nk Enter\nk d\nK Shift");
    EXPECT_EQ(b.keysPressed,
              (std::vector<Key>{Key::Escape, Key::Backspace, Key::Backspace, Key::Left}));
}

// In "K  " and "T  " the second space is the content, so lines must not be trimmed or split on
// runs of blanks. The text collects W, a space, a two-byte and a four-byte UTF-8 character, 8
// bytes in all; the bare T at the end adds nothing.
TEST(PageEvents, TypedTextKeepsSpacesAndWholeCharacters) {
    // A space is a key and a character, as on the desktop.
    const InputBatch b = read("T W\nK  \nT  \nT \xc3\xa9\nT \xf0\x9f\x8e\xb2\nT");
    EXPECT_EQ(b.text, "W \xc3\xa9\xf0\x9f\x8e\xb2");
    EXPECT_EQ(b.keysPressed, (std::vector<Key>{Key::Space}));
}

// A wheel line is W, x, y and the lines turned, which may be negative or a fraction. Of the eight
// here three remain: too few words, too many, a turn of zero, nan and a non-numeric x are each
// skipped.
TEST(PageEvents, WheelTurnsKeepTheirPointAndAGarbledOneIsSkipped) {
    const InputBatch b = read(
        "W 10 20 1\nW 30.5 40 -2.5\nW 1 2\nW 1 2 3 4\nW 1 2 0\nW 1 2 nan\nW x 2 1\nW 5 6 0.25");
    ASSERT_EQ(b.wheel.size(), 3u);
    const struct { float x, y, lines; } want[] = {{10, 20, 1}, {30.5f, 40, -2.5f}, {5, 6, 0.25f}};
    for (size_t i = 0; i < b.wheel.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(b.wheel[i].position.x, want[i].x);
        EXPECT_FLOAT_EQ(b.wheel[i].position.y, want[i].y);
        EXPECT_FLOAT_EQ(b.wheel[i].lines, want[i].lines);
    }
    EXPECT_TRUE(b.pointer.empty());
}

TEST(PageEvents, SecondaryButtonAndScreenChange) {
    const InputBatch b = read("S\nR\nD 0 1 2");
    EXPECT_TRUE(b.secondaryPressed);
    EXPECT_TRUE(b.resized);
    EXPECT_EQ(b.pointer.size(), 1u);
}

TEST(PageScreen, SafeAreaInDevicePixelsFromTheBottomLeft) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        // Order of the values: width, height, the top, right, bottom and left insets, then the
        // pixel ratio. The size is already in device pixels, but insets are multiplied by the
        // ratio: in "portrait, notch" 47 * 3 = 141 comes off the top and 34 * 3 = 102 off the
        // bottom, leaving 2532 - 141 - 102 = 2289. Oversized insets are cut to what is left: with
        // 600 high and 500 on top, the bottom inset of 500 becomes 100.
        eng::PageScreen page;
        int width, height;
        eng::Rect safe;
        // The ratio times 160, so 2.625 gives 420. A ratio of zero or nan counts as 1.
        float dpi;
    } cases[] = {
        {"no insets", {1170, 2532, 0, 0, 0, 0, 3}, 1170, 2532, {0, 0, 1170, 2532}, 480},
        // A notch on top and the home bar below: the bottom inset lifts the area's origin.
        {"portrait, notch", {1170, 2532, 47, 0, 34, 0, 3}, 1170, 2532, {0, 102, 1170, 2289}, 480},
        {"landscape, notch left",
         {2532, 1170, 0, 47, 21, 47, 3},
         2532,
         1170,
         {141, 63, 2250, 1107},
         480},
        {"fractional ratio", {1080, 2340, 24, 0, 0, 0, 2.625}, 1080, 2340, {0, 0, 1080, 2277}, 420},
        {"size rounds to whole pixels",
         {1079.6, 2339.4, 0, 0, 0, 0, 2},
         1080,
         2339,
         {0, 0, 1080, 2339},
         320},
        // Nonsense from the page never makes a negative or oversized area.
        {"negative insets", {800, 600, -5, -5, -5, -5, 1}, 800, 600, {0, 0, 800, 600}, 160},
        {"insets beyond the screen",
         {800, 600, 500, 900, 500, 0, 1},
         800,
         600,
         {0, 100, 0, 0},
         160},
        {"no ratio", {800, 600, 10, 0, 0, 0, 0}, 800, 600, {0, 0, 800, 590}, 160},
        {"ratio not a number", {800, 600, 10, 0, 0, 0, nan}, 800, 600, {0, 0, 800, 590}, 160},
        {"inset not a number", {800, 600, nan, 0, 0, 0, 1}, 800, 600, {0, 0, 800, 600}, 160},
        {"absurd size", {1e30, 600, 0, 0, 0, 0, 1}, 65536, 600, {0, 0, 65536, 600}, 160},
        {"no canvas yet", {0, nan, 0, 0, 0, 0, 1}, 1, 1, {0, 0, 1, 1}, 160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::ScreenInfo s = eng::pageScreen(c.page);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.safeArea, c.safe);
        EXPECT_FLOAT_EQ(s.dpi, c.dpi);
    }
}

}  // namespace
