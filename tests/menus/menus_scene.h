// A small scene for the menus tests: four screens on one canvas, the popups and the sound
// controller, without the board.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "menus/popup.h"
#include "menus/popup_manager.h"
#include "menus/popup_win.h"
#include "menus/screen.h"
#include "menus/screen_manager.h"
#include "menus/sound_manager.h"

namespace menustest {

struct Parts {
    menus::ScreenManager* screens = nullptr;
    menus::PopupManager* popups = nullptr;
    menus::SoundManager* sound = nullptr;
    menus::PopupWin* win = nullptr;
    menus::Popup* settings = nullptr;
    menus::Popup* pause = nullptr;
    std::vector<menus::Screen*> all;  // main, packs, levels, game
    std::vector<int> transitions;     // how often each screen's transitions fired, same order
    std::vector<eng::Image*> musicSwitches, soundSwitches;  // two of each
    eng::Button* clickButton = nullptr;                     // carries the click sound
};

struct Options {
    bool animate = true;
    menus::Screen::TransitionInfo::Type type = menus::Screen::TransitionInfo::Type::Swipe;
    float duration = 0.3f;
};

// Fills the scene; the returned parts stay valid while the scene lives.
void build(eng::Scene& scene, Parts& parts, const Options& options = {});

}  // namespace menustest
