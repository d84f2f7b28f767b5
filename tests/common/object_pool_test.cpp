// The object pool: waiting objects are handed out before new ones are made, in both behaviours,
// and an object of no pool is only warned about.
#include "common/ui/object_pool.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas.h"
#include "tests/support/harness.h"

namespace {

// Checks that the pool reuses returned objects, under both ways of putting them to rest. An object
// goes out to a parent, comes back under the waiting object and goes out again to another parent,
// while a counter in the factory tells reuse from creation. SetUp loads an empty scene for the
// objects to live in. The last step returns an object through the static call, which is given no
// pool.
struct ObjectPoolTest : ::testing::Test {
    test::Harness h;
    void SetUp() override {
        h.load("Pool", [](eng::Scene&) {});
        h.step();
    }
};

TEST_F(ObjectPoolTest, ReturningAnObjectThatBelongsToNoPoolOnlyWarns) {
    eng::GameObject& stray = h.scene().create("Stray");
    common::ObjectPool::ReturnToPool(stray);
    EXPECT_TRUE(h.logged("[ObjectPool] ReturnToPool: Stray does not belong to any pool"));
    EXPECT_TRUE(stray.activeSelf());
}

struct PoolCase {
    const char* name;
    common::ObjectPool::PoolBehaviour behaviour;
};

class PoolBehaviourTest : public ObjectPoolTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(PoolBehaviourTest, HandsOutWaitingObjectsBeforeMakingNewOnes) {
    eng::GameObject& root = h.scene().create("Root");
    eng::GameObject& waiting = root.createChild("Waiting");
    eng::GameObject& a = root.createChild("A");
    eng::GameObject& b = root.createChild("B");
    int made = 0;
    common::ObjectPool pool(
        [&made](eng::GameObject& parent) -> eng::GameObject& {
            // Counts real creations, a check that does not rely on the fresh flag.
            ++made;
            return parent.createChild("Pooled");
        },
        waiting, GetParam().behaviour);
    const bool transparent = GetParam().behaviour == common::ObjectPool::PoolBehaviour::Transparent;
    bool fresh = false;
    eng::GameObject& first = pool.GetObject(a, fresh);
    EXPECT_TRUE(fresh);
    EXPECT_EQ(first.parent(), &a);
    pool.ReturnObjectToPool(first);
    EXPECT_EQ(first.parent(), &waiting);
    // Deactivate switches the waiting object off. Transparent leaves it active and makes it
    // invisible and untouchable through its CanvasGroup.
    EXPECT_EQ(first.activeSelf(), transparent);
    if (transparent) {
        auto* group = first.get<eng::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->alpha(), 0.f);
        EXPECT_FALSE(group->interactable());
        EXPECT_FALSE(group->blocksRaycasts());
    }
    eng::GameObject& again = pool.GetObject(b, fresh);
    EXPECT_FALSE(fresh);
    // Comparing addresses proves it is the same object, now moved under b.
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.parent(), &b);
    EXPECT_TRUE(again.activeSelf());
    if (transparent) {
        // Handing the object out has to undo the fade, or it would stay invisible under its new
        // parent.
        EXPECT_EQ(again.get<eng::CanvasGroup>()->alpha(), 1.f);
    }
    // The first object is still out under b, so the pool must make a second one, which brings the
    // count to 2.
    pool.GetObject(a, fresh);  // none waiting now
    EXPECT_TRUE(fresh);
    EXPECT_EQ(made, 2);
    // The static form finds the pool through the marker.
    common::ObjectPool::ReturnToPool(again);
    // Just the returned object waits; the second one is still out under a.
    EXPECT_EQ(pool.waitingCount(), 1u);
}

// Runs the test once per behaviour and uses the case name as the suffix, so a failure names the
// behaviour.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, PoolBehaviourTest,
    ::testing::Values(PoolCase{"Deactivate", common::ObjectPool::PoolBehaviour::Deactivate},
                      PoolCase{"Transparent", common::ObjectPool::PoolBehaviour::Transparent}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
