// The browser program: the game on the web backend, one frame per animation frame of the page.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>

#include "app/startup.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/web/web_backend.h"
#include "engine/prefs/preference_store.h"

namespace {

// clang-format off
// The game's log stays on the page (ppPage.log, for tests and a curious player); the console
// hears only errors, or every line when the page was opened with ?log.
EM_JS(void, pp_console, (int level, const char* text), {
    var line = UTF8ToString(text);
    var page = globalThis.ppPage;
    if (page && page.keep) page.keep(level, line);
    if (level == 2) console.error(line);
    else if (page && page.verbose) (level == 1 ? console.warn : console.log)(line);
});

// Tells the page the first whole picture is on the canvas (for its load figures).
EM_JS(void, pp_first_frame, (), {
    if (globalThis.ppPage && globalThis.ppPage.firstFrame) globalThis.ppPage.firstFrame();
});

// The processor time of one frame, for the page's figures.
EM_JS(void, pp_frame_time, (double ms), {
    if (globalThis.ppPage && globalThis.ppPage.frameTime) globalThis.ppPage.frameTime(ms);
});
// clang-format on

// Where the page keeps the store: one storage entry for the whole store.
constexpr const char* kStoreKey = "puzzlepair/prefs";
const std::filesystem::path kAssets = "/assets";
// What a frame may spend writing the level files that come after the first picture.
constexpr double kFileBudgetMs = 3;

// Everything the program holds; it lives as long as the page.
struct WebApp {
    eng::Log log;
    eng::Settings settings;
    std::unique_ptr<eng::PreferenceStore> prefs;
    eng::WebBackend backend{kAssets};
    std::unique_ptr<eng::Engine> engine;
    double last = 0;
    bool firstFrameTold = false;
};

int levelOf(eng::Log::Level l) {
    return l == eng::Log::Level::Error ? 2 : l == eng::Log::Level::Warning ? 1 : 0;
}

void frame(void* arg) {
    auto& app = *static_cast<WebApp*>(arg);
    const double now = app.backend.now();
    // A tab that was hidden resumes with one ordinary step, not the time it was away.
    double dt = std::min(now - app.last, 0.1);
    if (dt <= 0) dt = 1.0 / app.engine->targetFrameRate();
    app.last = now;
    app.engine->frame(dt);
    app.backend.receiveFiles(kFileBudgetMs);
    if (app.engine->quitRequested()) {
        // Saved first: the page may be gone before another frame.
        app.prefs->flush();
        app.backend.leave();
        app.engine->quitRefused();
    }
    pp_frame_time(app.backend.now() * 1000 - now * 1000);
    if (!app.firstFrameTold && app.backend.pictureComplete()) {
        app.firstFrameTold = true;
        pp_first_frame();
    }
}

// The page may be closed without another frame: save when it is hidden or left.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* arg) {
    if (e->hidden) static_cast<WebApp*>(arg)->prefs->flush();
    return false;
}

const char* onUnload(int, const void*, void* arg) {
    static_cast<WebApp*>(arg)->prefs->flush();
    return nullptr;  // no question to the player
}

}  // namespace

int main() {
    auto owned = std::make_unique<WebApp>();
    WebApp& app = *owned;
    app.log.addSink([](const eng::Log::Line& l) { pp_console(levelOf(l.level), l.text.c_str()); });
    app::Stores stores = app::openStores(kAssets, kStoreKey, app.log);
    app.settings = std::move(stores.settings);
    app.prefs = std::move(stores.prefs);
    app.engine = std::make_unique<eng::Engine>(
        eng::Engine::Services{app.backend, *app.prefs, app.log, app.settings, kAssets});
    app::startScenes(*app.engine, "Selectgame");
    app.last = app.backend.now();

    emscripten_set_visibilitychange_callback(&app, EM_FALSE, onVisibility);
    emscripten_set_beforeunload_callback(&app, onUnload);
    // The page owns the program from here on: main returns and frames keep coming.
    emscripten_set_main_loop_arg(frame, owned.release(), 0, false);
    return 0;
}
