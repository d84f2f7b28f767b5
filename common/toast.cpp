// The message banner's queue, display and hiding.
#include "common/toast.h"

#include "common/c_utils.h"
#include "common/timer.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace common {

namespace {
// A waiting message older than this when its turn comes is no longer worth showing.
constexpr float kStaleAfter = 2;
// Time the disappear animation is given before the banner is switched off.
constexpr float kHideTime = 0.75f;
// Padding around the message on the background.
constexpr float kBackgroundPadding = 30;
}  // namespace

void Toast::onCreate() { instance = this; }

float Toast::now() const { return static_cast<float>(engine().time().time()); }

void Toast::ShowMessage(std::string msg, float duration) {
    queue.push_back(AToast{std::move(msg), duration, now()});
    ShowOldest();
}

void Toast::ShowOldest() {
    while (!queue.empty() && !isShowing) {
        AToast next = std::move(queue.front());
        queue.pop_front();
        if (next.requestTime < now() - kStaleAfter) continue;
        Show(next);
    }
}

void Toast::Show(const AToast& toast) {
    SetChildrenActive(true);
    SetMessage(toast.msg);
    if (auto* animator = gameObject().get<eng::Animator>()) animator->setBool("show", true);
    Timer::Schedule(*this, toast.duration, [this] { Hide(); });
    isShowing = true;
}

void Toast::SetMessage(const std::string& msg) {
    eng::Text* label = messageTransform ? messageTransform->gameObject().get<eng::Text>() : nullptr;
    if (!label) return;
    label->text(msg);
    // Measured a frame later, once the label holds the new text.
    Timer::Schedule(*this, 0, [this, labelRef = eng::Ref<eng::Text>(label)] {
        eng::Text* text = labelRef.get();
        eng::RectTransform* background = backgroundTransform.get();
        if (!text || !background) return;
        const eng::Vec2 size = background->sizeDelta();
        background->sizeDelta({text->preferredWidth() + kBackgroundPadding, size.y});
    });
}

void Toast::Hide() {
    if (auto* animator = gameObject().get<eng::Animator>()) animator->setBool("show", false);
    Timer::Schedule(*this, kHideTime, [this] { CompleteHide(); });
}

void Toast::CompleteHide() {
    SetChildrenActive(false);
    isShowing = false;
    ShowOldest();
}

void Toast::SetChildrenActive(bool active) {
    for (eng::GameObject* child : CUtils::GetChildren(gameObject())) child->setActive(active);
}

}  // namespace common
