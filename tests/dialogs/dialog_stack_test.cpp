// The manager's show options and its stack, through real frames of the start scene.
#include <gtest/gtest.h>

#include "scenes/dialog_kit.h"
#include "tests/dialogs/dialogs_fixture.h"

namespace {

using dialogstest::DialogsFixture;
using shell::DialogShow;
using shell::DialogType;

using DialogStackTest = DialogsFixture;

// A dialog that acts once it is gone, as the game's own dialogs do.
struct CountingDialog : shell::Dialog {
    // Points at a counter in the test; while it is null, a close goes uncounted.
    int* gone = nullptr;
    // The base handler runs first, so the count adds to the normal end of a close instead of
    // replacing it.
    void OnDialogCompleteClosed() override {
        shell::Dialog::OnDialogCompleteClosed();
        if (gone) ++*gone;
    }
};

TEST_F(DialogStackTest, ShowingPlaysShowThenRestsAndTurnsTheOverlayOn) {
    EXPECT_FALSE(overlayOn());
    manager().ShowDialog(DialogType::Ok);
    shell::Dialog* ok = current();
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->IsShowing());
    EXPECT_EQ(stateOf(*ok), "Show");
    EXPECT_TRUE(overlayOn());
    // One show makes one ask. The later tests build on this: a dialog brought back counts as shown
    // again.
    EXPECT_EQ(interstitialAsks, 1);
    settle();
    EXPECT_EQ(stateOf(*ok), "Idle");
}

TEST_F(DialogStackTest, DontShowLeavesTheOpenOneAndAsksNoInterstitial) {
    manager().ShowDialog(DialogType::Ok);
    shell::Dialog* ok = current();
    manager().ShowDialog(DialogType::YesNo, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    h.step();
    EXPECT_EQ(current(), ok);
    EXPECT_EQ(manager().dialogs().size(), 1u);
    EXPECT_EQ(h.scene().findObjectOfType<shell::YesNoDialog>(true), nullptr);
    // Still 1, from the Ok dialog alone: a refused show must not cost the player an interstitial.
    EXPECT_EQ(interstitialAsks, 1);
}

TEST_F(DialogStackTest, StackHidesTheOpenOneAndBringsItBackWithShowAndAnotherAsk) {
    manager().ShowDialog(DialogType::Pause);
    shell::Dialog* pause = current();
    settle();
    manager().ShowDialog(DialogType::YesNo, DialogShow::STACK);
    // A stacked dialog switches off the one below it, whereas OVER_CURRENT leaves it active and
    // showing.
    EXPECT_FALSE(pause->gameObject().activeSelf());
    EXPECT_FALSE(pause->IsShowing());
    EXPECT_EQ(manager().dialogs().size(), 2u);
    settle();

    // Closing only starts the hide animation. The dialog stays current until that ends, and only
    // then does the one below return.
    manager().CloseCurrentDialog();
    EXPECT_EQ(current()->gameObject().name(), "YesNoDialog");  // still hiding
    settle();
    EXPECT_EQ(current(), pause);
    EXPECT_TRUE(pause->gameObject().activeSelf());
    EXPECT_TRUE(pause->IsShowing());
    // Pause makes the first ask, the question the second, and Pause coming back the third.
    EXPECT_EQ(interstitialAsks, 3);
    EXPECT_TRUE(overlayOn());
}

TEST_F(DialogStackTest, StackOverADialogStillShowingStillBringsItBack) {
    // A quick second tap can stack before the first dialog's show animation has ended.
    manager().ShowDialog(DialogType::Pause);
    shell::Dialog* pause = current();
    // A single frame leaves Pause in the middle of its show animation when the next dialog covers
    // it.
    h.step();
    manager().ShowDialog(DialogType::YesNo, DialogShow::STACK);
    manager().CloseCurrentDialog();
    settle();
    EXPECT_EQ(current(), pause);
    EXPECT_TRUE(pause->IsShowing());
    settle();
    // The dialog brought back must also close normally, so the interrupted show may not leave it
    // stuck in a state that ignores Close.
    pause->Close();
    settle();
    EXPECT_EQ(current(), nullptr);
}

TEST_F(DialogStackTest, ReplaceOverAHidingDialogEndsWithAnEmptyStackAndTheOverlayOff) {
    int closedEvents = 0;
    manager().onDialogsClosed.subscribe([&] { ++closedEvents; });
    manager().ShowDialog(DialogType::Ok);
    // The Ref shows when the replaced dialog is really destroyed, which a raw pointer could not.
    eng::Ref<shell::Dialog> ok(current());
    settle();
    manager().ShowDialog(DialogType::YesNo);  // REPLACE_CURRENT by default
    // The replaced dialog leaves the list at once, though its object lives on to play the hide.
    // The list therefore holds 1 while two dialogs exist.
    EXPECT_EQ(stateOf(*ok), "Hide");
    EXPECT_EQ(manager().dialogs().size(), 1u);
    settle();
    EXPECT_FALSE(ok);
    // The event marks the stack running empty, not each single close. With YesNo still open it
    // stays silent and the overlay stays on.
    EXPECT_EQ(closedEvents, 0);
    EXPECT_TRUE(overlayOn());

    manager().CloseCurrentDialog();
    settle();
    EXPECT_TRUE(manager().dialogs().empty());
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(closedEvents, 1);
    EXPECT_FALSE(overlayOn());
}

TEST_F(DialogStackTest, OverCurrentKeepsBothVisibleAndReshowsTheLowerOne) {
    manager().ShowDialog(DialogType::Ok);
    shell::Dialog* ok = current();
    settle();
    manager().ShowDialog(DialogType::YesNo, DialogShow::OVER_CURRENT);
    EXPECT_TRUE(ok->gameObject().activeSelf());
    EXPECT_TRUE(ok->IsShowing());
    settle();
    manager().CloseCurrentDialog();
    // Shorter than settle on purpose: 0.25 s is enough for the upper dialog to hide, but the lower
    // one is then still playing its new show. After 0.4 s it could already be at rest.
    h.advance(0.25f);
    EXPECT_EQ(current(), ok);
    // Shown again while at rest, so "show" plays once more and asks again.
    EXPECT_EQ(stateOf(*ok), "Show");
    // Ok, YesNo, then Ok again make three asks, although Ok never left the screen.
    EXPECT_EQ(interstitialAsks, 3);
    EXPECT_EQ(manager().dialogs().size(), 1u);
}

TEST_F(DialogStackTest, ALowerDialogThatClosesByItselfIsNeverBroughtBack) {
    int closedEvents = 0;
    manager().onDialogsClosed.subscribe([&] { ++closedEvents; });
    manager().ShowDialog(DialogType::Ok);
    shell::Dialog* ok = current();
    settle();
    manager().ShowDialog(DialogType::YesNo, DialogShow::OVER_CURRENT);
    settle();
    // The lower dialog is closed directly, past the manager's notion of the current one. It has to
    // drop out of the list without disturbing YesNo above it.
    ok->Close();
    settle();
    EXPECT_EQ(currentName(), "YesNoDialog");
    EXPECT_EQ(manager().dialogs().size(), 1u);
    manager().CloseCurrentDialog();
    settle();
    EXPECT_EQ(current(), nullptr);
    // One event for two closed dialogs: it fires when the last one goes, and Ok is not revived in
    // between.
    EXPECT_EQ(closedEvents, 1);
    EXPECT_FALSE(overlayOn());
}

TEST_F(DialogStackTest, IntegerKindNeverCoversWhileTheTypedOneReplaces) {
    struct Case {
        const char* name;
        void (*show)(shell::DialogController&);
        const char* expected;
    };
    // Both cases ask for YesNo while Ok is open. The int overload leaves Ok in place; the typed
    // one replaces it by default. Either way the list holds one dialog.
    const Case cases[] = {
        {"int",
         [](shell::DialogController& m) { m.ShowDialog(static_cast<int>(DialogType::YesNo)); },
         "OkDialog"},
        {"typed", [](shell::DialogController& m) { m.ShowDialog(DialogType::YesNo); },
         "YesNoDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager().ShowDialog(static_cast<int>(DialogType::Ok));
        EXPECT_EQ(currentName(), "OkDialog");
        c.show(manager());
        EXPECT_EQ(currentName(), c.expected);
        EXPECT_EQ(manager().dialogs().size(), 1u);
        // Empties the stack so that the next case starts from the same state.
        manager().CloseCurrentDialog();
        settle();
        ASSERT_EQ(current(), nullptr);
    }
}

TEST_F(DialogStackTest, AnAddedKindIsClonedWithItsTypeAndHearsItsOwnEnd) {
    int gone = 0;
    // This kind has no template in the scene, so the test registers a factory that builds the
    // dialog under the given parent and hands it the counter.
    manager().baseDialogs[static_cast<size_t>(DialogType::InviteFriends)] =
        [&gone](eng::GameObject& parent) -> shell::Dialog& {
        eng::GameObject* panel = nullptr;
        auto& d = scenes::dialogFrame<CountingDialog>(parent, "Invite", {600, 400}, &panel);
        d.gone = &gone;
        return d;
    };
    // GetDialog only builds: the clone has its kind set but is inactive and not current until
    // ShowDialog is called with it.
    shell::Dialog* clone = manager().GetDialog(DialogType::InviteFriends);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->dialogType, DialogType::InviteFriends);
    EXPECT_FALSE(clone->gameObject().activeSelf());
    EXPECT_EQ(current(), nullptr);
    manager().ShowDialog(*clone);
    settle();
    manager().CloseDialog(DialogType::InviteFriends);
    // A tenth of a second is too short for the hide to end, so the closing hook may not have run
    // yet.
    h.advance(0.1f);
    EXPECT_EQ(gone, 0);  // still hiding
    settle();
    EXPECT_EQ(gone, 1);
}

TEST_F(DialogStackTest, MissingTemplateLogsAndShowsNothing) {
    // Three requests that have no template to build from, a negative number among them, must all
    // end without a dialog. The 8 in the log line is the number of InviteFriends.
    manager().ShowDialog(DialogType::InviteFriends);
    manager().ShowDialog(-1);
    manager().ShowDialog(99);
    EXPECT_EQ(current(), nullptr);
    EXPECT_TRUE(h.logged("[DialogController] No dialog template for type 8"));
    EXPECT_TRUE(h.logged("[DialogController] No dialog template for type 99"));
}

TEST_F(DialogStackTest, CloseAndIsShowingGoByKind) {
    manager().ShowDialog(DialogType::Ok);
    EXPECT_TRUE(manager().IsDialogShowing(DialogType::Ok));
    EXPECT_FALSE(manager().IsDialogShowing(DialogType::YesNo));
    // A kind that is not open is ignored, and the Ok dialog stays up.
    manager().CloseDialog(DialogType::YesNo);
    settle();
    EXPECT_TRUE(manager().IsDialogShowing());
    manager().CloseDialog(DialogType::Ok);
    settle();
    EXPECT_FALSE(manager().IsDialogShowing());
}

TEST_F(DialogStackTest, ACloseDuringItsHideDoesNothingMore) {
    int closed = 0;
    manager().ShowDialog(DialogType::Ok);
    shell::Dialog* ok = current();
    ok->onDialogClosed.subscribe([&](shell::Dialog&) { ++closed; });
    settle();
    ok->Close();
    // The second call arrives while the hide is playing. Without a check for that, listeners could
    // hear the same close twice.
    ok->Close();
    settle();
    EXPECT_EQ(closed, 1);
}

}  // namespace
