// Scene changes by key and by button, and the button that opens the more-games page.
#pragma once

#include "engine/core/component.h"
#include "engine/platform/backend.h"
#include "shell/my_button.h"

namespace shell {

// Loads a scene when its key is pressed and no dialog is showing.
class GotoScene : public eng::Behaviour {
public:
    int sceneIndex = 0;
    bool useScreenFader = false;
    bool useKeyCode = false;
    eng::Key keyCode = eng::Key::Escape;

    void onUpdate() override;
    virtual void LoadScene();
};

// Loads a scene on click, or when its key is pressed and no dialog is showing.
class ButtonGotoScene : public MyButton {
public:
    int sceneIndex = 0;
    bool useScreenFader = false;
    bool useKeyCode = false;
    eng::Key keyCode = eng::Key::Escape;

    void onUpdate() override;
    void OnButtonClick() override;
};

class ButtonPlay : public MyButton {
public:
    int gotoIndex = 0;
    bool useScreenFader = false;
    void OnButtonClick() override;
};

// Opens the "more_games_url" page.
class ButtonMoreGames : public MyButton {
public:
    void OnButtonClick() override;
};

// Whether the key was pressed this frame while no dialog is showing.
bool KeyForScene(eng::Engine& engine, eng::Key key);

}  // namespace shell
