// The keyboard focus: reading order, what counts as a control, pressing, the ring, and keys that
// belong to a text field.
#include "engine/ui/focus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "tests/ui/ui_fixture.h"

namespace {

using eng::Key;
using eng::Vec2;

struct FocusTest : uitest::UiTest {
    std::vector<std::string> clicks;

    eng::Button& button(const std::string& name, Vec2 pos, Vec2 size = {200, 120}) {
        auto& g = picture(name, pos, size);
        auto& b = g.add<eng::Button>();
        b.onClick.subscribe([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> order() {
        std::vector<std::string> names;
        for (const auto& c : eng::Focus::controls(h.engine->events()))
            names.push_back(c.object->name());
        return names;
    }
    std::string focused() {
        const eng::GameObject* g = h.engine->events().focus().focused();
        return g ? g->name() : "";
    }
};

TEST_F(FocusTest, ControlsInReadingOrderWithoutHiddenCoveredOrSwitchedOff) {
    // Rows from the top, each from the left; a control a little lower in the same row stays
    // in it.
    button("right", {300, 600});
    button("left", {-300, 620});
    button("middle", {0, 0});
    button("bottom", {0, -600});
    button("off", {-300, -300}).interactable(false);
    button("under", {300, -300});
    picture("cover", {300, -300}, {300, 200});  // drawn later: it covers "under"
    auto& gone = button("gone", {0, 300});
    gone.gameObject().setActive(false);
    picture("plain", {0, -800}, {200, 100});  // a picture is no control
    h.step();
    EXPECT_EQ(order(), (std::vector<std::string>{"left", "right", "middle", "bottom"}));
}

TEST_F(FocusTest, TabAndArrowsMoveWrappingEnterAndSpacePressTheRingFollows) {
    button("a", {-300, 0});
    button("b", {300, 0});
    auto& box = picture("box", {0, -400}, {200, 200});
    auto& toggle = box.add<eng::Toggle>();
    h.step();
    EXPECT_EQ(focused(), "");
    EXPECT_FALSE(h.engine->events().focus().ring(h.engine->events()));
    const struct {
        Key key;
        const char* focus;
    } steps[] = {
        {Key::Tab, "a"},       {Key::Right, "b"}, {Key::Down, "box"}, {Key::Tab, "a"},
        {Key::BackTab, "box"}, {Key::Up, "b"},    {Key::Left, "a"},
    };
    for (const auto& s : steps) {
        h.key(s.key);
        EXPECT_EQ(focused(), s.focus) << static_cast<int>(s.key);
    }
    // The ring surrounds the control (100 by 60 pixels), drawn last as eight plain bars.
    ASSERT_TRUE(h.engine->events().focus().ring(h.engine->events()));
    const auto& commands = h.engine->drawList().commands;
    ASSERT_GE(commands.size(), 8u);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (size_t i = commands.size() - 8; i < commands.size(); ++i) {
        const eng::Rect r = commands[i].rect;
        EXPECT_TRUE(commands[i].art.empty());
        x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
    }
    const Vec2 a = h.screenOf(h.object("a"));
    EXPECT_LT(x0, a.x - 50);
    EXPECT_GT(x1, a.x + 50);
    EXPECT_LT(y0, a.y - 30);
    EXPECT_GT(y1, a.y + 30);
    EXPECT_LT(x1 - x0, 100 + 40);  // close around it

    h.key(Key::Enter);
    h.key(Key::Space);
    EXPECT_EQ(clicks, (std::vector<std::string>{"a", "a"}));
    h.key(Key::Down);
    h.key(Key::BackTab);
    h.key(Key::BackTab);
    EXPECT_EQ(focused(), "box");
    const bool was = toggle.isOn();
    h.key(Key::Space);
    EXPECT_NE(toggle.isOn(), was);

    // A press of the pointer hides the ring; the next key shows it where it was.
    h.press({10, 10});
    h.release({10, 10});
    EXPECT_EQ(focused(), "");
    h.key(Key::Enter);  // nothing is pressed while the ring is hidden
    EXPECT_EQ(clicks.size(), 2u);
    h.key(Key::Tab);
    EXPECT_EQ(focused(), "box");
}

TEST_F(FocusTest, AFocusedControlCoveredByADialogLosesItsRingAndTabEntersTheDialog) {
    button("gear", {300, 800});
    h.step();
    h.key(Key::Tab);
    ASSERT_EQ(focused(), "gear");
    auto& overlay = picture("overlay", {}, {1080, 1920});
    auto& dialog = picture("dialog", {}, {600, 600}, &overlay);
    dialog.add<eng::Button>().onClick.subscribe([this] { clicks.push_back("dialog"); });
    h.step();
    EXPECT_FALSE(h.engine->events().focus().ring(h.engine->events()));
    h.key(Key::Enter);  // the covered control is not pressed
    EXPECT_TRUE(clicks.empty());
    h.key(Key::Tab);
    EXPECT_EQ(focused(), "dialog");
    h.key(Key::Enter);
    EXPECT_EQ(clicks, (std::vector<std::string>{"dialog"}));
}

TEST_F(FocusTest, KeysInOneFrameActInOrderAndATextFieldKeepsItsKeys) {
    button("a", {-300, 0});
    button("b", {300, 0});
    auto& fieldBox = picture("field", {0, -400}, {600, 120});
    auto& field = fieldBox.add<eng::InputField>();
    h.step();
    h.backend.key(Key::Tab);
    h.backend.key(Key::Tab);
    h.backend.key(Key::Enter);
    h.step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
    h.click(fieldBox);
    ASSERT_TRUE(field.isFocused());
    h.key(Key::Tab);
    h.key(Key::Space);
    EXPECT_EQ(focused(), "");  // the ring stayed hidden: the keys were the field's
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
