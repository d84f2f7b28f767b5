// CUtils: random picks, direct children and scene loads by build index.
#include "common/c_utils.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/support/harness.h"

namespace {

// Exercises the CUtils helpers for random picks, child lists and scene loads. The random and child
// tests work on plain values and a small object tree. The scene tests register two builders that
// write their names into a list, so the list shows which scenes were built and in what order.
TEST(CUtilsRandom, PicksEveryElementAndNothingElse) {
    eng::Random random(7);
    const std::vector<std::string> clips{"a", "b", "c"};
    std::set<std::string> seen;
    // The fixed seed makes the 300 draws the same on each run, so the test cannot fail by chance.
    for (int i = 0; i < 300; ++i) seen.insert(common::CUtils::GetRandom(clips, random));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));

    std::array<int, 1> one{42};
    EXPECT_EQ(common::CUtils::GetRandom(one, random), 42);
    int raw[] = {5, 6};
    common::CUtils::GetRandom(raw, random) = 9;  // a reference into the range
    EXPECT_TRUE(raw[0] == 9 || raw[1] == 9);
}

TEST(CUtilsChildren, DirectChildrenInOrderOnly) {
    test::Harness h;
    eng::GameObject* parent = nullptr;
    h.load("S", [&](eng::Scene& s) {
        parent = &s.create("parent");
        s.create("first", parent);
        auto& second = s.create("second", parent);
        s.create("grandchild", &second);
        // Inactive, yet expected in the list: being switched off does not hide a child.
        s.create("third", parent).setActive(false);
    });
    std::vector<std::string> names;
    for (eng::GameObject* g : common::CUtils::GetChildren(*parent)) names.push_back(g->name());
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(common::CUtils::GetChildren(*parent->find("first")).empty());
}

struct CUtilsSceneTest : ::testing::Test {
    // Declared before the harness and so destroyed after it, because the scene builders held by
    // the engine refer to this list.
    std::vector<std::string> built;
    test::Harness h;
    void SetUp() override {
        // The order of registration gives the build index: Zero is 0 and One is 1.
        h.engine->addScene("Zero", [&](eng::Scene&) { built.push_back("Zero"); });
        h.engine->addScene("One", [&](eng::Scene&) { built.push_back("One"); });
        h.engine->loadSceneNow("Zero");
    }
};

TEST_F(CUtilsSceneTest, LoadByIndexHappensAtTheEndOfTheFrame) {
    for (bool fader : {false, true}) {
        SCOPED_TRACE(fader);
        // Drops the Zero that SetUp's immediate load recorded, and later the result of the first
        // pass.
        built.clear();
        common::CUtils::LoadScene(*h.engine, fader ? 0 : 1, fader);
        // The call just asks for the load; the scene is built in the next step.
        EXPECT_TRUE(built.empty());
        h.step();
        EXPECT_EQ(built, std::vector<std::string>{fader ? "Zero" : "One"});
        // No fader in this scene: a faded load says it goes without the fade.
        EXPECT_EQ(h.logged("[ScreenFader] No screen fader in this scene; loading directly"), fader);
    }
}

TEST_F(CUtilsSceneTest, ReloadBuildsTheActiveSceneAgain) {
    common::CUtils::LoadScene(*h.engine, 1);
    h.step();
    common::CUtils::ReloadScene(*h.engine);
    h.step();
    common::CUtils::ReloadScene(*h.engine, true);
    h.step();
    // Zero comes from SetUp, the first One from the load and the other two from the reloads, with
    // and without the fade.
    EXPECT_EQ(built, (std::vector<std::string>{"Zero", "One", "One", "One"}));
    EXPECT_EQ(h.scene().buildIndex(), 1);
}

}  // namespace
