// The program's command-line flags.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::optional<long> frames;  // run this many frames, then exit
    std::filesystem::path screenshot;
    std::filesystem::path dataDir;
    std::string scene = "Selectgame";
    int width = 540, height = 960;
    std::filesystem::path script;
    std::filesystem::path logFile;
    std::filesystem::path dumpPrefs;
    std::filesystem::path assets;
    std::filesystem::path levelsDir;  // where ball levels are read and the editor writes them
    // Open no web page: the addresses the game asks to open are written here, one a line.
    std::filesystem::path recordUrls;
    // With a script: a quit of the game before the script's end goes on at the script's next
    // scene step, as a player who starts the game again (a soak's back key may quit).
    bool relaunchOnQuit = false;
    // The date the dailies take as today, "YYYY-MM-DD" (empty: the clock's), so a run repeats.
    std::string date;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the flags were fine
};

ParseResult parseOptions(const std::vector<std::string>& args);
// The flags' text; `scenes` are the names --scene takes.
std::string usage(const std::vector<std::string>& scenes);
// The user's data folder: $XDG_DATA_HOME/puzzlepair, else ~/.local/share/puzzlepair.
std::filesystem::path defaultDataDir();

}  // namespace app
