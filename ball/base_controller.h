// The base of the ball game's scene controllers (home, world list, level list, play): the music
// keeper, the enciphered protected prefs, the scene-entry counter, the flush at start and on
// pause, the banner shift of element pairs and the interstitial after a resume.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "shell/music.h"

namespace shell {
class AdmobController;
}

namespace ball {

class BaseController : public eng::Behaviour {
public:
    // Builds the persistent music keeper (and what lives with it) in the kept scene; stands for
    // cloning its template.
    using Template = std::function<void(eng::Scene&)>;

    // Scene data.
    Template gameMaster;
    std::string sceneName;
    shell::Music::Type music = shell::Music::Type::None;
    // How many times this scene has been entered, counted at creation.
    int numofEnterScene = 0;
    // With the banner visible, element i of the first moves to where element i of the second is.
    std::vector<eng::Ref<eng::GameObject>> noAdTransforms;
    std::vector<eng::Ref<eng::GameObject>> hasAdTransforms;

    void onCreate() override;
    void onStart() override;
    void onPause(bool paused) override;
    void onDestroy() override;

    void OnBannerChanged(bool visible);

    // Whether a faded scene change is already on its way: a second tap that would change the
    // scene again (or change what the next scene opens) is dropped.
    static bool IsLeaving();

private:
    eng::Routine FlushAfterFirstFrame();

    eng::Ref<shell::AdmobController> facade_;
    int bannerListener_ = 0;
};

}  // namespace ball
