// Starting and leaving the game screen.
#include "menus/game_screen.h"

#include "block/playing_manager.h"
#include "common/timer.h"
#include "menus/popup_manager.h"

namespace menus {

// Ties the play area and board to the screen: Show schedules the board's start before the base
// Show, and Hide puts away the area, blocks and popups before the base Hide.
void GameScreen::Show(bool back, bool immediate) {
    SetUpBoard();
    Screen::Show(back, immediate);
}

void GameScreen::Hide(bool back, bool immediate) {
    if (eng::GameObject* area = playingObj.get()) area->setActive(false);
    if (block::PlayingManager* board = block::PlayingManager::instance.get()) board->HideAllBlock();
    if (PopupManager* popups = PopupManager::instance.get()) popups->HideAllPopup();
    Screen::Hide(back, immediate);
}

void GameScreen::SetUpBoard() {
    // The caller picks the level in the same tap, before this fires.
    common::Timer::Schedule(*this, kBoardDelay, [this] {
        // The area is made active before the level starts. Both objects are looked up when the
        // timer fires, as either may be missing by then.
        if (eng::GameObject* area = playingObj.get()) area->setActive(true);
        if (block::PlayingManager* board = block::PlayingManager::instance.get())
            board->PlayGame(kPlaceDelay);
    });
}

void GameScreen::VisibleBoardBG(bool visible) {
    if (eng::GameObject* area = playingObj.get()) area->setActive(visible);
}

}  // namespace menus
