// Switches the block game's screens by id, keeps the back stack and answers the back key.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/singleton_component.h"
#include "engine/core/tracked.h"
#include "menus/screen.h"

namespace menus {

class ScreenManager : public common::SingletonComponent<ScreenManager> {
public:
    std::string homeScreenId = "main";
    std::vector<eng::Ref<Screen>> screens;
    std::vector<std::string> backStack;
    eng::Ref<Screen> currentScreen;
    // Hooks for other code; the scene builder names each screen shown for screen readers.
    std::function<void(const std::string& from, const std::string& to)> OnSwitchingScreens;
    std::function<void(const std::string& id)> OnShowingScreen;

    // Does nothing when the id is already current.
    void Show(const std::string& screenId);
    void Show(const std::string& screenId, bool back, bool immediate);
    // Returns to that screen and pops the back stack.
    void Back(const std::string& screenId);
    void Home();
    void ClearBackStack() { backStack.clear(); }
    Screen* GetScreenById(const std::string& screenId);

    std::string CurrentScreenId() const;
    const std::string& HomeScreenId() const { return homeScreenId; }
    // True on the screen with the literal id "main".
    bool MainScreen() const { return CurrentScreenId() == "main"; }

    void onCreate() override;
    void onUpdate() override;

private:
    void WarnEmptyBackStack();
};

}  // namespace menus
