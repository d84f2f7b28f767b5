// The game program: flags, backend choice and the frame loop.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "app/asset_folder.h"
#include "app/options.h"
#include "app/script_player.h"
#include "app/startup.h"
#include "common/daily/calendar.h"
#include "engine/ads/ad_service.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_backend.h"
#include "scenes/scene_list.h"
#ifdef PP_HAVE_SDL
#include "engine/platform/sdl/sdl_backend.h"
#endif

namespace {

// Exit statuses beside 0: a failure of the run, a wrong command line, progress left unsaved.
constexpr int kFailedStatus = 1;
constexpr int kUsageStatus = 2;
// The exit status of a run whose progress could not be saved.
constexpr int kUnsavedStatus = 3;

// Without a window: a short run that says what the start scene shows.
void describe(const eng::DrawList& list) {
    std::cout << "Frame shows " << list.commands.size() << " draw commands; texts:\n";
    for (auto& c : list.commands)
        if (c.kind == eng::DrawCommand::Kind::Text && !c.text.empty())
            std::cout << "  " << c.text << "\n";
}

// Warnings and errors go to stderr, and every line to the --log file; false when that file
// cannot be written.
bool openLog(const app::Options& o, eng::Log& log, std::ofstream& logFile) {
    if (!o.logFile.empty()) {
        logFile.open(o.logFile, std::ios::trunc);
        if (!logFile) {
            std::cerr << "puzzlepair: cannot write the log file " << o.logFile << "\n";
            return false;
        }
        log.addSink([&](const eng::Log::Line& l) { logFile << l.text << "\n" << std::flush; });
    }
    log.addSink([](const eng::Log::Line& l) {
        if (l.level != eng::Log::Level::Info)
            std::cerr << eng::levelName(l.level) << ": " << l.text << "\n";
    });
    return true;
}

// The --script file's input (none without the flag); nothing, said on stderr, when it cannot be
// read or parsed.
std::optional<app::Script> readScript(const app::Options& o) {
    if (o.script.empty()) return app::Script{};
    std::ifstream in(o.script);
    if (!in) {
        std::cerr << "puzzlepair: cannot read the script " << o.script << "\n";
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    app::Script script = app::parseScript(ss.str());
    if (!script.error.empty()) {
        std::cerr << "puzzlepair: " << o.script.string() << " " << script.error << "\n";
        return std::nullopt;
    }
    return script;
}

// The virtual screen of --headless, else the window; null, said on stderr, without either.
std::unique_ptr<eng::Backend> makeBackend(const app::Options& o, const app::AssetFolder& assets,
                                          const std::filesystem::path& program) {
    if (o.headless) return std::make_unique<eng::HeadlessBackend>(o.width, o.height);
#ifdef PP_HAVE_SDL
    eng::SdlOptions so;
    so.width = o.width;
    so.height = o.height;
    so.assets = assets.path;
    so.artCache = eng::SdlBackend::defaultArtCache();
    // The first screens' art, rasterised by the build: beside the program in a build folder,
    // among the assets in an install.
    so.artSeed = assets.installed ? assets.path / "art-seed" : program.parent_path() / "art-seed";
    so.endsWithProgram = true;
    so.soundAfterFirstFrame = true;
    // A start-up benchmark's pipe: one byte the moment the first picture is shown.
    if (const char* fd = std::getenv("PP_FIRST_PICTURE_FD"); fd && std::atoi(fd) > 2)
        so.onFirstPresent = [n = std::atoi(fd)] {
            const char shown = '1';
            // A reader that has gone changes nothing for the game.
            [[maybe_unused]] const ssize_t written = ::write(n, &shown, 1);
        };
    std::string why;
    auto backend = eng::SdlBackend::create(so, why);
    if (!backend)
        std::cerr << "puzzlepair: cannot open a window (" << why
                  << "); run with --headless, or set SDL_VIDEODRIVER=offscreen\n";
    return backend;
#else
    (void)assets;
    (void)program;
    std::cerr << "puzzlepair: built without the desktop backend; run with --headless\n";
    return nullptr;
#endif
}

// The frames of the run: fixed steps, or the clock's paced to the frame rate; until the frame
// limit or a quit the script does not turn into a relaunch.
void runFrames(eng::Engine& engine, eng::Backend& backend, app::ScriptPlayer& player,
               const app::Options& o, bool fixedStep) {
    eng::Log& log = engine.log();
    const long frameLimit = o.frames ? *o.frames : (o.headless ? 180 : -1);
    const double step = 1.0 / engine.targetFrameRate();
    double last = backend.now();
    for (long frame = 0; frameLimit < 0 || frame < frameLimit; ++frame) {
        double dt = step;
        if (!fixedStep) {
            const double now = backend.now();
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
        if (auto* sdl = dynamic_cast<eng::SdlBackend*>(&backend))
            for (auto& w : sdl->takeWarnings()) log.warning(w);
#endif
    }
}

// What the run leaves once its frames are over: the last save, then the files the flags asked
// for; the exit status.
int finish(const app::Options& o, eng::PreferenceStore& prefs, eng::Backend& backend,
           const eng::RecordingUrlOpener& urls) {
    // A short wait for another program's lock is fine now.
    int status = 0;
    if (!prefs.flush(std::chrono::milliseconds(500))) {
        std::cerr << "puzzlepair: progress of this run could not be saved (" << prefs.saveProblem()
                  << "); the changes are lost\n";
        status = kUnsavedStatus;
    }
    if (!o.screenshot.empty() && !backend.screenshot(o.screenshot)) {
        std::cerr << "puzzlepair: could not write the screenshot " << o.screenshot << "\n";
        status = kFailedStatus;
    }
    if (!o.recordUrls.empty()) {
        std::ofstream out(o.recordUrls, std::ios::trunc);
        for (const auto& url : urls.opened()) out << url << "\n";
        if (!out) {
            std::cerr << "puzzlepair: could not write " << o.recordUrls << "\n";
            status = kFailedStatus;
        }
    }
    if (!o.dumpPrefs.empty()) {
        std::ofstream out(o.dumpPrefs, std::ios::trunc);
        out << prefs.toJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        if (!out) {
            std::cerr << "puzzlepair: could not write " << o.dumpPrefs << "\n";
            status = kFailedStatus;
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::parseOptions({argv + 1, argv + argc});
    if (!parsed.error.empty()) {
        std::cerr << "puzzlepair: " << parsed.error << "\n" << app::usage(scenes::sceneNames());
        return kUsageStatus;
    }
    const app::Options& o = parsed.options;
    if (o.help) {
        std::cout << app::usage(scenes::sceneNames());
        return 0;
    }
    std::optional<common::daily::Date> date;
    if (!o.date.empty()) {
        date = common::daily::ParseIso(o.date);
        if (!date) {
            std::cerr << "puzzlepair: --date takes a real date as YYYY-MM-DD\n"
                      << app::usage(scenes::sceneNames());
            return kUsageStatus;
        }
    }
    eng::Log log;
    std::ofstream logFile;
    if (!openLog(o, log, logFile)) return kUsageStatus;
    auto script = readScript(o);
    if (!script) return kUsageStatus;
    const auto program = app::programFile(argv[0]);
    const auto found =
        app::findAssets(o.assets, program, PP_ASSETS_FROM_PROGRAM, PP_ASSETS_INSTALLED);
    if (!found) {
        std::cerr
            << "puzzlepair: cannot find the game's assets (settings.json); use --assets DIR\n";
        return kUsageStatus;
    }
    const auto dataDir = o.dataDir.empty() ? app::defaultDataDir() : o.dataDir;
    app::Stores stores = app::openStores(found->path, dataDir / "prefs.sqlite", log);
    auto backend = makeBackend(o, *found, program);
    if (!backend) return kFailedStatus;
    app::ScriptPlayer player(*backend, std::move(*script));
    eng::RecordingUrlOpener urlRecorder;
    {
        eng::Engine engine({player, *stores.prefs, log, stores.settings, found->path,
                            o.recordUrls.empty() ? nullptr : &urlRecorder});
        // An installed game's files are not ours to change; the editor saves under --levels-dir.
        engine.resources().readOnly(found->installed);
        if (!o.levelsDir.empty()) engine.resources().mount("levels/ball/", o.levelsDir);
        if (date) engine.fixLocalDate(common::daily::NumberOf(*date));
        // Fixed steps without a window or with a script, so runs repeat exactly; ad loads then
        // wait on those steps too.
        const bool fixedStep = o.headless || !o.script.empty();
        if (fixedStep) eng::ads::AdService::of(engine).loadsOnEngineClock(true);
        engine.time().fixedStep(fixedStep);
        if (!app::startScenes(engine, o.scene)) {
            std::cerr << "puzzlepair: no scene named " << o.scene << "\n";
            return kUsageStatus;
        }
        runFrames(engine, *backend, player, o, fixedStep);
        if (o.headless && !o.frames) describe(engine.drawList());
        engine.pause(true);
    }
    return finish(o, *stores.prefs, *backend, urlRecorder);
}
