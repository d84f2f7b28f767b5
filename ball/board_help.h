// Help from the player's own position, beside the paid hint: with "Hints from here" on, the hint
// button (same price, same once-per-visit payment, a second press hides it) shows the slide of an
// optimal solution from the board as it stands (the tile glows, an arrow points to the empty
// cell) and the cells the track of that solution runs through, lit as the hint's cells are; it
// follows every landed move, undo and redo. With "Moves to go" on, a label under the move counter
// tells the optimal number of slides left. Both read one distance map of the level's component,
// worked out when the level loads without stalling a frame (common::SearchRunner).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/help_answer.h"
#include "common/search_runner.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "puzzles/ball/distance_map.h"

namespace ball {

class Board;
struct Level;

class BoardHelp : public eng::Behaviour {
public:
    static constexpr const char* kHintsKey = "hints_from_here";
    static constexpr const char* kMovesKey = "moves_to_go";
    // Work per frame in fixed-step runs: the largest shipped component takes about 4 s.
    static constexpr size_t kSliceWork = 40'000;

    // Scene data: the label under the move counter; what the hint button shows while the
    // answer is being worked out; the layer of the help's cells, the glow over the tile to slide
    // and the arrow toward the empty cell (both placed in board units by the help).
    eng::Ref<eng::Text> movesToGoText;
    eng::Ref<eng::GameObject> movesToGoShown;  // shown with the switch on (the label's own else)
    eng::Ref<eng::GameObject> thinkingMark;
    eng::Ref<eng::GameObject> helpRegion;
    eng::Ref<eng::GameObject> glow;
    eng::Ref<eng::GameObject> arrow;
    // Past this many positions a level gets no map, and the paid hint shows instead.
    size_t mostPositions = puzzles::ball::DistanceMap::kMostPositions;

    bool hintsOn();
    bool movesOn();
    // The hint button: the paid hint with the switch off, the help from here with it on.
    void OnHintButton();
    bool showing() const { return showing_; }
    bool waiting() const { return answer_.waiting(); }
    const puzzles::ball::DistanceMap* map() const { return answer_.map(); }
    // The cells the help lights, in track order (cell indices).
    const std::vector<int>& litCells() const { return lit_; }

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void OnPositionChanged();
    void StartMap();
    void Show();
    void Hide();
    void ShowLabel();
    void FallBack();
    void Answer(common::HelpAnswer<puzzles::ball::DistanceMap>::Answer answer);

    eng::Ref<Board> board_;
    int subscription_ = 0;
    const Level* level_ = nullptr;  // the level the map is for
    bool mapStarted_ = false;
    bool showing_ = false;
    bool labelOn_ = false, labelFinished_ = false;
    std::vector<int> lit_;
    std::vector<eng::Ref<eng::GameObject>> cells_;
    common::HelpAnswer<puzzles::ball::DistanceMap> answer_{
        common::SearchRunner<puzzles::ball::DistanceMap>::Sizes{.slice = kSliceWork}};
};

}  // namespace ball
