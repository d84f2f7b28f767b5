// Tile, hint cell, ball and star templates, shared by the play scene and the editor.
#include "scenes/ball/tile_templates.h"

#include <string>

#include "ball/frame_animation.h"
#include "ball/tile.h"
#include "ball/tile_hint.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

constexpr int kStarFrames = 8;
// Resting stars turn slowly (which also brings every frame into the art cache before a star
// is picked up and turns fast).
constexpr float kRestingFps = 8;
// A hand-placed hint cell shows no track, only a tint over its cell.
const eng::Color kPlainHint = eng::Color::rgb(0xffd54a, 0.55f);

// An element anchored at its parent's lower-left corner, where the board's cell coordinates
// start, with a picture child that the behaviour sizes when it starts.
eng::GameObject& cellElement(eng::GameObject& parent, const std::string& name,
                             const std::string& art, eng::Image** pictureOut, bool catches,
                             eng::Color tint = {}) {
    auto& g = element(parent, name);
    g.rect()->anchor({0, 0}).place({0, 0}, {0, 0});
    auto& picture = image(g, "Image", art, tint);
    picture.gameObject().rect()->place({0, 0}, {0, 0});
    picture.raycastTarget(catches);
    *pictureOut = &picture;
    return g;
}

}  // namespace

void fillTileTemplates(ball::TileArt& art) {
    art.tileTemplate = [](eng::GameObject& parent) -> eng::GameObject& {
        eng::Image* picture = nullptr;
        auto& g = cellElement(parent, "Tile", "ball/tile_blank", &picture, true);
        g.add<ball::Tile>().image = picture;
        return g;
    };
    art.tileHintTemplate = [](eng::GameObject& parent) -> eng::GameObject& {
        eng::Image* picture = nullptr;
        auto& g = cellElement(parent, "TileHint", "ball/hint_end_up", &picture, false);
        g.add<ball::TileHint>().image = picture;
        return g;
    };
    art.tileHintTemplate2 = [](eng::GameObject& parent) -> eng::GameObject& {
        eng::Image* picture = nullptr;
        auto& g = cellElement(parent, "TileHint", "", &picture, false, kPlainHint);
        g.add<ball::TileHint>().image = picture;
        return g;
    };
    art.ballTemplate = [](eng::GameObject& parent) -> eng::GameObject& {
        auto& g = element(parent, "Ball");
        g.rect()->anchor({0, 0}).place({0, 0}, {0, 0});
        g.add<eng::Image>("ball/ball").raycastTarget(false);
        return g;
    };
    art.starTemplate = [](eng::GameObject& parent) -> eng::GameObject& {
        auto& g = element(parent, "Star");
        g.rect()->place({0, 0}, {0, 0});
        g.add<eng::Image>("ball/star_frame_0").raycastTarget(false);
        auto& frames = g.add<ball::FrameAnimation>();
        frames.frames.resize(kStarFrames);
        for (int i = 0; i < kStarFrames; ++i)
            frames.frames[static_cast<size_t>(i)] = "ball/star_frame_" + std::to_string(i);
        frames.fps = kRestingFps;
        return g;
    };
}

}  // namespace scenes
