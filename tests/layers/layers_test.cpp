// The layers hold on the source tree, and small fixture trees pass or fail as the table says.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/layers/layer_rules.h"

namespace {

namespace fs = std::filesystem;

// Runs the layer check with the game's rule table over the real sources, where nothing may be
// found, and over small trees written to a temporary folder, where the findings must equal a list.
// Cases() grows those trees from kSound by adding files, LayerTreeTest writes and removes them
// around each case, and Describe puts findings into failure messages. A last test reads the
// sources line by line on its own, because platform headers use angle brackets, which
// layers::Check does not look at.
std::string Describe(const std::vector<layers::Violation>& found) {
    std::string text;
    for (const auto& v : found) text += v.Describe() + "\n";
    return text;
}

TEST(Layers, TheSourceTreeIncludesOnlyDownward) {
    const auto found = layers::Check(PP_SOURCE_DIR, layers::GameRules());
    EXPECT_TRUE(found.empty()) << Describe(found);
}

// A tree of files (path → text) and the violations it must give, as "file:line".
struct TreeCase {
    // Goes into both the temporary folder's name and the test's name, so it must be unique and
    // hold only letters, digits and underscores.
    const char* name;
    std::map<std::string, std::string> files;
    // Compared as a whole vector, so entries must stand in Check's order: by file, then by line,
    // as in menus/x.cpp:1 before menus/x.cpp:2.
    std::vector<std::string> expected;
};

// Every folder including only what it may: it must pass, whether or not ball/ is there.
const std::map<std::string, std::string> kSound = {
    {"engine/core/a.h", "#pragma once\n#include <vector>\n#include \"engine/core/b.h\"\n"},
    {"puzzles/block/board.h", "#include <string>\n#include \"puzzles/block/geometry.h\"\n"},
    {"common/timer.h", "#include \"engine/core/a.h\"\n"},
    {"shell/sound.cpp", "#include \"common/timer.h\"\n#include \"engine/core/a.h\"\n"},
    {"block/format/json_helper.cpp", "#include \"block/format/b.h\"\n#include \"puzzles/x.h\"\n"},
    {"block/board.cpp", "#include \"block/format/json_helper.h\"\n#include \"shell/sound.h\"\n"},
    {"menus/screen.cpp", "#include \"block/board.h\"\n#include \"shell/sound.h\"\n"},
    {"scenes/block/game.cpp", "#include \"menus/screen.h\"\n#include \"scenes/ui_kit.h\"\n"},
    {"app/main.cpp", "#include \"scenes/scene_list.h\"\n"},
    {"tools/blocktool/main.cpp", "#include \"block/format/pack_files.h\"\n"},
    // A comment that names a folder is no include.
    {"common/note.h", "// see \"shell/sound.h\"\n"},
};

// Takes the map by value, so the caller's tree stays as it was. A path already in the tree gets
// its text replaced.
std::map<std::string, std::string> With(std::map<std::string, std::string> files,
                                        const std::string& path, const std::string& text) {
    files[path] = text;
    return files;
}

std::vector<TreeCase> Cases() {
    // Gives ball/ a game, a format, a scene and a tool that include only what they may. A case
    // that passes this tree to With adds one file, so whatever is reported can only come from that
    // file.
    std::map<std::string, std::string> withBall = kSound;
    withBall["ball/board.cpp"] = "#include \"ball/format/level.h\"\n#include \"shell/sound.h\"\n";
    withBall["ball/format/level.cpp"] =
        "#include \"ball/format/level.h\"\n#include \"puzzles/y.h\"\n";
    withBall["scenes/ball/play.cpp"] = "#include \"ball/board.h\"\n#include \"scenes/ui_kit.h\"\n";
    withBall["tools/balltool/main.cpp"] = "#include \"ball/format/level.h\"\n";
    std::map<std::string, std::string> withFileio = withBall;
    for (const char* user : {"fileio/replace_file.cpp", "engine/platform/x.cpp",
                             "ball/level_files.cpp", "tools/x/text.cpp"})
        withFileio[user] = "#include \"fileio/replace_file.h\"\n";
    return {
        {"SoundTreeWithoutBall", kSound, {}},
        {"SoundTreeWithBall", withBall, {}},
        {"EngineIncludesTheShell",
         With(kSound, "engine/ui/x.cpp", "#include <map>\n\n#include \"shell/sound.h\"\n"),
         {"engine/ui/x.cpp:3"}},
        {"EngineIncludesAGame",
         With(kSound, "engine/x.h", "#include \"block/board.h\"\n"),
         {"engine/x.h:1"}},
        {"PuzzlesIncludeTheEngine",
         With(kSound, "puzzles/ball/x.h",
              "#include \"puzzles/a.h\"\n#include \"engine/core/a.h\"\n"),
         {"puzzles/ball/x.h:2"}},
        {"CommonIncludesTheShell",
         With(kSound, "common/ui/x.h", "#include \"shell/sound.h\"\n"),
         {"common/ui/x.h:1"}},
        {"CommonIncludesAGame",
         With(kSound, "common/x.cpp", "#include \"ball/board.h\"\n"),
         {"common/x.cpp:1"}},
        {"ShellIncludesTheBlockScreens",
         With(kSound, "shell/x.cpp", "#include \"menus/screen.h\"\n"),
         {"shell/x.cpp:1"}},
        {"ShellIncludesTheBallGame",
         With(kSound, "shell/x.h", "#  include \"ball/board.h\"\n"),
         {"shell/x.h:1"}},
        {"BlockIncludesBall",
         With(withBall, "block/x.cpp", "#include \"ball/board.h\"\n"),
         {"block/x.cpp:1"}},
        {"BallIncludesBlock",
         With(withBall, "ball/x.cpp", "#include \"block/format/pack_files.h\"\n"),
         {"ball/x.cpp:1"}},
        {"BallIncludesTheBlockScreens",
         With(withBall, "ball/x.cpp", "#include \"menus/screen.h\"\n"),
         {"ball/x.cpp:1"}},
        {"ABehaviourIncludesAScene",
         With(kSound, "menus/x.cpp",
              "#include \"scenes/block/game.h\"\n#include \"app/options.h\"\n"),
         {"menus/x.cpp:1", "menus/x.cpp:2"}},
        {"BlockFormatIncludesTheEngine",
         With(kSound, "block/format/x.cpp", "#include \"engine/core/log.h\"\n"),
         {"block/format/x.cpp:1"}},
        {"BallFormatIncludesTheBallGame",
         With(withBall, "ball/format/x.cpp", "#include \"ball/board.h\"\n"),
         {"ball/format/x.cpp:1"}},
        {"ToolsIncludeTheEngine",
         With(kSound, "tools/x/main.cpp", "#include \"engine/core/log.h\"\n"),
         {"tools/x/main.cpp:1"}},
        {"ToolsIncludeAGameBeyondItsFormat",
         With(kSound, "tools/x/main.cpp", "#include \"block/level_block.h\"\n"),
         {"tools/x/main.cpp:1"}},
        {"BallScenesIncludeTheBlockScenes",
         With(withBall, "scenes/ball/x.cpp", "#include \"scenes/block/game.h\"\n"),
         {"scenes/ball/x.cpp:1"}},
        // The shared file writes stand alone: the engine, the games and the tools include them.
        {"EngineBallAndToolsIncludeFileio", withFileio, {}},
        {"FileioIncludesTheEngine",
         With(kSound, "fileio/x.cpp", "#include \"fileio/y.h\"\n#include \"engine/core/a.h\"\n"),
         {"fileio/x.cpp:2"}},
    };
}

class LayerTreeTest : public ::testing::TestWithParam<TreeCase> {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        root_ = fs::temp_directory_path() /
                ("layers_" + std::string(GetParam().name) + "_" + std::to_string(::getpid()));
        // A run that ended before TearDown may have left this folder behind, and an old file in it
        // would be checked along with the case's own.
        fs::remove_all(root_);
        for (const auto& [path, text] : GetParam().files) {
            fs::create_directories((root_ / path).parent_path());
            // The unnamed stream is destroyed at the end of the statement, which writes out and
            // closes the file before Check reads it.
            std::ofstream(root_ / path) << text;
        }
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_P(LayerTreeTest, GivesExactlyTheWrongWayIncludes) {
    const auto found = layers::Check(root_, layers::GameRules());
    std::vector<std::string> where;
    for (const auto& v : found) where.push_back(v.file + ":" + std::to_string(v.line));
    // A missing, extra or misplaced entry fails the case; an empty list means that nothing may be
    // found.
    EXPECT_EQ(where, GetParam().expected) << Describe(found);
}

INSTANTIATE_TEST_SUITE_P(Trees, LayerTreeTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Layers, AViolationNamesFileLineAndTheInclude) {
    // The folder carries its trailing slash and the include comes without quotes, so Describe adds
    // only the quotes and the words between.
    const layers::Violation v{"shell/x.h", 7, "menus/screen.h", "shell/"};
    EXPECT_EQ(v.Describe(),
              "shell/x.h:7: includes \"menus/screen.h\", which shell/ may not include");
}

}  // namespace

namespace {

// The platform's own headers belong to its backend alone: SDL to the desktop's, Emscripten's
// to the browser's (and the browser program's main).
TEST(Layers, OnlyABackendIncludesItsPlatform) {
    struct Platform {
        // An open-ended prefix: without a closing bracket it covers <SDL.h> and <SDL_image.h>
        // alike.
        const char* header;
        // Path prefixes; the final slash stops a folder whose name merely starts the same way from
        // matching.
        std::vector<std::string> allowed;
    };
    const Platform platforms[] = {
        {"#include <SDL", {"engine/platform/sdl/", "bench/", "tests/"}},
        {"#include <emscripten", {"engine/platform/web/", "app/web/"}},
    };
    std::vector<std::string> wrong;
    const fs::path root = PP_SOURCE_DIR;
    for (const char* top : {"engine", "puzzles", "fileio", "common", "shell", "block", "ball",
                            "menus", "scenes", "app", "tools", "bench", "tests"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            // Forward slashes on every platform, so the prefixes in allowed can be compared as
            // plain text.
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);)
                for (const auto& p : platforms)
                    if (line.rfind(p.header, 0) == 0 &&
                        std::none_of(p.allowed.begin(), p.allowed.end(),
                                     [&](const std::string& a) { return rel.rfind(a, 0) == 0; }))
                        wrong.push_back(rel + ": " + line);
        }
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

}  // namespace
