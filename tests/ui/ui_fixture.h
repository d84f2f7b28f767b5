// A canvas on a 540 x 960 screen (half the 1080 x 1920 reference, so one screen pixel is two
// canvas units) and helpers to put elements on it.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace uitest {

struct UiTest : ::testing::Test {
    test::Harness h;
    eng::GameObject* canvas = nullptr;

    void SetUp() override {
        h.load("UI", [&](eng::Scene& s) {
            canvas = &s.create("canvas");
            canvas->add<eng::RectTransform>();
            canvas->add<eng::Canvas>();
        });
        h.step();
    }
    // An element with a rectangle placed by its centre (anchors and pivot in the middle).
    eng::GameObject& element(const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                             eng::GameObject* parent = nullptr) {
        auto& g = h.scene().create(name, parent ? parent : canvas);
        g.add<eng::RectTransform>().place(pos, size);
        return g;
    }
    eng::GameObject& picture(const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                             eng::GameObject* parent = nullptr) {
        auto& g = element(name, pos, size, parent);
        g.add<eng::Image>();
        return g;
    }
    // The rectangle's top-left corner and size relative to its parent's top-left corner,
    // with y downward: the way layout groups measure.
    static eng::Rect fromTopLeft(const eng::GameObject& g) {
        const eng::Rect r = g.rect()->canvasRect();
        const eng::Rect p = g.parent()->rect()->canvasRect();
        return {r.x - p.x, (p.y + p.h) - (r.y + r.h), r.w, r.h};
    }
};

}  // namespace uitest
