// Every screen and popup of the start scene and both games, at phone and tablet shapes: every
// text readable against what is drawn behind it and not too small, every control large enough to
// hit and visible against what surrounds it. The frames are built on the headless backend and
// drawn by the desktop backend on the offscreen driver. PP_ACCESS_SHOTS=<folder> also keeps a
// screenshot of each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>

#include "engine/platform/sdl/sdl_backend.h"
#include "tests/access/frame_audit.h"
#include "tests/access/screen_walk.h"

namespace {

const a11y::Shape kShapes[] = {{"540x960", 540, 960, true},
                               {"540x1170", 540, 1170, true},
                               {"768x1024", 768, 1024, false},
                               {"1024x768", 1024, 768, false},
                               {"1280x800", 1280, 800, false}};
// A phone held sideways, where the screens turn their reference.
const a11y::Shape kSidewaysShapes[] = {{"844x390", 844, 390, true}, {"960x540", 960, 540, true}};

// The block board's height as a share of the window's, from the draw list.
float boardShare(const eng::DrawList& list, const a11y::Shape& shape) {
    for (const auto& c : list.commands)
        if (c.art == "board") return c.rect.h / static_cast<float>(shape.height);
    return 0;
}

std::unique_ptr<eng::SdlBackend> painter(const a11y::Shape& shape) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::SdlOptions options;
    options.width = shape.width;
    options.height = shape.height;
    options.hidden = true;
    options.vsync = false;
    options.assets = test::Harness::assetsDir();
    std::string error;
    auto backend = eng::SdlBackend::create(options, error);
    if (!backend) ADD_FAILURE() << "no desktop backend: " << error;
    return backend;
}

a11y::Pixels pictures(eng::SdlBackend& painter, const eng::DrawList& list) {
    eng::DrawList bare = list;
    std::erase_if(bare.commands,
                  [](const eng::DrawCommand& c) { return c.kind == eng::DrawCommand::Kind::Text; });
    painter.present(bare);
    a11y::Pixels p;
    EXPECT_TRUE(painter.readPixels(p.argb, p.width, p.height));
    return p;
}

TEST(ReadableAndReachable, EveryTextAndControlOfEveryScreenAtEveryShape) {
    const char* shots = std::getenv("PP_ACCESS_SHOTS");
    std::map<std::string, a11y::Figures> byShape;
    a11y::Figures all;
    std::map<std::string, float> boardShares;
    auto walk = [&](const a11y::Shape& shape) {
        auto paint = painter(shape);
        ASSERT_TRUE(paint);
        for (const a11y::Screen& screen : a11y::screens()) {
            a11y::Visit visit(shape, screen.consentAnswered);
            screen.reach(visit);
            if (!screen.showsAd) visit.closeAd();
            const eng::DrawList& list = visit.h.engine->drawList();
            const a11y::Pixels background = pictures(*paint, list);
            const std::vector<a11y::Control> controls = visit.controls();
            a11y::Report r = a11y::audit(list, background, controls, visit.textsShownOff(), shape,
                                         paint->text());
            if (const auto strip = visit.bannerStrip(); strip && !screen.showsAd)
                for (std::string& f : a11y::underBanner(controls, *strip))
                    r.faults.push_back(std::move(f));
            EXPECT_GT(r.texts, 0) << screen.name << " at " << shape.name << " shows no text";
            EXPECT_GT(r.controls, 0) << screen.name << " at " << shape.name << " has no control";
            std::string faults;
            for (const std::string& f : r.faults) faults += "\n  " + f;
            EXPECT_TRUE(r.faults.empty()) << screen.name << " at " << shape.name << ":" << faults;
            all.add(r.figures);
            byShape[shape.name].add(r.figures);
            if (std::string(screen.name) == "block game")
                boardShares[shape.name] = boardShare(list, shape);
            if (shots) {
                paint->present(list);
                std::string file = std::string(screen.name) + "_" + shape.name + ".png";
                std::replace(file.begin(), file.end(), ' ', '_');
                std::replace(file.begin(), file.end(), '/', '_');
                paint->screenshot(std::filesystem::path(shots) / file);
            }
        }
    };
    for (const a11y::Shape& shape : kShapes) walk(shape);
    for (const a11y::Shape& shape : kSidewaysShapes) walk(shape);
    // The figures, for the record.
    auto line = [](const std::string& where, const a11y::Figures& f) {
        std::cout << where << ": lowest text contrast " << f.lowestContrastAt
                  << "; lowest control contrast " << f.lowestControlAt << "; smallest target "
                  << f.smallestTarget << " dp (" << f.smallestTargetAt << "); smallest text "
                  << f.smallestText << " sp (" << f.smallestTextAt << ")\n";
    };
    for (const auto& [shape, f] : byShape) line(shape, f);
    line("all held shapes", all);
    for (const auto& [shape, share] : boardShares)
        std::cout << shape << ": block board " << share * 100 << "% of the window's height\n";
}

}  // namespace
