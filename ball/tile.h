// One tile of the ball board: draws its piece of track and turns a finger drag into at most one
// one-cell slide into the neighbouring empty cell, or a spring back.
#pragma once

#include "ball/format/level.h"
#include "ball/format/tile_kinds.h"
#include "ball/tile_host.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

namespace ball {

class Tile : public eng::Behaviour,
             public TileKinds,
             public eng::BeginDragHandler,
             public eng::DragHandler,
             public eng::EndDragHandler {
public:
    // A drawn displacement past this share of a cell completes the slide before release.
    static constexpr float kCompleteShare = 1.f / 5;
    // Board units per second above which a release completes the slide (a flick).
    static constexpr float kFlickSpeed = 100;
    static constexpr float kSlideSeconds = 0.03f;
    static constexpr float kSpringSeconds = 0.02f;
    // Gap between neighbouring tiles, board units.
    static constexpr float kGap = 2.5f;
    // Across and up (or down) differing by less than this, in pixels, are equal: a tie, so
    // vertical. Far below a pixel, yet above the rounding of a pointer position.
    static constexpr float kTiePixels = 1e-3f;

    TileP* p = nullptr;  // the level's record, shared with the level cache (not owned)
    float width = 0;     // cell width, board units
    eng::Vec3 position;  // the tile's cell; only the board changes it
    eng::Ref<eng::Image> image;
    eng::Ref<eng::GameObject> star;
    eng::Signal<Tile&, eng::Vec3> onTileMoveComplete;
    // The board that built the tile (a TileHost); without one the tile never moves.
    eng::Ref<eng::Behaviour> host;
    eng::Vec3 moveDirect;  // the step of moveSide
    Path moveSide = Path::Down;
    bool dragging = false;
    eng::Vec3 beginMousePosition;  // board units
    double beginDragTime = 0;

    // The centre of the tile's cell, board units from the board's lower-left corner.
    eng::Vec3 localPosition() const { return GetLocalPosition(position); }
    eng::Vec3 GetLocalPosition(eng::Vec3 cell) const;

    // Only Normal tiles move, and only where the board allows it.
    bool CanMove(Path side) const;
    bool CanMove(eng::Vec3 step) const;
    // The slide's landing: tells the board the tile now belongs in position + moveDirect.
    void OnTileMoveComplete();
    // Shows the catalogue's picture for this tile's kind and sides.
    void UpdateUI();
    // Sizes the picture to the cell and shows it (what the tile's start does).
    void Dress();
    // Whether a slide has started and not landed yet.
    bool sliding() const { return sliding_; }

    void onStart() override;
    void onBeginDrag(eng::PointerEventData& e) override;
    void onDrag(eng::PointerEventData& e) override;
    void onEndDrag(eng::PointerEventData& e) override;

private:
    TileHost* Host() const;
    // A pointer position (screen pixels, y up) in board units; only differences are used.
    eng::Vec3 toBoardUnits(eng::Vec2 screen) const;
    // Tweens the tile to the neighbouring cell; OnTileMoveComplete runs when it lands.
    void completeSlide();
    void springBack();
    bool sliding_ = false;
    // The pointer where the drag began, screen pixels: the displacement is taken there, where
    // equal distances across and up are equal, before it is scaled to board units.
    eng::Vec2 beginScreen_;
};

}  // namespace ball
