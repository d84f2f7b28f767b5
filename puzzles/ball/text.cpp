// Reads and writes the short text form of a position.
#include "puzzles/ball/text.h"

#include <cmath>
#include <vector>

namespace puzzles::ball {
namespace {

// Converts a position to text and back. ParsePosition cuts the text into tokens, has ParseToken
// turn each into a tile, and gathers whole rows first, because the board size is known only once
// the rows are counted. Text starts with the top row while y grows upward, so reading and writing
// both turn the row order round. A failure leaves its reason in the caller's string, if one was
// given, and yields no position.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// The token must not be empty, as its first character is read unchecked, and the tile must come in
// fresh, since sides are appended to it. After a failure the tile may be partly filled.
bool ParseToken(std::string_view token, Tile& tile, std::string* error) {
    if (token == ".") {
        tile = Tile{};
        return true;
    }
    switch (token[0]) {
        case 'S':
            tile.kind = Kind::Start;
            break;
        case 'G':
            tile.kind = Kind::Goal;
            break;
        case 'F':
            tile.kind = Kind::Fixed;
            break;
        case 'N':
            tile.kind = Kind::Normal;
            break;
        default:
            return Fail(error, "unknown tile '" + std::string(token) + "'");
    }
    // Sides are kept in the order written, which matters for the start: "Sru" leaves to the right,
    // "Sur" leaves upward.
    for (char c : token.substr(1)) {
        switch (c) {
            case 'u':
                tile.sides.push_back(Side::Up);
                break;
            case 'd':
                tile.sides.push_back(Side::Down);
                break;
            case 'l':
                tile.sides.push_back(Side::Left);
                break;
            case 'r':
                tile.sides.push_back(Side::Right);
                break;
            default:
                return Fail(error, "unknown side in '" + std::string(token) + "'");
        }
    }
    return true;
}

char Letter(Side s) {
    switch (s) {
        case Side::Up:
            return 'u';
        case Side::Down:
            return 'd';
        case Side::Left:
            return 'l';
        default:
            return 'r';
    }
}

}  // namespace

std::optional<Position> ParsePosition(std::string_view text, std::string* error) {
    std::vector<std::vector<Tile>> rows(1);
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '/' || c == '\n') {
            // A new row opens only after one that has tokens, so leading separators, blank lines
            // or a '/' followed by a line break add no empty rows.
            if (!rows.back().empty()) rows.emplace_back();
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '/' && text[end] != '\n' &&
               text[end] != '\t' && text[end] != '\r') {
            ++end;
        }
        Tile tile;
        if (!ParseToken(text.substr(i, end - i), tile, error)) return std::nullopt;
        rows.back().push_back(std::move(tile));
        i = end;
    }
    // Drops the row opened by a trailing separator, or the initial one when the text held no
    // tokens at all.
    if (rows.back().empty()) rows.pop_back();
    const int size = static_cast<int>(rows.size());
    if (size < 1) {
        Fail(error, "no cells");
        return std::nullopt;
    }
    Position position(size);
    for (int r = 0; r < size; ++r) {
        // The number of rows sets the size, so three rows of four cells fail at row 1.
        if (static_cast<int>(rows[static_cast<size_t>(r)].size()) != size) {
            Fail(error, "row " + std::to_string(r + 1) + " does not have " + std::to_string(size) +
                            " cells");
            return std::nullopt;
        }
        for (int x = 0; x < size; ++x) {
            // With size 3, the first row read (r = 0) goes to y = 2 and the last to y = 0.
            position.Set(x, size - 1 - r, rows[static_cast<size_t>(r)][static_cast<size_t>(x)]);
        }
    }
    return position;
}

std::string ToText(const Position& position) {
    std::string out;
    for (int y = position.size() - 1; y >= 0; --y) {
        for (int x = 0; x < position.size(); ++x) {
            const Tile& t = position.at(x, y);
            if (x > 0) out += ' ';
            if (t.empty()) {
                out += '.';
                continue;
            }
            // The letters must stay in the order of Kind's values: Normal is 3 and picks 'N'. None
            // would lie past them, but empty cells were handled above.
            out += "SGFN"[static_cast<int>(t.kind)];
            for (Side s : t.sides) out += Letter(s);
        }
        if (y > 0) out += " / ";
    }
    return out;
}

}  // namespace puzzles::ball
