// One card of the pack list: banner, name, progress, and either the lock badge with the price
// or the unlocked look. A tap opens the pack, buying it with stars first while it is locked.
#pragma once

#include <cstdint>
#include <string>

#include "block/game_mode_infor.h"
#include "common/ui/expandable_list_item.h"
#include "engine/core/game_object.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace menus {

class PackListItem : public common::ExpandableListItem<block::GameModeInfor> {
public:
    eng::Ref<eng::Image> banner;
    eng::Ref<eng::GameObject> locked;
    eng::Ref<eng::GameObject> showLevel;
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Text> starRequestText;
    eng::Ref<eng::Text> gameModeText;
    block::GameModeInfor dataObject;
    eng::Ref<eng::RectTransform> rectLocked;
    bool unlock = false;
    std::string unlockString;

    // "PackListItem" + name + id: 1 once the pack is bought.
    static std::string UnlockKey(const block::GameModeInfor& pack);
    // Shown while a pack has no banner art of its own.
    static constexpr const char* kDefaultBanner = "card_block";

    void Initialize(const block::GameModeInfor& pack) override;
    void Setup(const block::GameModeInfor& pack, bool isExpanded) override;
    void OnEventClicked();
};

}  // namespace menus
