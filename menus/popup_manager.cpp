// The popup registry and the list of open popups.
#include "menus/popup_manager.h"

#include "engine/core/engine.h"

namespace menus {

// Looks popups up by id and tracks the open ones in activePopups, newest last. Opening appends an
// entry and then shows the popup; a popup that hides calls back into OnPopupHiding, which takes
// the entry out. The instance is set before the registered popups are initialised, so their
// Initialize can already reach the manager.
void PopupManager::onCreate() {
    instance = this;
    activePopups.clear();
    for (auto& info : popupInfos)
        if (Popup* p = info.popup.get()) p->Initialize();
}

void PopupManager::Show(const std::string& id) { Show(id, PopupData{}, nullptr); }

void PopupManager::Show(const std::string& id, const PopupData& inData) {
    Show(id, inData, nullptr);
}

void PopupManager::Show(const std::string& id, const PopupData& inData, PopupClosed closed) {
    Popup* popup = Find(id);
    if (!popup) return;
    // Added before the popup is shown, so one that hides itself while opening finds its entry to
    // remove.
    activePopups.emplace_back(popup);
    popup->Show(inData, std::move(closed), nullptr);
}

void PopupManager::Show(const std::string& id, const PopupAction& action) {
    Popup* popup = Find(id);
    if (!popup) return;
    activePopups.emplace_back(popup);
    popup->Show({}, nullptr, action);
}

bool PopupManager::CloseActivePopup() {
    while (!activePopups.empty() && !activePopups.back()) activePopups.pop_back();
    if (activePopups.empty()) return false;
    Popup* last = activePopups.back().get();
    if (last->CanAndroidBackClosePopup()) last->Hide(true);
    // True even when the popup refuses to close: it means one was open, not that it closed.
    return true;
}

void PopupManager::OnPopupHiding(Popup& popup) {
    for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it) {
        if (it->get() == &popup) {
            // A reverse iterator's base lies one element further on, hence the next: in A, B, A
            // hiding A erases index 2 and leaves A, B.
            activePopups.erase(std::next(it).base());
            return;
        }
    }
}

void PopupManager::HideAllPopup() {
    while (!activePopups.empty()) {
        Popup* newest = activePopups.back().get();
        // For one popup entered twice, the first Hide takes the count from 2 to 1; the second
        // returns early, the count stays 1 and the entry is popped below.
        const size_t before = activePopups.size();
        if (newest) newest->Hide(false);
        // An entry left over from a popup opened twice, or one already gone.
        if (activePopups.size() == before) activePopups.pop_back();
    }
}

void PopupManager::HideEverything() {
    HideAllPopup();
    if (eng::GameObject* panel = rewardPanel.get()) panel->setActive(false);
}

Popup* PopupManager::GetPopupById(const std::string& id) const {
    for (auto& info : popupInfos)
        if (info.popupId == id) return info.popup.get();
    return nullptr;
}

void PopupManager::showRewardPanel() {
    if (eng::GameObject* panel = rewardPanel.get()) panel->setActive(true);
}

Popup* PopupManager::Find(const std::string& id) {
    Popup* popup = GetPopupById(id);
    if (!popup) engine().log().error("[PopupController] Popup with id " + id + " does not exist");
    return popup;
}

}  // namespace menus
