// The stored switch.
#include "common/ui/stored_switch.h"

#include "engine/core/engine.h"
#include "engine/prefs/checked_int.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/toggle.h"

namespace common {

bool StoredSwitch::IsOn(eng::Engine& engine, const std::string& key) {
    return eng::CheckedInt(engine.prefs(), key, 0, 1, 0) == 1;
}

void StoredSwitch::Set(eng::Engine& engine, const std::string& key, const std::string& label,
                       bool on) {
    // Stored as 1 or 0, since IsOn takes only 1 as on.
    engine.prefs().setInt(key, on ? 1 : 0);
    engine.log().info("[Settings] " + label + (on ? " on" : " off"));
}

void StoredSwitch::onStart() {
    auto* toggle = gameObject().get<eng::Toggle>();
    if (!toggle) return;
    // Set without notifying, so showing the stored state is not taken for a change by listeners
    // already on the toggle.
    toggle->setIsOnWithoutNotify(IsOn(engine(), key));
    eng::Engine* e = &engine();
    // The callback holds copies of key and label and not this component, so both must be filled in
    // before onStart; later edits do not reach it.
    toggle->onValueChanged.subscribe([e, k = key, l = label](bool on) { Set(*e, k, l, on); });
}

}  // namespace common
