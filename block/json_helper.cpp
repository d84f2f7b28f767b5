// The level texts' reader and writer on top of nlohmann-json, for the two record types.
#include "block/json_helper.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <tuple>

namespace block {

namespace {

// Reads and writes lists of flat records as a JSON object with one "private_ad" array. Each record
// type has a table pairing key names with member pointers, and both directions walk that table, so
// a key is spelled in one place. Reading is strict about types and gives up at the first mistake
// with a text saying where it is; writing follows the table's order.
template <class T, class M>
struct Field {
    const char* name;
    M T::*member;
};

// Declared without a body, so using a record type that has no table fails to compile.
template <class T>
struct Fields;

// The names are the keys of the level texts, so renaming one makes existing texts lose that value.
// The order is the order written and also the order in which fields are checked.
template <>
struct Fields<BlockInfor> {
    static constexpr auto list =
        std::tuple{Field<BlockInfor, bool>{"blockMain", &BlockInfor::blockMain},
                   Field<BlockInfor, int32_t>{"x", &BlockInfor::x},
                   Field<BlockInfor, int32_t>{"y", &BlockInfor::y},
                   Field<BlockInfor, int32_t>{"width", &BlockInfor::width},
                   Field<BlockInfor, int32_t>{"height", &BlockInfor::height}};
};

template <>
struct Fields<HintInfor> {
    static constexpr auto list =
        std::tuple{Field<HintInfor, int32_t>{"blockIndex", &HintInfor::blockIndex},
                   Field<HintInfor, int32_t>{"numberMove", &HintInfor::numberMove}};
};

// Accepts only JSON true and false; 0, 1 and "true" are refused.
bool ReadValue(const nlohmann::json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool ReadValue(const nlohmann::json& v, int32_t& out) {
    // Unsigned values are tested first, since is_number_integer also holds for them and reading a
    // huge one as int64_t would wrap: 18446744073709551615 would become -1 and pass the range
    // check below.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
        out = static_cast<int32_t>(u);
        return true;
    }
    // Floating-point numbers stop here, even whole ones such as 2.0.
    if (!v.is_number_integer()) return false;
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(i);
    return true;
}

// The argument only picks the overload by the member's type; its value is not used.
const char* TypeName(bool) { return "true or false"; }
const char* TypeName(int32_t) { return "a 32-bit integer"; }

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

// An empty array is valid and gives an empty list, which differs from the nullopt of a failure.
template <class T>
std::optional<std::vector<T>> JsonHelper::FromJson(std::string_view text, std::string* error) {
    // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return SetError(error, "not JSON"), std::nullopt;
    if (!doc.is_object()) return SetError(error, "not a JSON object"), std::nullopt;
    const auto member = doc.find("private_ad");
    if (member == doc.end() || !member->is_array())
        return SetError(error, "no \"private_ad\" array"), std::nullopt;

    Wrapper<T> wrapper;
    for (size_t i = 0; i < member->size(); ++i) {
        const nlohmann::json& element = (*member)[i];
        const std::string where = "element " + std::to_string(i);
        if (!element.is_object()) return SetError(error, where + " is not an object"), std::nullopt;
        // Value-initialised, so a key missing from the element leaves its member at the default.
        T record{};
        std::string bad;
        std::apply(
            [&](const auto&... field) {
                // Once one field is bad the remaining ones are skipped, so the first error is
                // kept. An x of 2.5 in the first element reports: element 0: "x" is not a 32-bit
                // integer. Unknown keys are never looked at.
                auto read = [&](const auto& f) {
                    if (!bad.empty()) return;
                    const auto it = element.find(f.name);
                    if (it == element.end()) return;
                    if (!ReadValue(*it, record.*(f.member)))
                        bad = where + ": \"" + f.name + "\" is not " + TypeName(record.*(f.member));
                };
                (read(field), ...);
            },
            Fields<T>::list);
        // One bad element rejects the whole text; no partial list is returned.
        if (!bad.empty()) return SetError(error, bad), std::nullopt;
        wrapper.private_ad.push_back(record);
    }
    return std::move(wrapper.private_ad);
}

template <class T>
std::string JsonHelper::ToJson(const std::vector<T>& items) {
    Wrapper<T> wrapper{items};
    // The ordered variant keeps keys as inserted, where plain json would sort them by name.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const T& item : wrapper.private_ad) {
        nlohmann::ordered_json record = nlohmann::ordered_json::object();
        std::apply([&](const auto&... field) { ((record[field.name] = item.*(field.member)), ...); },
                   Fields<T>::list);
        array.push_back(std::move(record));
    }
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["private_ad"] = std::move(array);
    return doc.dump();
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here. A new record type needs a Fields table and its two lines below.
template std::optional<std::vector<BlockInfor>> JsonHelper::FromJson<BlockInfor>(std::string_view,
                                                                                 std::string*);
template std::optional<std::vector<HintInfor>> JsonHelper::FromJson<HintInfor>(std::string_view,
                                                                               std::string*);
template std::string JsonHelper::ToJson<BlockInfor>(const std::vector<BlockInfor>&);
template std::string JsonHelper::ToJson<HintInfor>(const std::vector<HintInfor>&);

}  // namespace block
