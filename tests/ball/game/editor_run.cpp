// The level editor's scene driven headless.
#include "tests/ball/game/editor_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <stdexcept>

#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "scenes/ball/editor_scene.h"

namespace balltest {

namespace {
constexpr float kThreshold = 12;  // pixels, past the event system's drag threshold
eng::Vec2 whole(eng::Vec2 p) { return {std::round(p.x), std::round(p.y)}; }
}  // namespace

EditorRun::EditorRun() {
    // The process id separates test programs running at once, and the counter separates the runs
    // within one program.
    static std::atomic<int> serial{0};
    root_ = std::filesystem::temp_directory_path() /
            ("balleditor_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
    levels = root_ / "levels";
    std::filesystem::create_directories(levels);
    h = std::make_unique<test::Harness>();
    // The mount comes before the scene is loaded, so the editor looks for levels in the temporary
    // folder from its first frame on.
    h->engine->resources().mount("levels/ball/", levels);
    h->load("Editor", scenes::buildBallEditor);
    h->step(3);
}

EditorRun::~EditorRun() {
    // The harness goes first so that the engine is gone before its mounted folder is deleted. The
    // error code overload keeps a failed removal from throwing out of the destructor.
    h.reset();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

// The instance is looked up at each call because a scene load replaces it. Without a board this
// throws, which fails the test with a message instead of dereferencing null.
ball::BoardEditor& EditorRun::editor() const {
    ball::BoardEditor* b = ball::BoardEditor::instance.get();
    if (!b) throw std::runtime_error("no editor board");
    return *b;
}

ball::LevelEditorController& EditorRun::panel() const {
    ball::LevelEditorController* c = ball::LevelEditorController::instance.get();
    if (!c) throw std::runtime_error("no control panel");
    return *c;
}

void EditorRun::input(const std::string& field, const std::string& text) {
    eng::GameObject& g = h->object(field);
    // The click gives the field focus for the keys that follow. The erasing loop ends when the
    // text is empty, so the field must accept Backspace. Enter then submits the new text, which is
    // when the panel checks it.
    h->click(g);
    auto* f = g.get<eng::InputField>();
    if (!f) throw std::runtime_error(field + " is no text input");
    while (!f->text().empty()) h->key(eng::Key::Backspace);
    h->backend.type(text);
    h->step();
    h->key(eng::Key::Enter);
}

void EditorRun::mode(int value) {
    h->click(h->object("ModeDropdown"));
    auto* d = h->object("ModeDropdown").get<eng::Dropdown>();
    // The list has to be opened by the first click before a row can be clicked. If there is no row
    // for the value, the mode stays as it was and no failure is reported here.
    if (eng::GameObject* row = d->item(value)) h->click(*row);
    h->step();
}

void EditorRun::load() {
    click("LoadButton");
    h->step(2);
}

eng::Vec2 EditorRun::cellScreen(int x, int y) const {
    const ball::BoardEditor& b = editor();
    const auto* canvas = b.gameObject().getInParent<eng::Canvas>();
    const eng::Rect r = b.rt->canvasRect();
    const float f = canvas->scaleFactor();
    // Canvas units become pixels through the scale factor, and y is flipped because rows count up
    // from the bottom while the pointer's y grows downwards. With a board 300 pixels wide at the
    // screen's lower left corner, size 3 and a screen 960 high, cell (1, 0) has its centre at
    // (150, 910).
    const float w = r.w / static_cast<float>(b.size) * f;
    const float sx = r.x * f + (static_cast<float>(x) + 0.5f) * w;
    const float sy = r.y * f + (static_cast<float>(y) + 0.5f) * w;
    return whole({sx, static_cast<float>(h->backend.screen().height) - sy});
}

void EditorRun::select(int x, int y) {
    const eng::Vec2 p = cellScreen(x, y);
    h->press(p);
    h->release(p);
}

void EditorRun::pick(const std::string& picture) {
    click("AddTileButton");
    eng::GameObject* grid = editor().gridTiles.get();
    // The first entry with the picture is clicked, and its tile goes to the cell selected before.
    // A missing grid skips the loop and ends in the same failure as a missing picture; that
    // failure does not stop the test.
    for (size_t i = 0; grid && i < grid->childCount(); ++i) {
        eng::GameObject& entry = grid->child(i);
        const eng::GameObject* shown = entry.find("Picture");
        const auto* img = shown ? const_cast<eng::GameObject*>(shown)->get<eng::Image>() : nullptr;
        if (img && img->art() == picture) {
            h->click(entry);
            return;
        }
    }
    ADD_FAILURE() << "no palette entry shows " << picture;
}

void EditorRun::place(int x, int y, const std::string& picture) {
    select(x, y);
    pick(picture);
}

void EditorRun::click(const std::string& object) {
    h->click(h->object(object));
    h->step();
}

void EditorRun::slide(int x, int y, eng::Vec2 step) {
    const ball::BoardEditor& b = editor();
    const auto* canvas = b.gameObject().getInParent<eng::Canvas>();
    const float cell = b.rt->canvasRect().w / static_cast<float>(b.size) * canvas->scaleFactor();
    const eng::Vec2 from = cellScreen(x, y);
    // The step is in board directions, so y is negated for the screen, and it must not be zero
    // because its length is divided by. With 100 pixel cells and step {0, 1} the offset is {0,
    // -50}: the drag begins 12 pixels above the press, moves on in four parts and is released 62
    // pixels above it.
    const eng::Vec2 offset{step.x * cell * 0.5f, -step.y * cell * 0.5f};
    const eng::Vec2 unit = offset * (1 / offset.length());
    const eng::Vec2 begin = whole(from + unit * kThreshold);
    h->press(from);
    h->move(begin);
    for (int i = 1; i <= 4; ++i) {
        h->backend.move(begin + whole(offset * (static_cast<float>(i) / 4)));
        h->advance(0.05f);
    }
    h->release(begin + whole(offset));
    h->advance(0.1f);
}

int EditorRun::hintCells() const {
    int n = 0;
    if (eng::GameObject* region = editor().hintRegion.get())
        for (auto& child : region->children()) n += child->destroying() ? 0 : 1;
    return n;
}

ball::Tile* EditorRun::tile(int x, int y) const {
    return editor().GetTile({static_cast<float>(x), static_cast<float>(y), 0});
}

std::filesystem::path EditorRun::levelFile(int world, int level) const {
    return levels / ("World_" + std::to_string(world)) /
           ("Level_" + std::to_string(level) + ".json");
}

}  // namespace balltest
