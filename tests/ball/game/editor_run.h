// Runs the ball level editor's scene headless, writing levels into a temporary folder, with
// helpers that select cells, pick palette entries and press the editor's buttons.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ball/board_editor.h"
#include "ball/level_editor_controller.h"
#include "tests/support/harness.h"

namespace balltest {

class EditorRun {
public:
    EditorRun();
    ~EditorRun();
    EditorRun(const EditorRun&) = delete;
    EditorRun& operator=(const EditorRun&) = delete;

    ball::BoardEditor& editor() const;
    ball::LevelEditorController& panel() const;

    // Types into one of the panel's inputs ("WorldInput", "TargetMoveInput", ...), replacing
    // its text.
    void input(const std::string& field, const std::string& text);
    // Chooses the mode ("Classic" 0, "Star" 1) and presses load or add.
    void mode(int value);
    void load();
    // A press and release on the cell's grid background.
    void select(int x, int y);
    // Opens the palette and clicks the entry showing this picture ("" for no tile).
    void pick(const std::string& picture);
    // select, then pick.
    void place(int x, int y, const std::string& picture);
    void click(const std::string& object);
    // A clear half-cell drag of the tile at the cell, then time for it to land.
    void slide(int x, int y, eng::Vec2 step);

    int hintCells() const;
    ball::Tile* tile(int x, int y) const;
    std::filesystem::path levelFile(int world, int level) const;

    std::unique_ptr<test::Harness> h;
    std::filesystem::path levels;  // where the editor writes

private:
    eng::Vec2 cellScreen(int x, int y) const;
    std::filesystem::path root_;
};

}  // namespace balltest
