// Object lifecycle: the documented call order, weak refs, deferred destroys, scene loads.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/harness.h"

namespace {

using eng::GameObject;

// Records every lifecycle call into a shared journal.
struct Probe : eng::Behaviour {
    explicit Probe(std::vector<std::string>& j, std::string n) : journal(j), name(std::move(n)) {}
    // Held by reference, so the vector must outlive every probe: teardown still calls onDisable
    // and onDestroy, and both append to it.
    std::vector<std::string>& journal;
    std::string name;
    // Empty unless a test sets it. It runs after the probe has journaled its own update, so
    // whatever the action causes is recorded later than that entry.
    std::function<void(Probe&)> onUpdateAction;
    void onCreate() override { journal.push_back(name + ".create"); }
    void onEnable() override { journal.push_back(name + ".enable"); }
    void onStart() override { journal.push_back(name + ".start"); }
    void onUpdate() override {
        journal.push_back(name + ".update");
        if (onUpdateAction) onUpdateAction(*this);
    }
    void onDisable() override { journal.push_back(name + ".disable"); }
    void onDestroy() override { journal.push_back(name + ".destroy"); }
};

TEST(Lifecycle, SceneBuildCallsCreateAfterBuilderThenStartBeforeFirstUpdate) {
    std::vector<std::string> j;  // outlives the harness, which tears the scene down
    test::Harness h;
    h.load("S", [&](eng::Scene& s) {
        s.create("a").add<Probe>(j, "a");
        // Pushed after add<Probe>, so finding "built" ahead of "a.create" shows that adding a
        // component calls nothing until the builder has returned.
        j.push_back("built");
    });
    EXPECT_EQ(j, (std::vector<std::string>{"built", "a.create", "a.enable"}));
    // Two frames give one start and two updates: start waits for the first frame and does not
    // repeat.
    h.step(2);
    EXPECT_EQ(j, (std::vector<std::string>{"built", "a.create", "a.enable", "a.start", "a.update",
                                           "a.update"}));
}

TEST(Lifecycle, InactiveObjectIsCreatedOnFirstActivation) {
    std::vector<std::string> j;  // outlives the harness, which tears the scene down
    test::Harness h;
    GameObject* g = nullptr;
    h.load("S", [&](eng::Scene& s) {
        g = &s.create("a");
        g->add<Probe>(j, "a");
        // Switched off while still inside the builder, before the probe has had a callback, so
        // neither the load nor a frame journals anything.
        g->setActive(false);
    });
    h.step();
    EXPECT_TRUE(j.empty());
    // Both switches act at once, without a step. No frame runs between them, so there is an enable
    // and a disable but no start.
    g->setActive(true);
    g->setActive(false);
    EXPECT_EQ(j, (std::vector<std::string>{"a.create", "a.enable", "a.disable"}));
}

TEST(Lifecycle, DestroyIsDeferredAndRefsReadEmptyAfterward) {
    std::vector<std::string> j;  // outlives the harness, which tears the scene down
    test::Harness h;
    eng::Ref<GameObject> ref;
    eng::Ref<Probe> probe;
    h.load("S", [&](eng::Scene& s) {
        auto& g = s.create("a");
        probe = &g.add<Probe>(j, "a");
        // The child shows that destroying a parent takes everything below it: both objects are
        // disabled before either is destroyed, parent first each time.
        g.createChild("child").add<Probe>(j, "child");
        ref = &g;
    });
    h.step();
    // Drops the entries of the load and the first frame, so the list below covers just the frame
    // in which the destroy happens.
    j.clear();
    // Destroying itself during its own update is safe; the rest of the frame still sees it.
    probe->onUpdateAction = [&](Probe& p) {
        p.gameObject().destroy();
        EXPECT_TRUE(ref.alive());
    };
    h.step();
    EXPECT_FALSE(ref.alive());
    EXPECT_FALSE(probe.alive());
    EXPECT_EQ(j, (std::vector<std::string>{"a.update", "child.update", "a.disable", "child.disable",
                                           "a.destroy", "child.destroy"}));
}

TEST(Lifecycle, SceneLoadIsDeferredAndKeptObjectsSurvive) {
    std::vector<std::string> j, loads;
    test::Harness h;
    eng::Ref<GameObject> kept, dropped;
    // Added before h.load brings in "First", which is why "Second" is expected at build index 0
    // further down.
    h.engine->addScene("Second", [&](eng::Scene& s) { s.create("second"); });
    // Subscribed ahead of the first load, so the list starts with "First" as well.
    h.engine->sceneLoaded.subscribe([&](eng::Scene& s) { loads.push_back(s.name()); });
    h.load("First", [&](eng::Scene& s) {
        auto& k = s.create("keeper");
        k.add<Probe>(j, "keeper");
        kept = &k;
        dropped = &s.create("dropped");
    });
    h.engine->keepAlive(*kept);
    h.engine->loadScene("Second");
    // The request alone changes nothing; the running scene stays current until the step below.
    EXPECT_EQ(h.scene().name(), "First");
    h.step();
    EXPECT_EQ(h.scene().name(), "Second");
    EXPECT_EQ(h.scene().buildIndex(), 0);
    EXPECT_TRUE(kept.alive());
    EXPECT_FALSE(dropped.alive());
    EXPECT_EQ(loads, (std::vector<std::string>{"First", "Second"}));
    // An unknown name is reported by the call itself; no frame is needed before the line can be
    // read.
    h.engine->loadScene("Nowhere");
    EXPECT_TRUE(h.logged("[Engine] No scene named Nowhere"));
}

TEST(Lifecycle, SceneLoadWaitsWhileTheBackendHoldsIt) {
    test::Harness h;
    h.engine->addScene("Second", [](eng::Scene& s) { s.create("second"); });
    h.load("First", [](eng::Scene& s) { s.create("first"); });
    h.backend.loadsWait(true);
    h.engine->loadScene("Second");
    h.step(3);
    EXPECT_EQ(h.scene().name(), "First");  // still running, frames and all
    EXPECT_TRUE(h.scene().find("first"));
    h.backend.loadsWait(false);
    // The request made before the wait is still pending: one frame completes it without a second
    // loadScene.
    h.step();
    EXPECT_EQ(h.scene().name(), "Second");
    // Released, a load goes at the end of its own frame again.
    h.engine->loadScene("First");
    h.step();
    EXPECT_EQ(h.scene().name(), "First");
}

TEST(Lifecycle, ReparentingUnderInactiveParentDisables) {
    std::vector<std::string> j;  // outlives the harness, which tears the scene down
    test::Harness h;
    GameObject *a = nullptr, *hidden = nullptr;
    h.load("S", [&](eng::Scene& s) {
        a = &s.create("a");
        a->add<Probe>(j, "a");
        hidden = &s.create("hidden");
        hidden->setActive(false);
    });
    j.clear();
    // The disable comes from within setParent, with no step. The object was never switched off
    // itself; its new parent alone makes it inactive in the hierarchy.
    a->setParent(hidden);
    EXPECT_EQ(j, (std::vector<std::string>{"a.disable"}));
    EXPECT_FALSE(a->activeInHierarchy());
}

}  // namespace
