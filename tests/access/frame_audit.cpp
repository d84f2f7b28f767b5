// The frame checks.
#include "tests/access/frame_audit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tests/access/contrast.h"

namespace a11y {

namespace {

using eng::DrawCommand;
using eng::Rect;

Rect intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
float area(Rect r) { return r.w * r.h; }
Rect grow(Rect r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

std::string fixed(double v, int digits = 2) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

std::string quoted(const std::string& text) {
    std::string one = text.substr(0, 40);
    std::replace(one.begin(), one.end(), '\n', ' ');
    return "text \"" + one + (text.size() > 40 ? "...\"" : "\"");
}

// Where the lines of a text command land: the renderer centres the block of lines in the box and
// places each line by the alignment.
Rect inkBox(const DrawCommand& cmd, eng::TextMetrics& metrics) {
    const eng::Vec2 line = metrics.measure(cmd.text, cmd.fontSize, cmd.bold);
    float w = line.x;
    float lines = 1;
    if (cmd.wrap && line.x > cmd.rect.w && cmd.rect.w > 0) {
        // Breaking at words leaves each line somewhat short of the box.
        lines = std::ceil(line.x / cmd.rect.w * 1.12f);
        w = cmd.rect.w;
    }
    const float h = line.y * lines;
    float x = cmd.rect.x;
    if (cmd.align == DrawCommand::Align::Center) x += (cmd.rect.w - w) / 2;
    if (cmd.align == DrawCommand::Align::Right) x += cmd.rect.w - w;
    return {x, cmd.rect.y + (cmd.rect.h - h) / 2, w, h};
}

// The pixels whose centres lie in a rectangle, on the screen.
struct Span {
    int x0, y0, x1, y1;
};
Span span(Rect r, const Pixels& p) {
    auto first = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    return {std::max(0, first(r.x)), std::max(0, first(r.y)), std::min(p.width, first(r.x + r.w)),
            std::min(p.height, first(r.y + r.h))};
}

// The lowest contrast that all but the worst 5% of the pixels under a text reach.
double textContrast(const DrawCommand& cmd, Rect box, const Pixels& p) {
    std::vector<double> ratios;
    const Span s = span(box, p);
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            const uint32_t under = p.at(x, y);
            ratios.push_back(contrast(over(cmd.color, under), under));
        }
    if (ratios.empty()) return 99;
    const auto k = ratios.size() / 20;
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(k), ratios.end());
    return ratios[k];
}

// The colour of middle luminance among the pixels of inside that are not in hole.
bool medianColour(const Pixels& p, Rect inside, Rect hole, uint32_t& out) {
    std::vector<std::pair<double, uint32_t>> seen;
    const Span s = span(inside, p);
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            if (hole.contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}))
                continue;
            const uint32_t c = p.at(x, y);
            seen.emplace_back(luminance(c), c);
        }
    if (seen.size() < 8) return false;
    const auto mid = seen.begin() + static_cast<long>(seen.size() / 2);
    std::nth_element(seen.begin(), mid, seen.end());
    out = mid->second;
    return true;
}

// How well a control stands out: its fill against the ring of pixels around it, or, for a
// picture on no fill of its own (an icon), the contrast a tenth of its pixels reach against
// that ring. 99 when nothing surrounds it on screen.
double controlContrast(Rect r, const Pixels& p) {
    uint32_t around = 0, edge = 0;
    if (!medianColour(p, grow(r, 5), grow(r, 2), around)) return 99;
    double best = 1;
    if (medianColour(p, grow(r, -2), grow(r, -5), edge)) best = contrast(edge, around);
    std::vector<double> ratios;
    const Span s = span(r, p);
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) ratios.push_back(contrast(p.at(x, y), around));
    if (!ratios.empty()) {
        const auto k = ratios.size() * 9 / 10;
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(k), ratios.end());
        best = std::max(best, ratios[k]);
    }
    return best;
}

struct CheckedText {
    Rect box;
    bool readable;
};

}  // namespace

void Figures::add(const Figures& o) {
    if (o.lowestContrast < lowestContrast)
        lowestContrast = o.lowestContrast, lowestContrastAt = o.lowestContrastAt;
    if (o.lowestControlContrast < lowestControlContrast)
        lowestControlContrast = o.lowestControlContrast, lowestControlAt = o.lowestControlAt;
    if (o.smallestTarget < smallestTarget)
        smallestTarget = o.smallestTarget, smallestTargetAt = o.smallestTargetAt;
    if (o.smallestText < smallestText)
        smallestText = o.smallestText, smallestTextAt = o.smallestTextAt;
}

Report audit(const eng::DrawList& list, const Pixels& background,
             const std::vector<Control>& controls, const std::vector<Rect>& shownOff,
             const Shape& shape, eng::TextMetrics& metrics) {
    Report report;
    Figures& f = report.figures;
    const float dp = shape.dp();
    const Rect screen{0, 0, static_cast<float>(background.width),
                      static_cast<float>(background.height)};
    std::vector<CheckedText> texts;
    std::vector<Rect> clips{screen};
    const auto& cmds = list.commands;
    for (size_t i = 0; i < cmds.size(); ++i) {
        const DrawCommand& cmd = cmds[i];
        if (cmd.kind == DrawCommand::Kind::PushClip) {
            clips.push_back(intersect(clips.back(), cmd.rect));
            continue;
        }
        if (cmd.kind == DrawCommand::Kind::PopClip) {
            if (clips.size() > 1) clips.pop_back();
            continue;
        }
        if (cmd.kind != DrawCommand::Kind::Text || cmd.color.a < 0.02f ||
            cmd.text.find_first_not_of(" \n") == std::string::npos)
            continue;
        const Rect full = inkBox(cmd, metrics);
        const Rect box = intersect(full, clips.back());
        if (area(box) < 4) continue;
        // A text under a later picture (a popup's shade, a panel) is not what the player reads;
        // one that a picture cuts across (a list row passing under the banner) is read where
        // it shows.
        Rect shown = box;
        for (size_t j = i + 1; j < cmds.size() && area(shown) >= 0.5f * area(box); ++j) {
            if (cmds[j].kind != DrawCommand::Kind::Image || cmds[j].color.a < 0.2f) continue;
            const Rect hit = intersect(cmds[j].rect, shown);
            if (area(hit) <= 0) continue;
            if (hit.w >= shown.w - 0.5f) {
                const float above = hit.y - shown.y, below = shown.y + shown.h - hit.y - hit.h;
                shown = above >= below ? Rect{shown.x, shown.y, shown.w, above}
                                       : Rect{shown.x, hit.y + hit.h, shown.w, below};
            } else if (hit.h >= shown.h - 0.5f) {
                const float left = hit.x - shown.x, right = shown.x + shown.w - hit.x - hit.w;
                shown = left >= right ? Rect{shown.x, shown.y, left, shown.h}
                                      : Rect{hit.x + hit.w, shown.y, right, shown.h};
            } else if (area(hit) >= 0.5f * area(shown)) {
                shown = {};
            }
        }
        if (area(shown) < 0.5f * area(box)) continue;
        ++report.texts;
        const std::string name = quoted(cmd.text);
        const float sp = cmd.fontSize / dp;
        if (sp < f.smallestText) f.smallestText = sp, f.smallestTextAt = name;
        if (sp < kSmallestText - 0.005f)
            report.faults.push_back(name + ": " + fixed(sp) + " sp, under " +
                                    fixed(kSmallestText, 0) + " sp");
        // A control shown off need not be read against its background, nor its caption.
        const bool off = std::any_of(shownOff.begin(), shownOff.end(),
                                     [&](Rect r) { return r.contains(cmd.rect.center()); });
        if (off) continue;
        const bool large = sp >= kLargeText || (cmd.bold && sp >= kLargeBoldText);
        const double need = large ? kLargeTextContrast : kTextContrast;
        const double ratio = textContrast(cmd, shown, background);
        const std::string figure = fixed(ratio) + ":1 (needs " + fixed(need, 1) + ")";
        if (ratio / need < f.lowestContrast)
            f.lowestContrast = ratio / need, f.lowestContrastAt = name + " " + figure;
        const bool readable = ratio >= need;
        if (!readable) report.faults.push_back(name + ": contrast " + figure);
        texts.push_back({shown, readable});
    }

    for (const Control& c : controls) {
        if (area(intersect(c.visible, screen)) < 1) continue;
        ++report.controls;
        const float side = std::min(c.area.w, c.area.h) / dp;
        const std::string name = "control " + c.name;
        if (side < f.smallestTarget) f.smallestTarget = side, f.smallestTargetAt = name;
        if (side < kSmallestTarget - 0.05f)
            report.faults.push_back(name + ": " + fixed(c.area.w / dp, 1) + "x" +
                                    fixed(c.area.h / dp, 1) + " dp, under " +
                                    fixed(kSmallestTarget, 0) + " dp");
        // A control that cannot be used need not stand out, nor a list's row mostly scrolled
        // out of view (a sliver of the next card above the banner): scrolling brings it.
        if (!c.interactable || !c.tapped) continue;
        if (c.inList && area(intersect(c.visible, screen)) < 0.5f * area(c.area)) continue;
        // A control that says what it is in a readable text needs no outline of its own.
        const bool labelled = std::any_of(texts.begin(), texts.end(), [&](const CheckedText& t) {
            return t.readable && c.visible.contains(t.box.center());
        });
        if (labelled) continue;
        const double ratio = controlContrast(intersect(c.visible, screen), background);
        if (ratio < f.lowestControlContrast)
            f.lowestControlContrast = ratio, f.lowestControlAt = name + " " + fixed(ratio) + ":1";
        if (ratio < kControlContrast)
            report.faults.push_back(name + ": stands out " + fixed(ratio) + ":1 from around it");
    }
    return report;
}

std::vector<std::string> underBanner(const std::vector<Control>& controls, const Rect& strip) {
    std::vector<std::string> faults;
    for (const Control& c : controls) {
        const Rect hit = intersect(c.visible, strip);
        if (c.inList || hit.w < 1 || hit.h < 1) continue;
        faults.push_back("control " + c.name + ": " + fixed(hit.h, 0) +
                         " px of it under the banner");
    }
    return faults;
}

}  // namespace a11y
