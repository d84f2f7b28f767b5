// The ball game's first-level demo slide and goal line.
#include "ball/first_level_demo.h"

#include "ball/main_controller.h"
#include "ball/prefs.h"
#include "common/ui/in_place_of.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"
#include "puzzles/ball/solver.h"

namespace ball {

namespace {

// Solving a level of the first world is quick; a bound keeps a strange record from stalling.
constexpr size_t kMostNodes = 200000;

}  // namespace

bool FirstLevelDemo::OnFirstLevel() const {
    const eng::PreferenceStore& store = engine().prefs();
    return Prefs::currentWorld(store) == 0 && Prefs::currentLevel(store) == 0;
}

void FirstLevelDemo::onStart() {
    // Read once, so a win during this visit does not change it; that win is caught by kWonKey in
    // onUpdate instead.
    solvedBefore_ = Prefs::bestMove(engine().prefs()) >= 0;
    Look(false);
}

bool FirstLevelDemo::Wanted() const {
    const Board* b = board.get();
    const MainController* mc = MainController::instance.get();
    // The board and its level are tested first because the next line and Show use them without a
    // check.
    if (!b || !b->level || unsolvable_ || solvedBefore_ || (mc && mc->isComplete)) return false;
    if (!b->moves.empty() || b->hintShowing || b->hintBeginShowing) return false;
    return OnFirstLevel() && engine().prefs().getInt(kWonKey, 0) == 0;
}

void FirstLevelDemo::onUpdate() {
    const MainController* mc = MainController::instance.get();
    eng::PreferenceStore& store = engine().prefs();
    // The win is stored before Wanted is asked, so the same update already sees the key set. The
    // key test keeps the write and flush from repeating on each later update.
    if (mc && mc->isComplete && OnFirstLevel() && store.getInt(kWonKey, 0) == 0) {
        store.setInt(kWonKey, 1);
        store.flush();
    }
    const bool wanted = Wanted();
    if (wanted && !showing_) showing_ = Show();
    if (!wanted && showing_) Hide();
}

// Relies on Wanted having found a board with a level. A failed solve sets unsolvable_, which makes
// Wanted false and so keeps the solver from running again at every update.
bool FirstLevelDemo::Show() {
    Board& b = *board;
    puzzles::ball::SolverOptions options;
    options.mostNodes = kMostNodes;
    const puzzles::ball::Solution solution = puzzles::ball::Solve(b.model(), options);
    if (!solution.solved() || solution.slides.empty()) {
        unsolvable_ = true;
        return false;
    }
    const puzzles::ball::Slide first = solution.slides.front();
    const int size = b.model().size();
    const puzzles::ball::Offset step = puzzles::ball::StepOf(first.toward);
    const float w = b.cellWidth();
    auto centre = [w](int x, int y) {
        return eng::Vec3{(static_cast<float>(x) + 0.5f) * w, (static_cast<float>(y) + 0.5f) * w, 0};
    };
    // The slide's start is a row-major index: on a board of size 4, 6 is cell (2, 1), whose centre
    // is (2.5w, 1.5w).
    const int x = first.from % size, y = first.from / size;
    if (eng::RectTransform* r = handImage.get()) {
        // The offsets are the fingertip's distance from the middle of its box: 50 - 24 = 26 and 50
        // - 12 = 38 hundredths of the side. With w = 100 the side is 80 and the shift (20.8,
        // -30.4).
        const float side = w * kHandShare;
        // The art's fingertip sits near (24, 12) of its 100 by 100 box: put it on the point.
        r->place({0.26f * side, -0.38f * side}, {side, side});
    }
    if (common::HandMove* h = hand.get()) {
        // Half the way between the two points, which lie one cell apart, so it scales with the
        // cells.
        h->restartDistance = w / 2;
        h->DeActiveHandMove();
        h->ActiveHandMove(centre(x, y), centre(x + step.dx, y + step.dy));
    }
    Look(true);
    return true;
}

void FirstLevelDemo::Hide() {
    if (common::HandMove* h = hand.get()) h->DeActiveHandMove();
    showing_ = false;
    Look(false);
}

void FirstLevelDemo::Look(bool shown) { common::ShowInPlaceOf(goal, hiddenWhileShown, shown); }

}  // namespace ball
