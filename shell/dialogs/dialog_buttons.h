// Buttons that open dialogs, quit, rate and replay, and the scene event that offers rating.
#pragma once

#include "engine/core/component.h"
#include "shell/dialogs/dialog_type.h"
#include "shell/my_button.h"

namespace shell {

class ButtonOpenDialog : public MyButton {
public:
    DialogType dialogType = DialogType::Settings;
    DialogShow dialogShow = DialogShow::REPLACE_CURRENT;
    void OnButtonClick() override;
};

class ButtonPause : public MyButton {
public:
    void OnButtonClick() override;
};

class ButtonQuitGame : public MyButton {
public:
    void OnButtonClick() override;
};

class ButtonRate : public MyButton {
public:
    void OnButtonClick() override;
};

class ButtonReplay : public MyButton {
public:
    static constexpr const char* kConfirmText = "Do you want to replay the game ?";

    bool showConfirmDialog = false;
    bool useScreenFader = false;

    void OnButtonClick() override;
    // Reloads the active scene.
    void Replay();
};

// Offers the rate dialog 0.3 s after Show, until the player has rated.
class ShowRateDialog : public eng::Behaviour {
public:
    static constexpr float kDelay = 0.3f;
    void Show();
};

}  // namespace shell
