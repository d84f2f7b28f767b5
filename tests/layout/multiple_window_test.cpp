// Screen size changes: each registered element gets one start call in list order, then update
// calls every frame for the update window, then nothing until the next change.
#include "shell/multiple_window.h"

#include <gtest/gtest.h>

#include "tests/layout/screens.h"
#include "tests/support/harness.h"

namespace {

struct Recorder : eng::Behaviour, shell::IWindowChangeAction {
    std::string id;
    std::vector<std::string>* calls = nullptr;
    int updates = 0;
    int times = 1;  // how often it registers
    void onStart() override {
        for (int i = 0; i < times; ++i) shell::MultipleWindow::instance->AddWindowChange(*this);
    }
    void WindowChangeStart() override { calls->push_back(id + " start"); }
    void WindowChangeUpdate() override { ++updates; }
};

struct MultipleWindowTest : ::testing::Test {
    std::vector<std::string> calls;  // written by the recorders: outlives the harness
    test::Harness h{layouttest::kPhone16.width, layouttest::kPhone16.height};
    shell::MultipleWindow* watcher = nullptr;
    Recorder* a = nullptr;
    Recorder* b = nullptr;

    void SetUp() override {
        h.load("S", [&](eng::Scene& s) {
            watcher = &s.create("watcher").add<shell::MultipleWindow>();
            a = &s.create("a").add<Recorder>();
            b = &s.create("b").add<Recorder>();
        });
        a->id = "a";
        b->id = "b";
        a->calls = b->calls = &calls;
        b->times = 2;
        h.step();
    }
    // Frames until the updates stop, counting those that sent any.
    int framesWithUpdates() {
        int frames = 0;
        for (int i = 0; i < 120; ++i) {
            const int before = a->updates;
            h.step();
            if (a->updates == before) break;
            ++frames;
        }
        return frames;
    }
};

TEST_F(MultipleWindowTest, RotationStartsEachElementOnceThenUpdatesForOneSecond) {
    EXPECT_EQ(watcher->windowCount(), 3u);
    h.step(10);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(a->updates, 0);

    h.backend.resize(layouttest::kPhone16.height, layouttest::kPhone16.width);
    h.step();
    // b registered twice, so it is called twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"a start", "b start", "b start"}));
    EXPECT_EQ(a->updates, 1);  // the change frame updates too
    const int more = framesWithUpdates();
    // One second at 60 frames a second, the change frame included.
    EXPECT_GE(1 + more, 60);
    EXPECT_LE(1 + more, 61);
    EXPECT_EQ(b->updates, 2 * a->updates);
    EXPECT_EQ(watcher->currentWidth, 1920);
    EXPECT_EQ(watcher->currentHeight, 1080);

    h.step(30);  // quiet until the next change
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(MultipleWindowTest, LongerWindowAndDestroyedElements) {
    watcher->durationUpdate = 2.0f;
    b->gameObject().destroy();
    h.step();
    h.backend.resize(layouttest::kTablet.width, layouttest::kTablet.height);
    h.step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a start"}));
    const int more = framesWithUpdates();
    EXPECT_GE(1 + more, 120);
    EXPECT_LE(1 + more, 121);
}

TEST_F(MultipleWindowTest, AResizeBackWithinTheWindowRestartsIt) {
    h.backend.resize(1000, 1000);
    h.advance(0.5f);
    h.backend.resize(layouttest::kPhone16.width, layouttest::kPhone16.height);
    h.step();
    EXPECT_EQ(calls.size(), 6u);
    const int more = framesWithUpdates();
    EXPECT_GE(1 + more, 60);  // a full second from the second change
}

}  // namespace
