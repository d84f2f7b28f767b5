// The game program: flags, backend choice and the frame loop.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/asset_folder.h"
#include "app/options.h"
#include "app/script_player.h"
#include "common/protected_prefs.h"
#include "engine/ads/ad_service.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/preference_store.h"
#include "scenes/scene_list.h"
#ifdef PP_HAVE_SDL
#include "engine/platform/sdl/sdl_backend.h"
#endif

namespace {

// Without a window: a short run that says what the start scene shows.
void describe(const eng::DrawList& list) {
    std::cout << "Frame shows " << list.commands.size() << " draw commands; texts:\n";
    for (auto& c : list.commands)
        if (c.kind == eng::DrawCommand::Kind::Text && !c.text.empty())
            std::cout << "  " << c.text << "\n";
}

// The exit status of a run whose progress could not be saved.
constexpr int kUnsavedStatus = 3;

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::parseOptions({argv + 1, argv + argc});
    if (!parsed.error.empty()) {
        std::cerr << "puzzlepair: " << parsed.error << "\n" << app::usage();
        return 2;
    }
    const app::Options& o = parsed.options;
    if (o.help) {
        std::cout << app::usage();
        return 0;
    }

    eng::Log log;
    std::ofstream logFile;
    if (!o.logFile.empty()) {
        logFile.open(o.logFile, std::ios::trunc);
        if (!logFile) {
            std::cerr << "puzzlepair: cannot write the log file " << o.logFile << "\n";
            return 2;
        }
        log.addSink([&](const eng::Log::Line& l) { logFile << l.text << "\n" << std::flush; });
    }
    log.addSink([](const eng::Log::Line& l) {
        if (l.level != eng::Log::Level::Info)
            std::cerr << eng::levelName(l.level) << ": " << l.text << "\n";
    });

    app::Script script;
    if (!o.script.empty()) {
        std::ifstream in(o.script);
        if (!in) {
            std::cerr << "puzzlepair: cannot read the script " << o.script << "\n";
            return 2;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        script = app::parseScript(ss.str());
        if (!script.error.empty()) {
            std::cerr << "puzzlepair: " << o.script.string() << " " << script.error << "\n";
            return 2;
        }
    }

    const auto program = app::programFile(argv[0]);
    const auto found =
        app::findAssets(o.assets, program, PP_ASSETS_FROM_PROGRAM, PP_ASSETS_INSTALLED);
    if (!found) {
        std::cerr
            << "puzzlepair: cannot find the game's assets (settings.json); use --assets DIR\n";
        return 2;
    }
    const auto& assets = found->path;
    const auto settings = eng::Settings::load(assets / "settings.json", log);
    const auto dataDir = o.dataDir.empty() ? app::defaultDataDir() : o.dataDir;
    auto prefs = eng::PreferenceStore::open(dataDir / "prefs.sqlite", log);
    // The protected entries are keyed with a salt from the settings, never one built in.
    if (!settings.has("protected_prefs_salt"))
        log.error("[Settings] protected_prefs_salt is missing; protected entries use salt 0");
    common::CProtectedPrefs::setSalt(settings.getInt("protected_prefs_salt", 0));
    // Enciphered before anything reads or writes a protected value, so none is ever stored plain
    // (a plain one would be refused as forged).
    common::CProtectedPrefs::useRijndael(true);

    std::unique_ptr<eng::Backend> backend;
    if (o.headless) {
        backend = std::make_unique<eng::HeadlessBackend>(o.width, o.height);
    } else {
#ifdef PP_HAVE_SDL
        eng::SdlOptions so;
        so.width = o.width;
        so.height = o.height;
        so.assets = assets;
        so.artCache = eng::SdlBackend::defaultArtCache();
        // The first screens' art, rasterised by the build: beside the program in a build
        // folder, among the assets in an install.
        so.artSeed = found->installed ? assets / "art-seed" : program.parent_path() / "art-seed";
        so.endsWithProgram = true;
        so.soundAfterFirstFrame = true;
        std::string why;
        backend = eng::SdlBackend::create(so, why);
        if (!backend) {
            std::cerr << "puzzlepair: cannot open a window (" << why
                      << "); run with --headless, or set SDL_VIDEODRIVER=offscreen\n";
            return 1;
        }
#else
        std::cerr << "puzzlepair: built without the desktop backend; run with --headless\n";
        return 1;
#endif
    }
    app::ScriptPlayer player(*backend, std::move(script));
    eng::RecordingUrlOpener urlRecorder;

    {
        eng::Engine engine(
            {player, *prefs, log, settings, assets, o.recordUrls.empty() ? nullptr : &urlRecorder});
        // An installed game's files are not ours to change; the editor saves under --levels-dir.
        engine.resources().readOnly(found->installed);
        if (!o.levelsDir.empty()) engine.resources().mount("levels/ball/", o.levelsDir);
        scenes::registerScenes(engine);
        if (engine.sceneIndex(o.scene) < 0) {
            std::cerr << "puzzlepair: no scene named " << o.scene << "\n";
            return 2;
        }
        // Fixed steps without a window or with a script, so runs repeat exactly; ad loads
        // then wait on those steps too.
        const bool fixedStep = o.headless || !o.script.empty();
        if (fixedStep) eng::ads::AdService::of(engine).loadsOnEngineClock(true);
        engine.time().fixedStep(fixedStep);
        engine.loadSceneNow(o.scene);
        const long frameLimit = o.frames ? *o.frames : (o.headless ? 180 : -1);
        const double step = 1.0 / engine.targetFrameRate();
        double last = backend->now();
        for (long frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
            double dt = step;
            if (!fixedStep) {
                const double now = backend->now();
                dt = std::min(now - last, 0.1);
                last = now;
                if (dt <= 0) dt = step;
            }
            const auto frameStart = std::chrono::steady_clock::now();
            player.advance(static_cast<float>(dt));
            if (auto scene = player.takeSceneRequest()) {
                if (engine.sceneIndex(*scene) >= 0) {
                    log.info("[Script] scene " + *scene);
                    engine.loadScene(*scene);
                } else
                    log.error("[Script] no scene named " + *scene);
            }
            engine.frame(dt);
            if (engine.quitRequested()) {
                const auto line =
                    o.relaunchOnQuit && !player.quitRequested() ? player.relaunch() : std::nullopt;
                if (!line) break;
                log.info("[Script] the game quit; relaunched at line " + std::to_string(*line));
                engine.quitRefused();
            }
            // Vsync paces a window that presents; a frame with nothing new to show does not.
            // After the last frame there is nothing to pace.
            if (!fixedStep && frame + 1 != frameLimit)
                std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(step));
#ifdef PP_HAVE_SDL
            if (auto* sdl = dynamic_cast<eng::SdlBackend*>(backend.get()))
                for (auto& w : sdl->takeWarnings()) log.warning(w);
#endif
        }
        if (o.headless && !o.frames) describe(engine.drawList());
        engine.pause(true);
    }
    // The last chance to save: a short wait for another program's lock is fine once the frames
    // are over.
    int status = 0;
    if (!prefs->flush(std::chrono::milliseconds(500))) {
        std::cerr << "puzzlepair: progress of this run could not be saved (" << prefs->saveProblem()
                  << "); the changes are lost\n";
        status = kUnsavedStatus;
    }
    if (!o.screenshot.empty() && !backend->screenshot(o.screenshot)) {
        std::cerr << "puzzlepair: could not write the screenshot " << o.screenshot << "\n";
        status = 1;
    }
    if (!o.recordUrls.empty()) {
        std::ofstream out(o.recordUrls, std::ios::trunc);
        for (const auto& url : urlRecorder.opened()) out << url << "\n";
        if (!out) {
            std::cerr << "puzzlepair: could not write " << o.recordUrls << "\n";
            status = 1;
        }
    }
    if (!o.dumpPrefs.empty()) {
        std::ofstream out(o.dumpPrefs, std::ios::trunc);
        out << prefs->toJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
            << "\n";
        if (!out) {
            std::cerr << "puzzlepair: could not write " << o.dumpPrefs << "\n";
            status = 1;
        }
    }
    return status;
}
