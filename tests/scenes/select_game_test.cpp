// Game selection: the consent panel on first launch, its answers, and the two game cards.
#include <gtest/gtest.h>

#include "common/timer.h"
#include "engine/prefs/preference_store.h"
#include "engine/tween/tweens.h"
#include "scenes/scene_list.h"
#include "shell/selectgame.h"
#include "tests/support/harness.h"

namespace {

struct SelectGameTest : ::testing::Test {
    test::Harness h;
    SelectGameTest() { scenes::registerScenes(*h.engine); }
    // Loads the scene at once and runs one frame. Preferences that decide whether the panel opens
    // have to be written before this call.
    void start() {
        h.engine->loadSceneNow("Selectgame");
        h.step();
    }
    eng::GameObject& panel() { return h.object("GDPR_Popup"); }
    eng::GameObject& control(const std::string& name) { return *panel().find(name); }
};

// The two advances bracket the delay: after about 0.15 seconds the panel must still be hidden, and
// after about 0.25 it must be up.
TEST_F(SelectGameTest, FirstLaunchShowsPanelAfterAFifthOfASecondAndFreezesTime) {
    start();
    EXPECT_FALSE(panel().activeInHierarchy());
    h.advance(0.15f);
    EXPECT_FALSE(panel().activeInHierarchy());
    h.advance(0.1f);
    EXPECT_TRUE(panel().activeInHierarchy());
    EXPECT_EQ(h.engine->time().timeScale(), 0);

    // Nothing that runs on game time moves while the panel is open.
    bool ran = false;
    // Both the timer and the tween below are due after 0.1 seconds, so the one-second advance
    // would finish them many times over if game time were still running.
    auto& marker = h.scene().create("marker");
    auto& owner = h.object("Selectgame");
    common::Timer::Schedule(*owner.get<shell::Selectgame>(), 0.1f, [&] { ran = true; });
    h.engine->tweens().moveTo(marker, {5, 0, 0}, 0.1f);
    h.advance(1);
    EXPECT_FALSE(ran);
    EXPECT_EQ(marker.localPosition(), (eng::Vec3{}));
}

TEST_F(SelectGameTest, AnswersAreStoredAndRestartTime) {
    struct Case {
        const char* control;
        int stored;
    };
    for (const Case c : {Case{"Accept", 0}, Case{"Decline", 1}}) {
        SCOPED_TRACE(c.control);
        // The answer stored by the first case would keep the panel closed in the second, so each
        // case starts without any keys.
        h.prefs->deleteAll();
        start();
        h.advance(0.3f);
        h.click(control(c.control));
        // The default of -1 keeps a missing key apart from the stored 0 that Accept writes.
        EXPECT_EQ(h.prefs->getInt("npa", -1), c.stored);
        EXPECT_FALSE(panel().activeInHierarchy());
        EXPECT_EQ(h.engine->time().timeScale(), 1);
    }
}

TEST_F(SelectGameTest, PrivacyControlOpensThePageAndKeepsThePanel) {
    start();
    h.advance(0.3f);
    h.click(control("PrivacyPolicy"));
    ASSERT_EQ(h.backend.openedUrls().size(), 1u);
    EXPECT_EQ(h.backend.openedUrls()[0], h.settings.getString("privacy_policy_url"));
    EXPECT_TRUE(panel().activeInHierarchy());
    EXPECT_EQ(h.engine->time().timeScale(), 0);
    EXPECT_FALSE(h.prefs->hasKey("npa"));
}

TEST_F(SelectGameTest, LaterLaunchSkipsThePanel) {
    h.prefs->setInt("npa", 1);
    start();
    h.advance(1);
    EXPECT_FALSE(panel().activeInHierarchy());
    EXPECT_EQ(h.engine->time().timeScale(), 1);
}

TEST_F(SelectGameTest, CardsLoadTheirGamesAndPlaceholdersComeBack) {
    // With an answer already stored the panel stays away, so the clicks reach the cards and time
    // is not frozen.
    h.prefs->setInt("npa", 0);
    for (auto [card, scene] : {std::pair{"BlockCard", "Game"}, std::pair{"BallCard", "Home"}}) {
        // Loading the selection scene anew makes each card's round independent of where the
        // previous one ended.
        start();
        h.click(h.object(card));
        h.step();
        EXPECT_EQ(h.scene().name(), scene);
        h.click(h.object("Back"));
        h.step();
        EXPECT_EQ(h.scene().name(), "Selectgame");
    }
}

}  // namespace
