// A level button's look and its tap.
#include "ball/level_button.h"

#include "ball/ball_scenes.h"
#include "ball/base_controller.h"
#include "ball/level_progress.h"
#include "ball/prefs.h"
#include "common/c_utils.h"
#include "engine/core/engine.h"
#include "shell/sound.h"

namespace ball {

namespace {

// Dresses one level button from the saved progress and opens its level on a tap. At start the
// button takes its level number from its place among its siblings, compares it with the unlocked
// frontier and subscribes to the click. The tap checks the level again, stores it as the current
// one and loads the play scene.
void Show(const eng::Ref<eng::GameObject>& object, bool on) {
    if (eng::GameObject* g = object.get()) g->setActive(on);
}

}  // namespace

void LevelButton::onStart() {
    // The order of the buttons in the scene decides which level each one opens, so reordering them
    // renumbers the levels.
    level = static_cast<int>(gameObject().siblingIndex());
    if (eng::Text* name = levelName.get()) name->text(std::to_string(level + 1));
    const eng::PreferenceStore& store = engine().prefs();
    const int frontier = Prefs::unlockedLevel(store);
    const bool open = level <= frontier;
    if (eng::Image* picture = background.get())
        picture->art(level < frontier ? passed : level == frontier ? current : locked);
    if (eng::Button* b = button.get()) b->interactable(open);
    if (eng::Text* name = levelName.get()) name->gameObject().setActive(open);
    Show(stars, level < frontier);
    const int n = Prefs::GetNumStar(store, Prefs::currentWorld(store), level);
    // The stars fill from the first: a count of 2 shows star1 and star2 only.
    Show(star1, n > 0);
    Show(star2, n > 1);
    Show(star3, n > 2);
    if (eng::Button* b = button.get()) clickListener_ = b->onClick.subscribe([this] { OnClick(); });
}

void LevelButton::onDestroy() {
    // The listener captures this object, so it must be removed before the button component goes
    // away.
    if (eng::Button* b = button.get(); b && clickListener_) b->onClick.unsubscribe(clickListener_);
    clickListener_ = 0;
}

void LevelButton::OnClick() {
    if (BaseController::IsLeaving()) return;
    eng::Engine& e = engine();
    const int world = Prefs::currentWorld(e.prefs());
    if (!LevelProgress::IsPlayable(e, world, level)) {
        // A locked button takes no taps; this is a level whose record is broken (logged).
        e.log().warning("[LevelButton] World_" + std::to_string(world) + "/Level_" +
                        std::to_string(level) + " cannot be opened");
        return;
    }
    // Must be stored before the load, since the play scene reads the current level when it starts.
    Prefs::currentLevel(e.prefs(), level);
    common::CUtils::LoadScene(e, BallScenes::kPlay, true);
    if (shell::Sound* sound = shell::Sound::instance.get()) sound->PlayButton();
}

}  // namespace ball
