// Interface panels: the rectangle lookup and the cached, self-healing canvas group.
#include "common/ui_panel.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/harness.h"

namespace {

// Builds one scene with two panels, one on an object with a RectTransform and one on a bare
// object, then checks what RectT and CG return for each. Both raw pointers lead into that scene,
// so they hold while the harness keeps it loaded. CG is called again and again because a call may
// find, add or reuse the group.
struct UIPanelTest : ::testing::Test {
    test::Harness h;
    common::UIPanel* panel = nullptr;
    common::UIPanel* plain = nullptr;
    void SetUp() override {
        h.load("UI", [&](eng::Scene& s) {
            auto& g = s.create("panel");
            g.add<eng::RectTransform>();
            panel = &g.add<common::UIPanel>();
            plain = &s.create("plain").add<common::UIPanel>();
        });
    }
};

TEST_F(UIPanelTest, RectangleIsTheObjectsOwnOrNone) {
    EXPECT_EQ(panel->RectT(), panel->gameObject().rect());
    EXPECT_NE(panel->RectT(), nullptr);
    EXPECT_EQ(plain->RectT(), nullptr);
}

TEST_F(UIPanelTest, CanvasGroupIsFoundOrAddedOnceAndCached) {
    // Added before the first CG call, so the lookup has to find this group and not add a second.
    auto& existing = plain->gameObject().add<eng::CanvasGroup>();
    EXPECT_EQ(&plain->CG(), &existing);

    eng::CanvasGroup& added = panel->CG();
    EXPECT_EQ(panel->gameObject().getAll<eng::CanvasGroup>().size(), 1u);
    EXPECT_EQ(&panel->CG(), &added);
    EXPECT_EQ(panel->gameObject().getAll<eng::CanvasGroup>().size(), 1u);
}

TEST_F(UIPanelTest, DestroyedCanvasGroupIsReplaced) {
    panel->CG().alpha(0.3f);
    panel->CG().destroy();
    eng::CanvasGroup& fresh = panel->CG();  // the old one is on its way out this frame
    EXPECT_EQ(fresh.alpha(), 1);
    // Destruction completes with the frame, so the count of one is checked after a step.
    h.step();
    EXPECT_EQ(panel->gameObject().getAll<eng::CanvasGroup>().size(), 1u);
    EXPECT_EQ(&panel->CG(), &fresh);
}

}  // namespace
