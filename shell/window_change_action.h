// An element that follows screen size changes: MultipleWindow calls WindowChangeStart once
// per change, then WindowChangeUpdate every frame for a while, as the layout settles.
#pragma once

namespace shell {

class IWindowChangeAction {
public:
    virtual ~IWindowChangeAction() = default;
    virtual void WindowChangeStart() = 0;
    virtual void WindowChangeUpdate() = 0;
};

}  // namespace shell
