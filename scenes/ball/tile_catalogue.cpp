// The catalogue of tile and hint pictures, by the names of assets/art/ball/README.md.
#include "scenes/ball/tile_catalogue.h"

#include <string>
#include <utility>
#include <vector>

namespace scenes {

namespace {

using Type = ball::TileKinds::Type;
using Path = ball::TileKinds::Path;

// Pairs tile and hint pictures with the track shapes they draw. tile and hint append a picture
// name and its shape together, so equal indexes in the sprite list and the shape list belong to
// each other. fillTileCatalogue drives them from two tables, the single sides for track ends and
// kPieces for two-sided track. It appends without clearing, so it expects an empty catalogue.
struct Side {
    const char* name;
    Path path;
    eng::Vec3 step;
};
constexpr Side kUp{"up", Path::Up, {0, 1, 0}};
constexpr Side kDown{"down", Path::Down, {0, -1, 0}};
constexpr Side kLeft{"left", Path::Left, {-1, 0, 0}};
constexpr Side kRight{"right", Path::Right, {1, 0, 0}};
constexpr Side kSides[] = {kUp, kDown, kLeft, kRight};

// The two-sided pieces: a name and its sides.
struct Piece {
    const char* name;
    Side a, b;
};
constexpr Piece kPieces[] = {
    {"straight_vertical", kUp, kDown},  {"straight_horizontal", kLeft, kRight},
    {"corner_up_left", kUp, kLeft},     {"corner_up_right", kUp, kRight},
    {"corner_down_left", kDown, kLeft}, {"corner_down_right", kDown, kRight}};

void tile(ball::TileArt& art, const std::string& name, Type type, std::vector<Path> paths) {
    art.tileSprites.push_back("ball/" + name);
    ball::TileP p;
    p.type = type;
    p.paths = std::move(paths);
    art.tilePs.push_back(std::move(p));
}

void hint(ball::TileArt& art, const std::string& name, std::vector<eng::Vec3> steps) {
    art.hintSprites.push_back("ball/hint_" + name);
    art.hintPaths.push_back({std::move(steps)});
}

}  // namespace

void fillTileCatalogue(ball::TileArt& art) {
    for (const Side& s : kSides) {
        tile(art, std::string("tile_start_") + s.name, Type::Start, {s.path});
        tile(art, std::string("tile_goal_") + s.name, Type::Goal, {s.path});
        hint(art, std::string("end_") + s.name, {s.step});
    }
    // "corner_up_left" gives tile_corner_up_left and fixed_corner_up_left with paths Up and Left,
    // and ball/hint_corner_up_left with steps (0,1,0) and (-1,0,0).
    for (const Piece& p : kPieces) {
        tile(art, std::string("tile_") + p.name, Type::Normal, {p.a.path, p.b.path});
        tile(art, std::string("fixed_") + p.name, Type::Fixed, {p.a.path, p.b.path});
        hint(art, p.name, {p.a.step, p.b.step});
    }
    // Blanks have no paths and get no hint picture, so the totals are 22 tiles and 10 hints.
    tile(art, "tile_blank", Type::Normal, {});
    tile(art, "fixed_blank", Type::Fixed, {});
}

}  // namespace scenes
