// The play scene driven headless on levels written for the test.
#include "tests/ball/game/play_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "ball/format/level_writer.h"
#include "ball/format/puzzle_view.h"
#include "ball/prefs.h"
#include "engine/ads/ad_service.h"
#include "engine/ui/canvas.h"
#include "puzzles/ball/solver.h"
#include "puzzles/ball/text.h"
#include "scenes/ball/home_scene.h"
#include "scenes/ball/play_scene.h"
#include "scenes/dialog_kit.h"
#include "scenes/placeholder_scene.h"

namespace balltest {

namespace {

constexpr float kThreshold = 12;  // pixels, past the event system's drag threshold

// Pointer positions are whole pixels, as a real pointer's are; equal offsets stay equal.
eng::Vec2 whole(eng::Vec2 p) { return {std::round(p.x), std::round(p.y)}; }

}  // namespace

// Strips the "*" marks, lets ParsePosition judge what remains, then puts the stars back on the
// maps it yields. Rows that do not parse throw with the parser's reason, so a typo in a test level
// stops there. The hint path is copied without being checked against the rows.
ball::Level MakeLevel(ball::Level::LevelMode mode, int targetMove, const std::string& rows,
                      std::vector<std::pair<int, int>> hintPath) {
    // Stars are marked in the rows but are no part of the puzzle's text form.
    std::string plain;
    std::vector<std::pair<int, int>> stars;
    int x = 0, y = 0;
    std::istringstream in(rows);
    // Tokens split at whitespace, so a "/" counts as a row break when it stands alone between
    // spaces; it is also passed on to the parser.
    for (std::string token; in >> token;) {
        if (token == "/") {
            ++y;
            x = 0;
        } else {
            if (token.back() == '*') {
                token.pop_back();
                stars.push_back({x, y});
            }
            ++x;
        }
        plain += token + " ";
    }
    std::string why;
    const auto position = puzzles::ball::ParsePosition(plain, &why);
    if (!position) throw std::invalid_argument("bad level rows: " + why);
    ball::Level level;
    level.mode = mode;
    level.targetMove = targetMove;
    level.size = position->size();
    level.maps = ball::MapsOf(*position);
    // Maps run from the bottom row up. At size 3, a star on the first token of the last row has x
    // 0, y 2 and lands at (3 - 1 - 2) * 3 + 0 = 0; one at the end of the top row lands at 2 * 3 +
    // 2 = 8.
    for (auto [sx, sy] : stars)  // counted from the top row
        level.maps[static_cast<size_t>((level.size - 1 - sy) * level.size + sx)].hasStar = true;
    // Hint cells already count y from the bottom row, so unlike the stars they are not flipped.
    for (auto [hx, hy] : hintPath)
        level.hintPath.push_back({static_cast<float>(hx), static_cast<float>(hy), 0});
    return level;
}

// A shipped run leaves assets_ empty; AddLevel and the destructor test for that to tell the two
// kinds of run apart.
PlayRun::PlayRun(std::filesystem::path prefsFile, bool shipped) {
    static std::atomic<int> serial{0};
    if (!shipped) {
        // The process id keeps parallel test processes apart, and the counter keeps apart several
        // runs within one process.
        assets_ = std::filesystem::temp_directory_path() /
                  ("ballplay_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
        std::filesystem::create_directories(assets_ / "levels" / "ball");
    }
    h = std::make_unique<test::Harness>(test::Harness::Options{540, 960, assets_, prefsFile});
    eng::Engine& e = *h->engine;
    // The play scene has its ads facade; no ad lands in a run (a full-screen one would hold the
    // game's time).
    eng::ads::AdService::of(e).loadDelay(3600);
    // The name is captured by value because the builder outlives this loop; it points at a string
    // literal, so it stays valid.
    for (const char* name : {"Selectgame", "Home", "WorldList", "LevelList"})
        e.addScene(name, [name](eng::Scene& s) { scenes::buildPlaceholder(s, name); });
    // The builder holds this, so the run must outlive its engine; copying is deleted for the same
    // reason. The swap of the win dialog comes after buildBallPlay, since the controller it
    // changes is made there.
    e.addScene("BallPlay", [this](eng::Scene& s) {
        scenes::buildBallPlay(s);
        // A plain dialog stands in for the win dialog; each one opened is counted.
        auto* dialogs = s.findObjectOfType<shell::DialogController>(true);
        if (!dialogs) throw std::logic_error("the play scene has no dialog controller");
        dialogs->baseDialogs.at(static_cast<size_t>(shell::DialogType::Win)) =
            [this](eng::GameObject& parent) -> shell::Dialog& {
            winsShown.push_back("Win");
            eng::GameObject* panel = nullptr;
            return scenes::dialogFrame<shell::Dialog>(parent, "WinDialog", {600, 400}, &panel);
        };
    });
}

PlayRun::~PlayRun() {
    // The engine goes first, while the folder and winsShown, which its callbacks write to, still
    // exist. Left to member order, h would be destroyed last.
    h.reset();
    std::error_code ignored;
    // The error_code overload reports failure without throwing a filesystem error, as an exception
    // leaving a destructor would end the test program.
    if (!assets_.empty()) std::filesystem::remove_all(assets_, ignored);
}

// Call it before Start for the same world and level. A second call replaces the file, which is
// closed by the time this returns. With assets_ empty the path would be relative to the working
// directory, hence the throw.
void PlayRun::AddLevel(int world, int level, const ball::Level& record) {
    if (assets_.empty()) throw std::logic_error("a run on the shipped levels adds none");
    const auto dir = assets_ / "levels" / "ball" / ("World_" + std::to_string(world));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / ("Level_" + std::to_string(level) + ".json")) << ball::WriteLevel(record);
}

// The preferences are set before the load because they tell the scene which level to open. The
// mode stored is "Star" whatever mode the level record carries.
void PlayRun::Start(int world, int level) {
    eng::PreferenceStore& prefs = *h->prefs;
    ball::Prefs::currentMode(prefs, "Star");
    ball::Prefs::currentWorld(prefs, world);
    ball::Prefs::currentLevel(prefs, level);
    h->engine->loadSceneNow("BallPlay");
    h->step(3);
}

// Looks the instance up on each call, so no reference is kept across a scene load; callers should
// not keep one either.
ball::Board& PlayRun::board() const {
    ball::Board* b = ball::Board::instance.get();
    if (!b) throw std::runtime_error("no board");
    return *b;
}

ball::MainController& PlayRun::controller() const {
    ball::MainController* mc = ball::MainController::instance.get();
    if (!mc) throw std::runtime_error("no play controller");
    return *mc;
}

ball::Tile* PlayRun::tile(int x, int y) const {
    return board().GetTile({static_cast<float>(x), static_cast<float>(y), 0});
}

// Worked out afresh from the current layout, so it follows a resize. A board 500 canvas units wide
// with 5 cells at scale 1.5 gives 500 / 5 * 1.5 = 150 pixels.
float PlayRun::cellPixels() const {
    const ball::Board& b = board();
    const auto* canvas = b.gameObject().getInParent<eng::Canvas>();
    return b.rt->canvasRect().w / static_cast<float>(b.size) * canvas->scaleFactor();
}

eng::Vec2 PlayRun::cellScreen(eng::Vec3 cell) const {
    const ball::Board& b = board();
    const auto* canvas = b.gameObject().getInParent<eng::Canvas>();
    const eng::Rect r = b.rt->canvasRect();
    const float f = canvas->scaleFactor(), w = cellPixels();
    // Adding 0.5 aims at the cell's centre, still counted up from the bottom. With 80-pixel cells
    // and the board's bottom edge at 200, row 0 is at 240, which on a 960-pixel screen becomes 720
    // down from the top.
    const float x = r.x * f + (cell.x + 0.5f) * w, y = r.y * f + (cell.y + 0.5f) * w;
    return {x, static_cast<float>(h->backend.screen().height) - y};
}

// The pointer travels the threshold plus the offset. For half an 80-pixel cell to the right in 4
// steps, it presses at x, moves to x + 12, then goes 10 pixels a step to x + 52. With lift false
// it stays pressed there.
void PlayRun::drag(eng::Vec3 cell, eng::Vec2 cells, float seconds, int steps, bool lift) {
    const eng::Vec2 from = whole(cellScreen(cell));
    // Cells count y upwards and the screen downwards, hence the minus sign.
    const eng::Vec2 offset{cells.x * cellPixels(), -cells.y * cellPixels()};
    const float length = offset.length();
    // A zero offset has no direction to divide out, so the threshold move then goes straight up
    // the screen.
    const eng::Vec2 unit = length > 0 ? offset * (1 / length) : eng::Vec2{0, -1};
    const eng::Vec2 begin = whole(from + unit * kThreshold);
    h->press(from);
    h->move(begin);  // the drag begins here
    for (int i = 1; i <= steps; ++i) {
        h->backend.move(begin +
                        whole(offset * (static_cast<float>(i) / static_cast<float>(steps))));
        h->advance(seconds / static_cast<float>(steps));
    }
    if (lift) h->release(begin + whole(offset));
}

void PlayRun::dragInOneFrame(eng::Vec3 cell, eng::Vec2 cells) {
    const eng::Vec2 from = whole(cellScreen(cell));
    const eng::Vec2 offset = whole({cells.x * cellPixels(), -cells.y * cellPixels()});
    const float length = offset.length();
    const eng::Vec2 unit = length > 0 ? offset * (1 / length) : eng::Vec2{0, -1};
    const eng::Vec2 begin = whole(from + unit * kThreshold);
    // These go straight to the backend with one step at the end, so the whole gesture reaches the
    // game in a single frame.
    h->backend.press(from);
    h->backend.move(begin);
    h->backend.move(begin + offset);
    h->backend.release(begin + offset);
    h->step();
}

// Half a cell is enough to land the slide: a step of {0, -1} is dragged by {0, -0.5}, in four
// moves of 0.05 seconds each.
void PlayRun::slide(eng::Vec3 cell, eng::Vec2 step) {
    drag(cell, step * 0.5f, 0.2f, 4);
    wait(0.1f);
}

// Solves the board's model as it stands at the call, so the pairs hold only if played in order
// from that state. The cells and steps can be passed directly to drag or slide.
std::vector<std::pair<eng::Vec3, eng::Vec2>> PlayRun::solution() const {
    const puzzles::ball::Position& position = board().model();
    std::vector<std::pair<eng::Vec3, eng::Vec2>> out;
    for (const puzzles::ball::Slide& s : puzzles::ball::Solve(position).slides) {
        const puzzles::ball::Offset d = puzzles::ball::StepOf(s.toward);
        out.push_back(
            {{static_cast<float>(position.X(s.from)), static_cast<float>(position.Y(s.from)), 0},
             {static_cast<float>(d.dx), static_cast<float>(d.dy)}});
    }
    return out;
}

void PlayRun::click(const std::string& object) { h->click(h->object(object)); }

// Compares the object's drawn position with the tile's own; the tolerance of 0.01 absorbs float
// error left by the movement.
bool PlayRun::atRest(const ball::Tile& tile) {
    return eng::distance(tile.gameObject().localPosition(), tile.localPosition()) < 0.01f;
}

}  // namespace balltest
