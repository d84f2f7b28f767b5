// CUtils: rating the game and counting scene visits.
#include <climits>

#include "common/c_utils.h"
#include "common/game_config.h"
#include "common/protected_prefs.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"

namespace common {

void CUtils::RateGame(eng::Engine& engine) {
    const std::string store = engine.settings().getString("store_url");
    const std::string id = ConfigController::Config(engine).androidPackageID;
    if (!store.empty()) engine.openUrl(store + id);
    CProtectedPrefs::SetInt(engine.prefs(), kRatedKey, 1);
    // The flag decides whether the rate dialog comes back, so it must outlive a kill.
    engine.prefs().flush();
}

int CUtils::IncreaseNumofEnterScene(eng::Engine& engine, const std::string& sceneName) {
    const std::string key = "numof_enter_scene_" + sceneName;
    const int before = CProtectedPrefs::GetInt(engine.prefs(), key, 0);
    const int count = before < INT_MAX ? before + 1 : before;
    CProtectedPrefs::SetInt(engine.prefs(), key, count);
    return count;
}

}  // namespace common
