// balltool: solve a ball level, generate the worlds, or validate the shipped levels.
#include <cstdio>
#include <string>

#include "tools/balltool/commands.h"

namespace {

// Picks a sub-command by the first argument, hands it the remaining ones and returns its result as
// the process's exit code. The same usage text serves both outcomes: it goes to stdout with exit 0
// when help is asked for, and to stderr with exit 2 when the command is absent or unknown. Command
// names match exactly, case included.
constexpr const char* kUsage =
    "usage:\n"
    "  balltool solve FILE\n"
    "      FILE holds a level record (JSON) or a board in the short text form. Prints the\n"
    "      fewest slides, one slide a line (x y side), then the final track's cells.\n"
    "      Exit 0 solved, 1 no solution, 2 not a valid level.\n"
    "  balltool generate --out DIR [--world W] [--threads T]\n"
    "      Writes DIR/World_<w>/Level_<l>.json for world W (0-4) or all five, from the\n"
    "      built-in plans and seeds; the same plan gives the same files for any T.\n"
    "  balltool validate DIR [--threads T]\n"
    "      Reads every level under DIR with the game's reader, re-proves every target and\n"
    "      hint with the solver, checks the content rules and prints a report per world.\n"
    "      Exit 0 only when everything passes.\n"
    "  balltool daily --out DIR [--threads T] | --check DIR\n"
    "      Writes the daily puzzles, DIR/<weekday>.jsonl (one record a line, the weekday's\n"
    "      band of lengths), or checks them as validate checks the worlds.\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string command = argv[1];
    // Skips the program name and the command, so "balltool solve a.json" passes just "a.json". The
    // argc test has to come first: with argc of 1 this range would begin past its end.
    const balltool::Args args(argv + 2, argv + argc);
    if (command == "solve") return balltool::SolveCommand(args);
    if (command == "generate") return balltool::GenerateCommand(args);
    if (command == "validate") return balltool::ValidateCommand(args);
    if (command == "daily") return balltool::DailyCommand(args);
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::fprintf(stderr, "balltool: unknown command '%s'\n%s", command.c_str(), kUsage);
    return 2;
}
