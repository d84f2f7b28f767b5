// The flat list of drawing commands the engine builds each frame; a backend only executes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct DrawCommand {
    enum class Kind {
        Image,     // art (an SVG name) or, with no art, a filled rounded rectangle
        Text,      // a run of text laid out inside rect
        PushClip,  // later commands are clipped to rect (intersected with the current clip)
        PopClip,
    };
    enum class Align { Left, Center, Right };

    Kind kind = Kind::Image;
    Rect rect;               // screen pixels, origin top-left, y down
    float rotation = 0;      // degrees, counter-clockwise about the rect's centre
    Color color;             // tint; its alpha carries the opacity
    std::string art;         // "star" means assets/art/star.svg; empty: a plain rectangle
    float cornerRadius = 0;  // pixels, for plain rectangles
    std::string text;        // UTF-8, for Text
    float fontSize = 0;      // pixels, for Text
    bool bold = false;
    Align align = Align::Center;
    bool wrap = false;  // break lines at rect.w
    friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

struct DrawList {
    std::vector<DrawCommand> commands;
    Color clearColor = Color::rgb(0x202838);
    // Art and texts a hidden part will show at these sizes, not drawn now: a backend that
    // rasterises art or measures text may get them ready ahead (CanvasGroup::prepareWhileHidden).
    std::vector<DrawCommand> prepare;
    // Which build made the list: a frame that keeps the last picture keeps its number, so a
    // backend can tell it has drawn this one without comparing. Not part of what is drawn.
    unsigned long serial = 0;
    void clear() {
        commands.clear();
        prepare.clear();
    }
    friend bool operator==(const DrawList& a, const DrawList& b) {
        return a.commands == b.commands && a.clearColor == b.clearColor && a.prepare == b.prepare;
    }
};

}  // namespace eng
