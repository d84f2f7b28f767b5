// Screen size watching.
#include "shell/multiple_window.h"

#include "engine/core/engine.h"

namespace shell {

// Compares the screen size with the last seen one in every frame and passes changes on to the
// registered elements. Each entry pairs the callback pointer with a tracked reference to the same
// object as a component, and that reference decides whether the pointer may still be used.
void MultipleWindow::AddWindowChange(IWindowChangeAction& window) {
    auto* owner = dynamic_cast<eng::Component*>(&window);
    if (!owner) return;
    windows.push_back({eng::Ref<eng::Component>(owner), &window});
}

void MultipleWindow::onCreate() {
    instance = this;
    const eng::ScreenInfo screen = engine().screen();
    currentWidth = screen.width;
    currentHeight = screen.height;
}

template <class F>
void MultipleWindow::each(F&& f) {
    // Elements may register more while being called; those wait for the next round.
    const size_t n = windows.size();
    // Indexing stays valid when a callback's push_back reallocates the list; iterators would not.
    for (size_t i = 0; i < n; ++i)
        if (windows[i].owner) f(*windows[i].action);
}

void MultipleWindow::onUpdate() {
    const eng::ScreenInfo screen = engine().screen();
    const float now = static_cast<float>(engine().time().time());
    if (screen.width != currentWidth || screen.height != currentHeight) {
        currentWidth = screen.width;
        currentHeight = screen.height;
        each([](IWindowChangeAction& w) { w.WindowChangeStart(); });
        // With a duration of 1, a change at 12.0 sends updates through 13.0, and another at 12.5
        // extends them to 13.5.
        beginUpdate = now + durationUpdate;
    }
    if (now <= beginUpdate) each([](IWindowChangeAction& w) { w.WindowChangeUpdate(); });
}

}  // namespace shell
