// Reading the page's event lines and screen measures.
#include "engine/platform/page_input.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

namespace eng {

namespace {

// More fingers than any screen reports; a larger number is a garbled line.
constexpr int kMaxFinger = 64;

// The next space-separated word of `rest`, taken off its front.
std::string_view word(std::string_view& rest) {
    // With only spaces left the search gives npos, which min turns into the size, so the word
    // comes out empty. Callers read an empty word as a missing value, or as proof that nothing
    // follows.
    const size_t start = std::min(rest.find_first_not_of(' '), rest.size());
    rest.remove_prefix(start);
    const size_t end = std::min(rest.find(' '), rest.size());
    std::string_view w = rest.substr(0, end);
    rest.remove_prefix(end);
    return w;
}

// The number must fill the whole word: "3x" is refused, as are an empty word and a value too large
// for int. For "3x" out has already become 3, so callers must not use it after false.
bool readInt(std::string_view w, int& out) {
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
    return ec == std::errc() && end == w.data() + w.size();
}

// The page writes plain decimals ("-12.5"); anything else does not read.
bool readNumber(std::string_view w, float& out) {
    // With the sign set aside, the body may hold only digits and at most one point. "-12.5"
    // passes, while "1e5", "+1", "--1" and "." fail. The limit of 24 characters also keeps the
    // result finite as a float.
    const size_t sign = !w.empty() && w[0] == '-' ? 1 : 0;
    const std::string_view body = w.substr(sign);
    if (body.empty() || body.size() > 24 || body.find_first_not_of("0123456789.") != body.npos ||
        body.find_first_of("0123456789") == body.npos || body.find('.') != body.rfind('.'))
        return false;
    // strtod needs a terminating null, which a view into the middle of a line does not have.
    const std::string s(w);
    out = static_cast<float>(std::strtod(s.c_str(), nullptr));
    return true;
}

// Builds the sample locally and appends it only when three words read and nothing follows, so a
// garbled line leaves no half-filled sample. Each call to word takes from the front of rest, so
// the order of the reads is the order in the line.
void readPointer(PointerSample::Phase phase, std::string_view rest, InputBatch& out) {
    PointerSample s;
    s.phase = phase;
    if (!readInt(word(rest), s.finger) || s.finger < 0 || s.finger > kMaxFinger) return;
    if (!readNumber(word(rest), s.position.x) || !readNumber(word(rest), s.position.y)) return;
    if (!word(rest).empty()) return;
    out.pointer.push_back(s);
}

void readWheel(std::string_view rest, InputBatch& out) {
    WheelSample w;
    if (!readNumber(word(rest), w.position.x) || !readNumber(word(rest), w.position.y) ||
        !readNumber(word(rest), w.lines) || !word(rest).empty())
        return;
    // A wheel event that turns by nothing is dropped here.
    if (w.lines != 0 && std::isfinite(w.lines)) out.wheel.push_back(w);
}

void readLine(std::string_view line, InputBatch& out) {
    if (line.empty()) return;
    const char kind = line[0];
    std::string_view rest = line.substr(1);
    if (!rest.empty() && rest[0] != ' ') return;  // "Kx" is not a key line
    // Takes off one space only, since the rest may begin with a space that counts: "T  a" types "
    // a", and "K" followed by two spaces is the space key.
    if (!rest.empty()) rest.remove_prefix(1);
    switch (kind) {
        case 'D':
            return readPointer(PointerSample::Phase::Down, rest, out);
        case 'M':
            return readPointer(PointerSample::Phase::Move, rest, out);
        case 'U':
            return readPointer(PointerSample::Phase::Up, rest, out);
        case 'K':
        case 'k':
            // A first press counts for any key that pageKey knows, an auto-repeat only for those
            // that keyRepeats allows.
            if (auto key = pageKey(rest); key && (kind == 'K' || keyRepeats(*key)))
                out.keysPressed.push_back(*key);
            return;
        case 'T':
            out.text += rest;
            return;
        case 'W':
            return readWheel(rest, out);
        case 'S':
            if (rest.empty()) out.secondaryPressed = true;
            return;
        case 'R':
            if (rest.empty()) out.resized = true;
            return;
        default:
            return;
    }
}

// An inset in device pixels: never negative, never more than the side it sits on.
double inset(double css, double ratio, double side) {
    // The clamp needs side to be at least 0, which pageScreen ensures by passing what the opposite
    // inset has left.
    const double px = css * ratio;
    return std::isfinite(px) ? std::clamp(px, 0.0, side) : 0.0;
}

}  // namespace

// Adds to out without clearing it. A last line with no newline is still read, and the inner min
// keeps remove_prefix from going past the end, which would be undefined.
void readPageEvents(std::string_view text, InputBatch& out) {
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        readLine(text.substr(0, end), out);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

// Letters match in either case, and the arithmetic relies on the letters of Key following one
// another from A to Z. Longer names must match the table exactly, case included.
std::optional<Key> pageKey(std::string_view name) {
    if (name.size() == 1) {
        const char c = name[0];
        if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
        if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
        if (c == ' ') return Key::Space;
        return std::nullopt;
    }
    // Older browsers' names beside today's; the back keys of some phones' browsers are Escape.
    static constexpr std::array<std::pair<std::string_view, Key>, 18> kNamed{{
        {"Escape", Key::Escape},
        {"Esc", Key::Escape},
        {"GoBack", Key::Escape},
        {"BrowserBack", Key::Escape},
        {"Enter", Key::Enter},
        {"Spacebar", Key::Space},
        {"Backspace", Key::Backspace},
        {"ArrowLeft", Key::Left},
        {"Left", Key::Left},
        {"ArrowRight", Key::Right},
        {"Right", Key::Right},
        {"ArrowUp", Key::Up},
        {"Up", Key::Up},
        {"ArrowDown", Key::Down},
        {"Down", Key::Down},
        {"F12", Key::F12},
        {"Tab", Key::Tab},
        {"BackTab", Key::BackTab},
    }};
    for (const auto& [n, key] : kNamed)
        if (n == name) return key;
    return std::nullopt;
}

// For a 1080 by 2400 canvas at ratio 3 with insets of 40 at the top and 20 at the bottom, the
// insets become 120 and 60 pixels, so the safe area starts at y 60 and is 2220 high.
ScreenInfo pageScreen(const PageScreen& page) {
    // Clamping comes before rounding so that the result fits an int. A side is never below 1, even
    // when the page reports zero or a value that is not finite.
    auto side = [](double v) {
        return std::isfinite(v) ? static_cast<int>(std::lround(std::clamp(v, 1.0, 65536.0))) : 1;
    };
    ScreenInfo s;
    s.width = side(page.width);
    s.height = side(page.height);
    const double ratio = std::isfinite(page.ratio) && page.ratio > 0 ? page.ratio : 1;
    const double w = s.width, h = s.height;
    const double left = inset(page.left, ratio, w);
    // Limited to what the left inset leaves, so the safe area's width cannot go negative: on a
    // width of 100, insets of 80 and 80 become 80 and 20. The bottom is limited by the top in the
    // same way.
    const double right = inset(page.right, ratio, w - left);
    const double top = inset(page.top, ratio, h);
    const double bottom = inset(page.bottom, ratio, h - top);
    s.safeArea = {static_cast<float>(left), static_cast<float>(bottom),
                  static_cast<float>(w - left - right), static_cast<float>(h - top - bottom)};
    s.dpi = static_cast<float>(160 * ratio);
    return s;
}

}  // namespace eng
