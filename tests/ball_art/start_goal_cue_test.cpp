// The start and goal tiles are told apart by shape, not by colour alone: drawn at the smallest
// cell size the shipped levels get on the five window shapes, seen through simulations of the
// three common colour-vision deficiencies (Machado, Oliveira and Fernandes 2009, full severity)
// and reduced to lightness, the two pictures still differ clearly over a good share of the tile.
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

// The size in pixels the play scene draws a start tile at, for a size-6 level (the largest
// shipped) on a window of this shape.
float startTilePixels(int width, int height) {
    test::Harness h(width, height);
    scenes::registerScenes(*h.engine);
    eng::ads::AdService::of(*h.engine).loadDelay(3600);
    ball::Prefs::currentMode(*h.prefs, "Star");
    ball::Prefs::currentWorld(*h.prefs, 3);
    ball::Prefs::currentLevel(*h.prefs, 0);
    h.engine->loadSceneNow("BallPlay");
    h.advance(0.5f);
    EXPECT_EQ(ball::Board::instance->size, 6);
    for (const auto& c : h.engine->drawList().commands)
        if (c.art.rfind("ball/tile_start_", 0) == 0) return std::min(c.rect.w, c.rect.h);
    ADD_FAILURE() << "no start tile drawn at " << width << "x" << height;
    return 0;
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

TEST(StartGoalCue, ShapesDifferUnderEveryDeficiencyAtTheSmallestCellSize) {
    float cell = 1e9f;
    for (auto [w, h] : {std::pair{540, 960}, {540, 1170}, {768, 1024}, {1024, 768}, {1280, 800}})
        cell = std::min(cell, startTilePixels(w, h));
    const int size = static_cast<int>(std::lround(cell));
    ASSERT_GT(size, 16);

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = fs::temp_directory_path() / ("ball_art_cue_" + std::to_string(getpid()));
    fs::create_directories(dir);
    eng::SdlOptions options;
    options.width = 2 * size + 8;
    options.height = 4 * size + 8;
    options.hidden = true;
    options.vsync = false;
    options.assets = test::Harness::assetsDir();
    std::string error;
    auto backend = eng::SdlBackend::create(options, error);
    ASSERT_TRUE(backend) << error;
    // Each side's pair in a row, the start on the left.
    const struct {
        const char* a;
        const char* b;
    } pairs[] = {
        {"ball/tile_start_up", "ball/tile_goal_up"},
        {"ball/tile_start_down", "ball/tile_goal_down"},
        {"ball/tile_start_left", "ball/tile_goal_left"},
        {"ball/tile_start_right", "ball/tile_goal_right"},
    };
    eng::DrawList list;
    list.clearColor = eng::Color::rgb(0x808080);
    for (size_t i = 0; i < std::size(pairs); ++i)
        for (int k = 0; k < 2; ++k) {
            eng::DrawCommand c;
            c.art = k == 0 ? pairs[i].a : pairs[i].b;
            c.rect = {static_cast<float>(k * (size + 8)), static_cast<float>(i * (size + 2)),
                      static_cast<float>(size), static_cast<float>(size)};
            c.color = eng::Color::rgb(0xffffff);
            list.commands.push_back(c);
        }
    backend->present(list);
    ASSERT_TRUE(backend->screenshot(dir / "tiles.png"));
    const Picture p = readPng(dir / "tiles.png");
    backend.reset();
    fs::remove_all(dir);
    ASSERT_EQ(p.width, options.width);

    // A pixel differs clearly when its lightness differs by 20 (of 100): a step a viewer sees
    // at once. A quarter of the picture must differ so; the tiles' shared base and track never do.
    constexpr double kClearStep = 20, kShare = 0.25;
    for (const auto& d : kDeficiencies)
        for (size_t i = 0; i < std::size(pairs); ++i) {
            const int top = static_cast<int>(i) * (size + 2);
            int differ = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const double a = lightness(p.at(x, top + y), d.m);
                    const double b = lightness(p.at(size + 8 + x, top + y), d.m);
                    differ += std::abs(a - b) >= kClearStep;
                }
            const double share = static_cast<double>(differ) / (size * size);
            EXPECT_GE(share, kShare) << d.name << ", " << pairs[i].a << " against " << pairs[i].b
                                     << " at " << size << " px: " << share * 100 << "%";
        }
}

}  // namespace
