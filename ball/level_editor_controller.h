// The level editor's control panel: world, level, board size, target and mode inputs, and the
// load button that loads the level at (world, level) or adds a new one there. One per editor
// scene; remembers its inputs in the preference store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "ball/edited_board.h"
#include "ball/format/level.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"

namespace ball {

class LevelEditorController : public eng::Behaviour {
public:
    static constexpr std::int32_t kMinBoardSize = 2;
    static constexpr std::int32_t kMaxBoardSize = 8;
    static constexpr const char* kWorldKey = "level_editor_world_index";
    static constexpr const char* kLevelKey = "level_editor_level_index";
    static constexpr const char* kBoardSizeKey = "level_editor_board_size";
    static constexpr const char* kModeKey = "level_editor_level_mode";

    std::int32_t boardSize = 4;
    // Scene data.
    eng::Ref<eng::InputField> worldInput, levelInput, boardsizeInput, targetMoveInput;
    eng::Ref<eng::Dropdown> modeDropdown;  // 0 "Classic" (NoStar), 1 "Star"
    eng::Ref<eng::Text> loadLevelText;     // "load" or "add"
    eng::Ref<eng::Behaviour> board;        // the EditedBoard that load and add fill
    // State.
    std::int32_t worldIndex = 0, levelIndex = 0, targetMove = 0;
    Level::LevelMode levelmode = Level::LevelMode::NoStar;
    // The level at (worldIndex, levelIndex) as the editor reads its files (the game's reader
    // without the star-count rules, so an unfinished level it saved opens again), or none.
    std::optional<Level> level;
    // Why the file at (worldIndex, levelIndex) cannot be read; empty when it reads or is absent.
    std::string fileProblem;
    // The file the board was loaded from or last saved to: saving there replaces the author's
    // own work; saving over any other file asks first.
    std::optional<std::pair<std::int32_t, std::int32_t>> editedFile;

    inline static eng::Ref<LevelEditorController> instance;

    void OnInputValueChanged();
    void OnModeValueChanged();
    void OnLoadClick();
    void UpdateLoadLevelText();
    // The chosen world and level hold a file that is not the one being edited.
    bool WouldReplaceAnotherFile() const;
    // "World_<w>/Level_<l>" of the chosen world and level.
    std::string ChosenPath() const;

    void onCreate() override { instance = this; }
    void onStart() override;

private:
    EditedBoard* Edited() const { return dynamic_cast<EditedBoard*>(board.get()); }
    void Say(const std::string& message) const;
};

}  // namespace ball
