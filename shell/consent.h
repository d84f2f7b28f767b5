// The question about personalised advertising, asked by the game selection and the ball home
// alike: its stored answer, its panel and the privacy page.
#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace shell {

class Consent {
public:
    Consent() = delete;

    // The plain preference: absent or -1 undecided, 0 accepted, 1 declined.
    static constexpr const char* kKey = "npa";
    static constexpr int kAccepted = 0;
    static constexpr int kDeclined = 1;

    // Undecided: shows the panel and stops game time until the player answers.
    static void Check(eng::Engine& engine, eng::GameObject* panel);
    // Stores the answer, hides the panel and lets time run again.
    static void Answer(eng::Engine& engine, eng::GameObject* panel, int choice);
    // Opens the "privacy_policy_url" page; the panel stays as it is.
    static void OpenPrivacyPolicy(eng::Engine& engine);
};

}  // namespace shell
