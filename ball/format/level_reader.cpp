// Level text to record: a fast path for the compact form, else nlohmann's event (SAX) parser.
#include "ball/format/level_reader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "ball/format/level_check.h"

namespace ball {
namespace {

using json = nlohmann::json;

// Fills a Level as the parser reports values; the first problem stops the parse.
class LevelEvents {
public:
    // Filled in place while parsing, so it may be half done after a failure; ReadLevel takes it
    // only when the parse succeeds.
    Level level;
    std::string error;

    // Value::Other fits no known member, so a null there is a fault, while under an unknown name
    // it is ignored.
    bool null() { return scalar(Value::Other, 0, 0); }
    bool boolean(bool v) { return scalar(Value::Bool, v ? 1 : 0, 0); }
    // The value goes along both as an integer and as a double: coordinates read the double, the
    // other number members the integer.
    bool number_integer(json::number_integer_t v) {
        return scalar(Value::Integer, v, static_cast<double>(v));
    }
    bool number_unsigned(json::number_unsigned_t v) {
        // nlohmann reports non-negative integers here. Clipping keeps a huge one positive, so
        // int32 refuses it as out of range; a plain cast could turn 2^64 - 1 into an acceptable
        // -1.
        const auto clipped =
            v > static_cast<json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max())
                ? std::numeric_limits<std::int64_t>::max()
                : static_cast<std::int64_t>(v);
        return scalar(Value::Integer, clipped, static_cast<double>(v));
    }
    // The integer slot can stay 0 because members that read it refuse the Float kind first: a size
    // of 4.0 is a fault, not 4.
    bool number_float(json::number_float_t v, const json::string_t&) {
        return scalar(Value::Float, 0, v);
    }
    bool string(json::string_t&) { return scalar(Value::Other, 0, 0); }
    bool binary(json::binary_t&) { return scalar(Value::Other, 0, 0); }

    bool start_object(std::size_t) {
        // Inside an ignored value just the depth is counted, and where_ and field_ stay as they
        // were.
        if (skip_ > 0) return ++skip_, true;
        switch (where_) {
            case Where::Top:
                where_ = Where::Root;
                return true;
            case Where::Root:
            case Where::Tile:
            case Where::Hint:
                return open();
            case Where::Maps:
                // The entry is appended before its members arrive, so scalar and start_array can
                // write to maps.back(). The hint cells below work the same way.
                level.maps.emplace_back();
                where_ = Where::Tile;
                return true;
            case Where::Hints:
                level.hintPath.emplace_back();
                where_ = Where::Hint;
                return true;
            case Where::Paths:
                return fail("a side is not a number");
        }
        return false;
    }
    bool end_object() {
        // For an unknown member holding {"a":{"b":1}}, open sets skip_ to 1, the inner object
        // makes it 2, and the two ends bring it back to 0, where normal reading resumes.
        if (skip_ > 0) return --skip_, true;
        field_ = Field::Unknown;
        // Steps out one level: a tile to the maps array, a hint cell to the hints array, the
        // record itself to Top.
        where_ = where_ == Where::Tile   ? Where::Maps
                 : where_ == Where::Hint ? Where::Hints
                                         : Where::Top;
        return true;
    }
    bool start_array(std::size_t) {
        if (skip_ > 0) return ++skip_, true;
        if (where_ == Where::Top) return fail("the text is not an object");
        if (where_ == Where::Root && field_ == Field::Maps) {
            // If the key occurs twice, the later array replaces the earlier one instead of being
            // added to it. The same holds for hintPath and paths.
            level.maps.clear();
            where_ = Where::Maps;
            return true;
        }
        if (where_ == Where::Root && field_ == Field::HintPath) {
            level.hintPath.clear();
            where_ = Where::Hints;
            return true;
        }
        if (where_ == Where::Tile && field_ == Field::Paths) {
            level.maps.back().paths.clear();
            where_ = Where::Paths;
            return true;
        }
        if (where_ == Where::Maps) return fail("a maps entry is not an object");
        if (where_ == Where::Hints) return fail("a hintPath entry is not an object");
        if (where_ == Where::Paths) return fail("a side is not a number");
        // What is left is an array as a member's value in the record, a tile or a hint cell, where
        // no array is expected: open skips it or reports it.
        return open();
    }
    bool end_array() {
        if (skip_ > 0) return --skip_, true;
        field_ = Field::Unknown;
        // Paths lie within a tile; the other two arrays, maps and hintPath, lie directly in the
        // record.
        where_ = where_ == Where::Paths ? Where::Tile : Where::Root;
        return true;
    }
    bool key(json::string_t& name) {
        // Names inside an ignored value must not set field_, or a nested "size" there could be
        // taken for the record's own.
        if (skip_ > 0) return true;
        field_ = Lookup(where_, name);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        // Keeps a message that fail has already set, which says more than a byte position.
        if (error.empty())
            error = "not a level record (bad JSON at byte " + std::to_string(position) + ")";
        return false;
    }

private:
    // The container being read. Top is the state both before the record opens and after it closes.
    enum class Where { Top, Root, Maps, Tile, Paths, Hints, Hint };
    enum class Field {
        Unknown,
        Mode,
        Size,
        TargetMove,
        Maps,
        HintPath,
        Type,
        Paths,
        HasStar,
        X,
        Y,
        Z
    };
    enum class Value { Bool, Integer, Float, Other };

    // A name counts only in its own container: "type" is known in a tile but is an unknown,
    // ignored member in the record or a hint cell.
    static Field Lookup(Where where, const std::string& name) {
        if (where == Where::Root) {
            if (name == "mode") return Field::Mode;
            if (name == "size") return Field::Size;
            if (name == "targetMove") return Field::TargetMove;
            if (name == "maps") return Field::Maps;
            if (name == "hintPath") return Field::HintPath;
        } else if (where == Where::Tile) {
            if (name == "type") return Field::Type;
            if (name == "paths") return Field::Paths;
            if (name == "hasStar") return Field::HasStar;
        } else if (where == Where::Hint) {
            if (name == "x") return Field::X;
            if (name == "y") return Field::Y;
            if (name == "z") return Field::Z;
        }
        return Field::Unknown;
    }

    static const char* FieldName(Field f) {
        switch (f) {
            case Field::Mode:
                return "mode";
            case Field::Size:
                return "size";
            case Field::TargetMove:
                return "targetMove";
            case Field::Maps:
                return "maps";
            case Field::HintPath:
                return "hintPath";
            case Field::Type:
                return "type";
            case Field::Paths:
                return "paths";
            case Field::HasStar:
                return "hasStar";
            case Field::X:
                return "x";
            case Field::Y:
                return "y";
            case Field::Z:
                return "z";
            case Field::Unknown:
                break;
        }
        return "?";
    }

    // The false returned here is passed back through the event method to sax_parse, which then
    // stops, so callers must return it at once.
    bool fail(const std::string& what) {
        error = "not a level record (" + what + ")";
        return false;
    }

    // An object or array as a member's value: skipped when unknown, a fault when known.
    bool open() {
        if (field_ == Field::Unknown) {
            // Counts the container just opened, so its own end event brings the depth back to 0.
            skip_ = 1;
            return true;
        }
        return fail(std::string(FieldName(field_)) + " has the wrong kind of value");
    }

    // The record's integers are 32-bit; a wider number is not this format.
    bool int32(std::int64_t v, const std::string& name, std::int32_t& out) {
        if (v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            return fail(name + " is out of range");
        out = static_cast<std::int32_t>(v);
        return true;
    }

    // The checks run from the outside in: ignored values first, then the places where a bare value
    // is a fault or a side, and last the named members. Beyond that point where_ is Root, Tile or
    // Hint.
    bool scalar(Value kind, std::int64_t i, double d) {
        if (skip_ > 0) return true;
        if (where_ == Where::Top) return fail("the text is not an object");
        if (where_ == Where::Paths) {
            if (kind != Value::Integer) return fail("a side is not a whole number");
            std::int32_t side = 0;
            if (!int32(i, "a side", side)) return false;
            // Any 32-bit number is stored as a side; whether it lies in 0-3 is left to CheckLevel,
            // which can name the tile.
            level.maps.back().paths.push_back(static_cast<TileKinds::Path>(side));
            return true;
        }
        if (where_ == Where::Maps) return fail("a maps entry is not an object");
        if (where_ == Where::Hints) return fail("a hintPath entry is not an object");
        if (field_ == Field::Unknown) return true;

        const Field f = field_;
        // The member has now had its value. f keeps the name for the messages and the assignment
        // below.
        field_ = Field::Unknown;
        const std::string name = FieldName(f);
        switch (f) {
            case Field::X:
            case Field::Y:
            case Field::Z: {
                if (kind != Value::Integer && kind != Value::Float)
                    return fail(name + " is not a number");
                // A number past float's range would turn into infinity, which no JSON can hold.
                if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
                    return fail(name + " is out of range");
                // back() exists because start_object appended the hint cell before moving to
                // Where::Hint.
                Vec3& h = level.hintPath.back();
                (f == Field::X ? h.x : f == Field::Y ? h.y : h.z) = static_cast<float>(d);
                return true;
            }
            case Field::HasStar:
                // The numbers 0 and 1 are refused too; the kind decides, not the integer slot.
                if (kind != Value::Bool) return fail("hasStar is not true or false");
                level.maps.back().hasStar = i != 0;
                return true;
            case Field::Mode:
            case Field::Size:
            case Field::TargetMove:
            case Field::Type: {
                if (kind != Value::Integer) return fail(name + " is not a whole number");
                std::int32_t v = 0;
                if (!int32(i, name, v)) return false;
                // Modes and types are cast unchecked, so a mode of 7 gets through here and is
                // refused by CheckLevel.
                if (f == Field::Mode) level.mode = static_cast<Level::LevelMode>(v);
                if (f == Field::Size) level.size = v;
                if (f == Field::TargetMove) level.targetMove = v;
                if (f == Field::Type) level.maps.back().type = static_cast<TileKinds::Type>(v);
                return true;
            }
            default:
                // Reached by maps, hintPath or paths holding a plain value, as in "maps":5.
                return fail(name + " has the wrong kind of value");
        }
    }

    Where where_ = Where::Top;
    Field field_ = Field::Unknown;
    int skip_ = 0;  // depth inside an ignored member's object or array
};

// Reads exactly the compact form WriteLevel writes (whole numbers only) several times faster
// than the general parser; anything else, even valid JSON, is left to the general parser.
class CompactForm {
public:
    // Keeps pointers into the text without copying it, so the text must outlive this object.
    explicit CompactForm(std::string_view text)
        : p_(text.data()), end_(text.data() + text.size()) {}

    // Members must come in this exact order with no spaces between them. On false the level may be
    // partly filled, so the caller has to discard it.
    bool read(Level& level) {
        std::int32_t mode = 0;
        if (!(lit(R"({"mode":)") && num(mode) && lit(R"(,"size":)") && num(level.size) &&
              lit(R"(,"targetMove":)") && num(level.targetMove) && lit(R"(,"maps":[)")))
            return false;
        level.mode = static_cast<Level::LevelMode>(mode);
        // The loop below reads at least one entry, so an empty array has to be recognised first. A
        // comma before the closing bracket fails, because another entry must follow it.
        if (!peek(']')) {
            do {
                TileP& tile = level.maps.emplace_back();
                std::int32_t type = 0;
                if (!(lit(R"({"type":)") && num(type) && lit(R"(,"paths":[)"))) return false;
                tile.type = static_cast<TileKinds::Type>(type);
                if (!peek(']')) {
                    do {
                        std::int32_t side = 0;
                        if (!num(side)) return false;
                        tile.paths.push_back(static_cast<TileKinds::Path>(side));
                    } while (lit(","));
                }
                if (!lit(R"(],"hasStar":)")) return false;
                // A failed lit does not move p_, so "false" is tried at the same place.
                if (lit("true"))
                    tile.hasStar = true;
                else if (!lit("false"))
                    return false;
                if (!lit("}")) return false;
            } while (lit(","));
        }
        if (!lit(R"(],"hintPath":[)")) return false;
        if (!peek(']')) {
            do {
                std::int32_t x = 0, y = 0, z = 0;
                if (!(lit(R"({"x":)") && num(x) && lit(R"(,"y":)") && num(y) && lit(R"(,"z":)") &&
                      num(z) && lit("}")))
                    return false;
                level.hintPath.push_back(
                    {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
            } while (lit(","));
        }
        if (!lit("]}")) return false;
        while (p_ != end_ && (*p_ == '\n' || *p_ == '\r' || *p_ == ' ' || *p_ == '\t')) ++p_;
        // White space may follow the record, but any other text after it makes the form not match.
        return p_ == end_;
    }

private:
    bool lit(std::string_view s) {
        // The length is compared first, so the comparison cannot read past the end of the text.
        if (static_cast<std::size_t>(end_ - p_) < s.size() || std::string_view(p_, s.size()) != s)
            return false;
        p_ += s.size();
        return true;
    }
    bool peek(char c) const { return p_ != end_ && *p_ == c; }
    // A JSON integer of at most nine digits (so it fits), no leading zeros.
    bool num(std::int32_t& out) {
        // For "-12", first points at the 1, v grows from 1 to 12 and out becomes -12. On failure
        // p_ is not moved back, since read gives up at once.
        const bool negative = peek('-');
        if (negative) ++p_;
        const char* first = p_;
        std::int64_t v = 0;
        while (p_ != end_ && *p_ >= '0' && *p_ <= '9' && p_ - first < 10)
            v = v * 10 + (*p_++ - '0');
        const auto digits = p_ - first;
        // The loop stops after ten digits, enough to notice a number that is too long. 2000000000
        // would fit 32 bits but has ten digits, so it goes to the general parser; "0" passes and
        // "012" does not.
        if (digits == 0 || digits > 9 || (digits > 1 && *first == '0')) return false;
        // A fraction or exponent means the digits read so far are not the whole number.
        if (p_ != end_ && (*p_ == '.' || *p_ == 'e' || *p_ == 'E' || (*p_ >= '0' && *p_ <= '9')))
            return false;
        out = static_cast<std::int32_t>(negative ? -v : v);
        return true;
    }

    const char* p_;
    const char* end_;
};

}  // namespace

LevelRead ReadLevel(std::string_view text, LevelRules rules) {
    LevelRead result;
    Level level;
    // A mismatch here is no error yet: spaces, another member order or 1.0 as a coordinate are
    // still valid for the event parser.
    if (!CompactForm(text).read(level)) {
        LevelEvents events;
        if (!json::sax_parse(text.begin(), text.end(), &events)) {
            result.error = events.error.empty() ? "not a level record" : events.error;
            return result;
        }
        // Replaces whatever the compact attempt had left in level.
        level = std::move(events.level);
    }
    // Both routes end in this check, so the values cast without a test while reading are judged
    // here under the caller's rules.
    if (auto broken = CheckLevel(level, rules)) {
        result.error = std::move(*broken);
        return result;
    }
    // Set only once every check has passed, so a result carries either a level or an error.
    result.level = std::move(level);
    return result;
}

}  // namespace ball
