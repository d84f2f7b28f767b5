// The shell's click-sound buttons and the on/off button they share.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "shell/button_music_toggle.h"
#include "shell/button_sound_toggle.h"
#include "shell/my_button.h"
#include "shell/t_button.h"
#include "tests/audio/audio_fixture.h"

namespace {

using audiotest::AudioScene;

// A subclass as the shell's own buttons are written: its action after the base's sound.
struct CountingButton : shell::MyButton {
    // Points at a counter owned by the test. It must be set before the first click, because
    // OnButtonClick writes through it.
    int* clicks = nullptr;
    void OnButtonClick() override {
        // The base call comes first so that the click sound is recorded before anything the action
        // itself might start.
        shell::MyButton::OnButtonClick();
        ++*clicks;
    }
};

struct ButtonsTest : AudioScene {
    // Counts starts of the "button" clip since the record was last cleared. Volume is ignored, so
    // a muted start counts too.
    int buttonSounds() {
        int n = 0;
        for (auto& p : played()) n += p.clip == "button";
        return n;
    }
};

TEST_F(ButtonsTest, EveryKindOfButtonPlaysTheDefaultSoundOnEachClick) {
    int counted = 0;
    struct Kind {
        const char* name;
        // Returns the base type, so one loop can drive buttons of different classes through the
        // same checks.
        std::function<shell::MyButton&(ButtonsTest&)> add;
    };
    const Kind kinds[] = {
        {"MyButton",
         [](ButtonsTest& t) -> shell::MyButton& { return t.addButton<shell::MyButton>("b"); }},
        {"Subclass",
         [&](ButtonsTest& t) -> shell::MyButton& {
             auto& b = t.addButton<CountingButton>("b");
             b.clicks = &counted;
             return b;
         }},
        {"TButton",
         [](ButtonsTest& t) -> shell::MyButton& { return t.addButton<shell::TButton>("b"); }},
        {"ButtonMusicToggle",
         [](ButtonsTest& t) -> shell::MyButton& {
             return t.addButton<shell::ButtonMusicToggle>("b");
         }},
        {"ButtonSoundToggle",
         [](ButtonsTest& t) -> shell::MyButton& {
             return t.addButton<shell::ButtonSoundToggle>("b");
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // start() keeps the prefs, and the two toggles store their switch on a click, so the prefs
        // are wiped to give every kind the same starting state.
        h.prefs->deleteAll();
        shell::MyButton* button = nullptr;
        // The callback runs while the scene is being built, so the pointer is filled in by the
        // time start() returns.
        start([&](eng::Scene&) { button = &kind.add(*this); });
        // Drops whatever the scene start recorded, leaving just the two clicks to be counted.
        audio().clear();
        h.click(button->gameObject());
        h.click(button->gameObject());
        EXPECT_EQ(buttonSounds(), 2);
        ASSERT_FALSE(played().empty());
        EXPECT_EQ(played()[0].clip, "button") << "the sound comes before the button's action";
        EXPECT_EQ(button->button.get(), button->gameObject().get<eng::Button>());
    }
    // Of the five kinds only the subclass touches the counter, so its two clicks give 2 after the
    // whole loop.
    EXPECT_EQ(counted, 2);
}

TEST_F(ButtonsTest, OnOffButtonFlipsAndShowsItsPicture) {
    shell::TButton* toggle = nullptr;
    start([&](eng::Scene&) {
        toggle = &addButton<shell::TButton>("Toggle");
        // The pictures are set inside the build callback, before the first frame runs.
        toggle->on = "pic_on";
        toggle->off = "pic_off";
    });
    auto* image = toggle->gameObject().get<eng::Image>();
    EXPECT_EQ(image->art(), "button_art") << "nothing is shown until the state is set";
    toggle->IsOn(true);
    EXPECT_EQ(image->art(), "pic_on");
    // Starting from on, three clicks must give off, on, off, which covers both directions and a
    // second switch-off.
    for (bool expected : {false, true, false}) {
        h.click(toggle->gameObject());
        EXPECT_EQ(toggle->IsOn(), expected);
        EXPECT_EQ(image->art(), expected ? "pic_on" : "pic_off");
    }
}

TEST_F(ButtonsTest, SoundToggleShowsTheStoredSwitchWhenItStarts) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        // Stored before start(), because the toggle takes its state from the prefs when it starts.
        common::CProtectedPrefs::SetInt(*h.prefs, shell::Sound::kEnabledKey, stored);
        shell::ButtonSoundToggle* toggle = nullptr;
        start([&](eng::Scene&) {
            toggle = &addButton<shell::ButtonSoundToggle>("SoundToggle");
            toggle->on = "sound_on";
            toggle->off = "sound_off";
        });
        EXPECT_EQ(toggle->IsOn(), stored == 1);
        EXPECT_EQ(toggle->gameObject().get<eng::Image>()->art(), stored ? "sound_on" : "sound_off");
    }
}

TEST_F(ButtonsTest, ButtonWithoutAWidgetStartsQuietly) {
    shell::MyButton* bare = nullptr;
    // This object has no image or button widget, so there is nothing for the harness to click and
    // OnButtonClick is called directly below.
    start([&](eng::Scene& s) { bare = &s.create("Bare").add<shell::MyButton>(); });
    h.step();
    EXPECT_FALSE(bare->button);
    bare->OnButtonClick();
    EXPECT_EQ(buttonSounds(), 1);
}

TEST_F(ButtonsTest, WidgetOutlivingItsBehaviourNoLongerPlaysTheSound) {
    shell::MyButton* button = nullptr;
    start([&](eng::Scene&) { button = &addButton<shell::MyButton>("b"); });
    h.step();
    // Taken before the behaviour is destroyed, since the pointer to the behaviour must not be used
    // afterwards. The object and its widget stay.
    eng::GameObject& object = button->gameObject();
    button->destroy();
    h.step();
    // The behaviour has to take its listener off the widget when it goes, or a later click would
    // call into a destroyed object.
    EXPECT_EQ(object.get<eng::Button>()->onClick.size(), 0u);
    h.click(object);
    EXPECT_EQ(buttonSounds(), 0);
}

TEST_F(ButtonsTest, ClickWithoutASoundPlayerStillActs) {
    int counted = 0;
    CountingButton* button = nullptr;
    start([&](eng::Scene&) {
        button = &addButton<CountingButton>("b");
        button->clicks = &counted;
    });
    // Removes the player after the button has started, so the click has to cope with an absent
    // player and still reach the subclass's action.
    sound->gameObject().destroy();
    h.step();
    h.click(button->gameObject());
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(buttonSounds(), 0);
}

}  // namespace
