// The start and goal tiles, and the level list's solved, next and locked levels, are told apart
// by shape and lightness, not by colour alone: drawn at the smallest size the scenes give them on
// the five window shapes, seen through simulations of the three common colour-vision
// deficiencies (Machado, Oliveira and Fernandes 2009, full severity) and reduced to lightness,
// the two pictures of each pair still differ clearly over a good share of the picture.
#include <SDL.h>
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ball/board.h"
#include "ball/prefs.h"
#include "engine/ads/ad_service.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scenes/scene_list.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0, on linear RGB.
const struct {
    const char* name;
    Matrix m;
} kDeficiencies[] = {
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

double linear(uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIE lightness (0..100) of a 0xRRGGBB pixel as a viewer with the deficiency sees it.
double lightness(uint32_t rgb, const Matrix& m) {
    const double in[3] = {linear((rgb >> 16) & 0xff), linear((rgb >> 8) & 0xff),
                          linear(rgb & 0xff)};
    double out[3];
    for (int r = 0; r < 3; ++r)
        out[r] = std::clamp(m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2], 0.0, 1.0);
    const double y = 0.2126 * out[0] + 0.7152 * out[1] + 0.0722 * out[2];
    return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

// The smallest size in pixels a scene draws a picture whose art begins with prefix at, on a window
// of this shape; the play scene gets a size-6 level (the largest shipped).
float drawnPixels(const char* scene, const std::string& prefix, int width, int height) {
    test::Harness h(width, height);
    scenes::registerScenes(*h.engine);
    eng::ads::AdService::of(*h.engine).loadDelay(3600);
    ball::Prefs::currentMode(*h.prefs, "Star");
    ball::Prefs::currentWorld(*h.prefs, 3);
    ball::Prefs::currentLevel(*h.prefs, 0);
    ball::Prefs::UnlockWorld(*h.prefs, "Star", 3);
    h.engine->loadSceneNow(scene);
    h.advance(0.5f);
    float smallest = 0;
    for (const auto& c : h.engine->drawList().commands)
        if (c.art.rfind(prefix, 0) == 0) {
            const float s = std::min(c.rect.w, c.rect.h);
            smallest = smallest == 0 ? s : std::min(smallest, s);
        }
    if (smallest == 0)
        ADD_FAILURE() << "no " << prefix << " drawn in " << scene << " at " << width << "x"
                      << height;
    return smallest;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
};

Picture readPng(const fs::path& file) {
    Picture p;
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        p.width = cairo_image_surface_get_width(s);
        p.height = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* data = cairo_image_surface_get_data(s);
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                p.pixels.push_back(reinterpret_cast<const uint32_t*>(data + y * stride)[x] &
                                   0xffffff);
    }
    cairo_surface_destroy(s);
    return p;
}

struct CuePair {
    const char* a;
    const char* b;
};

// Each pair in a row on grey, the first on the left, as the desktop backend draws them.
Picture drawPairs(const std::vector<CuePair>& pairs, int size) {
    const fs::path dir = fs::temp_directory_path() / ("ball_art_cue_" + std::to_string(getpid()));
    fs::create_directories(dir);
    eng::SdlOptions options;
    options.width = 2 * size + 8;
    options.height = static_cast<int>(pairs.size()) * (size + 2) + 8;
    options.hidden = true;
    options.vsync = false;
    options.assets = test::Harness::assetsDir();
    std::string error;
    auto backend = eng::SdlBackend::create(options, error);
    if (!backend) {
        ADD_FAILURE() << error;
        return {};
    }
    eng::DrawList list;
    list.clearColor = eng::Color::rgb(0x808080);
    for (size_t i = 0; i < pairs.size(); ++i)
        for (int k = 0; k < 2; ++k) {
            eng::DrawCommand c;
            c.art = k == 0 ? pairs[i].a : pairs[i].b;
            c.rect = {static_cast<float>(k * (size + 8)), static_cast<float>(i * (size + 2)),
                      static_cast<float>(size), static_cast<float>(size)};
            c.color = eng::Color::rgb(0xffffff);
            list.commands.push_back(c);
        }
    backend->present(list);
    EXPECT_TRUE(backend->screenshot(dir / "pairs.png"));
    Picture p = readPng(dir / "pairs.png");
    backend.reset();
    fs::remove_all(dir);
    return p;
}

// The pictures a player tells apart, each pair drawn side by side at the smallest size the
// scene gives them on the five window shapes.
struct Cue {
    const char* what;
    const char* scene;
    const char* drawnArt;  // the prefix of the art whose size is measured
    std::vector<CuePair> pairs;
};

const Cue kCues[] = {
    {"start and goal",
     "BallPlay",
     "ball/tile_start_",
     {{"ball/tile_start_up", "ball/tile_goal_up"},
      {"ball/tile_start_down", "ball/tile_goal_down"},
      {"ball/tile_start_left", "ball/tile_goal_left"},
      {"ball/tile_start_right", "ball/tile_goal_right"}}},
    // The level list's solved, next and locked levels (the number and stars come on top).
    {"level states",
     "LevelList",
     "ball/level_",
     {{"ball/level_passed", "ball/level_current"},
      {"ball/level_current", "ball/level_locked"},
      {"ball/level_passed", "ball/level_locked"}}},
};

TEST(StartGoalCue, ShapesDifferUnderEveryDeficiencyAtTheSmallestCellSize) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (const Cue& cue : kCues) {
        float cell = 1e9f;
        for (auto [w, h] :
             {std::pair{540, 960}, {540, 1170}, {768, 1024}, {1024, 768}, {1280, 800}})
            cell = std::min(cell, drawnPixels(cue.scene, cue.drawnArt, w, h));
        const int size = static_cast<int>(std::lround(cell));
        ASSERT_GT(size, 16) << cue.what;
        const Picture p = drawPairs(cue.pairs, size);
        ASSERT_EQ(p.width, 2 * size + 8) << cue.what;

        // A pixel differs clearly when its lightness differs by 20 (of 100): a step a viewer
        // sees at once. A quarter of the picture must differ so; shared bases never do.
        constexpr double kClearStep = 20, kShare = 0.25;
        for (const auto& d : kDeficiencies)
            for (size_t i = 0; i < cue.pairs.size(); ++i) {
                const int top = static_cast<int>(i) * (size + 2);
                int differ = 0;
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x) {
                        const double a = lightness(p.at(x, top + y), d.m);
                        const double b = lightness(p.at(size + 8 + x, top + y), d.m);
                        differ += std::abs(a - b) >= kClearStep;
                    }
                const double share = static_cast<double>(differ) / (size * size);
                EXPECT_GE(share, kShare)
                    << cue.what << ", " << d.name << ", " << cue.pairs[i].a << " against "
                    << cue.pairs[i].b << " at " << size << " px: " << share * 100 << "%";
            }
    }
}

}  // namespace
