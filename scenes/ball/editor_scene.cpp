// The ball level editor's scene: the control panel along the top, the board in the middle, the
// tool buttons along the bottom, the tile palette and the hint panel over everything, and a
// toast that repeats the editor's log messages on screen.
#include "scenes/ball/editor_scene.h"

#include <string>
#include <utility>
#include <vector>

#include "ball/board_editor.h"
#include "ball/board_fit.h"
#include "ball/level_editor_controller.h"
#include "ball/tile_art.h"
#include "common/toast.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/input_field.h"
#include "scenes/ball/tile_catalogue.h"
#include "scenes/ball/tile_templates.h"
#include "scenes/dialog_kit.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

using eng::Vec2;

namespace colour {
// Builds the level editor's screen and ties its widgets to two components, the level editor
// controller and the board editor. The board is made first, because the panel, tools, palette and
// hint panel all store their widgets in it. Taps travel the other way: the callbacks hold no
// component, but look up the current instance when they run and do nothing if there is none. The
// palette and hint panel are built hidden, under a shade that covers the rest of the screen.
const eng::Color sky = eng::Color::rgb(0x5cc4b4);
const eng::Color card = eng::Color::rgb(0xffffff, 0.9f);
const eng::Color ink = eng::Color::rgb(0x173f3a);
const eng::Color faint = eng::Color::rgb(0x173f3a, 0.45f);
const eng::Color back = eng::Color::rgb(0x2e8274, 0.45f);
const eng::Color marker = eng::Color::rgb(0xffd54a, 0.45f);
const eng::Color well = eng::Color::rgb(0x173f3a, 0.25f);
const eng::Color toast = eng::Color::rgb(0x101424, 0.85f);
}  // namespace colour

using ball::kBoardSide;
// This and kTools are strips reserved at the top and bottom of the safe area. The board area is
// inset by the same two values, so changing either one also moves or resizes the space left for
// the board.
constexpr float kPanel = 400;  // the control panel's height, canvas units
constexpr float kTools = 300;  // the tool buttons' height

// Looked up afresh on every call and null when no board editor exists, so callers test the result
// before using it. A callback that kept the pointer instead could outlive the component.
ball::BoardEditor* editor() { return ball::BoardEditor::instance.get(); }
ball::LevelEditorController* panel() { return ball::LevelEditorController::instance.get(); }

eng::Text& toolCaption(eng::GameObject& parent, const std::string& name, const std::string& text,
                       Vec2 pos, Vec2 size, float fontSize, eng::Color color = colour::ink) {
    auto& t = label(parent, name, text, fontSize, color, true);
    t.gameObject().rect()->place(pos, size);
    return t;
}

eng::Button& toolButton(eng::GameObject& parent, const std::string& name, const std::string& text,
                        eng::Color color, Vec2 pos, Vec2 size, std::function<void()> action) {
    auto& b = button(parent, name, text, color, std::move(action));
    b.gameObject().rect()->place(pos, size);
    return b;
}

eng::InputField& textInput(eng::GameObject& parent, const std::string& name, Vec2 pos,
                           float width) {
    auto& box = image(parent, name, "", colour::card);
    box.cornerRadius(20);
    box.gameObject().rect()->place(pos, {width, 90});
    auto& text = label(box.gameObject(), "Text", "", 48, colour::ink, true);
    // The typed text and the placeholder fill the same box with the same 12-unit side margins, so
    // the hint stands exactly where typing will appear.
    text.gameObject().rect()->stretch(12, 0, 12, 0);
    auto& hint = label(box.gameObject(), "Placeholder", "-", 48, colour::faint);
    hint.gameObject().rect()->stretch(12, 0, 12, 0);
    auto& field = box.gameObject().add<eng::InputField>();
    field.textComponent(&text);
    field.placeholder(&hint);
    // Applies to all the editor's inputs: world, level, size and target. A whole number typed here
    // can reach 9,999,999 at most.
    field.characterLimit(7);
    return field;
}

// A panel over everything, with a shade that keeps the rest from being used.
eng::GameObject& overlay(eng::GameObject& ui, const std::string& name, Vec2 size,
                         const std::string& title) {
    auto& shade = blocker(ui, name);
    auto& card = image(shade, "Card", "", palette::paper);
    card.cornerRadius(40);
    card.gameObject().rect()->place({0, 0}, size);
    // Places the title 60 units below the card's top edge, measured from its middle: a card 1100
    // high puts it at y = 490, one 760 high at y = 320.
    toolCaption(card.gameObject(), "Title", title, {0, size.y / 2 - 60}, {size.x - 40, 70}, 54);
    shade.setActive(false);
    // Callers get the card to fill, not the shade. What has to be shown or hidden is the shade,
    // which they reach as card.parent().
    return card.gameObject();
}

// Hands the board editor two functions that each build one new cell under a given parent. Both
// anchor the cell to the parent's bottom-left corner, so positions count from there, and neither
// sets a size or position; that is left to whoever calls the template.
void fillEditorTemplates(ball::BoardEditor& b) {
    b.backTileTemplate = [](eng::GameObject& parent) -> eng::GameObject& {
        auto& g = element(parent, "BackTile");
        g.rect()->anchor({0, 0});
        auto& cell = g.add<eng::Image>("", colour::back);
        cell.cornerRadius(12);
        return g;
    };
    b.selectedTileTemplate = [](eng::GameObject& parent) -> eng::GameObject& {
        auto& g = element(parent, "SelectedTile");
        g.rect()->anchor({0, 0});
        auto& mark = g.add<eng::Image>("", colour::marker);
        mark.cornerRadius(12);
        // The marker lies over other things, so it is left out of pointer hits and cannot swallow
        // a tap meant for what is under it.
        mark.raycastTarget(false);
        return g;
    };
}

// ---- Parts of the screen -----------------------------------------------------------------

void buildPanel(eng::GameObject& safe, ball::LevelEditorController& c, ball::BoardEditor& b) {
    auto& top = image(safe, "ControlPanel", "", colour::card);
    top.gameObject().rect()->anchors({0.5f, 1}, {0.5f, 1}).pivot({0.5f, 1});
    // The card is 380 high and starts 10 below the top, so it ends at 390 and leaves a 10-unit gap
    // on both sides within the 400-unit strip.
    top.gameObject().rect()->place({0, -10}, {1060, kPanel - 20});
    top.cornerRadius(36);
    auto& g = top.gameObject();
    // Positions below are from the panel's middle.
    auto changed = [] {
        if (auto* p = panel()) p->OnInputValueChanged();
    };
    // The member pointer names the controller field each input is stored in, so one loop can both
    // build an input and bind it. A new input of this kind needs only another row in the table.
    struct Entry {
        const char* name;
        const char* title;
        float x;
        eng::Ref<eng::InputField> ball::LevelEditorController::*field;
    };
    const Entry entries[] = {
        {"WorldInput", "World", -340, &ball::LevelEditorController::worldInput},
        {"LevelInput", "Level", 10, &ball::LevelEditorController::levelInput},
        {"BoardSizeInput", "Size", 360, &ball::LevelEditorController::boardsizeInput}};
    for (const Entry& e : entries) {
        // Caption and box are placed around e.x. For World, x = -340 puts the caption at -460,
        // spanning -525 to -395, and the box at -300, spanning -385 to -215. The panel's left edge
        // is at -530, so there is little room to widen the caption.
        toolCaption(g, std::string(e.name) + "Caption", e.title, {e.x - 120, 120}, {130, 60}, 40);
        auto& field = textInput(g, e.name, {e.x + 40, 120}, 170);
        field.onValueChanged.subscribe([changed](const std::string&) { changed(); });
        c.*e.field = &field;
    }

    toolCaption(g, "ModeCaption", "Mode", {-460, 10}, {130, 60}, 40);
    auto& mode = image(g, "ModeDropdown", "", colour::card);
    mode.gameObject().rect()->place({-225, 10}, {300, 90});
    mode.cornerRadius(20);
    auto& modeText = label(mode.gameObject(), "Caption", "Classic", 46, colour::ink, true);
    modeText.gameObject().rect()->stretch();
    auto& drop = mode.gameObject().add<eng::Dropdown>();
    drop.captionText(&modeText);
    // The order sets the index of each mode: 0 is Classic, 1 is Star. The caption above starts as
    // "Classic" to agree with index 0.
    drop.options({"Classic", "Star"});
    drop.onValueChanged.subscribe([](int) {
        if (auto* p = panel()) p->OnModeValueChanged();
    });
    c.modeDropdown = &drop;

    auto& load = toolButton(g, "LoadButton", "add", palette::blue, {250, 10}, {300, 90}, [] {
        if (auto* p = panel()) p->OnLoadClick();
    });
    // Finds the button's text by its child name, so this depends on button() calling that child
    // "Label". The same lookup is used for the add tile and add star captions.
    c.loadLevelText = load.gameObject().find("Label")->get<eng::Text>();

    auto& targetRow = element(g, "TargetRow");
    targetRow.rect()->place({-300, -105}, {440, 100});
    toolCaption(targetRow, "TargetCaption", "Target", {-140, 0}, {160, 60}, 40);
    auto& target = textInput(targetRow, "TargetMoveInput", {90, 0}, 200);
    target.onValueChanged.subscribe([changed](const std::string&) { changed(); });
    c.targetMoveInput = &target;
    // The two components hold different things under the same field name: the controller has the
    // input field itself, the board editor the whole row, so acting on the row takes in the
    // caption as well.
    b.targetMoveInput = targetRow;

    b.optimalText = toolCaption(g, "OptimalText", "optimal -", {140, -105}, {300, 70}, 44);
    toolButton(g, "UseOptimalButton", "use", palette::green, {400, -105}, {160, 90}, [] {
        if (auto* e = editor()) e->UseOptimalTarget();
    });
}

void buildTools(eng::GameObject& safe, ball::BoardEditor& b) {
    auto& row = element(safe, "Tools");
    row.rect()->anchors({0.5f, 0}, {0.5f, 0}).pivot({0.5f, 0});
    row.rect()->place({0, 0}, {1060, kTools});
    // Turns a BoardEditor method into a click handler. Only the method pointer is captured, by
    // value, so the handler stays valid after this function returns; the editor is looked up at
    // the click.
    auto on = [](void (ball::BoardEditor::*action)()) {
        return [action] {
            if (auto* e = editor()) (e->*action)();
        };
    };
    auto& tile = toolButton(row, "AddTileButton", "add tile", palette::blue, {-350, 80}, {330, 110},
                            on(&ball::BoardEditor::OpenListTileScreen));
    b.addTileText = tile.gameObject().find("Label")->get<eng::Text>();
    auto& star = toolButton(row, "AddStarButton", "add star", palette::orange, {0, 80}, {330, 110},
                            on(&ball::BoardEditor::AddStar));
    b.addStarText = star.gameObject().find("Label")->get<eng::Text>();
    b.buttonAddStar = star.gameObject();
    toolButton(row, "HintsButton", "hints", palette::green, {350, 80}, {330, 110},
               on(&ball::BoardEditor::OpenListHintScreen));
    toolButton(row, "SaveButton", "save", palette::ink, {0, -50}, {400, 110},
               on(&ball::BoardEditor::SaveLevel));
}

ball::BoardEditor& buildEditorBoard(eng::GameObject& safe) {
    auto& area = element(safe, "BoardArea");
    // The insets run left, bottom, right, top: the tools' strip is kept free below and the panel's
    // above.
    area.rect()->stretch(0, kTools, 0, kPanel);
    auto& root = element(area, "Board");
    root.rect()->place({0, 0}, {kBoardSide, kBoardSide});
    auto& fit = root.add<ball::BoardFit>();
    fit.area = area.rect();
    // Asks for room for the board plus 40 units, which is a margin of 20 on each side.
    fit.size = {kBoardSide + 40, kBoardSide + 40};

    auto& rect = image(root, "BoardRect", "", colour::well);
    rect.cornerRadius(20);
    rect.gameObject().rect()->pivot({0, 0});
    // With the pivot in the bottom-left corner, an offset of minus half the side keeps the
    // rectangle centred on its parent, while its own origin lies at the corner. The layers below
    // take the same pivot, so all share one origin.
    rect.gameObject().rect()->place({-kBoardSide / 2, -kBoardSide / 2}, {kBoardSide, kBoardSide});
    auto& board = rect.gameObject();
    auto layer = [&](const std::string& name) -> eng::GameObject& {
        auto& g = element(board, name);
        g.rect()->stretch();
        g.rect()->pivot({0, 0});
        return g;
    };
    auto& b = board.add<ball::BoardEditor>();
    b.rt = board.rect();
    // Creation order is drawing order: backs lowest, then tiles, then hints on top.
    b.backsRegion = layer("BacksRegion");
    b.tilesRegion = layer("TilesRegion");
    b.hintRegion = layer("HintRegion");
    fillEditorTemplates(b);
    return b;
}

void buildPalette(eng::GameObject& ui, ball::BoardEditor& b) {
    auto& card = overlay(ui, "ListTilesScreen", {1000, 1100}, "Tiles");
    b.listTilesScreen = card.parent();
    auto& grid = element(card, "GridTiles");
    grid.rect()->place({0, -20}, {930, 850});
    auto& layout = grid.add<eng::GridLayoutGroup>();
    // In a grid 930 wide, six columns take 6 * 140 + 5 * 14 = 910 and a seventh does not fit. Five
    // rows take 756 of the 850 height, so more than 30 entries would run past the grid.
    layout.cellSize({140, 140});
    layout.spacing({14, 14});
    const std::vector<std::string> entries = editorPalette();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto& entry = image(grid, "Entry" + std::to_string(i), "", colour::back);
        entry.cornerRadius(16);
        auto& pick = entry.gameObject().add<eng::Button>();
        // The tile is identified only by its position in editorPalette(), so reordering that list
        // changes what each button selects. The index is captured by value because the loop
        // variable is gone by the time of a tap.
        pick.onClick.subscribe([i] {
            if (auto* e = editor()) e->OnTileSelected(static_cast<int>(i));
        });
        auto& picture = image(entry.gameObject(), "Picture", entries[i]);
        picture.gameObject().rect()->stretch(8, 8, 8, 8);
        picture.raycastTarget(false);
        // An entry with no picture name is the "none" choice: its picture is made fully
        // transparent and a caption stands in for it. It keeps its index like the others.
        if (entries[i].empty()) {
            picture.color(eng::Color::rgb(0xffffff, 0));
            toolCaption(entry.gameObject(), "None", "none", {0, 0}, {130, 60}, 34, palette::white);
        }
    }
    b.gridTiles = grid;
    b.listTilesRoot = card;
    toolButton(card, "CloseTilesButton", "close", palette::grey, {0, -480}, {300, 100}, [] {
        if (auto* e = editor()) e->CloseListTileScreen();
    });
}

void buildHintPanel(eng::GameObject& ui, ball::BoardEditor& b) {
    auto& card = overlay(ui, "ListHintsScreen", {800, 760}, "Hints");
    b.listHintsScreen = card.parent();
    auto& grid = element(card, "GridHints");
    grid.rect()->place({0, -20}, {700, 560});
    b.gridHints = grid;
    // Runs a board editor method and, when close is true, shuts the panel afterwards. The close
    // button passes false because its action is already CloseListHintScreen, which would otherwise
    // run twice.
    auto act = [](void (ball::BoardEditor::*action)(), bool close) {
        return [action, close] {
            auto* e = editor();
            if (!e) return;
            (e->*action)();
            if (close) e->CloseListHintScreen();
        };
    };
    toolButton(grid, "GenerateHintButton", "generate", palette::green, {0, 210}, {600, 100},
               act(&ball::BoardEditor::GenerateHintPath, true));
    toolButton(grid, "AddHintButton", "add hint (H)", palette::blue, {0, 80}, {600, 100},
               act(&ball::BoardEditor::AddHint, true));
    toolButton(grid, "RemoveHintButton", "remove hint (R)", palette::orange, {0, -50}, {600, 100},
               act(&ball::BoardEditor::RemoveHint, true));
    toolButton(grid, "CloseHintsButton", "close", palette::grey, {0, -200}, {300, 100},
               act(&ball::BoardEditor::CloseListHintScreen, false));
}

void buildToast(eng::GameObject& ui) {
    auto& root = element(ui, "Toast");
    root.rect()->anchors({0.5f, 0}, {0.5f, 0});
    // Centred 360 units up and 100 high, the toast spans 310 to 410: just above the tool buttons,
    // over the lower edge of the board area.
    root.rect()->place({0, kTools + 60}, {1000, 100});
    auto& background = image(root, "ToastBackground", "", colour::toast);
    background.cornerRadius(30);
    background.raycastTarget(false);
    background.gameObject().rect()->place({0, 0}, {600, 100});
    auto& message = element(background.gameObject(), "ToastMessage");
    message.rect()->stretch();
    label(message, "Text", "", 42, palette::white, true);
    // The label sits on the message element itself, as the toast reads it.
    auto* text = message.find("Text")->get<eng::Text>();
    text->gameObject().rect()->stretch();
    auto& toast = root.add<common::Toast>();
    toast.backgroundTransform = background.gameObject().rect();
    toast.messageTransform = text->gameObject().rect();
    // Only the background is hidden, and the message with it, since it is a child. The root
    // carrying the Toast component stays active.
    background.gameObject().setActive(false);
}

}  // namespace

void buildBallEditor(eng::Scene& scene) {
    scene.create("Main Camera").add<eng::Camera>().background(colour::sky);
    auto& controllers = scene.create("Controllers");
    auto& art = controllers.add<ball::TileArt>();
    // The art component is filled before the board and palette are built, so the catalogue and
    // templates are in place by then.
    fillTileCatalogue(art);
    fillTileTemplates(art);
    auto& c = controllers.add<ball::LevelEditorController>();

    auto& ui = canvas(scene, "Canvas");
    auto& bg = image(ui, "Background", "bg_ball");
    bg.gameObject().rect()->stretch();
    bg.raycastTarget(false);
    auto& safe = safeArea(ui);

    ball::BoardEditor& b = buildEditorBoard(safe);
    c.board = eng::Ref<eng::Behaviour>(b);
    buildPanel(safe, c, b);
    buildTools(safe, b);
    // The toast is added before the palette and the hint panel, so both are drawn over it. All
    // three hang from the canvas rather than the safe area, which lets the overlays' shade reach
    // the screen's edges.
    buildToast(ui);
    buildPalette(ui, b);
    buildHintPanel(ui, b);
    // The question before a save replaces another level's file.
    addDialogs(scene);
}

}  // namespace scenes
