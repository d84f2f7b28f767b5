// CUtils: collections and hierarchy.
#include "common/c_utils.h"

#include "engine/core/game_object.h"

namespace common {

// Returns a snapshot of raw pointers that own nothing; children added to the parent later do not
// appear in it.
std::vector<eng::GameObject*> CUtils::GetChildren(const eng::GameObject& parent) {
    std::vector<eng::GameObject*> out;
    out.reserve(parent.childCount());
    for (const auto& child : parent.children()) out.push_back(child.get());
    return out;
}

}  // namespace common
