// Events pushed into SDL come back as the engine's input, in order, each seen once.
#include "tests/sdl/sdl_fixture.h"

namespace sdltest {
namespace {

using Phase = eng::PointerSample::Phase;

// Builds SDL events by hand, pushes them into SDL's queue and checks the batch that a single
// pollInput call makes of them. The builders zero the event and fill in only some fields, and
// tests set further ones, such as key modifiers, themselves. Mouse positions are window pixels,
// while touches are fractions of the window that the backend scales. The device id tells real
// input from events SDL makes up. A test calls start() before poll(), which needs the backend.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// x and y run from 0 to 1 across the window. The default device 7 differs from SDL_MOUSE_TOUCHID,
// so the touch counts as real.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// No modifier is held unless the test sets keysym.mod afterwards.
SDL_Event key(SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

class SdlInputTest : public SdlFixture {
protected:
    eng::InputBatch poll(std::initializer_list<SDL_Event> events) {
        eng::InputBatch drained;
        backend->pollInput(drained);  // whatever SDL queued on its own at start
        // SDL_PushEvent takes a pointer to a modifiable event, hence the copy, and returns 1 only
        // when the event was queued, not when it was filtered out or failed.
        for (SDL_Event e : events) EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        eng::InputBatch out;
        backend->pollInput(out);
        return out;
    }
};

// Positions are in window pixels. Finger 0 is the mouse; touches are numbered from 1.
struct Expected {
    Phase phase;
    float x, y;
    int finger;
};

TEST_F(SdlInputTest, MouseAndTouchesArrivePointerSamplesInOrder) {
    start(200, 400);
    eng::InputBatch in = poll({
        mouseMotion(10, 20),
        mouseButton(SDL_MOUSEBUTTONDOWN, 11, 21),
        // Mouse events SDL makes up for touches must not double the touches below.
        mouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
        mouseMotion(60, 60, SDL_TOUCH_MOUSEID),
        finger(SDL_FINGERDOWN, 1234, 0.5f, 0.25f),
        finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f),
        mouseMotion(30, 40),
        finger(SDL_FINGERMOTION, 1234, 0.75f, 0.5f),
        // Touches SDL makes up for the mouse are dropped the same way.
        finger(SDL_FINGERDOWN, 5, 0.9f, 0.9f, SDL_MOUSE_TOUCHID),
        finger(SDL_FINGERUP, 1234, 0.75f, 0.5f),
        mouseButton(SDL_MOUSEBUTTONUP, 31, 41),
        // A finger that goes down after another lifted takes the free number again.
        finger(SDL_FINGERDOWN, 4321, 0.5f, 0.5f),
    });
    // Twelve events less the three made-up ones leave nine samples. In the 200 by 400 window a
    // touch at 0.5, 0.25 lands at 100, 100. Finger 1234 gets number 1 and 99 gets 2; once 1234
    // lifts, 4321 takes 1, since 2 is still held.
    std::vector<Expected> want{
        {Phase::Move, 10, 20, 0}, {Phase::Down, 11, 21, 0}, {Phase::Down, 100, 100, 1},
        {Phase::Down, 20, 40, 2}, {Phase::Move, 30, 40, 0}, {Phase::Move, 150, 200, 1},
        {Phase::Up, 150, 200, 1}, {Phase::Up, 31, 41, 0},   {Phase::Down, 100, 200, 1},
    };
    // Stops the test here if the counts differ, as the loop below indexes both lists.
    ASSERT_EQ(in.pointer.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(in.pointer[i].phase, want[i].phase);
        EXPECT_FLOAT_EQ(in.pointer[i].position.x, want[i].x);
        EXPECT_FLOAT_EQ(in.pointer[i].position.y, want[i].y);
        EXPECT_EQ(in.pointer[i].finger, want[i].finger);
    }
    EXPECT_FALSE(in.quitRequested);
}

TEST_F(SdlInputTest, OtherButtonsAreNotPointerPresses) {
    start();
    eng::InputBatch in = poll({
        mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT),
        mouseButton(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_RIGHT),
        mouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE),
        // An up with no down before it (a press that began outside the window).
        mouseButton(SDL_MOUSEBUTTONUP, 5, 5),
    });
    // The release without a press leaves no sample either. The secondary press is told by its own
    // flag instead.
    EXPECT_TRUE(in.pointer.empty());
    EXPECT_TRUE(in.secondaryPressed);
}

TEST_F(SdlInputTest, KeysTextAndQuit) {
    start();
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The two escaped bytes are one accented letter in UTF-8. snprintf keeps the copy within the
    // event's fixed array.
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "4\xc3\xa9");
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    eng::InputBatch in =
        poll({key(SDLK_ESCAPE), key(SDLK_ESCAPE, true), key(SDLK_AC_BACK), key(SDLK_BACKSPACE),
              key(SDLK_BACKSPACE, true), key(SDLK_h), key(SDLK_F1), key(SDLK_RETURN), text, quit});
    // Eight key events give six keys: both Backspace events count, the repeated one included, F1
    // gives nothing, and the three Escape and back events give two Escapes.
    std::vector<eng::Key> want{eng::Key::Escape,    eng::Key::Escape, eng::Key::Backspace,
                               eng::Key::Backspace, eng::Key::H,      eng::Key::Enter};
    EXPECT_EQ(in.keysPressed, want);
    // Only the text event adds text; pressing the H key adds none.
    EXPECT_EQ(in.text, "4\xc3\xa9");
    EXPECT_TRUE(in.quitRequested);
}

// Control (or Command) and V types the clipboard's text on one line; V alone is a key.
TEST_F(SdlInputTest, ControlVPastesTheClipboardAsTypedText) {
    start();
    if (SDL_SetClipboardText("AbC+/=\nxyz") != 0 || !SDL_HasClipboardText())
        GTEST_SKIP() << "no clipboard on this video driver: " << SDL_GetError();
    SDL_Event paste = key(SDLK_v), command = key(SDLK_v), held = key(SDLK_v, true);
    // The modifier travels in the event itself, because pushing an event does not change SDL's own
    // keyboard state.
    paste.key.keysym.mod = KMOD_LCTRL;
    command.key.keysym.mod = KMOD_LGUI;
    held.key.keysym.mod = KMOD_LCTRL;
    eng::InputBatch in = poll({paste, held, command, key(SDLK_v)});
    // Three paste events give the text twice, as the held repeat adds nothing. The line break is
    // dropped and the two lines are joined.
    EXPECT_EQ(in.text, "AbC+/=xyzAbC+/=xyz");
    // The V of a paste is not also reported as a key, so only the plain one remains.
    EXPECT_EQ(in.keysPressed, (std::vector<eng::Key>{eng::Key::V}));
}

TEST_F(SdlInputTest, TabWithShiftIsBackTabAndTheWheelTurnsWhereTheMouseIs) {
    start();
    SDL_Event shiftTab = key(SDLK_TAB);
    shiftTab.key.keysym.mod = KMOD_LSHIFT;
    auto wheel = [](float y, Uint32 direction, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        // The whole-number field cuts 0.5 down to 0, so half a notch survives only in preciseY.
        e.wheel.preciseY = y;
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.direction = direction;
        return e;
    };
    // The wheel events carry no position here, so the motion has to come before them: the 30, 40
    // expected below is where it left the mouse.
    eng::InputBatch in =
        poll({key(SDLK_TAB), shiftTab, key(SDLK_TAB, true), mouseMotion(30, 40),
              wheel(-1, SDL_MOUSEWHEEL_NORMAL), wheel(0.5f, SDL_MOUSEWHEEL_FLIPPED),
              wheel(2, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(in.keysPressed,
              (std::vector<eng::Key>{eng::Key::Tab, eng::Key::BackTab, eng::Key::Tab}));
    ASSERT_EQ(in.wheel.size(), 2u);  // a touch's made-up wheel is not the mouse's
    EXPECT_FLOAT_EQ(in.wheel[0].lines, -1);
    EXPECT_FLOAT_EQ(in.wheel[1].lines, -0.5f);  // flipped by the system: told as it moves
    EXPECT_EQ(in.wheel[0].position, (eng::Vec2{30, 40}));
}

TEST_F(SdlInputTest, ResizeIsReportedAndChangesTheScreen) {
    start(200, 300);
    EXPECT_EQ(backend->screen().width, 200);
    EXPECT_EQ(backend->screen().height, 300);
    // Emptying the queue first means the resize reported below comes from SDL_SetWindowSize and
    // not from start-up.
    eng::InputBatch drained;
    backend->pollInput(drained);
    SDL_SetWindowSize(backend->window(), 480, 270);
    eng::InputBatch in;
    backend->pollInput(in);
    EXPECT_TRUE(in.resized);
    EXPECT_EQ(backend->screen().width, 480);
    EXPECT_EQ(backend->screen().height, 270);
    // Touches are scaled to the new size.
    in = poll({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f)});
    ASSERT_EQ(in.pointer.size(), 1u);
    // Half of 480 by 270 is 240, 135; the old 200 by 300 size would have given 100, 150.
    EXPECT_FLOAT_EQ(in.pointer[0].position.x, 240);
    EXPECT_FLOAT_EQ(in.pointer[0].position.y, 135);
}

}  // namespace
}  // namespace sdltest
