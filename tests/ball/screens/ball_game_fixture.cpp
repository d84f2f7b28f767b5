// The ball scenes' test fixture and its assets folder.
#include "tests/ball/screens/ball_game_fixture.h"

#include <unistd.h>

#include <fstream>

#include "ball/format/level.h"
#include "ball/format/level_reader.h"
#include "ball/format/level_writer.h"
#include "ball/prefs.h"
#include "common/protected_prefs.h"
#include "engine/ads/ad_service.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/canvas.h"
#include "scenes/scene_list.h"
#include "shell/currency_controller.h"

namespace ballgametest {

namespace fs = std::filesystem;

// Cells go into maps bottom row first, left to right, so cell (x, y) sits at index y * 5 + x: the
// gap is index 3, (3, 0), and the movable straight is index 8, (3, 1). Reordering the list moves
// the tiles.
std::string OneSlideLevelText() {
    using T = ball::TileKinds::Type;
    using P = ball::TileKinds::Path;
    ball::Level level;
    level.mode = ball::Level::LevelMode::Star;
    level.size = 5;
    level.targetMove = 1;
    // The star belongs to this shared record, so each of its three copies in the list below
    // carries one.
    const ball::TileP fixed{T::Fixed, {}, false}, across{T::Normal, {P::Left, P::Right}, true};
    level.maps = {{T::Start, {P::Right}, false},
                  across,
                  across,
                  {T::None, {}, false},
                  {T::Goal, {P::Left}, false},
                  fixed,
                  fixed,
                  fixed,
                  across,
                  fixed};
    // Ten cells are listed, so this adds fifteen fixed ones for rows 2 to 4.
    level.maps.resize(25, fixed);
    // The hint runs along the whole bottom row, (0, 0) to (4, 0), including the gap that the slide
    // fills.
    for (int x = 0; x < 5; ++x) level.hintPath.push_back({static_cast<float>(x), 0, 0});
    return ball::WriteLevel(level);
}

namespace {

void write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Links to the real assets wherever it can and writes only the ball levels. The process id in the
// folder name keeps test programs running side by side out of each other's files.
fs::path build() {
    const fs::path real = test::Harness::assetsDir();
    const fs::path root =
        fs::temp_directory_path() / ("pp_ballgame_assets_" + std::to_string(::getpid()));
    // An earlier process with the same id may have left its folder behind, and creating the links
    // again would then fail.
    fs::remove_all(root);
    fs::create_directories(root / "levels");
    for (const auto& entry : fs::directory_iterator(real)) {
        // "levels" must be a real folder here: through a link, the writes below would land in the
        // real assets.
        if (entry.path().filename() == "levels") continue;
        fs::create_symlink(entry.path(), root / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(real / "levels"))
        if (entry.path().filename() != "ball")
            fs::create_symlink(entry.path(), root / "levels" / entry.path().filename());
    const std::string level = OneSlideLevelText();
    // Stops at once if the reader refuses the text, rather than letting each scene test fail later
    // for a less obvious reason.
    if (!ball::ReadLevel(level).level) throw std::runtime_error("the fixture level is refused");
    const fs::path ball = root / "levels" / "ball";
    auto at = [&](int w, int l) {
        return ball / ("World_" + std::to_string(w)) / ("Level_" + std::to_string(l) + ".json");
    };
    for (int l = 0; l < 10; ++l) write(at(0, l), l == kBrokenLevel ? R"({"size":1})" : level);
    write(at(0, ball::Const::NUMLEVEL - 1), level);
    write(at(1, 0), level);
    write(at(2, 0), level);
    return root;
}

}  // namespace

fs::path Assets() {
    // Removed again when the test program ends.
    struct Folder {
        // Built on the first call to Assets(); later calls share the same folder.
        fs::path root = build();
        ~Folder() {
            std::error_code ignored;
            // The error_code overload reports failure without throwing, which matters inside a
            // destructor.
            fs::remove_all(root, ignored);
        }
    };
    static const Folder folder;
    return folder.root;
}

BallGame::BallGame() {
    // As the start scene leaves it for the rest of the run.
    common::CProtectedPrefs::useRijndael(true);
    restart();
}

void BallGame::restart() {
    // The old engine is destroyed first; assignment alone would construct the new one while the
    // old still existed.
    h.engine.reset();
    h.engine = std::make_unique<eng::Engine>(
        eng::Engine::Services{h.backend, *h.prefs, h.log, h.settings, Assets()});
    scenes::registerScenes(*h.engine);
    // Written on every restart, because useStoreFile() may have just opened a store without this
    // key.
    h.prefs->setInt("npa", 0);
    // Ad loads finish on frames after a delay; none lands in a run.
    eng::ads::AdService::of(*h.engine).loadsOnEngineClock(true);
    eng::ads::AdService::of(*h.engine).loadDelay(3600);
}

void BallGame::useStoreFile(const fs::path& file) {
    // The engine was built over the current store, so it has to go before that store is replaced.
    h.engine.reset();
    h.prefs = eng::PreferenceStore::open(file, h.log);
    restart();
}

BallGame::~BallGame() { common::CProtectedPrefs::useRijndael(false); }

void BallGame::enter(const std::string& scene) {
    h.engine->loadSceneNow(scene);
    h.step(2);
}

void BallGame::countInterstitialAsks() {
    auto& owner = h.scene().create("AskCounter").add<eng::Behaviour>();
    eng::ads::AdService::of(*h.engine).outlet({owner,
                                               [this] {
                                                   // The count adds up over the fixture's lifetime;
                                                   // nothing here sets it back to zero.
                                                   ++interstitialAsks;
                                                   return false;
                                               },
                                               [] {}});
}

std::string BallGame::text(const std::string& object) const {
    const auto* t = h.object(object).get<eng::Text>();
    // The marker tells an object without a Text component from one whose text is empty.
    return t ? t->text() : "<no text>";
}

void BallGame::setFrontier(int world, int frontier) {
    // The mode is fixed to "Star", so a test relying on this progress selects that mode as well.
    ball::Prefs::SetUnlockedLevel(*h.prefs, "Star", world, frontier);
}

void BallGame::unlockWorld(int world) { ball::Prefs::UnlockWorld(*h.prefs, "Star", world); }

int BallGame::coins() { return shell::CurrencyController::GetBalance(*h.engine); }

void BallGame::setCoins(int value) { shell::CurrencyController::SetBalance(*h.engine, value); }

}  // namespace ballgametest
