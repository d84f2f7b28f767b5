// Screen switching, the back stack and the back key.
#include "menus/screen_manager.h"

#include <algorithm>

#include "common/daily/daily_panel.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "menus/popup_manager.h"

namespace menus {

// Hides all the screens, shows the home screen, and then switches between screens by id. The
// switches run through the three-argument Show: a forward move records the screen being left on
// backStack, a back move records nothing. Escape quits on the main screen and elsewhere returns to
// the last recorded id.
void ScreenManager::onCreate() {
    common::SingletonComponent<ScreenManager>::onCreate();
    backStack.clear();
    for (auto& ref : screens) {
        Screen* screen = ref.get();
        if (!screen) continue;
        screen->CG();
        screen->Initialize();
        screen->gameObject().setActive(true);
        // Immediate, so no screen is seen animating out at start-up.
        screen->Hide(false, true);
    }
    Show(homeScreenId, false, true);
}

void ScreenManager::onUpdate() {
    if (!engine().input().keyPressed(eng::Key::Escape)) return;
    // A dailies' or statistics' panel takes the back key for itself.
    if (common::daily::PanelShowing(engine())) return;
    if (MainScreen()) {
        // Where quitting can do nothing (a browser tab opened on the game alone), the back key
        // goes where the screen's back control goes, to the game selection.
        if (!engine().canQuit()) {
            engine().loadScene("Selectgame");
            return;
        }
        engine().log().info("Quit Game");
        engine().quit();
        return;
    }
    if (backStack.empty()) {
        WarnEmptyBackStack();
        return;
    }
    // The popups of the screen being left close with it, as the game screen's own do.
    if (PopupManager* popups = PopupManager::instance.get()) popups->HideEverything();
    Back(backStack.back());
}

void ScreenManager::Show(const std::string& screenId) {
    if (screenId == CurrentScreenId()) return;
    Show(screenId, false, false);
}

void ScreenManager::Show(const std::string& screenId, bool back, bool immediate) {
    // Looked up before anything is hidden, so an unknown id leaves the current screen up.
    Screen* next = GetScreenById(screenId);
    if (!next) {
        engine().log().error("[ScreenController] Could not find screen with the given screenId: " +
                             screenId);
        return;
    }
    if (Screen* current = currentScreen.get()) {
        const std::string currentId = current->Id();
        current->Hide(back, immediate);
        // An id already anywhere on the stack is not added again, so it keeps its older place.
        if (!back && std::find(backStack.begin(), backStack.end(), currentId) == backStack.end())
            backStack.push_back(currentId);
        // Runs between the hide and the show, while currentScreen is still the screen being left.
        if (OnSwitchingScreens) OnSwitchingScreens(currentId, screenId);
    }
    next->Show(back, immediate);
    currentScreen = next;
    if (OnShowingScreen) OnShowingScreen(screenId);
}

void ScreenManager::Back(const std::string& screenId) {
    if (backStack.empty()) {
        WarnEmptyBackStack();
        return;
    }
    if (screenId.empty()) return;
    Show(screenId, true, false);
    // The last element goes, whatever id it holds.
    if (!backStack.empty()) backStack.pop_back();
}

void ScreenManager::Home() {
    if (CurrentScreenId() == homeScreenId) return;
    Show(homeScreenId, true, false);
    // Cleared after the switch, so no earlier screen can be returned to from home.
    ClearBackStack();
}

Screen* ScreenManager::GetScreenById(const std::string& screenId) {
    for (auto& ref : screens)
        if (Screen* s = ref.get(); s && s->Id() == screenId) return s;
    engine().log().error("[ScreenTransitionController] No Screen exists with the id " + screenId);
    return nullptr;
}

std::string ScreenManager::CurrentScreenId() const {
    const Screen* s = currentScreen.get();
    return s ? s->Id() : std::string();
}

void ScreenManager::WarnEmptyBackStack() {
    engine().log().warning(
        "[ScreenController] There is no screen on the back stack to go back to.");
}

}  // namespace menus
