// Drag input: pick a piece, slide it within its reach, drop it on the nearest cell or throw it.
#include <cmath>

#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"

namespace block {

namespace {

// Release times on the bounds count as throws; frame times are sums of float steps, so the
// bounds get a little slack.
constexpr double kTimeSlack = 1e-4;

// Pointer input becomes a move in three stages: a press picks a piece and records its start and
// reach, the drag slides it along its own axis within that reach, and the release either drops it
// or throws it with a tween. Both endings meet in NewPositionSelectedBlock, which settles the
// piece on a whole cell and updates the undo list, hint step, grid and win state. The flags
// autoMoveBlock and triggerAutoMoveBlock carry the release to that landing, and while the second
// is up no press, drag or release is handled.
float& Along(eng::Vec3& v, bool horizontal) { return horizontal ? v.x : v.y; }

}  // namespace

// The collider hit is not taken as the piece itself: the BlockObj is looked up on the body the
// collider belongs to. Null means no piece is there.
BlockObj* PlayingManager::PieceAt(eng::Vec2 world) const {
    eng::BoxCollider2D* hit = eng::overlapPoint(gameObject().scene(), world, kHitLayerMask);
    if (!hit || hit->gameObject().tag() != "Block") return nullptr;
    eng::GameObject* piece = hit->body.get();
    return piece ? piece->get<BlockObj>() : nullptr;
}

void PlayingManager::SelectedAndDragBlock() {
    if (!isMoveBeginGame || isPause || isWinGame) return;
    eng::Engine& e = engine();
    const eng::Input& input = e.input();
    eng::Camera* camera = eng::Renderer::mainCamera(e);
    if (!camera || !blockContainer) return;
    const eng::Vec3 world = camera->screenToWorld(input.pointerPosition());
    // The hit test needs world coordinates, while dragging works in the container's own space,
    // where a cell is one unit.
    const eng::Vec3 p = blockContainer->inverseTransformPoint(world);
    if (input.touchCount() > 1) return;
    const double now = e.time().time();

    if (input.pointerPressed() && !triggerAutoMoveBlock) {
        FirstSelectPoint = p.xy();
        startDrag = now;
        startInput = {p.x, p.y, 0};
        if (selectedBlock) return;
        // Looked for only on a press: the hit test walks the scene.
        if (BlockObj* b = PieceAt(world.xy())) {
            selectedBlock = &b->gameObject();
            Play(soundTouchBlock);
            blockDrag = true;
            originPositionBlock = b->position();
            FirstBlockPoint = originPositionBlock.xy();
            // The reach is read once, at the press, and both the drag and a throw are clamped to
            // it.
            blockMovePointMax = b->PointCanMoveInLine(true);
            blockMovePointMin = b->PointCanMoveInLine(false);
        }
    }

    if (blockDrag && selectedBlock && !triggerAutoMoveBlock) {
        BlockObj* b = selectedBlock->get<BlockObj>();
        // Start minus pointer, so subtracting it adds the travel: a piece at x 2 pressed at 2.4
        // with the pointer now at 3.1 gives d.x = -0.7 and x = 2.7. Working from the press point
        // keeps the piece from jumping to the pointer.
        const eng::Vec2 d = FirstSelectPoint - p.xy();
        const eng::Vec3 now3 = b->position();
        eng::Vec3 to = b->horizontal ? eng::Vec3{FirstBlockPoint.x - d.x, now3.y, 0}
                                     : eng::Vec3{now3.x, FirstBlockPoint.y - d.y, 0};
        float& along = Along(to, b->horizontal);
        const auto lo = static_cast<float>(blockMovePointMin);
        const auto hi = static_cast<float>(blockMovePointMax);
        if (along < lo)
            along = lo;
        else if (along > hi)
            along = hi;
        b->position(to);
        selectedPositionBlock = to;
        CheckWinGame(*b);
    }

    if (input.pointerReleased() && !triggerAutoMoveBlock) {
        if (!selectedBlock) return;
        BlockObj* b = selectedBlock->get<BlockObj>();
        const double t = now - startDrag;
        // A release outside this time window, or any release during hint playback, is a plain drop
        // on the nearest cell.
        if (t >= kThrowMin - kTimeSlack && t <= kThrowMax + kTimeSlack && !isHint) {
            const float dist = eng::distance(startInput, {p.x, p.y, 0});
            autoMoveBlock = true;
            triggerAutoMoveBlock = true;
            float& s = Along(selectedPositionBlock, b->horizontal);
            const float o = Along(originPositionBlock, b->horizontal);
            const float sign = s < o ? -1.f : 1.f;
            // The pointer's travel is added once more to where the drag left the piece. From 2,
            // dragged straight to 2.8, the throw aims at 2.8 + 0.8 = 3.6, which rounds to 4 and is
            // then cut to the reach.
            float value = std::nearbyint(s + dist * sign);  // halves go to the even cell
            if (value > static_cast<float>(blockMovePointMax))
                value = static_cast<float>(blockMovePointMax);
            if (value < static_cast<float>(blockMovePointMin))
                value = static_cast<float>(blockMovePointMin);
            // s refers into selectedPositionBlock, so this sets both the tween's target and the
            // cell the landing reads later.
            s = value;
            eng::Ref<PlayingManager> self(this);
            e.tweens()
                .moveTo(*selectedBlock, selectedPositionBlock, kThrowDuration)
                .onComplete([self] {
                    // The manager may be gone by the time the slide ends, hence the tracked
                    // reference.
                    if (!self) return;
                    self->autoMoveBlock = false;
                    self->triggerAutoMoveBlock = true;
                });
        } else {
            autoMoveBlock = false;
            triggerAutoMoveBlock = true;
        }
    }

    // A plain drop lands in this same call. A throw waits until its tween has lowered
    // autoMoveBlock, then lands on the next call that gets this far.
    if (!autoMoveBlock && triggerAutoMoveBlock) {
        NewPositionSelectedBlock();
        triggerAutoMoveBlock = false;
    }
}

void PlayingManager::NewPositionSelectedBlock() {
    blockDrag = false;
    if (!selectedBlock) return;
    BlockObj* b = selectedBlock->get<BlockObj>();
    GameManager* gm = GameManager::instance.get();
    const eng::Vec3 landing{std::nearbyint(selectedPositionBlock.x),
                            std::nearbyint(selectedPositionBlock.y), 0};
    // A piece put back on its starting cell costs no move and leaves nothing to undo.
    if (landing != originPositionBlock) {
        undoActions.push_back({selectedBlock, originPositionBlock});
        if (!isHint) SetButton(2, true);
        if (gm) gm->UpdateMove();
    }
    bool sentBack = false;
    if (isHint) {
        const bool onOutline = shadowBlock &&
                               static_cast<int32_t>(landing.x) == shadowBlock->GetIntPositionX() &&
                               static_cast<int32_t>(landing.y) == shadowBlock->GetIntPositionY();
        // Off the outline, the piece returns to its start and countHint stays, so the same step is
        // still the one to play.
        if (!onOutline) {
            Play(soundBlockPlace);
            b->position(originPositionBlock);
            sentBack = true;
        } else {
            // On its cell before the next step reads positions from the board.
            b->position(landing);
            // With three steps, landings bring the count to 1 and 2, which show the next step,
            // then to 3, which ends the playback.
            ++countHint;
            const std::vector<HintInfor>* hints =
                gm && gm->CurrentLevel ? &gm->CurrentLevel->hintContainer.hints : nullptr;
            if (hints && static_cast<size_t>(countHint) < hints->size())
                ShowHintGame((*hints)[static_cast<size_t>(countHint)].blockIndex, countHint);
            else
                FinishHintGame();
        }
    }
    if (!sentBack) {
        Play(soundBlockPlace);
        b->position(landing);
    }
    // The grid is rebuilt only after the piece has its final position, and before the win check
    // and the listeners.
    UpdateAllGrid();
    const bool won = CheckWinGame(*b);
    selectedBlock = nullptr;
    // Sent last, with the piece on a whole cell and nothing selected, because HelpFromHere reads
    // the board in answer to show its next step. A winning landing sends nothing.
    if (!won) onBoardChanged.emit(Change::Landed);
}

}  // namespace block
