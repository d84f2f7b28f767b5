// The browser page's input as its script queues it (one event a line of text) and its screen
// measures, read into the engine's types. No browser header here, so native tests read it too.
#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/backend.h"

namespace eng {

// One event a line, in the order they happened:
//   "D <finger> <x> <y>", "M ...", "U ..."  a pointer went down, moved, went up; canvas pixels
//                                           from the top-left, finger 0 the mouse
//   "K <key>"  a key went down; "k <key>" its auto-repeat (names of KeyboardEvent.key, and
//              "BackTab" for Tab with Shift held)
//   "W <x> <y> <lines>"  the wheel turned over a point; lines > 0 scrolls the view up
//   "T <text>" text typed (the rest of the line)
//   "S"        the secondary mouse button went down
//   "R"        the screen changed its size, shape or insets
// A line that does not read is skipped, as is a key the engine does not know.
void readPageEvents(std::string_view text, InputBatch& out);

// The engine's key for a KeyboardEvent.key name.
std::optional<Key> pageKey(std::string_view name);

// What the page measures of its screen.
struct PageScreen {
    double width = 0, height = 0;                     // the canvas, device pixels
    double top = 0, right = 0, bottom = 0, left = 0;  // safe-area insets, CSS pixels
    double ratio = 1;                                 // device pixels per CSS pixel
};

// The screen in device pixels with its safe area from the bottom-left (y up), as phones report it.
ScreenInfo pageScreen(const PageScreen& page);

}  // namespace eng
