// CUtils: scene loading.
#include <string>

#include "common/c_utils.h"
#include "engine/core/engine.h"

namespace common {

void CUtils::LoadScene(eng::Engine& engine, int sceneIndex, bool useScreenFader) {
    // The faded load goes through the screen fader once it exists; until then load directly,
    // and say so rather than drop the request unseen.
    if (useScreenFader)
        engine.log().info("[CUtils] LoadScene: no screen fader yet, scene " +
                          std::to_string(sceneIndex) + " loads without a fade");
    engine.loadScene(sceneIndex);
}

void CUtils::ReloadScene(eng::Engine& engine, bool useScreenFader) {
    if (eng::Scene* scene = engine.activeScene())
        LoadScene(engine, scene->buildIndex(), useScreenFader);
}

}  // namespace common
