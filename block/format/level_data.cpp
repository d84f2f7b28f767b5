// Writing a parsed layout back as layout text.
#include "block/format/level_data.h"

#include "block/format/json_helper.h"

namespace block {

std::string LevelData::GetData() const { return JsonHelper::ToJson(blockInfors); }

}  // namespace block
