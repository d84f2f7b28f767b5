// Watches the screen size and tells the registered elements when it changes: one start call
// each, then update calls every frame until durationUpdate seconds of game time have passed.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "shell/window_change_action.h"

namespace shell {

class MultipleWindow : public eng::Behaviour {
public:
    static inline eng::Ref<MultipleWindow> instance;

    int currentWidth = 0, currentHeight = 0;  // the last seen screen size, pixels
    float beginUpdate = 0;                    // game time until which updates are sent
    float durationUpdate = 1.0f;

    // Appends to the list; nothing is removed, and an element added twice is called twice.
    // The element must be a component: one destroyed since is skipped.
    void AddWindowChange(IWindowChangeAction& window);
    size_t windowCount() const { return windows.size(); }

    void onCreate() override;
    void onUpdate() override;

private:
    struct Entry {
        eng::Ref<eng::Component> owner;
        IWindowChangeAction* action;  // valid while owner is alive
    };
    template <class F>
    void each(F&& f);
    std::vector<Entry> windows;
};

}  // namespace shell
