// A single-line text field: a click focuses it, typed text is appended, Backspace removes the
// last character, Enter (or a press anywhere else) ends the edit. The label shows the text
// with a caret while focused; the placeholder shows while the text is empty.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class InputField : public Behaviour, public PointerClickHandler {
public:
    const std::string& text() const { return text_; }
    // Tells onValueChanged when the text changes (cut to the character limit).
    void text(std::string t);
    void setTextWithoutNotify(std::string t);
    // Characters (code points) at most; 0 for no limit.
    int characterLimit() const { return limit_; }
    void characterLimit(int n) { limit_ = n < 0 ? 0 : n; }
    bool interactable() const { return interactable_; }
    void interactable(bool v) { assign(interactable_, v); }
    Text* textComponent() const { return label_.get(); }
    void textComponent(Text* t);
    Graphic* placeholder() const { return placeholder_.get(); }
    void placeholder(Graphic* g);

    bool isFocused() const { return focused_; }
    void activateInputField();
    // Ends the edit and tells onEndEdit.
    void deactivateInputField();

    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onEndEdit;

    void onPointerClick(PointerEventData& e) override;
    void onUpdate() override;
    void onEnable() override { show(); }
    void onDisable() override;

private:
    void show();
    bool pressedElsewhere() const;

    std::string text_;
    int limit_ = 0;
    bool interactable_ = true;
    bool focused_ = false;
    Ref<Text> label_;
    Ref<Graphic> placeholder_;
};

}  // namespace eng
