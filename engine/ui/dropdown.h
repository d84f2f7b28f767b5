// A choice among text options: the caption shows the chosen one; a click opens a list of all
// options over everything else on the canvas, just below the control (above it when there is
// no room below). Choosing an option, or a click outside the list, closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class Dropdown : public Behaviour, public PointerClickHandler {
public:
    const std::vector<std::string>& options() const { return options_; }
    void options(std::vector<std::string> o);
    void addOptions(const std::vector<std::string>& o);
    void clearOptions() { options({}); }
    // The chosen index; tells onValueChanged when it changes. Kept inside the options.
    int value() const { return value_; }
    void value(int v);
    void setValueWithoutNotify(int v);
    bool interactable() const { return interactable_; }
    void interactable(bool v) { assign(interactable_, v); }
    Text* captionText() const { return caption_.get(); }
    void captionText(Text* t);
    // Height of one row of the open list, in canvas units.
    float itemHeight() const { return itemHeight_; }
    void itemHeight(float h) { itemHeight_ = h; }

    bool isExpanded() const { return list_.alive(); }
    void show();
    void hide();
    // The open list's row for an option, for tests and highlights; null when closed.
    GameObject* item(int index) const;

    Signal<int> onValueChanged;

    void onPointerClick(PointerEventData& e) override;
    void onDisable() override { hide(); }

private:
    void showCaption();
    int clamp(int v) const;

    std::vector<std::string> options_;
    int value_ = 0;
    bool interactable_ = true;
    float itemHeight_ = 80;
    Ref<Text> caption_;
    Ref<GameObject> list_;
};

}  // namespace eng
