// Builds the music keeper and the screen fader once per run.
#include "scenes/persistent_kit.h"

#include "common/game_config.h"
#include "common/screen_fader.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "scenes/ui_kit.h"
#include "shell/audio_players.h"
#include "shell/game_master.h"
#include "shell/storage_keeper.h"

namespace scenes {

namespace {

// Above the dialogs, so nothing can be tapped while the screen is covered.
constexpr int kFaderSortingOrder = 1000;

// The cover and its Animator share one root in the kept scene. Each of the two states holds a
// callback that starts an alpha tween, and the ScreenFader at the end gets both the Animator and
// the cover. The cover starts fully transparent and disabled.
void buildFader(eng::Scene& kept) {
    auto& root = kept.create("ScreenFader");
    root.add<eng::RectTransform>();
    root.add<eng::Canvas>().sortingOrder(kFaderSortingOrder);
    auto& cover = image(root, "Cover", "", eng::Color::rgb(0x101424, 0));
    cover.gameObject().rect()->stretch();
    cover.enabled(false);

    eng::Ref<eng::Image> c(cover);
    // The tween runs from the alpha the cover has at that moment, not from a fixed 0 or 1: a fade
    // to 0 that begins at 0.4 goes on from 0.4 without a jump.
    auto fadeTo = [c](float alpha) {
        if (!c) return;
        eng::Ref<eng::Image> img = c;
        const eng::Color start = c->color();
        c->engine().tweens().value(*c, start.a, alpha, common::ScreenFader::DURATION,
                                   [img, start](float a) {
                                       // The tween's setter holds its own reference and tests it
                                       // at each step. The colour channels stay as they were at
                                       // the start; only alpha changes.
                                       if (!img) return;
                                       eng::Color col = start;
                                       col.a = a;
                                       img->color(col);
                                   });
    };
    auto& anim = root.add<eng::Animator>();
    anim.addState({"ScreenFader_In", 0, "", [fadeTo](eng::GameObject&) { fadeTo(0); }});
    anim.addState(
        {common::ScreenFader::kCoveredState, 0, "", [fadeTo](eng::GameObject&) { fadeTo(1); }});
    // The triggers are named for the scene, not for the cover: "fade_out" leads to the covered
    // state with alpha 1, "fade_in" back to alpha 0.
    anim.addTransition(eng::Animator::Transition{
        "ScreenFader_In", common::ScreenFader::kCoveredState, "fade_out", "", true});
    anim.addTransition(eng::Animator::Transition{common::ScreenFader::kCoveredState,
                                                 "ScreenFader_In", "fade_in", "", true});

    auto& fader = root.add<common::ScreenFader>();
    fader.anim = anim;
    fader.cover = cover;
}

}  // namespace

// Scene builders may call this on each visit. The objects go into the kept scene, and the instance
// checks stop a second set from being made.
void addPersistentServices(eng::Scene& scene) {
    eng::Scene& kept = scene.engine().keptScene();
    // This one check also stands for the audio players, the configuration and the storage keeper,
    // which share the object and are not checked themselves.
    if (!shell::GameMaster::instance) {
        auto& keeper = kept.create("GameMaster");
        shell::AddAudioPlayers(keeper);
        keeper.add<common::ConfigController>();
        keeper.add<shell::GameMaster>();
        keeper.add<shell::StorageKeeper>();
    }
    if (!common::ScreenFader::instance) buildFader(kept);
}

}  // namespace scenes
