// Getting hidden parts ready: the art and texts the renderer hands the backend ahead for a
// screen faded out or switched off, and for a switched-off world object marked WorldPrepare.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/world_prepare.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace {

using eng::Vec2;

struct PrepareTest : ::testing::Test {
    test::Harness h;  // 540 x 960
    eng::GameObject* canvas = nullptr;
    eng::GameObject* world = nullptr;
    eng::Renderer renderer;

    void SetUp() override {
        h.load("Prepare", [&](eng::Scene& s) {
            s.create("Camera").add<eng::Camera>().orthographicSize(8);  // 60 pixels a unit
            world = &s.create("World");
            canvas = &s.create("canvas");
            canvas->add<eng::RectTransform>();
            canvas->add<eng::Canvas>();
        });
        h.step();
    }
    // A screen on the canvas with one picture, ready ahead when asked.
    eng::CanvasGroup& screen(const std::string& art, bool prepare) {
        auto& g = h.scene().create("Screen_" + art, canvas);
        g.add<eng::RectTransform>().place({}, {200, 100});
        g.add<eng::Image>().art(art);
        auto& group = g.add<eng::CanvasGroup>();
        group.prepareWhileHidden(prepare);
        return group;
    }
    // The art handed over for preparing in the next picture, with its pixel size.
    std::vector<std::string> prepared() {
        eng::DrawList out;
        renderer.build(*h.engine, out);
        std::vector<std::string> arts;
        for (const eng::DrawCommand& c : out.prepare)
            if (c.kind == eng::DrawCommand::Kind::Image)
                arts.push_back(c.art + " " + std::to_string(static_cast<int>(c.rect.w)) + "x" +
                               std::to_string(static_cast<int>(c.rect.h)));
        std::sort(arts.begin(), arts.end());
        return arts;
    }
};

TEST_F(PrepareTest, ScreensFadedOutOrSwitchedOffAreReadyOnceWhenTheyAsk) {
    struct Case {
        const char* name;
        float alpha;
        bool active;
        bool asks;
        bool readied;
    };
    const Case cases[] = {
        {"faded", 0, true, true, true},
        {"off", 1, false, true, true},
        {"shown", 1, true, true, false},    // drawn, nothing to get ready
        {"quiet", 0, true, false, false},  // did not ask
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::CanvasGroup& group = screen(c.name, c.asks);
        group.alpha(c.alpha);
        group.gameObject().setActive(c.active);
        const std::vector<std::string> want =
            c.readied ? std::vector<std::string>{std::string(c.name) + " 100x50"}
                      : std::vector<std::string>{};
        EXPECT_EQ(prepared(), want);
        EXPECT_TRUE(prepared().empty()) << "once for a screen size";
        group.gameObject().destroy();
        h.step();
    }
}

TEST_F(PrepareTest, ASwitchedOffWorldObjectReadiesEveryPictureBelowAndThoseNotMadeYet) {
    auto& area = h.scene().create("Area", world);
    auto& board = h.scene().create("Board", &area);
    board.add<eng::SpriteRenderer>("board", Vec2{6, 6});
    auto& piece = h.scene().create("Piece", &board);
    piece.localScale({0.5f, 0.5f, 1});
    piece.add<eng::SpriteRenderer>("piece", Vec2{2, 1});
    piece.setActive(false);  // a pooled piece, hidden: shown later too
    auto& marked = area.add<eng::WorldPrepare>();
    marked.also.push_back({"key", {2, 1}});
    area.setActive(false);
    EXPECT_EQ(prepared(), (std::vector<std::string>{"board 360x360", "key 120x60", "piece 60x30"}));
    EXPECT_TRUE(prepared().empty()) << "once for a screen size and camera scale";
    if (auto* camera = eng::Renderer::mainCamera(*h.engine)) camera->orthographicSize(4);
    EXPECT_EQ(prepared(),
              (std::vector<std::string>{"board 720x720", "key 240x120", "piece 120x60"}));
    area.setActive(true);
    if (auto* camera = eng::Renderer::mainCamera(*h.engine)) camera->orthographicSize(8);
    EXPECT_TRUE(prepared().empty()) << "shown: drawn, not prepared";
}

}  // namespace
