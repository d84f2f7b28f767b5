// The start scene with its dialog layer, a counter of interstitial asks, and short names for
// the manager and its dialogs.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/protected_prefs.h"
#include "engine/ads/ad_service.h"
#include "engine/core/engine.h"
#include "scenes/scene_list.h"
#include "shell/dialogs/basic_dialogs.h"
#include "shell/dialogs/dialog_controller.h"
#include "tests/support/harness.h"

namespace dialogstest {

struct DialogsFixture : ::testing::Test {
    test::Harness h;
    int interstitialAsks = 0;

    DialogsFixture() {
        scenes::registerScenes(*h.engine);
        // The consent was answered on an earlier launch.
        h.prefs->setInt("npa", 0);
        // A facade that never has an interstitial loaded, so every ask reaches it.
        auto& facade = h.engine->keptScene().create("Facade").add<eng::Behaviour>();
        eng::ads::AdService::of(*h.engine).outlet({facade,
                                                   [this] {
                                                       ++interstitialAsks;
                                                       return false;
                                                   },
                                                   [] {}});
        h.engine->loadSceneNow("Selectgame");
        h.step();
    }
    ~DialogsFixture() override { common::CProtectedPrefs::useRijndael(false); }

    shell::DialogController& manager() { return *shell::DialogController::instance; }
    shell::Dialog* current() { return manager().current(); }
    std::string currentName() { return current() ? current()->gameObject().name() : "none"; }
    std::string stateOf(shell::Dialog& d) { return d.anim->currentStateName(); }
    // Long enough for any show or hide animation to end.
    void settle() { h.advance(0.4f); }
    eng::GameObject& overlay() { return h.object("Overlay"); }
    bool overlayOn() { return overlay().get<eng::Image>()->enabled(); }
};

}  // namespace dialogstest
