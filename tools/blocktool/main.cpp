// blocktool: solve a layout, generate a level pack, or validate a folder of packs.
#include <cstdio>
#include <string>

#include "tools/blocktool/commands.h"

namespace {

// Picks a sub-command by the first argument, hands it the remaining ones and returns its result as
// the process exit code. The sub-commands parse their own options; only a missing or unknown
// command and the help request are handled here. The text below is the promise users see, so it
// has to change together with the options, defaults and exit codes of the commands.
constexpr const char* kUsage =
    "usage:\n"
    "  blocktool solve FILE\n"
    "      FILE holds a layout text (or a 36-letter board, rows from the top, A the key\n"
    "      block, o empty). Prints the optimal number of moves, then one step a line:\n"
    "      block index and cells moved. Exit 0 solved, 1 no solution, 2 not a valid layout.\n"
    "  blocktool generate --pack NAME --count N --min M --max M --seed S --out DIR\n"
    "                     [--walks W] [--steps K] [--threads T]\n"
    "      Writes DIR/<name>.json: N levels with optimal lengths M to M, each the farthest\n"
    "      position of its own cluster, ordered by length. The same seed gives the same pack.\n"
    "      W climbs of K changes each at most (defaults 4000 and 400); T threads do not\n"
    "      change the result. Progress goes to standard error.\n"
    "  blocktool validate DIR\n"
    "      Checks every level under DIR (the packs of DIR/packs.json, or every .json file)\n"
    "      with the game's parser and the solver. Exit 0 only when all pass.\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    // With no arguments after the command name both pointers are equal and the list is empty.
    const blocktool::Args args(argv + 2, argv + argc);
    if (command == "solve") return blocktool::SolveCommand(args);
    if (command == "generate") return blocktool::GenerateCommand(args);
    if (command == "validate") return blocktool::ValidateCommand(args);
    // Requested help goes to standard output with exit 0, while the same text after a mistake goes
    // to standard error with exit 2.
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fprintf(stderr, "blocktool: unknown command '%s'\n%s", command.c_str(), kUsage);
    return 2;
}
