// The consent panel of the game selection and the ball home: one look, three answers.
#pragma once

#include <functional>

#include "engine/core/game_object.h"

namespace scenes {

struct ConsentActions {
    std::function<void()> accept;
    std::function<void()> decline;
    std::function<void()> privacyPolicy;
};

// A full-screen shade with the question, hidden; the caller keeps it as its GDPR_Popup.
eng::GameObject& consentPanel(eng::GameObject& root, ConsentActions actions);

}  // namespace scenes
