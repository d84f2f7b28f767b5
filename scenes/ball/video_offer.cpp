// Builds the rewarded-video offer.
#include "scenes/ball/video_offer.h"

#include <string>

#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "scenes/ball/ball_kit.h"
#include "scenes/ui_kit.h"
#include "shell/rewarded_video_button.h"
#include "shell/sound.h"
#include "shell/timer_text.h"

namespace scenes {

namespace {

const eng::Color kClockBack = eng::Color::rgb(0x173f3a, 0.72f);
const eng::Color kPayPlate = eng::Color::rgb(0x1f4f49);

void buttonSound() {
    if (shell::Sound* s = shell::Sound::instance.get()) s->PlayButton();
}

}  // namespace

eng::GameObject& videoOffer(eng::GameObject& parent, eng::Vec2 pos) {
    const float side = kVideoOfferSide;
    auto& root = element(parent, "VideoOffer");
    root.rect()->place(pos, {side, side});

    // While a video can be watched: the button, checked again when tapped.
    auto& face = image(root, "VideoButton", "round_green");
    face.gameObject().rect()->stretch();
    face.gameObject().add<eng::Button>();
    face.gameObject().add<shell::RewardedVideoButton>().buttonSound = buttonSound;
    auto& icon = image(face.gameObject(), "Icon", "icon_video");
    icon.gameObject().rect()->place({0, side * 0.03f}, {side * 0.52f, side * 0.52f});
    icon.raycastTarget(false);
    const int amount = parent.engine().settings().getInt("rewarded_video_amount", 10);
    auto& pay = image(face.gameObject(), "VideoPay", "ball/coin_badge");
    pay.raycastTarget(false);
    pay.gameObject().rect()->place({0, -side * 0.5f}, {150, 52});
    std::string payCaption = std::to_string(amount);
    payCaption.insert(payCaption.begin(), '+');
    // The badge's see-through pill lets the green button and the mint show through; the
    // amount gets a solid plate of the pill's colour so it reads at every shape.
    auto& plate = image(pay.gameObject(), "Plate", "", kPayPlate);
    plate.cornerRadius(26);
    plate.raycastTarget(false);
    plate.gameObject().rect()->place({24, 0}, {104, 52});
    auto& payText = label(pay.gameObject(), "Amount", payCaption, 38, ballui::white, true);
    payText.gameObject().rect()->place({24, 0}, {100, 48});
    payText.raycastTarget(false);

    // During the cool-down: the time until the next video.
    auto& clock = image(root, "VideoCountdown", "", kClockBack);
    clock.cornerRadius(32);
    clock.raycastTarget(false);
    clock.gameObject().rect()->place({0, 0}, {side, 72});
    auto& small = image(clock.gameObject(), "Icon", "icon_video");
    small.gameObject().rect()->place({-side / 2 + 26, 0}, {36, 36});
    small.raycastTarget(false);
    auto& time = label(clock.gameObject(), "Time", "00:00", 34, ballui::white, true);
    time.gameObject().rect()->place({17, 0}, {side - 42, 64});
    time.shrinkToFit(0.8f);
    time.raycastTarget(false);
    auto& timer = time.gameObject().add<shell::TimerText>();
    clock.gameObject().setActive(false);

    auto& group = root.add<shell::RewardedVideoGroup>();
    group.buttonGroup = face.gameObject();
    group.textGroup = clock.gameObject();
    group.timerText = timer;
    group.buttonSound = buttonSound;
    root.add<shell::RewardedVideoCallBack>();
    return root;
}

}  // namespace scenes
