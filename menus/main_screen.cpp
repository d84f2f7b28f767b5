// The home screen's controls: settings and the way back to the game selection.
#include "menus/main_screen.h"

#include "engine/core/engine.h"
#include "menus/popup_manager.h"

namespace menus {

void MainScreen::onCreate() { engine().targetFrameRate(60); }

void MainScreen::ShowPopupSeting() {
    if (PopupManager* popups = PopupManager::instance.get()) popups->Show("settings");
}

void MainScreen::gotoMainMenu() { engine().loadScene("Selectgame"); }

}  // namespace menus
