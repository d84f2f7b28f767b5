// Focus, typing and display of the text field.
#include "engine/ui/input_field.h"

#include "engine/core/engine.h"
#include "engine/ui/event_system.h"

namespace eng {

namespace {
// Holds a text field's content as UTF-8 and edits it in whole code points, so neither the limit
// nor Backspace splits a character. Typed input is gathered in onUpdate() and goes through text(),
// which applies the limit and signals a change; show() then refreshes label and placeholder. Bytes
// of the form 10xxxxxx continue a character, and the others start one.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t codePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += !continuation(c);
    return n;
}

// The first max code points of s.
std::string cut(const std::string& s, size_t max) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i)
        if (!continuation(static_cast<unsigned char>(s[i])) && n++ == max) return s.substr(0, i);
    return s;
}
}  // namespace

void InputField::setTextWithoutNotify(std::string t) {
    text_ = limit_ > 0 ? cut(t, static_cast<size_t>(limit_)) : std::move(t);
    show();
}

void InputField::text(std::string t) {
    const std::string before = text_;
    setTextWithoutNotify(std::move(t));
    // The comparison comes after the limit is applied, so input that is cut back to the old text
    // signals nothing.
    if (text_ != before) onValueChanged.emit(text_);
}

void InputField::textComponent(Text* t) {
    label_ = t;
    show();
}

void InputField::placeholder(Graphic* g) {
    placeholder_ = g;
    show();
}

void InputField::show() {
    // The caret is added only to the label's copy and never enters text_.
    if (Text* t = label_.get()) t->text(focused_ ? text_ + "|" : text_);
    if (Graphic* p = placeholder_.get()) p->enabled(text_.empty() && !focused_);
}

void InputField::activateInputField() {
    if (focused_ || !interactable_) return;
    focused_ = true;
    show();
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Focus is cleared before the signal, so a listener that calls this again returns at once and
    // onEndEdit is not sent twice.
    focused_ = false;
    show();
    onEndEdit.emit(text_);
}

void InputField::onDisable() { deactivateInputField(); }

void InputField::onPointerClick(PointerEventData&) {
    if (interactable_ && engine().events().interactable(gameObject())) activateInputField();
}

bool InputField::pressedElsewhere() const {
    Input& in = engine().input();
    if (!in.pointerPressed()) return false;
    // A hit on a child of the field counts as inside, while a press that hits no element counts as
    // elsewhere.
    for (GameObject* g = engine().events().raycast(in.pointerPosition()); g; g = g->parent())
        if (g == &gameObject()) return false;
    return true;
}

void InputField::onUpdate() {
    if (!focused_) return;
    Input& in = engine().input();
    std::string t = text_;
    // The cast keeps UTF-8 bytes from 0x80 up, which would be negative where char is signed;
    // control characters are dropped.
    for (char c : in.text())
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) t += c;
    if (in.keyPressed(Key::Backspace) && !t.empty()) {
        // Steps back to the first byte of the last character: for "a" followed by a two-byte
        // character, end goes from 2 to 1 and both bytes are erased.
        size_t end = t.size() - 1;
        while (end > 0 && continuation(static_cast<unsigned char>(t[end]))) --end;
        t.erase(end);
    }
    if (limit_ > 0 && codePoints(t) > static_cast<size_t>(limit_)) t = cut(t, static_cast<size_t>(limit_));
    text(std::move(t));
    // The text is stored first, so onEndEdit carries what was typed in this same update.
    if (in.keyPressed(Key::Enter) || pressedElsewhere()) deactivateInputField();
}

}  // namespace eng
