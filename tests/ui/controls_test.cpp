// Toggles, text fields and drop-downs driven by clicks, typing and keys.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "tests/ui/ui_fixture.h"

namespace {

using eng::Vec2;

// Places controls on the fixture's canvas, drives them with real pointer, text and key events, and
// checks the value, the visible parts and the notifications together. Subscribers append to
// vectors, so a test sees how often a control spoke as well as what it said. New controls get a
// step before the first click, because a click is aimed from the laid-out rectangle. Within a test
// each action starts from the state the previous one left, so their order matters.
struct ControlsTest : uitest::UiTest {};

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsMark) {
    auto& box = picture("box", {}, {200, 200});
    auto& mark = picture("mark", {}, {100, 100}, &box);
    auto& toggle = box.add<eng::Toggle>();
    toggle.graphic(mark.get<eng::Image>());
    std::vector<bool> told;
    toggle.onValueChanged.subscribe([&](bool on) { told.push_back(on); });
    h.step();
    EXPECT_TRUE(toggle.isOn());
    h.click(box);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.get<eng::Image>()->enabled());
    h.click(mark);  // the hidden mark catches nothing; the box underneath does
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(told, (std::vector<bool>{false, true}));

    // The toggle is on at this point, so this is a real change: the mark must follow it although
    // no subscriber hears of it. The next line sets the same value again and must stay silent too.
    toggle.setIsOnWithoutNotify(false);  // showing a stored setting tells nobody
    toggle.isOn(false);
    EXPECT_FALSE(mark.get<eng::Image>()->enabled());
    toggle.interactable(false);
    h.click(box);
    EXPECT_FALSE(toggle.isOn());
    // Still the two entries from the clicks: the quiet set, the repeated value and the click on
    // the disabled toggle added none.
    EXPECT_EQ(told.size(), 2u);
}

// A control that becomes usable while a finger is already down (a screen arriving under it)
// does not take that finger's release; the next tap is its.
TEST_F(ControlsTest, AControlTakesNoReleaseOfAPressThatBeganWhileItWasUnusable) {
    auto& panel = element("panel", {}, {400, 400});
    auto& group = panel.add<eng::CanvasGroup>();
    auto& box = picture("box", {}, {200, 200}, &panel);
    int clicks = 0;
    box.add<eng::Button>().onClick.subscribe([&] { ++clicks; });
    auto& flag = picture("flag", {0, 300}, {200, 200}, &panel);
    auto& toggle = flag.add<eng::Toggle>();
    group.interactable(false);
    h.step();
    for (eng::GameObject* g : {&box, &flag}) {
        h.press(h.screenOf(*g));
        group.interactable(true);
        h.step();
        h.release(h.screenOf(*g));
        group.interactable(false);
        h.step();
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(toggle.isOn());
    group.interactable(true);
    h.step();
    h.click(box);
    h.click(flag);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(toggle.isOn());
}

struct InputFieldTest : ControlsTest {
    eng::InputField* field = nullptr;
    eng::Text* label = nullptr;
    eng::Text* hint = nullptr;
    std::vector<std::string> changes, ends;
    // The base set-up runs first so that the fixture is ready before picture and element use it.
    // The text and hint are children of the box that carries the field, and the closing step lays
    // them all out.
    void SetUp() override {
        ControlsTest::SetUp();
        auto& box = picture("field", {0, 300}, {600, 120});
        label = &element("text", {}, {600, 120}, &box).add<eng::Text>();
        hint = &element("hint", {}, {600, 120}, &box).add<eng::Text>("World");
        field = &box.add<eng::InputField>();
        field->textComponent(label);
        field->placeholder(hint);
        field->onValueChanged.subscribe([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.subscribe([this](const std::string& t) { ends.push_back(t); });
        h.step();
    }
    // Each call is one frame of input, so two calls give two change notifications.
    void type(const std::string& s) {
        h.backend.type(s);
        h.step();
    }
};

TEST_F(InputFieldTest, TypingNeedsFocusAndBackspaceRemovesWholeCharacters) {
    type("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());
    h.click(field->gameObject());
    EXPECT_TRUE(field->isFocused());
    EXPECT_FALSE(hint->enabled());
    type("12");
    // This character takes two bytes in UTF-8, so a backspace that removed a single byte would
    // leave a broken string instead of "12".
    type("é");
    EXPECT_EQ(field->text(), "12é");
    // The bar is the caret: the label shows it during the edit, but it is not part of the field's
    // text, and it is gone after Enter.
    EXPECT_EQ(label->text(), "12é|");
    h.key(eng::Key::Backspace);
    EXPECT_EQ(field->text(), "12");
    h.key(eng::Key::Enter);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(label->text(), "12");
    // One change per frame that typed something.
    EXPECT_EQ(changes, (std::vector<std::string>{"12", "12é", "12"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"12"}));
}

TEST_F(InputFieldTest, LimitCutsTypedTextAndAPressElsewhereEndsTheEdit) {
    field->characterLimit(3);
    h.click(field->gameObject());
    type("abcdef");
    EXPECT_EQ(field->text(), "abc");
    h.key(eng::Key::Backspace);
    // The backspace left "ab", which has room for one more character. If the tab counted, it would
    // take that place and z would be cut.
    type("\tz\n");  // control characters are dropped
    EXPECT_EQ(field->text(), "abz");
    // The click goes to the canvas centre, while the field lies between 240 and 360 units above
    // it.
    h.click(*canvas);  // nothing there: the press lands outside the field
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"abz"}));
    h.backend.key(eng::Key::Backspace);
    h.step();
    EXPECT_EQ(field->text(), "abz");
}

struct DropdownTest : ControlsTest {
    eng::Dropdown* drop = nullptr;
    eng::Text* caption = nullptr;
    std::vector<int> told;
    // Called by each test rather than from SetUp, because the position decides which way the list
    // opens.
    void make(Vec2 pos) {
        auto& box = picture("mode", pos, {400, 100});
        caption = &element("caption", {}, {400, 100}, &box).add<eng::Text>();
        drop = &box.add<eng::Dropdown>();
        drop->captionText(caption);
        drop->options({"Classic", "Star"});
        drop->onValueChanged.subscribe([this](int v) { told.push_back(v); });
        h.step();
    }
};

TEST_F(DropdownTest, ChoosingAnOptionSetsValueCaptionAndCloses) {
    make({0, 0});
    EXPECT_EQ(caption->text(), "Classic");
    // Something drawn after the control, that the open list must cover.
    int under = 0;
    auto& cover = picture("cover", {0, -170}, {400, 80});  // where the second row opens
    cover.add<eng::Button>().onClick.subscribe([&] { ++under; });
    h.step();
    h.click(drop->gameObject());
    ASSERT_TRUE(drop->isExpanded());
    ASSERT_NE(drop->item(1), nullptr);
    // The list opens just below the control, over the other element.
    const eng::Rect own = drop->gameObject().rect()->canvasRect();
    const eng::Rect first = drop->item(0)->rect()->canvasRect();
    EXPECT_FLOAT_EQ(first.y + first.h, own.y);
    h.click(*drop->item(1));
    EXPECT_EQ(under, 0);
    EXPECT_EQ(drop->value(), 1);
    EXPECT_EQ(caption->text(), "Star");
    EXPECT_FALSE(drop->isExpanded());
    EXPECT_EQ(told, (std::vector<int>{1}));

    h.click(drop->gameObject());
    h.click(*drop->item(1));  // the chosen one again: no change to tell
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(DropdownTest, AClickOutsideClosesWithoutChoosing) {
    // The control's lower edge is at -950 on a canvas that ends at -960, leaving 10 units below
    // it.
    make({0, -900});  // near the bottom: the list opens upward
    h.click(drop->gameObject());
    const eng::Rect own = drop->gameObject().rect()->canvasRect();
    const eng::Rect last = drop->item(1)->rect()->canvasRect();
    // Opened upward, the list keeps its order: the last item is the one resting on the control's
    // top edge.
    EXPECT_FLOAT_EQ(last.y, own.y + own.h);
    // A point near the screen's top left corner, far from both the control and its list.
    h.press({20, 20});
    h.release({20, 20});
    h.step();
    EXPECT_FALSE(drop->isExpanded());
    EXPECT_EQ(drop->value(), 0);
    EXPECT_TRUE(told.empty());
    drop->value(7);  // out of range: kept inside the options
    // With two options the highest index is 1, so 7 becomes 1.
    EXPECT_EQ(drop->value(), 1);
}

}  // namespace
