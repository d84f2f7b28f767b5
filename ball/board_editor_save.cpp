// The editor board's save: the checks, the assembled record and its file.
#include <string>
#include <utility>

#include "ball/board_editor.h"
#include "ball/level_editor_controller.h"
#include "ball/level_files.h"
#include "engine/core/engine.h"
#include "shell/dialogs/dialog_controller.h"

namespace ball {

void BoardEditor::SaveLevel() {
    if (!Ready()) return;
    LevelEditorController* panel = LevelEditorController::instance.get();
    level.size = size;
    std::vector<Vec3> cells;
    if (eng::GameObject* region = hintRegion.get())
        for (auto& child : region->children())
            if (const TileHint* hint = child->get<TileHint>(); hint && !child->destroying())
                cells.push_back({hint->position.x, hint->position.y, 0});
    if (cells.size() == 1) {
        Say("Something wrong with hint path");
        return;
    }
    if (cells.empty()) {
        Say("You need to generate hints");
        return;
    }
    // The game's reader refuses a level without its two ends; nothing to save yet.
    if (!startTile) {
        Say("Can not save because there is no start tile");
        return;
    }
    if (!goalTile) {
        Say("Can not save because there is no goal tile");
        return;
    }
    const int target = panel ? panel->targetMove : 0;
    if (level.mode == Level::LevelMode::NoStar) {
        if (target == 0) Say("You need to input the target move", true);
        level.targetMove = target;
    }
    level.hintPath = cells;
    level.maps = CurrentMaps();

    const std::int32_t world = panel ? panel->worldIndex : 0;
    const std::int32_t index = panel ? panel->levelIndex : 0;
    if (!panel || !panel->WouldReplaceAnotherFile()) {
        WriteLevelFile(world, index, level);
        return;
    }
    // Another level's file is there: replace it only when the author says so. The record is
    // kept as it is now, so what is written is what was asked about.
    shell::DialogController* dialogs = shell::DialogController::instance.get();
    if (!dialogs) {
        Say("Not saved: " + panel->ChosenPath() + " already holds a level", true);
        return;
    }
    eng::Ref<BoardEditor> self(this);
    const Level record = level;
    dialogs->ShowYesNoDialog(
        "Replace level?",
        panel->ChosenPath() + " already holds a level file. Replace it with this level?",
        [self, world, index, record] {
            if (self) self->WriteLevelFile(world, index, record);
        },
        [self] {
            if (self) self->Say("Not saved");
        });
}

void BoardEditor::WriteLevelFile(std::int32_t world, std::int32_t index, const Level& record) {
    LevelEditorController* panel = LevelEditorController::instance.get();
    std::string error;
    if (!LevelFiles::Write(engine(), world, index, record, error)) {
        Say("Can not save the level: " + error, true);
        return;
    }
    if (panel) {
        // The file is the author's own work from now on.
        if (panel->worldIndex == world && panel->levelIndex == index)
            panel->editedFile = std::make_pair(world, index);
        panel->UpdateLoadLevelText();
    }

    int stars = 0;
    for (const TileP& p : record.maps) stars += p.hasStar ? 1 : 0;
    if (record.mode == Level::LevelMode::NoStar && stars > 0)
        Say("No need star in Classic mode");
    else if (stars == kMaxStars || record.mode != Level::LevelMode::Star)
        Say("SAVED");
    else
        Say("We need 3 stars in Star mode");
}

}  // namespace ball
