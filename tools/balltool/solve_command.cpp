// balltool solve: the fewest slides for one level record or board text.
#include <cstdio>

#include "ball/format/level_reader.h"
#include "ball/format/puzzle_view.h"
#include "puzzles/ball/solver.h"
#include "puzzles/ball/text.h"
#include "tools/balltool/commands.h"
#include "tools/balltool/level_files.h"

namespace balltool {

// Reads one file, tries it as a level record and then as board text, and prints the solver's
// answer to stdout. Messages about unusable input go to stderr with code 2, while a valid board
// without a solution is a normal answer with code 1.
int SolveCommand(const Args& args) {
    if (args.size() != 1) {
        std::fputs("usage: balltool solve FILE\n", stderr);
        return 2;
    }
    const auto text = tools::ReadText(args[0]);
    if (!text) {
        std::fprintf(stderr, "balltool solve: cannot read %s\n", args[0].c_str());
        return 2;
    }
    std::optional<puzzles::ball::Position> position;
    const ball::LevelRead read = ball::ReadLevel(*text);
    std::string error = read.error;
    if (read.level) {
        position = ball::PositionOf(*read.level);
    } else {
        std::string textError;
        position = puzzles::ball::ParsePosition(*text, &textError);
        // Both parsers' messages are kept, since it is not known which form the file was meant to
        // have.
        if (!position) error += "; as a board text: " + textError;
    }
    if (!position) {
        std::fprintf(stderr, "balltool solve: not a level: %s\n", error.c_str());
        return 2;
    }
    const puzzles::ball::Solution s = puzzles::ball::Solve(*position);
    // Tested before solved(), so a board the solver gave up on is not reported as having no
    // solution.
    if (s.status == puzzles::ball::Solution::Status::TooLarge) {
        std::fputs("balltool solve: the board is too large for the solver\n", stderr);
        return 2;
    }
    if (!s.solved()) {
        std::puts("no solution");
        return 1;
    }
    // Indexed by the value of Side, so the words must stay in the enum's order; the mask below
    // keeps the index within 0 to 3.
    static const char* kSides[] = {"up", "down", "left", "right"};
    std::printf("%d\n", s.moves());
    for (const puzzles::ball::Slide& m : s.slides) {
        std::printf("%d %d %s\n", position->X(m.from), position->Y(m.from),
                    kSides[static_cast<int>(m.toward) & 3]);
    }
    std::printf("track:");
    for (int c : s.track.cells) std::printf(" (%d, %d)", position->X(c), position->Y(c));
    std::printf("\n%zu positions expanded\n", s.expanded);
    return 0;
}

}  // namespace balltool
