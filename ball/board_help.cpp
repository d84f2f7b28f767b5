// Help from the player's own position: the component's map, the label, the slide and the track.
#include "ball/board_help.h"

#include <string>

#include "ball/board.h"
#include "ball/main_controller.h"
#include "ball/tile_hint.h"
#include "common/ui/stored_switch.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "shell/currency_controller.h"
#include "shell/sound.h"

namespace ball {

namespace {

// Answers from the board's current position with one distance map per level: the next slide, the
// track it leads to and the number of slides left. A position change either starts over for a new
// level or redraws the help for the same one. The search runs across frames, so a button press may
// have to wait; onUpdate collects the result and Answer then shows the help or falls back to the
// paid hint. The label reads the same map but has its own switch.
bool levelComplete() {
    const MainController* mc = MainController::instance.get();
    return mc && mc->isComplete;
}

// Degrees that turn the arrow (drawn pointing right) toward a side.
float turnToward(puzzles::ball::Side side) {
    using puzzles::ball::Side;
    switch (side) {
        case Side::Up:
            return 90;
        case Side::Down:
            return -90;
        case Side::Left:
            return 180;
        default:
            return 0;
    }
}

}  // namespace

bool BoardHelp::hintsOn() { return common::StoredSwitch::IsOn(engine(), kHintsKey); }
bool BoardHelp::movesOn() { return common::StoredSwitch::IsOn(engine(), kMovesKey); }

void BoardHelp::onStart() {
    board_ = gameObject().get<Board>();
    if (!board_) board_ = Board::instance;
    if (Board* b = board_.get()) {
        // The callback holds a reference it checks on each call, so a notice that comes after this
        // component is gone does nothing.
        eng::Ref<BoardHelp> self(this);
        subscription_ = b->onPositionChanged.subscribe([self] {
            if (BoardHelp* h = self.get()) h->OnPositionChanged();
        });
        if (b->level) OnPositionChanged();  // loaded before this start
    }
    if (eng::GameObject* g = glow.get()) g->setActive(false);
    if (eng::GameObject* g = arrow.get()) g->setActive(false);
    ShowLabel();
}

void BoardHelp::onDestroy() {
    if (Board* b = board_.get()) b->onPositionChanged.unsubscribe(subscription_);
    answer_.Cancel();
}

void BoardHelp::OnPositionChanged() {
    Board* b = board_.get();
    if (!b) return;
    // Slides, undo and redo keep the same level pointer, so the map is kept and only the drawing
    // is renewed.
    if (b->level != level_) {
        level_ = b->level;
        mapStarted_ = false;
        showing_ = false;
        answer_.Take();
        Hide();
        if (hintsOn() || movesOn()) StartMap();
    } else if (showing_) {
        Show();
    }
    ShowLabel();
}

void BoardHelp::StartMap() {
    Board* b = board_.get();
    if (!b || !level_) return;
    // Cleared only when the level changes, so a level is searched at most once, whatever the
    // search ends with.
    mapStarted_ = true;
    answer_.Start(std::make_unique<puzzles::ball::DistanceMap>(b->model(), mostPositions),
                  engine());
}

void BoardHelp::onUpdate() {
    // Covers a switch turned on in the middle of a level, when loading started no map because both
    // were off.
    if (!mapStarted_ && level_ && (hintsOn() || movesOn())) StartMap();
    if (const auto due = answer_.Frame(engine().log(), thinkingMark.get())) Answer(*due);
    // Position changes refresh the label themselves; this catches the switch being flipped and the
    // search finishing.
    if (movesOn() != labelOn_ || answer_.done() != labelFinished_) ShowLabel();
}

void BoardHelp::OnHintButton() {
    Board* b = board_.get();
    if (!b) return;
    // Board::ShowHint does its own button sound, payment and toggling, so this returns before any
    // of that happens here.
    if (!hintsOn()) {
        b->ShowHint();
        return;
    }
    // A press waiting for the answer stays, as a press during the paid hint's reveal does.
    if (b->hintBeginShowing || answer_.waiting() || levelComplete()) return;
    if (shell::Sound* s = shell::Sound::instance.get()) s->PlayButton();
    // A fallback leaves the board's own hint showing instead of the help, so either one makes this
    // press a closing one, free of charge.
    if (showing_ || b->hintShowing) {
        showing_ = false;
        Hide();
        b->HideHint();
        return;
    }
    // Paid once per visit, shared with the paid hint.
    if (!b->usedHint && !shell::CurrencyController::DebitBalance(engine(), Board::kHintPrice)) {
        b->onHintRefused.emit();
        return;
    }
    // Set before Answer, because FallBack calls Board::ShowHint, which would charge again while
    // usedHint is false.
    b->usedHint = true;
    if (!mapStarted_) StartMap();
    Answer(answer_.Ask(thinkingMark.get()));
}

void BoardHelp::Answer(common::HelpAnswer<puzzles::ball::DistanceMap>::Answer answer) {
    using A = common::HelpAnswer<puzzles::ball::DistanceMap>::Answer;
    // Any other answer changes nothing here: the press stays pending until onUpdate gets a result
    // from Frame and calls this again.
    if (answer == A::Now) {
        showing_ = true;
        Show();
    } else if (answer == A::None) {
        FallBack();
    }
}

void BoardHelp::FallBack() {
    engine().log().info("[Help] no answer from here; the paid hint shows instead");
    showing_ = false;
    // Already paid for in this visit, so the paid hint costs nothing more.
    if (Board* b = board_.get()) b->ShowHint();
}

void BoardHelp::Show() {
    Board* b = board_.get();
    const puzzles::ball::DistanceMap* m = answer_.map();
    // Clears the previous drawing first, so a redraw does not stack cells and each early return
    // below leaves nothing on the board.
    Hide();
    if (!b || !m || levelComplete()) {
        showing_ = false;
        return;
    }
    const puzzles::ball::Position& at = b->model();
    const auto slide = m->NextSlide(at);
    const auto track = m->TrackFrom(at);
    // With showing_ off, later moves no longer redraw the help; it takes another press of the
    // button.
    if (!slide || !track) {
        showing_ = false;
        return;
    }
    const float w = b->cellWidth();
    // Cell indices become board units at the cell's middle: with w 250, column 2 and row 0 give
    // (625, 125).
    auto centre = [&at, w](int cell) {
        return eng::Vec3{(static_cast<float>(at.X(cell)) + 0.5f) * w,
                         (static_cast<float>(at.Y(cell)) + 0.5f) * w, 0};
    };
    lit_ = track->cells;
    // The track's cells, drawn as the paid hint draws its own.
    if (eng::GameObject* region = helpRegion.get()) {
        std::vector<Vec3> cells;
        for (int c : lit_)
            cells.push_back({static_cast<float>(at.X(c)), static_cast<float>(at.Y(c)), 0});
        for (const eng::Ref<TileHint>& hint : MakeHintCells(*region, w, cells))
            cells_.emplace_back(hint->gameObject());
    }
    const eng::Vec3 from = centre(slide->from);
    // One cell toward the empty neighbour. From (625, 125) with w 250, a step of dx 1 puts the
    // arrow at (750, 125), on the border of the two cells.
    const puzzles::ball::Offset step = puzzles::ball::StepOf(slide->toward);
    if (eng::GameObject* g = glow.get()) {
        g->setActive(true);
        if (eng::RectTransform* r = g->rect()) r->sizeDelta({w, w});
        g->localPosition(from);
    }
    if (eng::GameObject* g = arrow.get()) {
        g->setActive(true);
        if (eng::RectTransform* r = g->rect()) r->sizeDelta({w * 0.5f, w * 0.5f});
        // On the edge the tile will cross, pointing into the empty cell.
        g->localPosition(from + eng::Vec3{static_cast<float>(step.dx) * w * 0.5f,
                                          static_cast<float>(step.dy) * w * 0.5f, 0});
        g->localRotation(turnToward(slide->toward));
    }
}

void BoardHelp::Hide() {
    for (auto& cell : cells_)
        if (eng::GameObject* g = cell.get()) g->destroy();
    cells_.clear();
    lit_.clear();
    if (eng::GameObject* g = glow.get()) g->setActive(false);
    if (eng::GameObject* g = arrow.get()) g->setActive(false);
}

void BoardHelp::ShowLabel() {
    // Both are recorded before the early returns; otherwise onUpdate would see a difference and
    // call this every frame when there is no label.
    labelOn_ = movesOn();
    labelFinished_ = answer_.done();
    eng::Text* label = movesToGoText.get();
    if (!label) return;
    eng::GameObject& shown = movesToGoShown ? *movesToGoShown : label->gameObject();
    if (shown.activeSelf() != labelOn_) shown.setActive(labelOn_);
    if (!labelOn_) return;
    const puzzles::ball::DistanceMap* m = answer_.map();
    const Board* b = board_.get();
    // -1: not known (yet), or no way to a complete track.
    const int left = m && b ? m->MovesToGo(b->model()).value_or(-1) : -1;
    // Kept when left is -1, so a search still running and a position without an answer read the
    // same.
    std::string text = "to go: -";
    if (levelComplete() || left == 0)
        text = "solved";
    else if (left > 0)
        text = "to go: " + std::to_string(left);
    if (label->text() != text) label->text(text);
}

}  // namespace ball
