// The block game's home screen.
#pragma once

#include "menus/screen.h"

namespace menus {

class MainScreen : public Screen {
public:
    void onCreate() override;
    // Serve buttons of the main screen.
    void ShowPopupSeting();
    void gotoMainMenu();
};

}  // namespace menus
