// CUtils: scene loading.
#include "common/c_utils.h"
#include "engine/core/engine.h"

namespace common {

void CUtils::LoadScene(eng::Engine& engine, int sceneIndex, bool useScreenFader) {
    // The faded load goes through the screen fader once it exists; until then load directly.
    (void)useScreenFader;
    engine.loadScene(sceneIndex);
}

void CUtils::ReloadScene(eng::Engine& engine, bool useScreenFader) {
    if (eng::Scene* scene = engine.activeScene())
        LoadScene(engine, scene->buildIndex(), useScreenFader);
}

}  // namespace common
