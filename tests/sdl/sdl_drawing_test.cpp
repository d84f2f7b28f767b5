// Draw lists through the offscreen renderer, checked in the screenshot they leave.
#include <cmath>
#include <set>

#include "tests/sdl/sdl_fixture.h"

namespace sdltest {
namespace {

using eng::DrawCommand;
using Kind = DrawCommand::Kind;

DrawCommand image(std::string art, eng::Rect r, float rotation = 0) {
    DrawCommand c;
    c.kind = Kind::Image;
    c.art = std::move(art);
    c.rect = r;
    c.rotation = rotation;
    return c;
}

DrawCommand plain(eng::Rect r, eng::Color color, float radius = 0) {
    DrawCommand c;
    c.kind = Kind::Image;
    c.rect = r;
    c.color = color;
    c.cornerRadius = radius;
    return c;
}

DrawCommand clip(eng::Rect r) {
    DrawCommand c;
    c.kind = Kind::PushClip;
    c.rect = r;
    return c;
}

DrawCommand unclip() {
    DrawCommand c;
    c.kind = Kind::PopClip;
    return c;
}

DrawCommand text(std::string s, eng::Rect r) {
    DrawCommand c;
    c.kind = Kind::Text;
    c.text = std::move(s);
    c.rect = r;
    c.fontSize = 24;
    c.color = eng::Color::rgb(0xffff00);
    return c;
}

constexpr uint32_t kBackground = 0x000000;

class SdlDrawing : public SdlFixture {
protected:
    Picture shoot(const eng::DrawList& list) {
        backend->present(list);
        fs::path png = dir / "shot.png";
        EXPECT_TRUE(backend->screenshot(png));
        return readPng(png);
    }
    eng::DrawList list() {
        eng::DrawList l;
        l.clearColor = eng::Color::rgb(kBackground);
        return l;
    }
};

TEST_F(SdlDrawing, ImageRectTextAndClipLandWhereTheListSays) {
    start(200, 300);
    eng::DrawList l = list();
    // Art stretched to a square: no letterboxing, left half red, right half blue.
    l.commands.push_back(image("halves", {0, 0, 100, 100}));
    // The same art turned a quarter counter-clockwise: its left half ends at the bottom.
    l.commands.push_back(image("halves", {100, 0, 100, 100}, 90));
    // A green rectangle clipped to a smaller box.
    l.commands.push_back(clip({20, 120, 60, 40}));
    l.commands.push_back(plain({0, 110, 200, 60}, eng::Color::rgb(0x00ff00)));
    // Nested clips intersect: this one shows nothing at all.
    l.commands.push_back(clip({150, 120, 20, 20}));
    l.commands.push_back(plain({0, 110, 200, 60}, eng::Color::rgb(0xff00ff)));
    l.commands.push_back(unclip());
    l.commands.push_back(unclip());
    // Half-opaque white over black, and a rounded rectangle whose corner stays empty.
    l.commands.push_back(plain({100, 180, 100, 40}, eng::Color::rgb(0xffffff, 0.5f)));
    l.commands.push_back(plain({0, 180, 80, 80}, eng::Color::rgb(0x00ffff), 30));
    l.commands.push_back(text("Hello", {0, 260, 200, 40}));

    Picture p = shoot(l);
    ASSERT_EQ(p.width, 200);
    ASSERT_EQ(p.height, 300);
    EXPECT_LE(channelDistance(p.at(5, 5), 0xff0000), 8);
    EXPECT_LE(channelDistance(p.at(25, 95), 0xff0000), 8);
    EXPECT_LE(channelDistance(p.at(75, 50), 0x0000ff), 8);
    EXPECT_LE(channelDistance(p.at(150, 80), 0xff0000), 8) << "rotated left half not at bottom";
    EXPECT_LE(channelDistance(p.at(150, 20), 0x0000ff), 8);
    EXPECT_LE(channelDistance(p.at(50, 140), 0x00ff00), 8);
    EXPECT_EQ(p.at(10, 140), kBackground) << "drawn outside the clip";
    EXPECT_EQ(p.at(50, 115), kBackground) << "drawn outside the clip";
    EXPECT_EQ(p.at(160, 130), kBackground) << "nested clips did not intersect";
    EXPECT_LE(channelDistance(p.at(150, 200), 0x808080), 6);
    EXPECT_EQ(p.at(1, 181), kBackground) << "corner not rounded";
    EXPECT_LE(channelDistance(p.at(40, 220), 0x00ffff), 8);

    std::set<uint32_t> inText;
    int yellowish = 0;
    for (int y = 260; y < 300; ++y)
        for (int x = 0; x < 200; ++x) {
            uint32_t c = p.at(x, y);
            inText.insert(c);
            yellowish += channelDistance(c, 0xffff00) < 40;
        }
    EXPECT_GT(yellowish, 20) << "no text drawn";
    EXPECT_GT(inText.size(), 3u) << "text has no anti-aliased edge";
    // The text is centred: its ink starts well right of the box's left edge.
    for (int y = 260; y < 300; ++y)
        for (int x = 0; x < 60; ++x) EXPECT_EQ(p.at(x, y), kBackground) << x << "," << y;
}

TEST_F(SdlDrawing, ArtIsRasterisedOncePerSize) {
    start();
    eng::DrawList l = list();
    l.commands.push_back(image("halves", {0, 0, 100, 100}));
    l.commands.push_back(image("halves", {100, 0, 100, 100}, 45));
    backend->present(l);
    EXPECT_EQ(backend->stats().artRasterised, 1);
    backend->present(l);
    backend->present(l);
    EXPECT_EQ(backend->stats().artRasterised, 1);
    // Still art is rasterised at its exact pixel size, so it is copied without scaling; a
    // fraction of a pixel away rounds to the same texture.
    l.commands = {image("halves", {0, 0, 99.6f, 100.2f}), image("halves", {0, 0, 200, 200})};
    backend->present(l);
    EXPECT_EQ(backend->stats().artRasterised, 2);
    // Art that keeps changing size (an animation) moves to size steps instead of a texture a frame.
    for (int i = 0; i < 40; ++i) {
        l.commands = {
            image("halves", {0, 0, 300.f + static_cast<float>(i), 300.f + static_cast<float>(i)})};
        backend->present(l);
    }
    EXPECT_LE(backend->stats().artRasterised, 2 + 3 + 3);
}

TEST_F(SdlDrawing, MissingArtAndFontsAreReportedOnceAndDrawNothing) {
    fs::remove_all(dir / "fonts");
    start();
    eng::DrawList l = list();
    l.commands.push_back(image("nothere", {0, 0, 100, 100}));
    l.commands.push_back(text("no font", {0, 100, 200, 50}));
    Picture p = shoot(l);
    backend->present(l);
    std::vector<std::string> w = backend->takeWarnings();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_NE(w[0].find("DejaVuSans.ttf"), std::string::npos);
    EXPECT_NE(w[2].find("nothere.svg"), std::string::npos);
    EXPECT_TRUE(backend->takeWarnings().empty());
    ASSERT_EQ(p.width, 200);
    for (uint32_t c : p.pixels) ASSERT_EQ(c & 0xffffff, kBackground);
    // Layout still gets a usable size.
    EXPECT_GT(backend->text().measure("abc", 20, false).x, 0);
}

// The same art and translucent rounded rectangles at several sizes in one frame are still: each
// stays rasterised at its own size, frame after frame, not moved to size steps.
TEST_F(SdlDrawing, SeveralSizesInOneFrameStayExact) {
    start(300, 300);
    eng::DrawList l = list();
    for (float side : {101.f, 103.f, 105.f, 107.f}) {
        l.commands.push_back(image("halves", {0, 0, side, side}));
        l.commands.push_back(plain({0, 150, side, 40}, eng::Color::rgb(0xffffff, 0.5f), 12));
    }
    backend->present(l);
    const int first = backend->stats().artRasterised;
    EXPECT_EQ(first, 8);
    for (int frame = 0; frame < 3; ++frame) {
        backend->invalidate();
        backend->present(l);
    }
    EXPECT_EQ(backend->stats().artRasterised, first);
}

// The coverage of a rounded rectangle as the art cache's rasteriser draws it, 0-255 per pixel.
std::vector<int> roundedCoverage(int w, int h, double r) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_new_sub_path(cr);
    cairo_arc(cr, w - r, r, r, -M_PI / 2, 0);
    cairo_arc(cr, w - r, h - r, r, 0, M_PI / 2);
    cairo_arc(cr, r, h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::vector<int> out;
    const unsigned char* data = cairo_image_surface_get_data(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.push_back(static_cast<int>(reinterpret_cast<const uint32_t*>(
                                               data + y * cairo_image_surface_get_stride(s))[x] >>
                                           24));
    cairo_surface_destroy(s);
    return out;
}

// An opaque rounded rectangle keeps only its corners as a texture, yet shows the pixels of the
// whole rectangle rasterised at once; one whose corners are no quarter circles is drawn whole.
TEST_F(SdlDrawing, OpaqueRoundedRectanglesShowTheWholeRastersPixels) {
    struct Case {
        eng::Rect rect;
        float radius;
        double drawnRadius;  // as the rasteriser draws it
        bool cornersOnly;
    } cases[] = {
        {{10, 20, 180, 120}, 16, 16, true},
        {{3, 150, 191, 40}, 20, 20, true},     // a pill: the corners meet
        {{20, 200, 160, 41}, 30, 20.5, false}  // half a pixel: the corners are not kept apart
    };
    for (const Case& c : cases) {
        start(200, 300);
        eng::DrawList l = list();
        l.commands.push_back(plain(c.rect, eng::Color::rgb(0xffffff), c.radius));
        Picture p = shoot(l);
        const int w = static_cast<int>(c.rect.w), h = static_cast<int>(c.rect.h);
        const std::vector<int> want = roundedCoverage(w, h, c.drawnRadius);
        int worst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                worst = std::max(
                    worst, channelDistance(
                               p.at(static_cast<int>(c.rect.x) + x, static_cast<int>(c.rect.y) + y),
                               0x010101u * static_cast<uint32_t>(want[y * w + x])));
        EXPECT_LE(worst, 1) << c.rect.y;
        const size_t whole = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
        if (c.cornersOnly)
            EXPECT_LE(backend->stats().artBytes, whole / 4) << c.rect.y;
        else
            EXPECT_EQ(backend->stats().artBytes, whole) << c.rect.y;
        backend.reset();
    }
}

// The start-up benchmark's clock: told once, at the first frame shown, not at a skipped one.
TEST_F(SdlDrawing, TheFirstPresentIsToldOnce) {
    int told = 0;
    options.onFirstPresent = [&told] { ++told; };
    start();
    eng::DrawList l = list();
    EXPECT_EQ(told, 0);
    backend->present(l);
    EXPECT_EQ(told, 1);
    backend->present(l);  // nothing new: skipped
    l.commands.push_back(plain({0, 0, 10, 10}, eng::Color::rgb(0xff0000)));
    backend->present(l);
    EXPECT_EQ(told, 1);
}

TEST_F(SdlDrawing, ScreenshotHasTheWindowSizeAfterAResize) {
    start(200, 300);
    eng::InputBatch in;
    backend->pollInput(in);
    SDL_SetWindowSize(backend->window(), 320, 240);
    in = {};
    backend->pollInput(in);
    EXPECT_TRUE(in.resized);
    eng::ScreenInfo s = backend->screen();
    EXPECT_EQ(s.width, 320);
    EXPECT_EQ(s.height, 240);
    EXPECT_EQ(s.safeArea, (eng::Rect{0, 0, 320, 240}));
    eng::DrawList l = list();
    l.commands.push_back(plain({300, 220, 20, 20}, eng::Color::rgb(0xff0000)));
    Picture p = shoot(l);
    ASSERT_EQ(p.width, 320);
    ASSERT_EQ(p.height, 240);
    EXPECT_EQ(p.at(310, 230), 0xff0000u);
    EXPECT_EQ(p.at(10, 10), kBackground);
}

}  // namespace
}  // namespace sdltest
