// A headless engine whose ad service answers at once, as told, on a clock the test moves.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/toast.h"
#include "engine/ads/ad_service.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/harness.h"

namespace adstest {

// 2023-11-14 22:13:20 local: any fixed moment will do.
constexpr double kStart = 1'700'000'000;

struct AdsFixture : ::testing::Test {
    double now = kStart;  // the wall clock the ad spacing reads
    test::Harness h;
    eng::ads::AdService& ads = eng::ads::AdService::of(*h.engine);

    AdsFixture() {
        ads.loadDelay(0);
        ads.fill(eng::ads::AdService::Fill::Always);
        ads.clock([this] { return now; });
    }

    eng::Engine& engine() { return *h.engine; }

    // Lets every load finish on the worker, then runs the frame that hands the results over.
    void settle(int frames = 1) {
        ads.waitForLoads();
        h.step(frames);
    }

    // The placeholder cover on screen, or null.
    eng::GameObject* cover() { return engine().keptScene().find("AdCover"); }
    // Taps the cover's close control (the cover must have been drawn once).
    void closeCover() {
        eng::GameObject* c = cover();
        ASSERT_NE(c, nullptr) << "no ad on screen";
        h.click(*c->find("Close"));
    }

    // A message banner in the scene, so toasts can be read back.
    static eng::Text& addToast(eng::Scene& s) {
        auto& root = s.create("toast");
        root.add<eng::RectTransform>();
        root.add<eng::Canvas>();
        auto& background = s.create("background", &root);
        background.add<eng::RectTransform>();
        auto& message = s.create("message", &background);
        message.add<eng::RectTransform>();
        auto& label = message.add<eng::Text>("", 40);
        auto& toast = root.add<common::Toast>();
        toast.backgroundTransform = background.rect();
        toast.messageTransform = message.rect();
        return label;
    }
};

}  // namespace adstest
