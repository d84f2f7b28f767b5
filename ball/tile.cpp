// Tile drags: the direction rule, the fifth-of-a-cell rule, flicks and springs back.
#include "ball/tile.h"

#include <cmath>
#include <string>

#include "ball/cell_step.h"
#include "ball/tile_art.h"
#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "shell/sound.h"

namespace ball {

namespace {

void playSlide() {
    // Without a sound controller the slide is simply silent.
    if (shell::Sound* s = shell::Sound::instance.get()) s->Play(shell::Sound::Others::Slide, 1);
}

}  // namespace

eng::Vec3 Tile::GetLocalPosition(eng::Vec3 cell) const {
    // The half cell moves the point from the cell's corner to its centre: with width 100, cell (2,
    // 0) gives (250, 50).
    return {(cell.x + 0.5f) * width, (cell.y + 0.5f) * width, 0};
}

TileHost* Tile::Host() const { return dynamic_cast<TileHost*>(host.get()); }

bool Tile::CanMove(Path side) const {
    if (!p || p->type != Type::Normal) return false;
    const TileHost* board = Host();
    return board && board->CanMove(*this, side);
}

bool Tile::CanMove(eng::Vec3 step) const { return CanMove(SideOfStep(step)); }

void Tile::OnTileMoveComplete() {
    // Cleared before the signal goes out, so listeners already see the tile as landed.
    sliding_ = false;
    // Here position is still the cell the slide left, so the sum is the target cell. If position
    // had already been updated, the sum would be one cell too far.
    onTileMoveComplete.emit(*this, position + moveDirect);
}

void Tile::onStart() { Dress(); }

void Tile::Dress() {
    if (eng::Image* picture = image.get())
        if (eng::RectTransform* r = picture->gameObject().rect())
            r->sizeDelta({width - kGap, width - kGap});
    UpdateUI();
}

void Tile::UpdateUI() {
    const TileArt* art = TileArt::instance.get();
    eng::Image* picture = image.get();
    if (!art || !picture || !p) return;
    const int k = art->FindTileSprite(*p);
    if (k >= 0) {
        picture->art(art->tileSprites[static_cast<size_t>(k)]);
        return;
    }
    // In the level file's numbers, so the record is easy to find.
    std::string sides;
    for (Path side : p->paths) {  // appended piecewise: g++ 12 warns falsely on " " + string
        sides += ' ';
        sides += std::to_string(static_cast<int>(side));
    }
    engine().log().warning("[TileArt] no picture for the tile at (" +
                           std::to_string(static_cast<int>(position.x)) + ", " +
                           std::to_string(static_cast<int>(position.y)) + "): type " +
                           std::to_string(static_cast<int>(p->type)) + ", sides" + sides);
}

eng::Vec3 Tile::toBoardUnits(eng::Vec2 screen) const {
    const auto* canvas = gameObject().getInParent<eng::Canvas>();
    // Dividing by the canvas factor and then by the parent's world scale turns pixels into board
    // units: 200 pixels at factor 2 under scale 0.5 make 200 units. A missing canvas or a zero
    // scale leaves its step undivided.
    const float factor = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1;
    const eng::GameObject* parent = gameObject().parent();
    const eng::Vec3 s = parent ? parent->lossyScale() : eng::Vec3{1, 1, 1};
    auto over = [](float a, float b) { return b != 0 ? a / b : a; };
    return {over(screen.x / factor, s.x), over(screen.y / factor, s.y), 0};
}

void Tile::onBeginDrag(eng::PointerEventData& e) {
    // A slide in flight owns the tile until it lands: a second slide from the same cell would
    // land one cell too far.
    if (sliding_) return;
    TileHost* board = Host();
    if (board && board->LevelCompleted()) return;
    if (board && board->HintShowing()) board->HideHint();
    dragging = true;
    beginDragTime = engine().time().time();
    beginScreen_ = e.position;
    beginMousePosition = toBoardUnits(e.position);
}

void Tile::onDrag(eng::PointerEventData& e) {
    if (!dragging) return;
    // Subtracted in pixels, then scaled: scaling each point first rounds the two sides
    // differently, and a tie would go sideways.
    const eng::Vec2 moved = e.position - beginScreen_;
    const eng::Vec3 d = toBoardUnits(moved);
    float along = 0;
    if (std::abs(moved.x) > std::abs(moved.y) + kTiePixels) {
        moveSide = d.x > 0 ? Path::Right : Path::Left;
        along = std::abs(d.x);
    } else {  // ties are vertical
        moveSide = d.y > 0 ? Path::Up : Path::Down;
        along = std::abs(d.y);
    }
    moveDirect = StepVector(moveSide);
    if (!CanMove(moveSide)) return;
    const eng::Vec3 drawn = localPosition() + moveDirect * along;
    gameObject().localPosition(drawn);
    if (eng::distance(drawn, localPosition()) > width * kCompleteShare) completeSlide();
}

void Tile::onEndDrag(eng::PointerEventData&) {
    if (dragging) {
        const float moved = eng::distance(gameObject().localPosition(), localPosition());
        const double elapsed = engine().time().time() - beginDragTime;
        // A release in the frame of the press has no speed: it is never a flick.
        const float speed = elapsed > 0 ? static_cast<float>(moved / elapsed) : 0;
        if (speed > kFlickSpeed && CanMove(moveSide))
            completeSlide();
        else if (moved > 0)  // never leave a tile drawn off its cell
            springBack();
    }
    dragging = false;
}

void Tile::completeSlide() {
    // Set before the tween starts, so onBeginDrag refuses a new drag until OnTileMoveComplete
    // clears it.
    sliding_ = true;
    dragging = false;
    // The callback runs later, when the tile may be gone, so it holds a tracked reference and
    // checks it instead of capturing this.
    eng::Ref<Tile> self(this);
    engine()
        .tweens()
        .moveTo(gameObject(), GetLocalPosition(position + moveDirect), kSlideSeconds)
        .onComplete([self] {
            if (Tile* t = self.get()) t->OnTileMoveComplete();
        });
    playSlide();
}

// Only the drawing returns; position needs no change because the tile never left its cell.
void Tile::springBack() { engine().tweens().moveTo(gameObject(), localPosition(), kSpringSeconds); }

}  // namespace ball
