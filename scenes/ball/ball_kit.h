// What every ball-game scene shares: its colours, the screen with the banner's room, the header
// with the back control and the coin balance, and the services its controller needs (the ads
// facade, the dialog layer with the ball game's dialogs, the persistent objects).
#pragma once

#include <string>

#include "ball/ball_scenes.h"
#include "ball/base_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "shell/banner_room.h"
#include "shell/dialogs/dialog_controller.h"

namespace scenes {

namespace ballui {
inline const eng::Color sky = eng::Color::rgb(0x5cc4b4);
inline const eng::Color ink = eng::Color::rgb(0x173f3a);
inline const eng::Color caption = eng::Color::rgb(0x1d6156);
inline const eng::Color white = eng::Color::rgb(0xffffff);
// Text straight on the mint background: deep teal, as white on the mint cannot be read.
inline const eng::Color onMint = eng::Color::rgb(0x0f3d37);
inline const eng::Color card = eng::Color::rgb(0xffffff, 0.86f);
}  // namespace ballui

// Canvas units: the header's height (the banner's room is shell::kBannerRoom).
inline constexpr float kBallHeader = 260;

struct BallScreen {
    eng::GameObject* canvas = nullptr;  // the screen-wide rectangle
    eng::GameObject* safe = nullptr;    // inside the unsafe edges, above the banner's room
};

// The camera, the canvas with the background, and the safe area.
BallScreen ballScreen(eng::Scene& scene);

// The header along the top of the safe area: a back button that loads backScene with a fade
// (the back key does the same while no dialog is showing), the title and the coin balance.
eng::Text& ballHeader(eng::GameObject& safe, const std::string& title, int backScene);

// Wires the controller's scene data shared by every ball scene and adds the scene's ads facade
// and its dialog layer, whose table also holds the win and unlock dialogs. Call it last, so
// the dialogs are drawn over everything and take the back key after the scene's own controls.
// The pause dialog's exit button goes to pauseExit.
shell::DialogController& ballServices(eng::Scene& scene, ball::BaseController& controller,
                                      const std::string& sceneName,
                                      int pauseExit = ball::BallScenes::kHome);

}  // namespace scenes
