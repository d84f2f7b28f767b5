// Event mapping; touches and the mouse stay apart, so one touch is never seen twice.
#include "engine/platform/sdl/sdl_input.h"

#include <algorithm>
#include <optional>

namespace eng::sdl {

namespace {

// Translates one SDL event at a time into entries appended to a caller-owned input batch, which is
// never cleared here. Mouse samples carry pointer number 0 and touches carry numbers from 1, so
// both share one list without clashing. State kept between events is the last mouse position,
// whether the left button is held, and the number given to each finger on the glass. A finger's
// down event must come first, since its later moves and its release are looked up by that number.
std::optional<Key> keyOf(SDL_Keycode code) {
    // Letters map by offset, so SDLK_c, two after SDLK_a, becomes Key::A + 2; this needs Key to
    // list its letters consecutively and in order.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_F12:
            return Key::F12;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Zero means an unknown finger, as it is the mouse's number and is never handed out.
int SdlInput::fingerIndex(SDL_FingerID id, bool create) {
    if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
    if (!create) return 0;
    // Takes the lowest free number: with fingers 1 and 2 down, lifting 1 and touching again gives
    // 1, not 3.
    int n = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [n](auto& f) { return f.second == n; }))
        ++n;
    fingers_[id] = n;
    return n;
}

void SdlInput::handle(const SDL_Event& e, InputBatch& out, Vec2 scale, Vec2 output) {
    using Phase = PointerSample::Phase;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            mouse_ = {static_cast<float>(e.motion.x) * scale.x,
                      static_cast<float>(e.motion.y) * scale.y};
            out.pointer.push_back({Phase::Move, mouse_, 0});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_RIGHT && down) out.secondaryPressed = true;
            if (e.button.button != SDL_BUTTON_LEFT) break;
            // Stored even if the sample is dropped below, because wheel events and the release on
            // lost focus reuse this position.
            mouse_ = {static_cast<float>(e.button.x) * scale.x,
                      static_cast<float>(e.button.y) * scale.y};
            if (down == mouseDown_) break;  // a press we never saw begin, or a doubled one
            mouseDown_ = down;
            out.pointer.push_back({down ? Phase::Down : Phase::Up, mouse_, 0});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            int finger = fingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            // A move or release without a recorded down is dropped, so no touch starts halfway.
            if (finger == 0) break;
            // A touch at x 0.25 on an output 1920 pixels wide lands at 480.
            Vec2 p{e.tfinger.x * output.x, e.tfinger.y * output.y};
            Phase phase = e.type == SDL_FINGERDOWN ? Phase::Down
                          : e.type == SDL_FINGERUP ? Phase::Up
                                                   : Phase::Move;
            out.pointer.push_back({phase, p, finger});
            // Erased only after the Up sample has used the number, which is then free for the next
            // touch.
            if (phase == Phase::Up) fingers_.erase(e.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN: {
            // Control (or Command) and V pastes, as typed text.
            if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) &&
                !e.key.repeat) {
                // Leaving here keeps the V from also being reported as a key press.
                out.text += clipboardLine();
                break;
            }
            auto key = keyOf(e.key.keysym.sym);
            if (key == Key::Tab && (e.key.keysym.mod & KMOD_SHIFT)) key = Key::BackTab;
            if (key && (!e.key.repeat || keyRepeats(*key))) out.keysPressed.push_back(*key);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            float lines = e.wheel.preciseY;
            // Flipped wheels report the opposite sign, so negating gives both kinds one direction.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) lines = -lines;
            if (lines != 0) out.wheel.push_back({mouse_, lines});
            break;
        }
        case SDL_TEXTINPUT:
            out.text += e.text.text;
            break;
        case SDL_QUIT:
            out.quitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.resized = true;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) out.quitRequested = true;
            // A press the window will never see end is ended here, so nothing stays held.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && mouseDown_) {
                // With the flag cleared, a late button release matches it and adds no second Up.
                mouseDown_ = false;
                out.pointer.push_back({Phase::Up, mouse_, 0});
            }
            break;
        default:
            break;
    }
}

std::string SdlInput::clipboardLine() {
    std::string line;
    if (char* text = SDL_GetClipboardText()) {
        for (const char* c = text; *c; ++c)
            if (*c != '\r' && *c != '\n') line += *c;
        // SDL allocates the clipboard copy, so it must go back through SDL_free.
        SDL_free(text);
    }
    return line;
}

}  // namespace eng::sdl
