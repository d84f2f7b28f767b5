// The start-up both programs share (the desktop's main and the browser's): the stored state a run
// opens, in one order, and the first scene.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/config/settings.h"
#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"

namespace eng {
class Engine;
}

namespace app {

struct Stores {
    eng::Settings settings;
    std::unique_ptr<eng::PreferenceStore> prefs;
};

// The settings from `assets`, then the preference store at `store` (a file on the desktop, a
// storage key in the browser), then the protected layer keyed with the settings' salt and
// switched to its enciphered mode, before any scene reads or writes a protected value.
Stores openStores(const std::filesystem::path& assets, const std::filesystem::path& store,
                  eng::Log& log);

// Registers every scene and loads `first` at once; false, with nothing loaded, when no scene
// has that name.
bool startScenes(eng::Engine& engine, const std::string& first);

}  // namespace app
