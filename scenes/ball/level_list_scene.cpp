// Builds the level list: a scrolled grid of one button per level.
#include "scenes/ball/level_list_scene.h"

#include <algorithm>
#include <string>

#include "ball/format/level.h"
#include "ball/level_button.h"
#include "ball/prefs.h"
#include "ball/select_level_controler.h"
#include "engine/core/engine.h"
#include "engine/ui/scroll_rect.h"
#include "scenes/ball/ball_kit.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

using eng::Vec2;

// Canvas units: at least five buttons a row, more on a wide screen, placed once here (a layout
// group would redo it every frame).
constexpr int kMinColumns = 5;
// Caps the row on very wide screens, where the remaining width becomes side margin because the
// grid is centred.
constexpr int kMaxColumns = 10;
constexpr float kButton = 172;
// Distance between the middles of neighbouring buttons. It leaves gaps of 24 across and 48 down;
// the larger one makes room for the star row, which hangs 25 units below its button.
constexpr Vec2 kPitch{196, 220};
constexpr float kListPadding = 40;
const eng::Color kSocket = eng::Color::rgb(0x173f3a, 0.35f);

// Converts the screen's pixel width to canvas units and counts the whole pitches that fit between
// the paddings. A width of 1080 gives (1080 - 80) / 196 = 5.1, so 5 columns; 1600 gives 7.
int columnsFor(const eng::Engine& engine) {
    const eng::ScreenInfo screen = engine.screen();
    const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
    const float width = w / eng::Canvas().computeScale(w, h);
    const int fit = static_cast<int>((width - 2 * kListPadding) / kPitch.x);
    return std::clamp(fit, kMinColumns, kMaxColumns);
}

void levelButton(eng::GameObject& content, int level, int columns) {
    const int row = level / columns, column = level % columns;
    auto& face = image(content, "Level_" + std::to_string(level), "ball/level_locked");
    // Centres the row on the content's top middle. With 5 columns, column 0 lies at 196 * (0 - 2)
    // = -392 and column 4 at 392. Row 0 has its middle at -40 - 86 = -126, and each further row is
    // 220 lower.
    face.gameObject().rect()->anchor({0.5f, 1}).place(
        {kPitch.x * (static_cast<float>(column) - static_cast<float>(columns - 1) / 2),
         -kListPadding - kButton / 2 - kPitch.y * static_cast<float>(row)},
        {kButton, kButton});
    auto& b = face.gameObject().add<ball::LevelButton>();
    b.background = face;
    b.passed = "ball/level_passed";
    b.current = "ball/level_current";
    b.locked = "ball/level_locked";
    b.button = face.gameObject().add<eng::Button>();

    auto& number = label(face.gameObject(), "Number", "", 64, ballui::white, true);
    number.gameObject().rect()->place({0, 6}, {150, 90});
    number.raycastTarget(false);
    b.levelName = number;

    // The star row straddles the button's lower edge.
    auto& stars = element(face.gameObject(), "Stars");
    stars.rect()->anchor({0.5f, 0}).place({0, 0}, {150, 50});
    b.stars = stars;
    // Pointers to the three separate fields, so that the loop can fill them in order from left to
    // right.
    eng::Ref<eng::GameObject>* marks[] = {&b.star1, &b.star2, &b.star3};
    for (int i = 0; i < 3; ++i) {
        // A dim socket under each mark, so unearned stars read as empty rather than missing.
        const Vec2 at{48.f * static_cast<float>(i - 1), 0};
        auto& socket = image(stars, "Socket" + std::to_string(i + 1), "ball/level_star", kSocket);
        socket.gameObject().rect()->place(at, {44, 44});
        socket.raycastTarget(false);
        // The star is a child of its socket and slightly larger, 48 against 44, so it hides the
        // socket completely when shown.
        auto& star = image(socket.gameObject(), "Star" + std::to_string(i + 1), "ball/level_star");
        star.gameObject().rect()->place({0, 0}, {48, 48});
        star.raycastTarget(false);
        *marks[i] = star.gameObject();
    }
}

}  // namespace

void buildLevelList(eng::Scene& scene, int levelCount) {
    auto& controllers = scene.create("SelectLevelControler");
    auto& list = controllers.add<ball::SelectLevelControler>();

    const BallScreen screen = ballScreen(scene);
    // Worlds are numbered from 0 in the prefs and from 1 on screen.
    const int world = ball::Prefs::currentWorld(scene.engine().prefs());
    ballHeader(*screen.safe, "Pack " + std::to_string(world + 1), ball::BallScenes::kWorldList);

    auto& view = element(*screen.safe, "Scroll View");
    // Its pivot on its top edge, where the content hangs from.
    view.rect()->stretch(0, 0, 0, kBallHeader).pivot({0.5f, 1});
    // Changing the pivot changes what the position refers to, so the offset is set again to put
    // the top edge right under the header.
    view.rect()->anchoredPosition({0, -kBallHeader});
    view.add<eng::Image>("", eng::Color{1, 1, 1, 0});  // catches drags between the buttons
    view.add<eng::RectMask>();
    auto& scroll = view.add<eng::ScrollRect>();
    scroll.horizontal(false);
    list.scrollRect = view.rect();

    const int columns = columnsFor(scene.engine());
    // Rounds up so that a part-filled last row counts: 12 levels in 5 columns give 16 / 5 = 3
    // rows.
    const int rows = (levelCount + columns - 1) / columns;
    auto& content = element(view, "Content");
    content.rect()->anchors({0, 1}, {1, 1}).pivot({0.5f, 1});
    // Two paddings, one button, and a pitch for each row after the first. Three rows give 80 + 172
    // + 440 = 692, which ends 40 units below the last button's lower edge.
    content.rect()->place({0, 0}, {0, 2 * kListPadding + kButton + kPitch.y * (rows - 1)});
    scroll.content(content.rect());
    list.scrollContent = content.rect();
    for (int level = 0; level < levelCount; ++level) levelButton(content, level, columns);

    ballServices(scene, list, "LevelList");
}

}  // namespace scenes
