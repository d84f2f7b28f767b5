// Hint cells.
#include "ball/tile_hint.h"

#include "ball/tile_art.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace ball {

void TileHint::onStart() {
    // The opposite of a tile's gap: a 100-unit cell gets a 101-unit picture, reaching half a unit
    // past each edge.
    if (eng::Image* picture = image.get())
        if (eng::RectTransform* r = picture->gameObject().rect())
            r->sizeDelta({width + kOverlap, width + kOverlap});
}

void TileHint::UpdateUI() {
    const TileArt* art = TileArt::instance.get();
    eng::Image* picture = image.get();
    if (!art || !picture) return;
    const int k = art->FindHintSprite(paths);
    // When no picture matches, the image keeps what it showed before and the log gives only the
    // number of steps.
    if (k >= 0)
        picture->art(art->hintSprites[static_cast<size_t>(k)]);
    else
        engine().log().warning("[TileArt] no hint picture for a cell with " +
                               std::to_string(paths.size()) + " track steps");
}

}  // namespace ball
