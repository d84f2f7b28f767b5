// blocktool solve: the optimal solution of one layout.
#include <cstdio>

#include "block/format/json_helper.h"
#include "block/format/layout_board.h"
#include "puzzles/block/solver.h"
#include "tools/blocktool/commands.h"
#include "tools/text_files/text_files.h"

namespace blocktool {

namespace {

// Reads one file, trims the surrounding whitespace, builds a board from either of two notations
// and prints the solver's answer. Both notations end in the same optional board, with the reason
// for a refusal in why, so one test covers every bad layout. Trimming comes first because the
// board notation is recognised by its exact length.
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    const auto e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

}  // namespace

int SolveCommand(const Args& args) {
    if (args.size() != 1) {
        std::fputs("usage: blocktool solve FILE\n", stderr);
        return 2;
    }
    const auto text = tools::ReadText(args[0]);
    if (!text) {
        std::fprintf(stderr, "blocktool solve: cannot read %s\n", args[0].c_str());
        return 2;
    }
    const std::string content = Trim(*text);
    std::optional<puzzles::block::Board> board;
    std::string why;
    // A trailing newline is already gone, so a 36-letter board measures exactly 36; a brace marks
    // layout text that happens to be that long.
    if (content.size() == 36 && content.find('{') == std::string::npos) {
        board = puzzles::block::Board::FromString(content, &why);
    } else {
        // The game's own reader and checks, so the tool refuses exactly what the game refuses.
        const auto records = block::JsonHelper::FromJson<block::BlockInfor>(content, &why);
        // The closing element counts too, so a key block needs at least two. When parsing fails,
        // neither branch runs and the parser's reason stays in why.
        if (records && records->size() < 2)
            why = "fewer than two elements, so no key block";
        else if (records)
            board = block::LayoutBoard(block::LevelData{*records}, &why);
    }
    if (!board) {
        std::fprintf(stderr, "blocktool solve: %s is not a valid layout: %s\n", args[0].c_str(),
                     why.c_str());
        return 2;
    }
    const puzzles::block::Solution solution = puzzles::block::Solve(*board);
    if (!solution.solvable) {
        std::puts("no solution");
        return 1;
    }
    std::printf("%zu\n", solution.steps.size());
    for (const auto& step : solution.steps) std::printf("%d %d\n", step.piece, step.delta);
    return 0;
}

}  // namespace blocktool
