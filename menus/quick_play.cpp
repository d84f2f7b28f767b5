// Starting the first pack's current level from the main screen.
#include "menus/quick_play.h"

#include <algorithm>

#include "block/game_manager.h"
#include "engine/core/engine.h"
#include "menus/screen_manager.h"

namespace quickplay {

bool PlayFirstPack(eng::Engine& engine) {
    block::GameManager* gm = block::GameManager::instance.get();
    if (!gm || gm->gameModeInfors.empty()) return false;
    gm->SelectedGameMode(0);
    block::GameModeInfor& pack = gm->gameModeInfors.front();
    std::vector<block::LevelBlock>* levels = gm->CurrentLevelsInGameMode;
    if (!levels || levels->empty()) return false;
    block::GameManager::GAME_MODE(pack.nameGameMode);
    const int count = static_cast<int>(levels->size());
    const int index = std::clamp(pack.currentLevel, 1, count) - 1;
    block::LevelBlock& level = (*levels)[static_cast<size_t>(index)];
    level.LoadHint(engine.log());
    level.LoadBlock(engine.log());
    gm->CurrentLevel = &level;
    // A level whose texts were rejected is not started; the catalogue says why, once.
    gm->PlayGame();
    if (!level.CanStart()) return false;
    if (ScreenManager* screens = ScreenManager::Instance(engine)) screens->Show("game");
    return true;
}

}  // namespace quickplay
