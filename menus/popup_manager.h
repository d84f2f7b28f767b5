// Finds popups by id, opens them, keeps the open ones and closes them all on request.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "menus/popup.h"

namespace menus {

class PopupManager : public eng::Behaviour {
public:
    struct PopupInfo {
        std::string popupId;
        eng::Ref<Popup> popup;
    };

    static inline eng::Ref<PopupManager> instance;

    std::vector<PopupInfo> popupInfos;
    eng::Ref<eng::GameObject> rewardPanel;
    // Open popups, oldest first; a popup opened twice is in it twice.
    std::vector<eng::Ref<Popup>> activePopups;

    void Show(const std::string& id);
    void Show(const std::string& id, const PopupData& inData);
    void Show(const std::string& id, const PopupData& inData, PopupClosed closed);
    void Show(const std::string& id, const PopupAction& action);
    // Closes the newest popup as cancelled when it lets itself be closed that way; false when
    // none is open.
    bool CloseActivePopup();
    void OnPopupHiding(Popup& popup);
    // Hides every open popup, newest first, not cancelled.
    void HideAllPopup();
    // HideAllPopup and the rewards panel too: what a screen opened does not stay over the
    // screen shown after it.
    void HideEverything();
    Popup* GetPopupById(const std::string& id) const;
    void showRewardPanel();

    void onCreate() override;

private:
    Popup* Find(const std::string& id);
};

}  // namespace menus
