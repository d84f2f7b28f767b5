// The ball game's two modes with the spellings the progress store keeps them under ("NoStar",
// "Star": the mode part of every per-mode key, and the stored current and continue modes). One
// enumeration, the level record's own LevelMode; the editor's label "Classic" is no spelling.
#pragma once

#include <cstddef>
#include <optional>
#include <ostream>
#include <string_view>

#include "ball/format/level.h"

namespace ball {

class Mode {
public:
    using Value = Level::LevelMode;
    static constexpr Value NoStar = Value::NoStar;
    static constexpr Value Star = Value::Star;

    constexpr Mode(Value value) : value_(value) {}
    // A spelling written in the code, checked when it is compiled: Mode m = "Star" builds,
    // "Classic" does not.
    template <std::size_t N>
    consteval Mode(const char (&spelling)[N]) : value_(Spelled(spelling)) {}

    constexpr Value value() const { return value_; }
    // The stored spelling.
    constexpr std::string_view name() const { return value_ == Star ? "Star" : "NoStar"; }
    constexpr operator std::string_view() const { return name(); }
    // The mode a stored text spells exactly, or none.
    static constexpr std::optional<Mode> Named(std::string_view text) {
        if (text == "NoStar") return Mode(NoStar);
        if (text == "Star") return Mode(Star);
        return std::nullopt;
    }

    friend constexpr bool operator==(Mode, Mode) = default;
    friend constexpr bool operator==(Mode mode, const char* spelling) {
        return spelling && mode.name() == spelling;
    }
    friend std::ostream& operator<<(std::ostream& out, Mode mode) { return out << mode.name(); }

private:
    static consteval Value Spelled(std::string_view spelling) {
        if (const std::optional<Mode> m = Named(spelling)) return m->value_;
        throw "not a mode's stored spelling";  // in a constant evaluation: a build error
    }
    Value value_;
};

}  // namespace ball
