// Every screen and popup of the start scene and both games, each reached from a fresh start the
// way a player gets there (or, for popups the games open on their own, by asking their manager).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/access/frame_audit.h"
#include "tests/support/harness.h"

namespace a11y {

// One visit: every scene registered, consent answered unless asked not to, banners filled.
class Visit {
public:
    Visit(const Shape& shape, bool consentAnswered);
    test::Harness h;
    // Loads a scene and closes the full-screen ad its entry may bring, unless keepAd.
    void enter(const std::string& scene, bool keepAd = false);
    void closeAd();
    void settle(float seconds = 1.f) { h.advance(seconds); }
    void click(const std::string& object);
    // The elements that take taps on the current frame, in drawing order, less those under a
    // later target (a shade over a popup's screen).
    std::vector<Control> controls();
    // The boxes of the texts drawn faded at rest with their control, which so shows itself off
    // (the block hint while the balance is short of its price), pixels, y down.
    std::vector<eng::Rect> textsShownOff();
    // The banner's strip on screen (pixels, y down), when one shows.
    std::optional<eng::Rect> bannerStrip();
};

struct Screen {
    const char* name;
    bool consentAnswered;
    std::function<void(Visit&)> reach;
    bool showsAd = false;  // a full-screen ad is the screen; otherwise any that came is closed
};

const std::vector<Screen>& screens();

}  // namespace a11y
