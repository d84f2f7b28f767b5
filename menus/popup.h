// Base of the block game's popups: opens over the screens with a fade or a zoom, fades out,
// and hands a result to whoever opened it.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "common/animation_curve.h"
#include "common/ui_panel.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_transform.h"

namespace menus {

// One value handed into or out of a popup.
using PopupValue = std::variant<int, float, bool, std::string>;
using PopupData = std::vector<PopupValue>;
// Told when a popup closes: whether it was cancelled, and what it hands back.
using PopupClosed = std::function<void(bool cancelled, const PopupData& outData)>;
// Something the opener asks the popup to do.
using PopupAction = std::function<void()>;

class Popup : public common::UIPanel {
public:
    enum class AnimType { Fade, Zoom };

    bool canAndroidBackClosePopup = false;
    float animDuration = 0.25f;
    AnimType animType = AnimType::Fade;
    common::AnimationCurve animCurve;
    eng::Ref<eng::RectTransform> animContainer;
    bool isShowing = false;
    PopupClosed callback;

    bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }

    virtual void Initialize() {}
    virtual void OnShowing(const PopupData& /*inData*/) {}
    virtual void OnShowing(const PopupAction& /*action*/) {}
    // Tells the popup manager that this popup is hiding.
    virtual void OnHiding();

    void Show();
    void Show(const PopupData& inData, PopupClosed closed, const PopupAction& action);
    void Hide(bool cancelled);
    void Hide(bool cancelled, const PopupData& outData);
    // Closes it, handing the action text to the closed-callback; serves buttons.
    void HideWithAction(const std::string& action);

private:
    void FadeIn();
    void ZoomIn();
    void FadeOut();
};

// The settings popup: sound and music switches; nothing beyond the base.
class PopupSettings : public Popup {};

// The pause popup; nothing beyond the base.
class PopupPause : public Popup {};

}  // namespace menus
