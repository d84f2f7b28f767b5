// The level texts' reader and writer on top of nlohmann-json, for the two record types.
#include "block/format/json_helper.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <tuple>

namespace block {

namespace {

// Turns the shared array text into records and back, with one field table per record type steering
// both directions. FromJson tries ReadCompact first, a strict match that gives up at the first
// difference, and then runs RecordReader over the same text, which keeps its place through a depth
// count and the last key seen. ToJson walks the same table, so a field added there is read and
// written alike. Error texts come from RecordReader; a failed compact attempt leaves no trace.
template <class T, class M>
struct Field {
    const char* name;
    M T::*member;
};

template <class T>
struct Fields;

template <>
struct Fields<BlockInfor> {
    // The order here is the order ToJson writes and ReadCompact demands; after a reordering, texts
    // in the old order go to RecordReader, which matches members by name.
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

// The argument's value is ignored: its type picks the overload, so a new member type needs its own
// here as well as in Store and CompactReader::Read.
const char* TypeName(bool) { return "true or false"; }
const char* TypeName(int32_t) { return "a 32-bit integer"; }

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

// Reads the records straight from the parser's events, without building a document: the level
// pages parse every level they show, so this is on the way to the screen.
template <class T>
class RecordReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    using json = nlohmann::json;

    // Moves the records out, so it is for one call after the parse. A recorded error outranks a
    // missing array, since a parse that stopped early may not have reached the array.
    std::optional<std::vector<T>> Result(std::string* error) {
        if (!error_.empty()) return SetError(error, error_), std::nullopt;
        if (!found_) return SetError(error, "no \"private_ad\" array"), std::nullopt;
        return std::move(records_);
    }

    bool null() override { return Value(nullptr); }
    bool boolean(bool v) override { return Value(v); }
    bool number_integer(json::number_integer_t v) override {
        return Value(static_cast<int64_t>(v));
    }
    // The parser reports non-negative integers here, so 5 comes this way and -5 through
    // number_integer. Values above the int64_t range become null, which a known member refuses and
    // an unknown one ignores.
    bool number_unsigned(json::number_unsigned_t v) override {
        return v > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                   ? Value(nullptr)
                   : Value(static_cast<int64_t>(v));
    }
    // The number itself is dropped; being a double, it fits neither Store overload, so even 2.0 is
    // refused for an integer member.
    bool number_float(json::number_float_t, const json::string_t&) override { return Value(0.5); }
    bool string(json::string_t&) override { return Value(std::string_view{}); }
    bool binary(json::binary_t&) override { return Value(nullptr); }

    // Depth counts the open containers: 1 inside the root object, 2 inside its array, 3 inside a
    // record. The record is added on opening, so its members can be stored in records_.back() as
    // they arrive.
    bool start_object(std::size_t) override {
        if (depth_ == 2 && inArray_) {
            records_.emplace_back();
            inRecord_ = true;
        } else if (depth_ == 1 && key_ == kArrayName) {
            found_ = false;  // "private_ad" holds something else than an array
        } else if (depth_ == 3 && inRecord_) {
            // A nested object or array counts as a null: refused under a known member's name,
            // skipped under another. What lies inside is at depth 4 or more, where Value ignores
            // it.
            if (!Value(nullptr)) return false;
        }
        ++depth_;
        key_.clear();
        return true;
    }
    bool end_object() override {
        --depth_;
        if (depth_ == 2) inRecord_ = false;
        key_.clear();
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 0) return Fail("not a JSON object");
        if (depth_ == 1 && key_ == kArrayName) {
            // A repeated member replaces the earlier one, as it does in a document.
            records_.clear();
            found_ = true;
            inArray_ = true;
        } else if (depth_ == 2 && inArray_) {
            return Fail("element " + std::to_string(records_.size()) + " is not an object");
        } else if (depth_ == 3 && inRecord_) {
            if (!Value(nullptr)) return false;
        }
        ++depth_;
        key_.clear();
        return true;
    }
    bool end_array() override {
        --depth_;
        if (depth_ == 1) inArray_ = false;
        key_.clear();
        return true;
    }
    bool key(json::string_t& name) override {
        key_ = name;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return Fail("not JSON");
    }

private:
    static constexpr std::string_view kArrayName = "private_ad";

    // Keeps the first reason; the false it returns stops the parser.
    bool Fail(std::string text) {
        if (error_.empty()) error_ = std::move(text);
        return false;
    }

    // A scalar: the root, an element of the array, a member of a record, or anything else.
    template <class V>
    bool Value(V v) {
        if (depth_ == 0) return Fail("not a JSON object");
        if (depth_ == 1 && key_ == kArrayName) found_ = false;
        // The element's record does not exist yet, so the count is its index from 0; the type
        // error below subtracts 1 because its record is already added.
        if (depth_ == 2 && inArray_)
            return Fail("element " + std::to_string(records_.size()) + " is not an object");
        if (depth_ != 3 || !inRecord_) return true;
        bool ok = true;
        std::apply(
            [&](const auto&... field) {
                auto read = [&](const auto& f) {
                    // The key is compared with each name in the table until a store fails; without
                    // a match ok stays true and the member is skipped.
                    if (!ok || key_ != f.name) return;
                    auto& member = records_.back().*(f.member);
                    ok = Store(v, member);
                    if (!ok)
                        Fail("element " + std::to_string(records_.size() - 1) + ": \"" + f.name +
                             "\" is not " + TypeName(member));
                };
                (read(field), ...);
            },
            Fields<T>::list);
        return ok;
    }

    template <class V>
    static bool Store(V v, bool& out) {
        if constexpr (std::is_same_v<V, bool>) {
            out = v;
            return true;
        }
        return false;
    }
    template <class V>
    static bool Store(V v, int32_t& out) {
        if constexpr (std::is_same_v<V, int64_t>) {
            // Checked before narrowing, so 2147483648 is refused instead of turning into a
            // different number.
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                return false;
            out = static_cast<int32_t>(v);
            return true;
        }
        return false;
    }

    std::vector<T> records_;
    std::string key_;
    std::string error_;
    int depth_ = 0;
    // Follows the last "private_ad" member: true after an array, false after another value.
    bool found_ = false;
    bool inArray_ = false;
    bool inRecord_ = false;
};

// The exact compact form ToJson writes, read without a general parser: every shipped text has
// it, and the level pages parse each level they show. Anything else, even white space, is left
// to the full reader, so both give the same records for every text.
class CompactReader {
public:
    explicit CompactReader(std::string_view text) : text_(text) {}

    // Advances only on a match, so alternatives can be tried in turn at the same place.
    bool Literal(std::string_view s) {
        if (text_.substr(at_, s.size()) != s) return false;
        at_ += s.size();
        return true;
    }
    bool Read(bool& out) {
        if (Literal("true")) return out = true, true;
        if (Literal("false")) return out = false, true;
        return false;
    }
    bool Read(int32_t& out) {
        const bool negative = Literal("-");
        const size_t first = at_;
        int64_t value = 0;
        // Stopping at 11 digits keeps the sum well inside int64_t, and an 11th digit is enough to
        // refuse the number.
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9' && at_ - first < 11)
            value = value * 10 + (text_[at_++] - '0');
        const size_t digits = at_ - first;
        // JSON has no leading zeros; longer numbers are left to the full reader.
        if (digits == 0 || digits > 10 || (digits > 1 && text_[first] == '0')) return false;
        // Negated before the range check, so -2147483648 passes although 2147483648 does not.
        if (negative) value = -value;
        if (value < std::numeric_limits<int32_t>::min() ||
            value > std::numeric_limits<int32_t>::max())
            return false;
        out = static_cast<int32_t>(value);
        return true;
    }
    bool AtEnd() const { return at_ == text_.size(); }

private:
    std::string_view text_;
    size_t at_ = 0;
};

template <class T>
std::optional<std::vector<T>> ReadCompact(std::string_view text) {
    CompactReader in(text);
    if (!in.Literal("{\"private_ad\":[")) return std::nullopt;
    std::vector<T> records;
    if (!in.Literal("]")) {
        do {
            T record{};
            bool ok = in.Literal("{");
            bool first = true;
            std::apply(
                [&](const auto&... field) {
                    auto read = [&](const auto& f) {
                        // Once ok is false the && chain reads nothing more. For a HintInfor it
                        // accepts {"blockIndex":0,"numberMove":-2}; a missing, extra or reordered
                        // member ends the attempt.
                        ok = ok && (first || in.Literal(",")) && in.Literal("\"") &&
                             in.Literal(f.name) && in.Literal("\":") && in.Read(record.*(f.member));
                        first = false;
                    };
                    (read(field), ...);
                },
                Fields<T>::list);
            if (!ok || !in.Literal("}")) return std::nullopt;
            records.push_back(record);
        } while (in.Literal(","));
        if (!in.Literal("]")) return std::nullopt;
    }
    if (!in.Literal("}") || !in.AtEnd()) return std::nullopt;
    return records;
}

template <class T>
std::optional<std::vector<T>> JsonHelper::FromJson(std::string_view text, std::string* error) {
    if (auto compact = ReadCompact<T>(text)) return compact;
    RecordReader<T> reader;
    // The return value can go unused: whatever stops the parse also fills error_, which Result
    // reports. The final true makes text after the closing brace an error.
    nlohmann::json::sax_parse(text, &reader, nlohmann::json::input_format_t::json, true);
    return reader.Result(error);
}

template <class T>
std::string JsonHelper::ToJson(const std::vector<T>& items) {
    Wrapper<T> wrapper{items};
    // The ordered type keeps insertion order; the plain one would sort the names and lose the form
    // ReadCompact takes.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const T& item : wrapper.private_ad) {
        nlohmann::ordered_json record = nlohmann::ordered_json::object();
        std::apply(
            [&](const auto&... field) { ((record[field.name] = item.*(field.member)), ...); },
            Fields<T>::list);
        array.push_back(std::move(record));
    }
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["private_ad"] = std::move(array);
    return doc.dump();
}

// The template bodies are in this source file, so other sources link against these instantiations;
// a new record type needs its pair here and a Fields table.
template std::optional<std::vector<BlockInfor>> JsonHelper::FromJson<BlockInfor>(std::string_view,
                                                                                 std::string*);
template std::optional<std::vector<HintInfor>> JsonHelper::FromJson<HintInfor>(std::string_view,
                                                                               std::string*);
template std::string JsonHelper::ToJson<BlockInfor>(const std::vector<BlockInfor>&);
template std::string JsonHelper::ToJson<HintInfor>(const std::vector<HintInfor>&);

}  // namespace block
