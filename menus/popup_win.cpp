// The win popup's star sequence and texts.
#include "menus/popup_win.h"

#include <algorithm>

#include "common/reduce_motion.h"
#include "common/timer.h"
#include "common/ui_animation.h"
#include "engine/core/engine.h"
#include "menus/sound_manager.h"

namespace menus {

namespace {

// Fills the win popup from its opening data, read by position, where a missing value or one that
// is not an int counts as 0. The stars are first hidden and shrunk to nothing, then a routine
// brings them in one by one, while the two texts are set at once.
int intAt(const PopupData& data, size_t i) {
    if (i >= data.size()) return 0;
    if (const int* v = std::get_if<int>(&data[i])) return *v;
    return 0;
}

}  // namespace

void PopupWin::OnShowing(const PopupData& inData) {
    for (auto& star : stars) {
        if (eng::GameObject* s = star.get()) {
            s->setActive(false);
            s->localScale({0, 0, s->localScale().z});
        }
    }
    const int count = intAt(inData, 0);
    startRoutine(StarRoutine(count));
    if (eng::Text* t = moveText.get()) t->text("move:" + std::to_string(intAt(inData, 1)));
    if (eng::Text* t = bestMoveText.get()) t->text("best:" + std::to_string(intAt(inData, 2)));
}

// The star at its size, fading in over the time its growth would take.
void PopupWin::FadeInInstead(eng::GameObject& star) {
    float seconds = 0;
    // The fade lasts as long as the longest appear animation, so 0.2 and 0.3 give 0.3; with none
    // it stays 0.
    for (common::UIAnimation* grow : common::UIAnimation::GetAnimationsById(star, kStarAppear))
        seconds = std::max(seconds, grow->duration);
    star.localScale({1, 1, star.localScale().z});
    common::UIAnimation& fade = common::UIAnimation::Alpha(star, 0, 1, seconds);
    fade.startOnFirstFrame = true;
    fade.Play();
}

eng::Routine PopupWin::StarRoutine(int count) {
    for (int i = 0; i < count; ++i) {
        // Three stars appear about 0.35, 0.7 and 1.05 seconds in; their sounds wait a further
        // 0.25, 0.5 and 0.75, so they fall at about 0.6, 1.2 and 1.8.
        co_await eng::WaitSeconds{kStarInterval};
        // A count above the number of stars shows no extra star, but its sound is still scheduled.
        if (static_cast<size_t>(i) < stars.size()) {
            if (eng::GameObject* star = stars[static_cast<size_t>(i)].get()) {
                star->setActive(true);
                if (common::ReduceMotion::IsOn(engine()))
                    FadeInInstead(*star);
                else
                    common::UIAnimation::PlayAllById(*star, kStarAppear);
            }
        }
        // The sound runs on this popup too: closing the popup first silences it.
        common::Timer::Schedule(*this, static_cast<float>(i + 1) * kStarSoundStep, [] {
            if (SoundManager* sound = SoundManager::instance.get()) sound->StarCompletedSound();
        });
    }
}

}  // namespace menus
