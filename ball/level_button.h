// One level of the level list: solved, next to play or locked, its number and its stars.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace ball {

class LevelButton : public eng::Behaviour {
public:
    // Scene data.
    eng::Ref<eng::Text> levelName;
    eng::Ref<eng::Image> background;
    std::string passed, current, locked;  // the state pictures
    eng::Ref<eng::Button> button;
    eng::Ref<eng::GameObject> star1, star2, star3;
    eng::Ref<eng::GameObject> stars;

    // The button's position among its siblings, 0-based.
    int level = 0;

    void onStart() override;
    void onDestroy() override;

    // Opens the level, when it may be played.
    void OnClick();

private:
    int clickListener_ = 0;
};

}  // namespace ball
