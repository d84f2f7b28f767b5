// Plain clip tables that scenes may fill for their own use; nothing in the code reads them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace shell {

class OtherSound : public eng::Component {
public:
    enum class Type { CoinCollected = 0 };
    std::vector<std::string> clips;  // indexed by Type
};

class ButtonSound : public eng::Component {
public:
    enum class Type { Def = 0, Gratz = 1 };
    std::vector<std::string> clips;  // indexed by Type
};

}  // namespace shell
