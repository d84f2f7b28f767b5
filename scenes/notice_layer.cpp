// Builds the notice layer: a toast near the top of the screen that never takes a tap, with the
// save notice and the new-version notice.
#include "scenes/notice_layer.h"

#include "common/save_notice.h"
#include "common/toast.h"
#include "common/update_notice.h"
#include "engine/anim/animator.h"
#include "scenes/ui_kit.h"

namespace scenes {

void addNoticeLayer(eng::Scene& scene, float bannerRoom) {
    auto& layer = canvas(scene, "NoticeCanvas", 100);
    holdsSideways(layer);
    auto& root = element(layer, "Toast");
    // Low on the screen, where a passing notice covers the least.
    root.rect()->anchor({0.5f, 0}).place({0, kToastBottom + bannerRoom}, {1000, 120});
    auto& animator = root.add<eng::Animator>();
    animator.addState({"hidden", 0, "", {}});
    animator.addState({"shown", 0.3f, "", {}});
    animator.addTransition({"hidden", "shown", "", "show", true});
    animator.addTransition({"shown", "hidden", "", "show", false});

    auto& background = image(root, "Background", "", palette::ink);
    background.cornerRadius(40);
    background.raycastTarget(false);
    background.gameObject().rect()->place({0, 0}, {600, 110});
    auto& message = label(background.gameObject(), "Message", "", 38, palette::white, true);
    message.raycastTarget(false);
    message.gameObject().rect()->stretch();

    auto& toast = root.add<common::Toast>();
    toast.backgroundTransform = background.gameObject().rect();
    toast.messageTransform = message.gameObject().rect();
    background.gameObject().setActive(false);
    layer.add<common::SaveNotice>();
    layer.add<common::UpdateNotice>();
}

}  // namespace scenes
