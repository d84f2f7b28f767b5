// The level editor driven through real frames: the start and goal rules, stars, hints, the
// scrambling target, the save checks, refused inputs, and a level authored from an empty grid
// that the game reads, balltool validates and the play scene solves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "ball/format/level_reader.h"
#include "ball/format/level_writer.h"
#include "ball/level_files.h"
#include "shell/dialogs/basic_dialogs.h"
#include "shell/dialogs/dialog_controller.h"
#include "tests/ball/game/editor_run.h"
#include "tests/ball/game/play_run.h"
#include "tools/balltool/world_check.h"

namespace balltest {
namespace {

using Type = ball::TileKinds::Type;
using Path = ball::TileKinds::Path;

// Binary mode keeps the bytes as written, so two reads can be compared exactly. A file that cannot
// be opened reads as an empty string.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct EditorTest : ::testing::Test {
    EditorRun run;
    ball::BoardEditor& ed() { return run.editor(); }
    // A 3 by 3 Classic level with the solved track along the bottom row.
    void solvedBottomRow() {
        // The size is entered before load because a new level takes its size from the panel at
        // that moment.
        run.input("BoardSizeInput", "3");
        run.load();
        run.place(0, 0, "ball/tile_start_right");
        run.place(1, 0, "ball/tile_straight_horizontal");
        run.place(2, 0, "ball/tile_goal_left");
    }
    // The same row as a Star level with a star on the start (when asked) and on the straight
    // tile, its hint traced and saved: short of three stars.
    void savedStarRowShortOfStars(bool starOnStart) {
        // Mode and size both have to be set before load creates the level.
        run.mode(1);
        run.input("BoardSizeInput", "3");
        run.load();
        run.place(0, 0, "ball/tile_start_right");
        // The star button acts on the selected cell, and place leaves its cell selected, so each
        // star click must directly follow the tile it is meant for.
        if (starOnStart) run.click("AddStarButton");
        run.place(1, 0, "ball/tile_straight_horizontal");
        run.click("AddStarButton");
        run.place(2, 0, "ball/tile_goal_left");
        ed().GenerateHintPath();
        run.click("SaveButton");
    }
};

TEST_F(EditorTest, ASecondStartIsRefusedAndTheStartsOwnCellTakesANewShape) {
    run.load();
    run.place(0, 0, "ball/tile_start_right");
    // The second start is at another cell, so it is refused and the cell stays empty.
    run.place(1, 1, "ball/tile_start_up");
    EXPECT_TRUE(run.h->logged("Start tile already exists"));
    EXPECT_EQ(run.tile(1, 1), nullptr);
    // Placing a start on the cell that already holds the start is a replacement and not a second
    // one. The board's startTile must then refer to the new shape, or later checks would look at a
    // stale tile.
    run.place(0, 0, "ball/tile_start_up");
    ASSERT_NE(run.tile(0, 0), nullptr);
    EXPECT_EQ(run.tile(0, 0)->p->paths, std::vector<Path>{Path::Up});
    EXPECT_EQ(ed().startTile.get(), run.tile(0, 0));
    run.place(3, 3, "ball/tile_goal_left");
    run.place(2, 2, "ball/tile_goal_up");
    EXPECT_TRUE(run.h->logged("Goal tile already exists"));
    EXPECT_EQ(run.tile(2, 2), nullptr);
}

TEST_F(EditorTest, StarsAreKeptOnReplaceToggledOffAndCappedAtThree) {
    run.mode(1);
    run.load();
    // Four tiles ask for a star and three may have one, so the click at x = 3 brings the message
    // and leaves that tile without.
    for (int x = 0; x < 4; ++x) {
        run.place(x, 1, "ball/tile_straight_horizontal");
        run.click("AddStarButton");
    }
    EXPECT_TRUE(run.h->logged("The maximum number of star is 3"));
    EXPECT_FALSE(run.tile(3, 1)->p->hasStar);
    EXPECT_EQ(ed().numStarLoaded, 3);

    // A new shape on a starred cell takes over the star, both the flag in the record and the
    // object on screen, so the count stays 3.
    run.place(0, 1, "ball/tile_corner_up_left");
    EXPECT_TRUE(run.tile(0, 1)->p->hasStar);
    EXPECT_EQ(run.tile(0, 1)->p->type, Type::Normal);
    EXPECT_TRUE(run.tile(0, 1)->star.alive());

    // The button's label follows the selected tile and names what a click would do: "del star"
    // here, and "add star" once the star is gone and the count has dropped to 2.
    run.select(1, 1);
    EXPECT_EQ(ed().addStarText->text(), "del star");
    run.click("AddStarButton");
    EXPECT_FALSE(run.tile(1, 1)->p->hasStar);
    EXPECT_EQ(ed().addStarText->text(), "add star");
    EXPECT_EQ(ed().numStarLoaded, 2);
}

TEST_F(EditorTest, ABrokenTrackKeepsTheOldHintCells) {
    solvedBottomRow();
    ed().GenerateHintPath();
    EXPECT_EQ(run.hintCells(), 3);
    run.select(1, 0);
    run.h->key(eng::Key::D);  // clears the cell
    EXPECT_EQ(run.tile(1, 0), nullptr);
    // The track now has a gap at (1, 0). The new path must be found complete before the old cells
    // are cleared, so a failed attempt leaves the three earlier cells standing.
    ed().GenerateHintPath();
    EXPECT_TRUE(run.h->logged("Can not generate hint path because tiles are not connected"));
    run.h->step();
    EXPECT_EQ(run.hintCells(), 3);
}

TEST_F(EditorTest, MissingEndsNameTheirHintMessage) {
    run.load();
    // Both ends are missing here, and the start is the one reported. The goal's message appears
    // once a start has been placed.
    ed().GenerateHintPath();
    EXPECT_TRUE(run.h->logged("Can not generate hint path because there is no start tile"));
    run.place(0, 0, "ball/tile_start_right");
    ed().GenerateHintPath();
    EXPECT_TRUE(run.h->logged("Can not generate hint path because there is no goal tile"));
}

TEST_F(EditorTest, OneHintCellIsRefusedOnSaveAndNothingIsWritten) {
    solvedBottomRow();
    run.select(0, 0);
    // H puts a hint on the selected cell alone. A path of one cell is refused with its own
    // message, while R empties the path and leads to the message for no hints at all. Neither save
    // may create the file.
    run.h->key(eng::Key::H);
    EXPECT_EQ(run.hintCells(), 1);
    run.click("SaveButton");
    EXPECT_TRUE(run.h->logged("Something wrong with hint path"));
    EXPECT_FALSE(std::filesystem::exists(run.levelFile(0, 0)));
    run.h->key(eng::Key::R);
    run.h->step();
    run.click("SaveButton");
    EXPECT_TRUE(run.h->logged("You need to generate hints"));
    EXPECT_FALSE(std::filesystem::exists(run.levelFile(0, 0)));
}

TEST_F(EditorTest, RefusedInputsKeepThePreviousValue) {
    run.input("BoardSizeInput", "5");
    ASSERT_EQ(run.panel().boardSize, 5);
    struct Case {
        const char* text;
        bool refused;
    };
    // The cases cover text that is no number, a number too large for a 32-bit int, a negative one,
    // and the values just outside the range 2 to 8. "0" is the odd one out: it also leaves the
    // size at 5, but without a message.
    for (const Case& c : {Case{"abc", true}, Case{"99999999999", true}, Case{"-3", true},
                          Case{"9", true}, Case{"1", true}, Case{"0", false}}) {
        // Cleared for each case, or the message from an earlier refusal would satisfy the check of
        // a later one.
        run.h->log.clear();
        run.input("BoardSizeInput", c.text);
        EXPECT_EQ(run.panel().boardSize, 5) << c.text;
        EXPECT_EQ(run.h->logged("Board size must be a whole number from 2 to 8"), c.refused)
            << c.text;
    }
    run.input("WorldInput", "x1");
    EXPECT_EQ(run.panel().worldIndex, 0);
    // The board is built with 5, the last accepted size, and not with anything typed since.
    run.load();
    EXPECT_EQ(ed().size, 5);
}

TEST_F(EditorTest, AStarLevelShortOfStarsIsStillWrittenButNotPlayable) {
    // This row has one star, on the straight tile. The editor warns and writes it, but the reader
    // with its default rules rejects the file and the level check lists a problem.
    savedStarRowShortOfStars(false);
    EXPECT_TRUE(run.h->logged("We need 3 stars in Star mode"));
    ASSERT_TRUE(std::filesystem::exists(run.levelFile(0, 0)));
    const ball::LevelRead read = ball::ReadLevel(readFile(run.levelFile(0, 0)));
    EXPECT_FALSE(read.level);
    EXPECT_NE(read.error.find("stars"), std::string::npos);
    const balltool::CheckReport report = balltool::CheckShipped(run.levels, 1, 1, 1);
    EXPECT_FALSE(report.problems.empty());
}

TEST_F(EditorTest, AFailedWriteLeavesTheOldFileAndSaysSo) {
    ball::Level first;
    first.size = 2;
    std::string error;
    ASSERT_TRUE(ball::LevelFiles::Write(*run.h->engine, 0, 0, first, error)) << error;
    const std::string before = readFile(run.levelFile(0, 0));
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories(run.levelFile(0, 0).string() + ".tmp");
    ball::Level second = first;
    // The different size gives the second level a different text, so a write that got through
    // would show up in the comparison with the old bytes.
    second.size = 3;
    EXPECT_FALSE(ball::LevelFiles::Write(*run.h->engine, 0, 0, second, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readFile(run.levelFile(0, 0)), before);
}

TEST_F(EditorTest, ATwoStarLevelItSavedLoadsAgainAndSavingOverAnotherFileAsksFirst) {
    // A Star level with two stars: the game's play refuses it, the editor opens it again.
    savedStarRowShortOfStars(true);
    EXPECT_TRUE(run.h->logged("We need 3 stars in Star mode"));
    EXPECT_FALSE(ball::ReadLevel(readFile(run.levelFile(0, 0))).level);
    // The label turns to "load" right after the save, without the level being entered again.
    EXPECT_EQ(run.panel().loadLevelText->text(), "load");
    // Loading here accepts what the default reader has just refused, so an unfinished Star level
    // can be opened and worked on. Its two stars and three hint cells all come back.
    run.load();
    EXPECT_TRUE(ed().loadLevel);
    EXPECT_EQ(ed().numStarLoaded, 2);
    ASSERT_NE(run.tile(1, 0), nullptr);
    EXPECT_TRUE(run.tile(1, 0)->p->hasStar);
    EXPECT_EQ(run.hintCells(), 3);
    // Its own file is saved again without a question.
    run.h->log.clear();
    // The board was loaded from this very file, so overwriting it needs no consent.
    run.click("SaveButton");
    EXPECT_FALSE(shell::DialogController::instance->IsDialogShowing());
    EXPECT_TRUE(run.h->logged("We need 3 stars in Star mode"));

    // A file the editor cannot read shows "add"; saving the new level over it asks, and only
    // "Yes" replaces it.
    const std::string broken = R"({"size":1})";
    std::filesystem::create_directories(run.levelFile(0, 1).parent_path());
    // The text is readable JSON, but a size of 1 is below the smallest board, so the editor treats
    // the slot as having no level to load.
    std::ofstream(run.levelFile(0, 1), std::ios::binary) << broken;
    run.input("LevelInput", "1");
    EXPECT_EQ(run.panel().loadLevelText->text(), "add");
    run.load();
    EXPECT_TRUE(run.h->logged("World_0/Level_1 holds a file the editor cannot read"));
    run.place(0, 0, "ball/tile_start_right");
    run.place(1, 0, "ball/tile_straight_horizontal");
    run.place(2, 0, "ball/tile_goal_left");
    ed().GenerateHintPath();
    // "No" is answered first and must leave the file alone, so the second round meets the same
    // question over the same broken text. In both rounds the file is compared while the dialog is
    // still open, before the answer can take effect.
    for (const char* answer : {"NoButton", "YesButton"}) {
        SCOPED_TRACE(answer);
        run.click("SaveButton");
        // The dialog needs this time to open before its button is clicked, and the wait after the
        // click lets it close again.
        run.h->advance(0.4f);
        shell::Dialog* ask = shell::DialogController::instance->current();
        ASSERT_NE(ask, nullptr);
        EXPECT_NE(dynamic_cast<shell::YesNoDialog&>(*ask).message->text().find(
                      "World_0/Level_1 already holds a level file"),
                  std::string::npos);
        EXPECT_EQ(readFile(run.levelFile(0, 1)), broken);
        run.h->click(*ask->gameObject().find(answer));
        run.h->advance(0.4f);
        EXPECT_FALSE(shell::DialogController::instance->IsDialogShowing());
    }
    EXPECT_TRUE(run.h->logged("Not saved"));
    // The panel is still in Star mode and this new level has no stars, so the default rules would
    // reject it. The draft rules let the test see what was written.
    const ball::LevelRead replaced =
        ball::ReadLevel(readFile(run.levelFile(0, 1)), ball::LevelRules::Draft);
    ASSERT_TRUE(replaced.level) << replaced.error;
    // The cells are stored row by row from the bottom, so index 1 is the straight tile at (1, 0).
    EXPECT_EQ(replaced.level->maps[1].type, Type::Normal);
    EXPECT_EQ(run.panel().loadLevelText->text(), "load");

    // Switching to another level's file and saving there asks too.
    run.input("LevelInput", "0");
    // The board still holds level 1 while the panel now names level 0. Saving would replace a file
    // that this board was not loaded from, so the question comes up again.
    run.click("SaveButton");
    run.h->advance(0.4f);
    EXPECT_TRUE(shell::DialogController::instance->IsDialogShowing(shell::DialogType::YesNo));
}

// An installed game's assets are read only: the editor's save is refused with the way out, and a
// folder given with --levels-dir takes the level.
TEST(EditorInstalledAssets, ASaveIntoTheInstalledLevelsIsRefusedUntilALevelsFolderIsGiven) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("installed_assets_" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "assets");
    test::Harness::Options options;
    options.assets = root / "assets";
    test::Harness h(options);
    // With the store read only, the write must fail before it creates even the levels folder, and
    // its error has to name the option that helps.
    h.engine->resources().readOnly(true);
    ball::Level level;
    level.size = 2;
    std::string error;
    EXPECT_FALSE(ball::LevelFiles::Write(*h.engine, 0, 0, level, error));
    EXPECT_NE(error.find("--levels-dir"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(root / "assets" / "levels"));

    // The mount sends the same level path to a folder outside the assets, so the write succeeds
    // although the store is still read only.
    h.engine->resources().mount("levels/ball/", root / "mine");
    EXPECT_TRUE(ball::LevelFiles::Write(*h.engine, 0, 0, level, error)) << error;
    EXPECT_TRUE(std::filesystem::exists(root / "mine" / "World_0" / "Level_0.json"));
    std::filesystem::remove_all(root);
}

TEST(EditorRoundTrip, ALevelAuthoredFromAnEmptyGridIsPlayedAndSolved) {
    // The text is kept outside the block because the temporary folder is deleted with the
    // EditorRun. The block also ends the editor's scene before the play scene is started.
    std::string text;
    {
        EditorRun run;
        ball::BoardEditor& ed = run.editor();
        run.input("WorldInput", "0");
        run.input("LevelInput", "0");
        run.input("BoardSizeInput", "3");
        EXPECT_EQ(run.panel().loadLevelText->text(), "add");
        run.load();
        run.place(0, 0, "ball/tile_start_right");
        run.place(1, 0, "ball/tile_straight_horizontal");
        run.place(2, 0, "ball/tile_goal_left");
        run.select(0, 2);
        run.h->key(eng::Key::Space);  // a movable blank
        ASSERT_NE(run.tile(0, 2), nullptr);
        EXPECT_EQ(run.tile(0, 2)->p->type, Type::Normal);
        run.click("HintsButton");
        run.click("GenerateHintButton");
        EXPECT_EQ(run.hintCells(), 3);
        // The track is already joined, so no slide is needed yet.
        EXPECT_EQ(ed.optimalText->text(), "optimal 0");

        // Three scrambling slides add three to the target.
        run.slide(1, 0, {0, 1});
        run.slide(1, 1, {1, 0});
        run.slide(2, 1, {0, 1});
        ASSERT_NE(run.tile(2, 2), nullptr);
        EXPECT_EQ(run.panel().targetMove, 3);
        EXPECT_EQ(run.h->object("TargetMoveInput").get<eng::InputField>()->text(), "3");
        EXPECT_EQ(ed.optimalText->text(), "optimal 3");

        run.click("SaveButton");
        EXPECT_TRUE(run.h->logged("SAVED"));
        EXPECT_EQ(run.panel().loadLevelText->text(), "load");
        text = readFile(run.levelFile(0, 0));

        // The cache sees the new record at once: loading shows what was saved.
        run.load();
        EXPECT_TRUE(ed.loadLevel);
        EXPECT_NE(run.tile(2, 2), nullptr);
        EXPECT_EQ(run.hintCells(), 3);
        const balltool::CheckReport report = balltool::CheckShipped(run.levels, 1, 1, 1);
        // Other complaints about the set of levels are let through; what counts is that none names
        // this level.
        for (const std::string& p : report.problems)
            EXPECT_EQ(p.find("Level_0 "), std::string::npos) << p;
        ASSERT_EQ(report.worlds.size(), 1u);
        ASSERT_EQ(report.worlds[0].levels.size(), 1u);
        EXPECT_TRUE(report.worlds[0].levels[0].read);
        // The checker's own result agrees with the target of 3 that the editor counted.
        EXPECT_EQ(report.worlds[0].levels[0].proven, 3);
    }
    const ball::LevelRead read = ball::ReadLevel(text);
    ASSERT_TRUE(read.level) << read.error;
    // Writing the parsed level again must give the same bytes, apart from the newline that ends
    // the file, so nothing is lost between writer and reader.
    EXPECT_EQ(ball::WriteLevel(*read.level) + "\n", text);
    EXPECT_EQ(read.level->targetMove, 3);

    PlayRun play;
    play.AddLevel(0, 0, *read.level);
    play.Start(0, 0);
    // The scrambling slides are undone in reverse: down from (2, 2), left from (2, 1), down from
    // (1, 1). That puts the straight tile back at (1, 0) in exactly the three target moves.
    play.slide({2, 2, 0}, {0, -1});
    play.slide({2, 1, 0}, {-1, 0});
    play.slide({1, 1, 0}, {0, -1});
    EXPECT_TRUE(play.controller().isComplete);
    EXPECT_EQ(play.board().currentMove(), 3);
}

}  // namespace
}  // namespace balltest
