// The first level's demo move and goal line.
#include "block/first_level_demo.h"

#include "block/hand_move.h"
#include "block/level_block.h"
#include "common/ui/in_place_of.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace block {

bool FirstLevelDemo::OnFirstLevel(const GameManager& gm) {
    if (!gm.CurrentLevel || gm.gameModeInfors.empty()) return false;
    const auto pack = gm.AllLevels.find(gm.gameModeInfors.front().idGameMode);
    return pack != gm.AllLevels.end() && !pack->second.empty() &&
           gm.CurrentLevel == &pack->second.front();
}

void FirstLevelDemo::onStart() { Look(false); }

bool FirstLevelDemo::WonBefore(const LevelBlock& level) {
    // A stored rating is a win from before the key was kept; read once per level chosen.
    if (ratedLevel_ != &level) {
        ratedLevel_ = &level;
        rated_ = level.GetStar(engine().prefs()) > 0;
    }
    return rated_;
}

bool FirstLevelDemo::Wanted(const GameManager& gm, const PlayingManager& pm) {
    if (!OnFirstLevel(gm) || WonBefore(*gm.CurrentLevel) ||
        engine().prefs().getInt(kWonKey, 0) != 0)
        return false;
    // Once the pieces have arrived, and not over a hint, a pause, a win or a hidden board.
    if (!pm.isMoveBeginGame || pm.isHint || pm.isPause || pm.isWinGame || gm.move != 0)
        return false;
    const LevelBlock& level = *gm.CurrentLevel;
    if (!level.HintsUsable() || level.hintContainer.hints.empty()) return false;
    const auto index = static_cast<size_t>(level.hintContainer.hints.front().blockIndex);
    return index < pm.blockObjsInGame.size() && pm.blockObjsInGame[index] &&
           pm.blockObjsInGame[index]->gameObject().activeInHierarchy();
}

void FirstLevelDemo::onUpdate() {
    GameManager* gm = GameManager::instance.get();
    PlayingManager* pm = PlayingManager::instance.get();
    if (!gm || !pm) return;
    // Won once: the key is written during the exit glide; the win's own flush stores it.
    if (pm->isWinGame && OnFirstLevel(*gm) && engine().prefs().getInt(kWonKey, 0) == 0)
        engine().prefs().setInt(kWonKey, 1);
    const bool wanted = Wanted(*gm, *pm);
    if (wanted && !showing_) Show(*gm, *pm);
    if (!wanted && showing_) Hide(pm);
}

void FirstLevelDemo::Show(const GameManager& gm, PlayingManager& pm) {
    const HintInfor& first = gm.CurrentLevel->hintContainer.hints.front();
    BlockObj& piece = *pm.blockObjsInGame[static_cast<size_t>(first.blockIndex)];
    if (HandMove* hand = HandMove::instance.get()) {
        hand->DeActiveHandMove();
        hand->ActiveHandMove(piece.position(), piece.GetHintPosition(first.numberMove));
    }
    showing_ = true;
    Look(true);
}

void FirstLevelDemo::Hide(const PlayingManager* pm) {
    // A hint playback that started has taken the hand over; leave it to it.
    if (!(pm && pm->isHint))
        if (HandMove* hand = HandMove::instance.get()) hand->DeActiveHandMove();
    showing_ = false;
    Look(false);
}

void FirstLevelDemo::Look(bool shown) { common::ShowInPlaceOf(goal, hiddenWhileShown, shown); }

}  // namespace block
