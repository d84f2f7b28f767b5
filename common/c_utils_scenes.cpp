// CUtils: scene loading.
#include "common/c_utils.h"
#include "common/screen_fader.h"
#include "engine/core/engine.h"

namespace common {

void CUtils::LoadScene(eng::Engine& engine, int sceneIndex, bool useScreenFader) {
    if (useScreenFader) {
        if (common::ScreenFader* fader = common::ScreenFader::instance.get();
            fader && fader->isActiveAndEnabled()) {
            fader->GotoScene(sceneIndex);
            return;
        }
        // Without a fader the change still happens, only without the fade.
        engine.log().warning("[ScreenFader] No screen fader in this scene; loading directly");
    }
    engine.loadScene(sceneIndex);
}

void CUtils::ReloadScene(eng::Engine& engine, bool useScreenFader) {
    if (eng::Scene* scene = engine.activeScene())
        LoadScene(engine, scene->buildIndex(), useScreenFader);
}

}  // namespace common
