// The editor board's hint cells, scrambling slides and the solver's optimum.
#include <string>

#include "ball/board_editor.h"
#include "ball/level_editor_controller.h"
#include "engine/core/engine.h"
#include "engine/ui/input_field.h"
#include "puzzles/ball/solver.h"

namespace ball {

// Lays hint cells along the traced track, lets single cells be added or removed at
// selectedPosition, and keeps the target move and the solver's optimum up to date. The hint
// objects sit under hintRegion and are indexed in hints by the key of their cell. GenerateHintPath
// sets hintGenerated, after which a completed slide also raises the target by one through the
// input field. Both end in UpdateOptimal, whose result UseOptimalTarget can copy into that same
// field.
void BoardEditor::GenerateHintPath() {
    if (!Ready()) return;
    const TileGrid::Traced trace = grid_.Trace();
    // Stored before the checks, so pathTiles holds the latest trace even when generation is
    // refused below.
    pathTiles = trace.tiles;
    if (!startTile) {
        Say("Can not generate hint path because there is no start tile");
        return;
    }
    if (!goalTile) {
        Say("Can not generate hint path because there is no goal tile");
        return;
    }
    if (!trace.complete) {
        Say("Can not generate hint path because tiles are not connected");
        return;
    }
    // The old cells go only after every check has passed, so a refused generation leaves the
    // previous hint in place.
    if (eng::GameObject* region = hintRegion.get())
        for (auto& child : region->children()) child->destroy();
    hints.clear();
    std::vector<Vec3> path;
    for (const eng::Vec3& c : trace.cells) path.push_back({c.x, c.y, 0});
    BuildHintCells(path);
    ShowHint();
    hintGenerated = true;
    UpdateOptimal();
}

void BoardEditor::BuildHintCells(const std::vector<Vec3>& path) {
    if (eng::GameObject* region = hintRegion.get())
        for (const eng::Ref<TileHint>& hint : MakeHintCells(*region, tileWidth, path))
            hints[TileGrid::Key(hint->position)] = hint;
}

void BoardEditor::AddHint() {
    if (!Ready()) return;
    eng::GameObject* region = hintRegion.get();
    const TileArt* art = TileArt::instance.get();
    const auto it = hints.find(TileGrid::Key(selectedPosition));
    // An entry whose object is gone counts as free and is overwritten; a cell with a live hint
    // gets no second one.
    if (region && art && art->tileHintTemplate2 && (it == hints.end() || !it->second)) {
        eng::GameObject& g = art->tileHintTemplate2(*region);
        g.localScale({1, 1, 1});
        if (TileHint* hint = g.get<TileHint>()) {
            hint->width = tileWidth;
            hint->position = selectedPosition;
            g.localPosition(hint->localPosition());
            hints[TileGrid::Key(selectedPosition)] = hint;
        }
    }
    ShowHint();
}

void BoardEditor::RemoveHint() {
    const auto it = hints.find(TileGrid::Key(selectedPosition));
    if (it == hints.end()) return;
    if (TileHint* hint = it->second.get()) hint->gameObject().destroy();
    hints.erase(it);
}

void BoardEditor::ShowHint() {
    if (eng::GameObject* region = hintRegion.get()) region->setActive(true);
    hintShowing = true;
}

void BoardEditor::HideHint() {
    if (eng::GameObject* region = hintRegion.get()) region->setActive(false);
    hintShowing = false;
}

void BoardEditor::OnMoveTileComplete(Tile& tile, eng::Vec3 cell) {
    ChangeTilePosition(tile, cell);
    RefreshLabels();
    // Every slide after the hint is generated scrambles the solved layout one move further.
    if (hintGenerated)
        if (const LevelEditorController* panel = LevelEditorController::instance.get())
            SetTargetInput(panel->targetMove + 1);
    UpdateOptimal();
}

void BoardEditor::SetTargetInput(int value) {
    if (eng::GameObject* g = targetMoveInput.get())
        if (auto* f = g->getInChildren<eng::InputField>(true)) f->text(std::to_string(value));
}

void BoardEditor::UpdateOptimal() {
    // Stays -1 unless the solver finds a solution, and UseOptimalTarget relies on that to leave
    // the field alone.
    optimalMoves = -1;
    std::string text = "optimal -";
    if (addLevel || loadLevel || !tiles.empty()) {
        puzzles::ball::SolverOptions options;
        // Bounds the search on hard layouts. An unsolved result other than Unsolvable reads
        // "optimal ?", which keeps "not found" apart from "no solution".
        options.mostNodes = kOptimalNodeLimit;
        const puzzles::ball::Solution s = puzzles::ball::Solve(CurrentPosition(), options);
        using Status = puzzles::ball::Solution::Status;
        if (s.solved()) {
            optimalMoves = s.moves();
            text = "optimal " + std::to_string(optimalMoves);
        } else if (s.status == Status::Unsolvable) {
            text = "no solution";
        } else {
            text = "optimal ?";
        }
    }
    if (eng::Text* t = optimalText.get()) t->text(text);
}

void BoardEditor::UseOptimalTarget() {
    // 0 is a real count, for a layout that is already solved, so only negative values are skipped.
    if (optimalMoves >= 0) SetTargetInput(optimalMoves);
}

}  // namespace ball
