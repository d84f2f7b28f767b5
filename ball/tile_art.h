// The ball game's art catalogue: the tile and hint pictures by shape, and the templates the board
// clones for tiles, hint cells, the ball and star pickups. One per scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ball/format/level.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace ball {

class TileArt : public eng::Behaviour {
public:
    // Makes one object under the parent and answers it.
    using Template = std::function<eng::GameObject&(eng::GameObject& parent)>;
    struct Vector3Array {
        std::vector<eng::Vec3> array;
    };

    Template tileTemplate;
    Template tileHintTemplate;
    std::vector<std::string> tileSprites;  // parallel to tilePs
    std::vector<TileP> tilePs;             // kind and set of track sides of each picture
    std::vector<std::string> hintSprites;  // parallel to hintPaths
    std::vector<Vector3Array> hintPaths;   // set of one-cell steps drawn by each hint picture
    Template ballTemplate;
    Template starTemplate;

    inline static eng::Ref<TileArt> instance;

    // The first picture for the tile's kind whose sides are the tile's sides in any order;
    // -1 when the catalogue has none.
    int FindTileSprite(const TileP& p) const;
    // The first hint picture whose steps are the cell's steps in any order; -1 when none.
    int FindHintSprite(const std::vector<eng::Vec3>& steps) const;

    void onCreate() override { instance = this; }
};

}  // namespace ball
