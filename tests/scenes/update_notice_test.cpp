// A new version installed while the game runs: the player is told once, in the toast, when the
// next scene starts, and not again.
#include "common/update_notice.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "scenes/scene_list.h"
#include "tests/support/harness.h"

namespace {

struct UpdateNoticeTest : ::testing::Test {
    test::Harness h;
    UpdateNoticeTest() { scenes::registerScenes(*h.engine); }
    std::string toastText() {
        auto* message = h.scene().find("Message");
        if (message == nullptr || !message->activeInHierarchy()) return "";
        return message->get<eng::Text>()->text();
    }
    void go(const char* scene) {
        h.engine->loadScene(scene);
        h.step(2);
    }
};

TEST_F(UpdateNoticeTest, ANewVersionIsAnnouncedOnceAtTheNextSceneChange) {
    h.prefs->setInt("npa", 0);  // the consent was answered before
    h.engine->loadSceneNow("Selectgame");
    h.advance(0.5f);
    h.backend.updateReady();
    h.advance(1);
    EXPECT_EQ(toastText(), "");  // not in the middle of a scene
    go("Game");
    EXPECT_EQ(toastText(), common::UpdateNotice::kMessage);
    h.advance(common::UpdateNotice::kDuration + 1);
    EXPECT_EQ(toastText(), "");
    go("Selectgame");
    h.advance(0.5f);
    EXPECT_EQ(toastText(), "");
}

}  // namespace
