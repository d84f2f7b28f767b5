// The pieces' arrival during the start lock and the nudge of a locked press.
#include "block/board_arrival.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/ease.h"

namespace block {

// The piece count is taken once here, so the landing times stay fixed for the whole arrival. An
// empty board or a lock of zero starts none.
void BoardArrival::Arrive(float lock) {
    PlayingManager* b = board.get();
    if (!b) return;
    start_ = engine().time().time();
    lock_ = lock;
    count_ = b->blockObjsInGame.size();
    arriving_ = count_ > 0 && lock > 0;
    // Besides dropping old nudges, LookOf records the rest place of pieces not seen before, which
    // must happen before onUpdate moves their pictures.
    for (auto& piece : b->blockObjsInGame)
        if (Look* look = piece ? LookOf(*piece) : nullptr) look->nudgeAt = -1;
    // Poses the pictures at once: on a locked board each starts at scale 0 rather than staying at
    // full size until the next update.
    onUpdate();
}

float BoardArrival::LandTime(size_t k) const {
    if (count_ == 0) return 0;
    // With a lock of 1 s and 4 pieces, they land at 0.25, 0.5, 0.75 and 1 s. An index past the end
    // lands with the last.
    return lock_ * static_cast<float>(std::min(k, count_ - 1) + 1) / static_cast<float>(count_);
}

bool BoardArrival::Moved(const BlockObj& piece) const {
    for (const Look& look : looks_) {
        if (look.piece.get() != &piece) continue;
        const eng::GameObject* g = look.picture.get();
        // Comparing x is enough, as Draw scales x and y alike.
        return g && (eng::distance(g->localPosition(), look.rest) > 1e-4f ||
                     std::abs(g->localScale().x - 1) > 1e-4f);
    }
    return false;
}

// The returned pointer holds only until the next new piece is added, since looks_ may then
// reallocate.
BoardArrival::Look* BoardArrival::LookOf(BlockObj& piece) {
    for (Look& look : looks_)
        if (look.piece.get() == &piece) return &look;
    eng::SpriteRenderer* image = piece.image.get();
    if (!image) return nullptr;
    // First seen at rest: the builder's place of the picture.
    looks_.push_back({piece, image->gameObject(), image->gameObject().localPosition(), -1});
    return &looks_.back();
}

void BoardArrival::onUpdate() {
    PlayingManager* b = board.get();
    if (!b) return;
    const double now = engine().time().time();
    // The arrival ends with the lock; an earlier unlock (a replay's, a hint's) ends it too.
    if (arriving_ && (b->isMoveBeginGame || now - start_ >= lock_)) arriving_ = false;
    if (!b->isMoveBeginGame && !b->isPause && !b->isWinGame) NudgeUnderPointer(now);
    for (size_t k = 0; k < b->blockObjsInGame.size(); ++k)
        if (BlockObj* piece = b->blockObjsInGame[k].get())
            if (Look* look = LookOf(*piece)) Draw(*look, k, now);
}

void BoardArrival::NudgeUnderPointer(double now) {
    const eng::Input& input = engine().input();
    if (!input.pointerPressed() || input.touchCount() > 1) return;
    eng::Camera* camera = eng::Renderer::mainCamera(engine());
    if (!camera) return;
    BlockObj* piece = board->PieceAt(camera->screenToWorld(input.pointerPosition()).xy());
    if (!piece) return;
    const auto& pieces = board->blockObjsInGame;
    const auto at = std::find_if(pieces.begin(), pieces.end(),
                                 [piece](const auto& p) { return p.get() == piece; });
    // A piece still on its way is not there to nudge yet.
    if (at == pieces.end() ||
        (arriving_ && now - start_ < LandTime(static_cast<size_t>(at - pieces.begin()))))
        return;
    // A second press during a nudge restarts it from the beginning.
    if (Look* look = LookOf(*piece)) look->nudgeAt = now;
}

void BoardArrival::Draw(Look& look, size_t order, double now) {
    eng::GameObject* picture = look.picture.get();
    BlockObj* piece = look.piece.get();
    if (!picture || !piece) return;
    eng::Vec3 at = look.rest;
    float scale = 1;
    if (arriving_) {
        const float land = LandTime(order);
        // Capped at the landing time, so an early piece never has to set off before the arrival
        // starts.
        const float flight = std::min(kFlight, land);
        const auto t = static_cast<float>(now - start_);
        // For a landing at 0.5 s and a flight of 0.35 s, p stays 0 until 0.15 s and is 0.5 at
        // 0.325 s.
        const float p = flight > 0 ? std::clamp((t - (land - flight)) / flight, 0.f, 1.f) : 1.f;
        scale = p > 0 ? eng::applyEase(eng::Ease::OutBack, p) : 0.f;
        at.y += kDrop * (1 - eng::applyEase(eng::Ease::OutCubic, p));
    }
    if (look.nudgeAt >= 0) {
        const float u = static_cast<float>(now - look.nudgeAt) / kNudge;
        if (u >= 1) {
            look.nudgeAt = -1;
        } else {
            // Two full swings along the piece's axis, fading to nothing as u nears 1, so the
            // picture ends at rest without a jump.
            const float shake = kNudgeReach * std::sin(u * 4 * std::numbers::pi_v<float>) * (1 - u);
            (piece->horizontal ? at.x : at.y) += shake;
        }
    }
    // Built from the rest place each time, so offsets never add up and an idle picture returns
    // exactly to rest.
    picture->localPosition(at);
    picture->localScale({scale, scale, 1});
}

}  // namespace block
