// Help from the player's own position, beside the stored hint: with "Hints from here" on, the
// hint button shows the next move of an optimal solution from the board as it stands (no
// reset, the count kept) and goes on after each landing until the level is won; with "Moves to
// go" on, a label under the move counter tells the optimal number of moves left. Both read one
// distance map of the level's whole cluster, worked out when the level opens without stalling
// a frame (common::SearchRunner).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "block/playing_manager.h"
#include "common/help_answer.h"
#include "common/search_runner.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "puzzles/block/board.h"
#include "puzzles/block/distance_map.h"

namespace block {

class HelpFromHere : public eng::Behaviour {
public:
    static constexpr const char* kHintsKey = "HintsFromHere_MoveBlock";
    static constexpr const char* kMovesKey = "MovesToGo_MoveBlock";

    // Scene data: the label under the move counter, and what the hint button shows while the
    // answer is still being worked out.
    eng::Ref<eng::Text> movesToGoText;
    eng::Ref<eng::GameObject> thinkingMark;
    // Past this many positions a level gets no map, and the hint falls back to the stored one.
    size_t mostPositions = puzzles::block::DistanceMap::kMostPositions;

    bool hintsOn();
    bool movesOn();
    // Whether a paid hint press can be served: by the map, or by the stored hint it falls back
    // to when the map cannot be made.
    bool CanHelp() const;
    // The hint button with "Hints from here" on, once paid: shows the next step now, or as soon
    // as the map is ready (the button shows it is thinking meanwhile).
    void Begin();
    bool active() const { return active_; }
    bool waiting() const { return answer_.waiting(); }

    // The pieces' places as the pure board; nothing before a level is placed.
    std::optional<puzzles::block::Board> CurrentBoard() const;
    const puzzles::block::DistanceMap* map() const { return answer_.map(); }

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void OnBoardChanged(PlayingManager::Change change);
    void StartMap();
    void ShowNext();
    void End();
    void ShowLabel();
    void FallBack();
    void Answer(common::HelpAnswer<puzzles::block::DistanceMap>::Answer answer);

    eng::Ref<PlayingManager> board_;
    int subscription_ = 0;
    std::optional<puzzles::block::Board> start_;  // the level's layout, for the map
    bool mapStarted_ = false;
    bool active_ = false;
    bool labelOn_ = false, labelWon_ = false, labelFinished_ = false;  // what the label shows
    std::unique_ptr<puzzles::block::DistanceMap> spare_;
    common::HelpAnswer<puzzles::block::DistanceMap> answer_;
};

}  // namespace block
