// The catalogue of tile and hint pictures, by the names of assets/art/ball/README.md.
#include "scenes/ball/tile_catalogue.h"

#include <string>
#include <utility>
#include <vector>

#include "ball/cell_step.h"

namespace scenes {

namespace {

using Type = ball::TileKinds::Type;
using Path = ball::TileKinds::Path;

struct Side {
    const char* name;
    Path path;
};
// The names end the picture names built below, so "up" gives "ball/tile_start_up",
// "ball/tile_goal_up" and "ball/hint_end_up"; renaming one means renaming its art.
constexpr Side kSides[] = {
    {"up", Path::Up}, {"down", Path::Down}, {"left", Path::Left}, {"right", Path::Right}};

// The two-sided pieces: a name and its sides.
struct Piece {
    const char* name;
    Path a, b;
};
// Each pair of different sides appears once, six in all. The order of rows fixes both the
// catalogue order and the palette entries.
constexpr Piece kPieces[] = {
    {"straight_vertical", Path::Up, Path::Down},  {"straight_horizontal", Path::Left, Path::Right},
    {"corner_up_left", Path::Up, Path::Left},     {"corner_up_right", Path::Up, Path::Right},
    {"corner_down_left", Path::Down, Path::Left}, {"corner_down_right", Path::Down, Path::Right}};

// Picture names: a movable or fixed piece, a start or goal facing a side, a blank.
std::string piece(const char* kind, const Piece& p) { return std::string(kind) + p.name; }
std::string end(const char* kind, const Side& s) { return std::string(kind) + s.name; }
constexpr const char* kMovableBlank = "tile_blank";
constexpr const char* kFixedBlank = "fixed_blank";

// Pushes to both lists together, so a picture and its shape share one index; adding to only one
// would shift every later pair.
void tile(ball::TileArt& art, const std::string& name, Type type, std::vector<Path> paths) {
    art.tileSprites.push_back("ball/" + name);
    ball::TileP p;
    p.type = type;
    p.paths = std::move(paths);
    art.tilePs.push_back(std::move(p));
}

// Keeps hintSprites and hintPaths in step the same way, with each side turned into a step vector
// in the order given.
void hint(ball::TileArt& art, const std::string& name, std::vector<Path> sides) {
    art.hintSprites.push_back("ball/hint_" + name);
    std::vector<eng::Vec3> steps;
    for (Path s : sides) steps.push_back(ball::StepVector(s));
    art.hintPaths.push_back({std::move(steps)});
}

}  // namespace

void fillTileCatalogue(ball::TileArt& art) {
    for (const Side& s : kSides) {
        tile(art, end("tile_start_", s), Type::Start, {s.path});
        tile(art, end("tile_goal_", s), Type::Goal, {s.path});
        // Start and goal share this one hint picture, as both have a single open side.
        hint(art, end("end_", s), {s.path});
    }
    for (const Piece& p : kPieces) {
        tile(art, piece("tile_", p), Type::Normal, {p.a, p.b});
        tile(art, piece("fixed_", p), Type::Fixed, {p.a, p.b});
        hint(art, p.name, {p.a, p.b});
    }
    // Blanks have no open sides and so get no hint.
    tile(art, kMovableBlank, Type::Normal, {});
    tile(art, kFixedBlank, Type::Fixed, {});
}

std::vector<std::string> editorPalette() {
    // Pushed directly, since add would turn the empty name into "ball/".
    std::vector<std::string> entries = {""};
    auto add = [&entries](const std::string& name) { entries.push_back("ball/" + name); };
    for (const Piece& p : kPieces) add(piece("tile_", p));
    for (const Piece& p : kPieces) add(piece("fixed_", p));
    for (const Side& s : kSides) add(end("tile_start_", s));
    add(kFixedBlank);
    // Entry 18: 1 empty, 6 movable, 6 fixed, 4 starts and the fixed blank come before it, so an
    // insertion above moves it.
    add(kMovableBlank);
    for (const Side& s : kSides) add(end("tile_goal_", s));
    return entries;
}

}  // namespace scenes
