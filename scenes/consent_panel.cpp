// Builds the consent panel.
#include "scenes/consent_panel.h"

#include "scenes/ui_kit.h"

namespace scenes {

namespace {
// A link on the paper panel: a deeper blue than the buttons' so it reads as text.
const eng::Color kLink = eng::Color::rgb(0x1a56c4);
}  // namespace

// Takes the three answers by value and moves each into its own control. Nothing here hides the
// panel after a tap, so closing it is left to the actions or the caller.
eng::GameObject& consentPanel(eng::GameObject& root, ConsentActions actions) {
    auto& popup = blocker(root, "GDPR_Popup");
    auto& panel = image(popup, "Panel", "", palette::paper);
    panel.cornerRadius(56);
    panel.gameObject().rect()->place({0, 0}, {920, 1120});
    auto& p = panel.gameObject();

    auto& shield = image(p, "Icon", "icon_shield", palette::blue);
    shield.gameObject().rect()->anchor({0.5f, 1}).place({0, -120}, {150, 150});
    auto& title = label(p, "Title", "Your privacy", 64, palette::ink, true);
    title.gameObject().rect()->anchor({0.5f, 1}).place({0, -250}, {820, 80});
    auto& body = label(p, "Body",
                       "We show ads to keep the games free. May our ad partner use data about your "
                       "device to show ads that suit you? You can still play either way.",
                       38, palette::ink);
    body.wrap(true);
    body.gameObject().rect()->anchor({0.5f, 1}).place({0, -420}, {780, 240});

    auto& accept = button(p, "Accept", "Accept", palette::green, std::move(actions.accept));
    // The three answers hang from the panel's bottom edge by their centres: Accept covers 335 to
    // 485, Decline 175 to 325 and the policy link 20 to 170. The tap areas nearly touch, so a
    // taller one would overlap its neighbour.
    accept.gameObject().rect()->anchor({0.5f, 0}).place({0, 410}, {640, 150});
    auto& decline = button(p, "Decline", "No, thanks", palette::grey, std::move(actions.decline));
    decline.gameObject().rect()->anchor({0.5f, 0}).place({0, 250}, {640, 150});
    auto& policy = label(p, "PrivacyPolicy", "Read the privacy policy", 38, kLink);
    // The link is a bare label, so it has to be made a tap target and given a Button of its own.
    // Its 640 by 150 box is much larger than the text to make it easy to hit.
    policy.raycastTarget(true);
    policy.gameObject().add<eng::Button>().onClick.subscribe(std::move(actions.privacyPolicy));
    policy.gameObject().rect()->anchor({0.5f, 0}).place({0, 95}, {640, 150});

    popup.setActive(false);
    return popup;
}

}  // namespace scenes
