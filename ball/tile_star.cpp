// Star pickups on tiles.
#include "ball/tile_star.h"

#include "ball/cell_step.h"
#include "ball/tile_art.h"
#include "engine/ui/rect_transform.h"

namespace ball {

// Makes a star as a child of its tile and places it by the tile's first two track sides; a tile
// with fewer sides keeps it at the centre.
eng::Vec3 StarOffset(const Tile& tile) {
    eng::Vec3 at{};
    if (tile.p && tile.p->paths.size() >= 2) {
        const eng::Vec3 v = StepVector(tile.p->paths[0]) + StepVector(tile.p->paths[1]);
        // Opposite steps cancel to zero. Steps (1,0) and (0,1) with width 100 give (13, 13).
        if (v != eng::Vec3{}) at = v * (kStarCornerShare * tile.width);  // toward the inner corner
    }
    return at;
}

void MakeStar(Tile& tile) {
    const TileArt* art = TileArt::instance.get();
    if (!art || !art->starTemplate) return;
    eng::GameObject& star = art->starTemplate(tile.gameObject());
    star.localScale({1, 1, 1});
    if (eng::RectTransform* r = star.rect())
        r->sizeDelta({tile.width * kStarShare, tile.width * kStarShare});
    tile.star = star;
    star.localPosition(StarOffset(tile));
}

}  // namespace ball
