// Checks one frame as a player sees it: each text's contrast with the pixels behind it and its
// size, each tappable area's size and whether the control stands out from what surrounds it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/backend.h"
#include "engine/platform/draw_list.h"

namespace a11y {

// A window shape. On phones a dp is a 360th of the shorter side; on tablets it is a pixel.
struct Shape {
    const char* name;
    int width, height;
    bool phone;
    float dp() const { return phone ? static_cast<float>(std::min(width, height)) / 360.f : 1.f; }
};

// The thresholds: 4.5:1 for text, 3:1 for large text (16 dp, or 12.47 dp bold: 24 and 18.7
// pixels on the 540-wide reference) and for controls, 48 dp targets, 12 sp text.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLargeTextContrast = 3.0;
inline constexpr double kControlContrast = 3.0;
inline constexpr float kLargeText = 16.f;
inline constexpr float kLargeBoldText = 12.47f;
inline constexpr float kSmallestTarget = 48.f;
inline constexpr float kSmallestText = 12.f;

// The pictures of a frame without its texts: what every text is drawn over.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;  // row by row from the top
    uint32_t at(int x, int y) const {
        return argb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] &
               0xffffff;
    }
};

// An element that takes taps or drags: its whole hit area and the part of it on screen (pixels,
// y down). Only what is tapped (buttons, switches) has to stand out from what surrounds it; a
// dragged piece or a scrolled list is checked for size alone.
struct Control {
    std::string name;
    eng::Rect area;
    eng::Rect visible;
    bool interactable = true;
    bool tapped = true;
    bool inList = false;  // a row of a scroll view, which may pass under the banner
};

// The worst of each figure in a frame, with the element it belongs to.
struct Figures {
    double lowestContrast = 99;  // text, as a share of what it needs (1 = just enough)
    std::string lowestContrastAt;
    double lowestControlContrast = 99;
    std::string lowestControlAt;
    float smallestTarget = 1e9f;  // dp, the shorter side
    std::string smallestTargetAt;
    float smallestText = 1e9f;  // sp
    std::string smallestTextAt;
    void add(const Figures& other);
};

struct Report {
    std::vector<std::string> faults;  // each names the element and the figure
    Figures figures;
    int texts = 0, controls = 0;  // how many were checked
};

// list: the frame's draw list; background: the same list drawn without its texts; controls: the
// tappable elements in drawing order; shownOff: boxes of texts that belong to a control shown
// off (faded with it), whose contrast is not asked; metrics: those of the font the frame was
// drawn with.
Report audit(const eng::DrawList& list, const Pixels& background,
             const std::vector<Control>& controls, const std::vector<eng::Rect>& shownOff,
             const Shape& shape, eng::TextMetrics& metrics);

// The controls that reach into the banner's strip (pixels, y down), where a tap would hit the
// ad: a dialog or a screen laid out over the banner's room. A list's rows scroll under it.
std::vector<std::string> underBanner(const std::vector<Control>& controls, const eng::Rect& strip);

}  // namespace a11y
