// The block game's board controller: the occupancy grid, the pooled pieces, placing a level,
// drag input with throws, the win and exit glide, undo, replay, pause and hint playback.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "block/block_obj.h"
#include "block/format/block_infor.h"
#include "block/grid_container.h"
#include "block/scene_handler.h"
#include "block/undo_action.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"

namespace block {

class PlayingManager : public SceneHandler {
public:
    // Makes one piece of a kind under the given parent.
    using Template = std::function<eng::GameObject&(eng::GameObject& parent)>;

    static inline eng::Ref<PlayingManager> instance;

    static constexpr float kThrowMin = 0.1f;       // seconds from press to release, included
    static constexpr float kThrowMax = 0.25f;      // seconds, included
    static constexpr float kThrowDuration = 0.3f;  // seconds
    static constexpr int kHitLayerMask = 1;        // the default layer only
    static constexpr float kWinDelay = 1.f;        // seconds from the win to the end of play

    std::array<GridContainer, 6> gridInGame;   // index = row
    std::vector<Template> blockTemplates;      // index = BlockInfor::Kind (scene data)
    eng::Ref<eng::GameObject> blockContainer;  // parent of every piece (scene data)
    eng::Ref<eng::GameObject> arrowImage;      // the exit arrow (scene data)
    std::vector<eng::Ref<BlockObj>> blockObjsInGame;
    std::vector<eng::Ref<eng::Button>> buttonsInGame;  // element 1 hint, 2 undo (scene data)
    eng::Vec2 FirstSelectPoint{};
    eng::Vec2 FirstBlockPoint{};
    eng::Vec3 selectedPositionBlock{};
    std::vector<eng::Vec3> listStartPosition;
    std::vector<UndoAction> undoActions;
    eng::Ref<BlockObj> blockSpecial;
    eng::Ref<eng::GameObject> selectedBlock;
    eng::Ref<BlockObj> shadowBlock;
    bool isMoveBeginGame = false;
    int32_t blockMovePointMax = 0;
    int32_t blockMovePointMin = 0;
    std::vector<eng::Ref<BlockObj>> blockObjsWidth2, blockObjsWidth3, blockObjsHeight2,
        blockObjsHeight3;
    bool blockDrag = false;
    eng::Vec3 originPositionBlock{};
    int32_t countHint = 0;
    bool isHint = false;
    bool isPause = false;
    // Game time of the last press. Kept in double: a float loses the 0.1 s bounds after hours.
    double startDrag = 0;
    double endDrag = 0;
    eng::Vec3 startInput{};
    eng::Vec3 endInPut{};
    bool autoMoveBlock = false;
    bool triggerAutoMoveBlock = false;
    bool isWinGame = false;

    // Effects, wired by the scene to the block game's sound controller; empty = silent.
    std::function<void()> soundTouchBlock, soundBlockPlace, soundWinGame;
    // Told with the lock time when a placing or a replay has set the pieces with input locked
    // (the scene shows the lock with it); empty = nothing shown.
    std::function<void(float lock)> onLockedStart;
    // What changed the pieces' places: a level placed, a counted landing (or a drop back on the
    // same cell), an undo, a replay. Told after the grid is up to date.
    enum class Change { Placed, Landed, Undone, Replayed };
    eng::Signal<Change> onBoardChanged;

    const std::array<GridContainer, 6>& GridInGame() const { return gridInGame; }

    // Board.
    static BlockInfor::Kind GetBlockType(bool isPortrait, int32_t width, bool blockSpecial);
    BlockObj& GetBlockObj(bool isPortrait, int32_t width, bool blockSpecial);
    void ClearAllGrid();
    void UpdateAllGrid();
    void PlayGame(float waitTime);
    void Reset(bool move);
    void VisibleButton(bool visible);
    void HideAllBlock();
    // Input lock after a reset: layout length / 1.7 x 0.45 seconds.
    float LockTime() const;

    // Input.
    // The piece whose hit area (default layer, tagged "Block") lies under a world point.
    BlockObj* PieceAt(eng::Vec2 world) const;
    void SelectedAndDragBlock();
    void NewPositionSelectedBlock();

    // Win.
    bool CheckWinGame(BlockObj& block);
    // The end of play; quiet (no sound, no popup) when the player has left the level.
    void WinGame(bool quiet = false);
    // Leaving the game screen during the exit glide: the win counts at once, quietly, so
    // no popup opens over the screen shown next and that screen sees the new progress.
    void EndPendingWin();

    // Undo, replay, pause.
    void UndoGame();
    void ReplayGame(bool move);
    void OnEventPause(bool pause) { isPause = pause; }

    // Hints.
    void HintGame();
    void ShowHintGame(int32_t position, int32_t numberHint);
    // Shows one step as a hint step is shown: the other pieces dimmed, the outline move cells
    // along the piece's axis, the hand gliding to it.
    void ShowHintStep(int32_t position, int32_t move);
    void FinishHintGame();

    void onCreate() override { instance = this; }
    void onUpdate() override { SelectedAndDragBlock(); }

private:
    bool winPending_ = false;  // won, end of play not run yet
    unsigned winRound_ = 0;    // tells a timer of an earlier win from the latest one
    void PlaceLevel();
    void SetButton(size_t index, bool interactable);
    static void Play(const std::function<void()>& sound) {
        if (sound) sound();
    }
};

}  // namespace block
