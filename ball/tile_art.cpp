// Art catalogue lookups.
#include "ball/tile_art.h"

#include <algorithm>

namespace ball {

namespace {

// Same count and every wanted entry present: the order of sides does not matter.
template <class T>
bool sameSet(const std::vector<T>& have, const std::vector<T>& want) {
    if (have.size() != want.size()) return false;
    return std::all_of(want.begin(), want.end(), [&](const T& w) {
        return std::find(have.begin(), have.end(), w) != have.end();
    });
}

}  // namespace

int TileArt::FindTileSprite(const TileP& p) const {
    for (size_t k = 0; k < tilePs.size() && k < tileSprites.size(); ++k)
        if (tilePs[k].type == p.type && sameSet(tilePs[k].paths, p.paths))
            return static_cast<int>(k);
    return -1;
}

int TileArt::FindHintSprite(const std::vector<eng::Vec3>& steps) const {
    for (size_t k = 0; k < hintPaths.size() && k < hintSprites.size(); ++k)
        if (sameSet(hintPaths[k].array, steps)) return static_cast<int>(k);
    return -1;
}

}  // namespace ball
