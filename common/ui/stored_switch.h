// Puts a stored on/off switch (an integer key, off until set) on a toggle: shows the stored
// state and stores each change with one log line. For the games' own switches beside the
// specified settings.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace eng {
class Engine;
}

namespace common {

class StoredSwitch : public eng::Behaviour {
public:
    std::string key;    // the preference key
    std::string label;  // named in the log line

    static bool IsOn(eng::Engine& engine, const std::string& key);
    static void Set(eng::Engine& engine, const std::string& key, const std::string& label, bool on);

    void onStart() override;
};

}  // namespace common
