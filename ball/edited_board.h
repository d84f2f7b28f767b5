// What the editor's control panel asks of the board it loads levels into: the editor board
// answers, and the scene gives the panel its board.
#pragma once

#include <string>

#include "ball/format/level.h"

namespace ball {

class EditedBoard {
public:
    virtual ~EditedBoard() = default;
    // Shows a copy of the level for editing.
    virtual void LoadLevel(const Level& level) = 0;
    // An empty grid for a new level of the panel's size and mode.
    virtual void AddLevel() = 0;
    // Logs an editor message and shows it on screen.
    virtual void Say(const std::string& message, bool warning) = 0;
};

}  // namespace ball
