// The win dialog's reward, star marks and way on.
#include "ball/win_dialog.h"

#include <string>

#include "ball/ball_scenes.h"
#include "ball/board.h"
#include "ball/format/level.h"
#include "ball/level_progress.h"
#include "ball/main_controller.h"
#include "ball/prefs.h"
#include "common/c_utils.h"
#include "common/reduce_motion.h"
#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "shell/sound.h"

namespace ball {

namespace {

// A hidden mark keeps its place in the layout (its picture is off, its object stays active), so
// its local position is its resting place when it is shown.
void ShowMark(eng::GameObject& star, bool on) {
    if (auto* image = star.get<eng::Image>()) image->enabled(on);
}

void SetAlpha(eng::GameObject& star, float alpha) {
    if (auto* image = star.get<eng::Image>()) {
        // The colour is read back and only its alpha replaced, so the mark keeps its tint.
        eng::Color c = image->color();
        c.a = alpha;
        image->color(c);
    }
}

}  // namespace

void WinDialog::onStart() {
    Dialog::onStart();
    // A nonzero dailyDate means a daily is being played. Otherwise the title uses the stored
    // level, which counts from zero: 4 reads "Level 5 solved".
    const MainController* mc = MainController::instance.get();
    if (eng::Text* title = levelName.get())
        title->text(mc && mc->dailyDate != 0
                        ? std::string("Daily solved")
                        : "Level " + std::to_string(Prefs::currentLevel(engine().prefs()) + 1) +
                              " solved");
    // The coins and stars of the win were stored with it when the track was complete.
    startRoutine(ShowStars());
}

// Takes the number of earned stars before the first wait, hides the marks, then lands them one at
// a time. Three stars take 0.5 + 3 * 0.3 = 1.4 seconds in all.
eng::Routine WinDialog::ShowStars() {
    const eng::PreferenceStore& store = engine().prefs();
    const MainController* mc = MainController::instance.get();
    // Stored stars are looked up by world and level, so a daily takes its count from the board
    // instead, or falls back to the stored one when there is no board.
    const int earned =
        mc && mc->dailyDate != 0 && Board::instance
            ? Board::instance->dailyStars
            : Prefs::GetNumStar(store, Prefs::currentWorld(store), Prefs::currentLevel(store));
    for (auto& star : stars)
        if (eng::GameObject* s = star.get()) ShowMark(*s, false);
    co_await eng::WaitSeconds{kStarDelay};
    static constexpr shell::Sound::Others kSounds[] = {
        shell::Sound::Others::Star1, shell::Sound::Others::Star2, shell::Sound::Others::Star3};
    // The bound on stars.size() also keeps kSounds[i] in range, as both hold three entries.
    for (int i = 0; i < earned && i < static_cast<int>(stars.size()); ++i) {
        // A missing mark skips only the picture; its sound and wait still run, so the rhythm stays
        // the same.
        if (eng::GameObject* star = stars[static_cast<size_t>(i)].get()) {
            ShowMark(*star, true);
            SetAlpha(*star, kStarStartAlpha);
            eng::Tweens& tweens = engine().tweens();
            // With less motion the star only fades in, in its place.
            if (!common::ReduceMotion::IsOn(engine())) {
                // Read before the mark is lifted, since it is the tween's target: a mark resting
                // at y = 10 starts at 50 and drops back to 10 while it shrinks from 7 times its
                // size to 1.
                const eng::Vec3 rest = star->localPosition();
                star->localPosition(rest + eng::Vec3{0, kStarRise, 0});
                star->localScale({kStarStartScale, kStarStartScale, 1});
                tweens.moveTo(*star, rest, kStarSeconds);
                tweens.scaleTo(*star, {1, 1, 1}, kStarSeconds);
            }
            // The callback runs on later frames, when the mark may be gone, so it holds a tracked
            // reference and tests it each time.
            eng::Ref<eng::GameObject> mark(*star);
            tweens
                .value(*star, kStarStartAlpha, 1, kStarSeconds,
                       [mark](float a) {
                           if (mark) SetAlpha(*mark, a);
                       })
                .unscaled();
        }
        if (shell::Sound* sound = shell::Sound::instance.get()) sound->Play(kSounds[i], 1);
        co_await eng::WaitSeconds{kStarSeconds};
    }
}

void WinDialog::OnNextClick() {
    if (!AcceptsTaps()) return;
    if (shell::Sound* sound = shell::Sound::instance.get()) sound->PlayButton();
    eng::Engine& e = engine();
    eng::PreferenceStore& store = e.prefs();
    const int world = Prefs::currentWorld(store), level = Prefs::currentLevel(store);
    const MainController* mc = MainController::instance.get();
    if (mc && mc->dailyDate != 0) {
        // After a daily, home, where the dailies are.
        common::CUtils::LoadScene(e, BallScenes::kHome, true);
    } else if (level < Const::NUMLEVEL - 1) {
        // The next index exists here, as level is below the last one, but it may still not be
        // playable.
        if (LevelProgress::IsPlayable(e, world, level + 1)) {
            // Stored before the play scene is loaded; the other ways on leave the current level as
            // it was.
            Prefs::currentLevel(store, level + 1);
            common::CUtils::LoadScene(e, BallScenes::kPlay, true);
        } else {
            e.log().warning("[WinDialog] World_" + std::to_string(world) + "/Level_" +
                            std::to_string(level + 1) +
                            " cannot be opened; showing the level list");
            common::CUtils::LoadScene(e, BallScenes::kLevelList, true);
        }
    } else {
        common::CUtils::LoadScene(e, BallScenes::kWorldList, true);
    }
    // Reached from every branch once its scene load has been requested.
    Close();
}

}  // namespace ball
