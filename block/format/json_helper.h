// Reading and writing the one shape both level texts share: {"private_ad": [records...]}.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "block/format/block_infor.h"
#include "block/format/hint_infor.h"

namespace block {

struct JsonHelper {
    template <class T>
    struct Wrapper {
        std::vector<T> private_ad;
    };

    // The records of a text. Members may come in any order with any white space; absent members
    // stay false or 0; unknown members are ignored; names match exactly. A text that is not JSON,
    // not an object, lacks the "private_ad" array or holds a member of the wrong type gives
    // nullopt and, when error is given, says why.
    template <class T>
    static std::optional<std::vector<T>> FromJson(std::string_view text,
                                                  std::string* error = nullptr);

    // Compact JSON, members in field order.
    template <class T>
    static std::string ToJson(const std::vector<T>& items);
};

}  // namespace block
