// The music keeper's reaction to scene changes.
#include "shell/game_master.h"

#include "engine/core/engine.h"
#include "shell/music.h"

namespace shell {

void GameMaster::onCreate() {
    if (instance && instance.get() != this) {
        gameObject().destroy();
        return;
    }
    instance = this;
    // Only a root can be kept; a keeper placed under another object lives with its scene.
    if (!gameObject().parent()) engine().keepAlive(gameObject());
    listener_ =
        engine().activeSceneChanged.subscribe([this](eng::Scene& s) { OnActiveSceneChanged(s); });
}

void GameMaster::onDestroy() {
    if (listener_) engine().activeSceneChanged.unsubscribe(listener_);
    listener_ = 0;
}

void GameMaster::OnActiveSceneChanged(eng::Scene& scene) {
    Music* music = Music::instance.get();
    if (!music) return;
    if (scene.name() == kSelectScene || scene.name() == kBlockScene) {
        // A fade that is still running would start its track after the stop.
        music->stopAllRoutines();
        music->Stop();
    } else {
        music->Play();
    }
}

}  // namespace shell
