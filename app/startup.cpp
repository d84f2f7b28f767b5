// Opening the settings, the store and the protected layer, and loading the first scene.
#include "app/startup.h"

#include "common/protected_prefs.h"
#include "engine/core/engine.h"
#include "scenes/scene_list.h"

namespace app {

Stores openStores(const std::filesystem::path& assets, const std::filesystem::path& store,
                  eng::Log& log) {
    Stores s{eng::Settings::load(assets / "settings.json", log),
             eng::PreferenceStore::open(store, log)};
    // The protected entries are keyed with a salt from the settings, never one built in.
    if (!s.settings.has("protected_prefs_salt"))
        log.error("[Settings] protected_prefs_salt is missing; protected entries use salt 0");
    common::CProtectedPrefs::setSalt(s.settings.getInt("protected_prefs_salt", 0));
    // Enciphered before anything reads or writes a protected value, so none is ever stored plain
    // (a plain one would be refused as forged).
    common::CProtectedPrefs::useRijndael(true);
    return s;
}

bool startScenes(eng::Engine& engine, const std::string& first) {
    scenes::registerScenes(engine);
    if (engine.sceneIndex(first) < 0) return false;
    engine.loadSceneNow(first);
    return true;
}

}  // namespace app
