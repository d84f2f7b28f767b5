// The track trace and the ball's run: the ball rolls tile by tile at one speed, picks up the
// stars on its way, and they fly to the header's slots.
#include <algorithm>
#include <cmath>

#include "ball/board.h"
#include "ball/cell_step.h"
#include "ball/frame_animation.h"
#include "ball/prefs.h"
#include "common/daily/daily_record.h"
#include "common/reduce_motion.h"
#include "common/timer.h"
#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "shell/sound.h"

namespace ball {

namespace {

void play(shell::Sound::Others effect) {
    if (shell::Sound* s = shell::Sound::instance.get()) s->Play(effect, 1);
}

// Puts an interface element under a new parent at a point of the parent's space, keeping its
// size on screen. The element is anchored at the parent's lower-left corner, which is the
// parent's origin when its pivot is there.
void moveUnder(eng::GameObject& g, eng::GameObject& parent, eng::Vec3 local, eng::Vec3 scale) {
    g.setParent(&parent);
    if (eng::RectTransform* r = g.rect()) r->anchor({0, 0});
    g.localPosition(local);
    if (eng::RectTransform* r = g.rect()) r->anchoredPosition(local.xy());
    g.localScale(scale);
}

}  // namespace

bool Board::CheckComplete() {
    const TileGrid::Traced trace = grid_.Trace();
    pathTiles.insert(pathTiles.end(), trace.tiles.begin(), trace.tiles.end());
    return trace.complete && trace.tiles.size() == trace.cells.size();
}

int Board::StarsEarned() const {
    if (level && level->mode == Level::LevelMode::Star) {
        int onTrack = 0;
        for (const auto& t : pathTiles)
            if (const Tile* tile = t.get(); tile && tile->p && tile->p->hasStar && tile->star)
                ++onTrack;
        return std::min(onTrack, static_cast<int>(headerStarTransforms.size()));
    }
    const float r = currentMove() > 0
                        ? static_cast<float>(targetMove()) / static_cast<float>(currentMove())
                        : 1.f;
    return r >= 1 ? 3 : r >= 0.75f ? 2 : 1;
}

void Board::onSolved() {
    // The whole result is known now, before the ball rolls: the board stores its part (best
    // moves, stars) and the controller the rest of the win, in one write it flushes once, so a
    // kill at any moment keeps the win whole or not at all.
    eng::PreferenceStore& store = engine().prefs();
    if (const auto date = common::daily::DateOfNumber(dailyDate)) {
        // A daily touches no world's keys.
        if (currentMove() < bestMove() || bestMove() == -1) bestMove(currentMove());
        const int stars = StarsEarned();
        common::daily::DailyRecord(store, "ball")
            .RecordSolve(*date, common::daily::Today(engine()), currentMove(), stars);
        dailyStars = stars;
    } else {
        if (currentMove() < bestMove() || bestMove() == -1) {
            bestMove(currentMove());
            Prefs::bestMove(store, currentMove());
        }
        Prefs::SetNumStar(store, Prefs::currentWorld(store), Prefs::currentLevel(store),
                          StarsEarned());
    }
    MoveBall();
    if (PlayHost* host = Controller()) host->OnComplete();
}

void Board::MoveBall() {
    const int n = static_cast<int>(pathTiles.size());
    if (moveBallIndex >= n) {
        // The stars were stored with the win; the run only shows them arriving.
        if (PlayHost* host = Controller()) host->OnBallToGoal();
        play(shell::Sound::Others::BallEnd);
        return;
    }
    Tile* tile = pathTiles[static_cast<size_t>(moveBallIndex)].get();
    eng::GameObject* b = ball.get();
    if (!tile || !b) return;
    const eng::Vec3 c = tile->localPosition();
    const float w = tile->width;

    if (tile->p && tile->p->hasStar && tile->star) {
        eng::Ref<Board> self(this);
        eng::Ref<eng::GameObject> star = tile->star;
        common::Timer::Schedule(*this, kStarPickDelay, [self, star] {
            Board* board = self.get();
            eng::GameObject* s = star.get();
            if (!board || !s) return;
            board->CollectStar(*s);
            play(shell::Sound::Others::GetStar);
        });
    }

    // The ball enters from the previous tile of the trace and leaves toward the next one.
    auto cellAt = [&](int i) { return pathTiles[static_cast<size_t>(i)]->position; };
    const bool first = moveBallIndex == 0, last = moveBallIndex == n - 1;
    const eng::Vec3 sOut = last ? eng::Vec3{} : cellAt(moveBallIndex + 1) - tile->position;
    const eng::Vec3 sIn = first ? eng::Vec3{} : cellAt(moveBallIndex - 1) - tile->position;
    if (!last) outPath = SideOfStep(sOut);

    eng::Tweens& tweens = engine().tweens();
    eng::Tween* motion = nullptr;
    if (first)
        motion = &tweens.moveTo(*b, c + sOut * (w / 2), kBallSpeed);
    else if (last)
        motion = &tweens.moveTo(*b, c, kBallSpeed);
    else if (sIn + sOut != eng::Vec3{})  // a corner: along the inner arc
        motion = &tweens.movePath(*b,
                                  {c + sIn * (w / 3), c + (sIn + sOut) * (kCornerInner * w),
                                   c + sOut * (w / 3), c + sOut * (w / 2)},
                                  kBallSpeed);
    else
        motion = &tweens.moveTo(*b, c + sOut * (w / 2), kBallSpeed);
    eng::Ref<Board> self(this);
    motion->speedBased().ease(eng::Ease::Linear).onComplete([self] {
        if (Board* board = self.get()) board->MoveBall();
    });
    ++moveBallIndex;
}

void Board::CollectStar(eng::GameObject& star) {
    eng::GameObject* region = starFlyingRegion.get();
    const size_t slot = static_cast<size_t>(starCollected);
    eng::GameObject* target =
        slot < headerStarTransforms.size() ? headerStarTransforms[slot].get() : nullptr;
    if (!region || !target) return;
    const eng::Vec3 from = region->inverseTransformPoint(star.position());
    // A hidden slot is not laid out: it fills its frame, so the frame's centre is its centre.
    const eng::GameObject* placed =
        target->activeInHierarchy() || !target->parent() ? target : target->parent();
    const eng::Vec3 to = region->inverseTransformPoint(placed->position());
    const eng::Vec3 d = to - from;
    const float len = std::hypot(d.x, d.y);
    // Bent to the right of the flight.
    const eng::Vec3 side = len > 0 ? eng::Vec3{-d.y / len, d.x / len, 0} : eng::Vec3{};
    const eng::Vec3 mid = (from + to) * 0.5f + side * (-kStarBend);
    const eng::Vec3 regionScale = region->lossyScale(), starScale = star.lossyScale();
    auto over = [](float a, float b) { return b != 0 ? a / b : a; };
    moveUnder(star, *region, from,
              {over(starScale.x, regionScale.x), over(starScale.y, regionScale.y), 1});
    flyingStars.emplace_back(star);
    if (auto* frames = star.getInChildren<FrameAnimation>()) frames->fps = kStarFlyingFps;
    eng::Ref<Board> self(this);
    auto landed = [self] {
        if (Board* board = self.get()) board->OnStarMoveComplete();
    };
    // With less motion the star fades where it was picked up, over the flight's time.
    if (common::ReduceMotion::IsOn(engine()))
        common::ReduceMotion::Fade(star, 1, 0, kStarFlight).onComplete(landed);
    else
        engine().tweens().movePath(star, {mid, to}, kStarFlight).onComplete(landed);
    ++starCollected;
}

void Board::OnStarMoveComplete() {
    for (auto& slot : headerStarTransforms) {
        eng::GameObject* g = slot.get();
        if (!g || g->activeSelf()) continue;
        g->setActive(true);
        if (common::ReduceMotion::IsOn(engine())) {
            g->localScale({1, 1, 1});
            common::ReduceMotion::Fade(*g, 0, 1, kSlotPop);
        } else {
            g->localScale({0, 0, 0});
            engine().tweens().scaleTo(*g, {1, 1, 1}, kSlotPop);
        }
        break;
    }
    if (flyingStars.empty()) return;
    if (eng::GameObject* s = flyingStars.front().get()) s->destroy();
    flyingStars.pop_front();
}

}  // namespace ball
