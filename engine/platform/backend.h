// The narrow seam to the outside world: a window or a virtual screen, input, audio, text metrics.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/background_jobs.h"
#include "engine/platform/draw_list.h"

namespace eng {

struct ScreenInfo {
    int width = 540;  // pixels
    int height = 960;
    Rect safeArea{0, 0, 540, 960};  // pixels, origin bottom-left (y up), as phones report it
    float dpi = 160;
};

// Letters come after the named keys so older values keep their meaning.
enum class Key {
    Escape,
    Enter,
    Space,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Tab,
    BackTab,  // Tab with Shift held
};

// Held keys repeat only where repeating means something (editing, moving a caret or the
// keyboard focus); every backend passes on the repeats of these keys alone.
inline bool keyRepeats(Key key) {
    return key == Key::Backspace || key == Key::Left || key == Key::Right || key == Key::Up ||
           key == Key::Down || key == Key::Tab || key == Key::BackTab;
}

struct PointerSample {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Move;
    Vec2 position;   // screen pixels, origin top-left, y down
    int finger = 0;  // 0 is the mouse; touches count from 1
};

// A turn of the mouse wheel (or a two-finger scroll of a touchpad) over a point.
struct WheelSample {
    Vec2 position;    // screen pixels, origin top-left, y down
    float lines = 0;  // notches turned; positive scrolls the view up (the wheel pushed away)
};

// Everything the backend saw since the previous frame, in order.
struct InputBatch {
    std::vector<PointerSample> pointer;
    std::vector<Key> keysPressed;
    bool quitRequested = false;
    bool resized = false;
    std::string text;               // UTF-8 typed since the previous frame, for text fields
    bool secondaryPressed = false;  // the secondary mouse button went down (not a pointer sample)
    std::vector<WheelSample> wheel;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts a clip ("click" means assets/audio/click.ogg); returns a voice id, 0 on failure.
    virtual int play(std::string_view clip, float volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    virtual bool isPlaying(int voice) const = 0;
    // Seconds, or 0 when the clip is unknown.
    virtual float clipLength(std::string_view clip) = 0;
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // The size in pixels of one line of text at a font size in pixels.
    virtual Vec2 measure(std::string_view text, float fontSize, bool bold) = 0;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual ScreenInfo screen() const = 0;
    virtual void pollInput(InputBatch& out) = 0;
    virtual void present(const DrawList& list) = 0;
    virtual AudioDevice& audio() = 0;
    virtual TextMetrics& text() = 0;
    // Hands the address to the desktop's opener as one argument; the outcome is ignored.
    virtual void openUrl(const std::string& url) = 0;
    virtual std::string platformName() const = 0;
    // Whether quitting can end the game here: a browser page can leave only back through its
    // history or close an installed app's window; a tab opened on the game alone cannot.
    virtual bool canQuit() const { return true; }
    // True once after a new version of the game has installed (it runs from the next start).
    virtual bool takeUpdateReady() { return false; }
    // Whether a requested scene load must wait: the browser's level files come after the first
    // picture, and a scene asked for before they are in waits for them (the page says so). The
    // engine asks again each frame until the load may go.
    virtual bool loadsWait() { return false; }
    // Asks for the clipboard's text, which arrives as typed text: on the desktop with the next
    // input, in a page once the browser allows it (or never).
    virtual void requestPaste() {}
    // Whether the browser keeps the stored progress when it runs short of room: asked for once
    // progress is won; a desktop's files are always kept.
    enum class StorageKeep { Kept, Asking, NotKept, NotAsked };
    virtual void askToKeepStorage() {}
    virtual StorageKeep storageKept() const { return StorageKeep::Kept; }
    // Writes the last presented frame as PNG; false when it cannot.
    virtual bool screenshot(const std::filesystem::path& file) = 0;
    // Seconds since an arbitrary start, for real-time pacing; headless returns its virtual clock.
    virtual double now() const = 0;
    // Whether the system asks for less motion; the game's own switch starts from it.
    virtual bool prefersReducedMotion() const = 0;
    // Names the game and its current screen for assistive technology (the page's canvas label).
    virtual void describeScreen(const std::string& label) = 0;
    // Puts the text on the system's clipboard; false when there is none or it refused at once.
    // A page's clipboard answers later: takeCopyRefused is true once after it refused.
    virtual bool copyText(const std::string&) { return false; }
    virtual bool takeCopyRefused() { return false; }
    // A helper that runs searches beside the game's thread, where threads are missing (a
    // page's Web Worker); nothing elsewhere.
    virtual BackgroundJobs* jobs() { return nullptr; }
};

}  // namespace eng
