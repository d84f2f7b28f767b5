// The choice control and its list.
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace eng {

// Keeps a chosen index into the options, mirrors it in a caption and builds the pop-up list afresh
// on each opening. A click toggles between show and hide; picking a row goes through value, which
// notifies, and then hide. The list has two children in a fixed order, the sheet and then the
// panel of rows, and item depends on that order. Options changed while the list is open do not
// reach the rows already built.
int Dropdown::clamp(int v) const {
    return options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::options(std::vector<std::string> o) {
    options_ = std::move(o);
    // A shorter list may not reach the old index; this correction emits no signal.
    value_ = clamp(value_);
    showCaption();
}

void Dropdown::addOptions(const std::vector<std::string>& o) {
    options_.insert(options_.end(), o.begin(), o.end());
    showCaption();
}

void Dropdown::setValueWithoutNotify(int v) {
    value_ = clamp(v);
    showCaption();
}

// Compares after clamping: with 3 options and index 2 chosen, value(7) clamps to 2 and stays
// silent.
void Dropdown::value(int v) {
    const int before = value_;
    setValueWithoutNotify(v);
    if (value_ != before) onValueChanged.emit(value_);
}

void Dropdown::captionText(Text* t) {
    caption_ = t;
    showCaption();
}

void Dropdown::showCaption() {
    // Indexing is sound only while value_ lies within options_, hence the clamp in the methods
    // that replace the list or set the index.
    if (Text* t = caption_.get()) t->text(options_.empty() ? std::string() : options_[value_]);
}

GameObject* Dropdown::item(int index) const {
    GameObject* list = list_.get();
    if (!list || list->childCount() < 2 || index < 0) return nullptr;
    GameObject& panel = list->child(1);
    return static_cast<size_t>(index) < panel.childCount() ? &panel.child(index) : nullptr;
}

void Dropdown::onPointerClick(PointerEventData&) {
    if (!interactable_ || !engine().events().interactable(gameObject())) return;
    if (isExpanded())
        hide();
    else
        show();
}

void Dropdown::hide() {
    if (GameObject* list = list_.get()) list->destroy();
    // Cleared here, so item returns null at once, whenever the destruction takes effect.
    list_.reset();
}

void Dropdown::show() {
    auto* canvas = gameObject().getInParent<Canvas>();
    RectTransform* own = gameObject().rect();
    if (isExpanded() || !canvas || !own) return;
    Scene& scene = gameObject().scene();
    // The list is the canvas's last child, so it draws and catches the pointer above the rest.
    GameObject& list = scene.create("Dropdown List", &canvas->gameObject());
    list.add<RectTransform>().stretch();
    list_ = list;

    // A clear sheet over the whole canvas: a click outside the options closes the list.
    GameObject& sheet = scene.create("Blocker", &list);
    sheet.add<RectTransform>().stretch();
    sheet.add<Image>("", Color{0, 0, 0, 0});
    // The list hangs under the canvas and not under this object, so the handlers hold a Ref and
    // check it in case the dropdown is gone.
    Ref<Dropdown> self(this);
    sheet.add<Button>().onClick.subscribe([self] {
        if (Dropdown* d = self.get()) d->hide();
    });

    const Rect at = own->canvasRect();  // canvas units, y up from the canvas's bottom-left
    const float height = itemHeight_ * static_cast<float>(options_.size());
    // Five rows of 40 need 200 units; with the control's bottom at 150 the list opens upward. The
    // room above is not checked.
    const bool below = at.y - height >= 0;
    GameObject& panel = scene.create("Options", &list);
    auto& panelRect = panel.add<RectTransform>();
    panelRect.anchor({0, 0}).place({at.x, below ? at.y : at.y + at.h}, {at.w, height});
    // The pivot picks the panel edge that touches the control: its top when hanging below, its
    // bottom when standing above.
    panelRect.pivot({0, below ? 1.f : 0.f});
    panel.add<Image>("", Color::rgb(0xffffff));
    for (size_t i = 0; i < options_.size(); ++i) {
        GameObject& row = scene.create("Item " + std::to_string(i), &panel);
        auto& rowRect = row.add<RectTransform>();
        // Row i starts i heights below the panel's top, so with height 40 the third row sits at
        // -80. The zero width delta makes it span the panel.
        rowRect.anchors({0, 1}, {1, 1}).place({0, -itemHeight_ * static_cast<float>(i)}, {0, itemHeight_});
        rowRect.pivot({0.5f, 1});
        const bool chosen = static_cast<int>(i) == value_;
        row.add<Image>("", chosen ? Color::rgb(0xdde6f5) : Color::rgb(0xffffff));
        const int index = static_cast<int>(i);
        row.add<Button>().onClick.subscribe([self, index] {
            if (Dropdown* d = self.get()) {
                d->value(index);
                d->hide();
            }
        });
        GameObject& label = scene.create("Label", &row);
        label.add<RectTransform>().stretch(24, 0, 24, 0);
        Text& text = label.add<Text>(options_[i], itemHeight_ * 0.45f, Color::rgb(0x2b2d42));
        text.align(DrawCommand::Align::Left);
        text.bold(chosen);
    }
}

}  // namespace eng
