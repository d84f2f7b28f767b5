// The dailies' and statistics' panels: a shade over the screen and a card with the rows.
#include "scenes/daily_kit.h"

#include "common/ui/sideways_columns.h"
#include "scenes/ui_kit.h"
#include "shell/banner_room.h"

namespace scenes {

namespace {

using Align = eng::DrawCommand::Align;

// Places one line of text by the centre of its box, relative to the parent's centre. Left-aligned
// text therefore starts at pos.x minus half the width: x -150 with width 600 starts at -450, the
// left edge of a 900 wide row.
eng::Text& line(eng::GameObject& parent, const std::string& name, const std::string& text,
                eng::Vec2 pos, eng::Vec2 size, float fontSize, eng::Color color, bool bold,
                Align align = Align::Left) {
    auto& t = label(parent, name, text, fontSize, color, bold);
    t.align(align);
    t.shrinkToFit(0.6f);
    t.gameObject().rect()->place(pos, size);
    return t;
}

eng::Button& wideButton(eng::GameObject& parent, const std::string& name, const std::string& text,
                        eng::Color color, eng::Vec2 pos, eng::Vec2 size,
                        std::function<void()> action, eng::Text** labelOut = nullptr) {
    auto& b = button(parent, name, text, color, std::move(action));
    b.gameObject().rect()->place(pos, size);
    // Relies on button() naming its caption object "Label"; callers that change the caption later
    // ask for it here.
    if (labelOut) *labelOut = b.gameObject().find("Label")->get<eng::Text>();
    return b;
}

// A panel: the shade over the whole screen and a card of this height with its title, centred in
// the room the notch, the corners and the banner leave. The card is returned.
template <class P>
eng::GameObject& panelCard(eng::GameObject& layer, const std::string& name, const std::string& game,
                           const std::string& title, float height, P*& panelOut) {
    auto& root = element(layer, name);
    root.rect()->stretch();
    blocker(root, "Shade");
    auto& room = safeArea(root, shell::kBannerRoom);
    auto& c = image(room, "Card", "", palette::paper);
    c.cornerRadius(40);
    c.gameObject().rect()->place({0, 0}, {980, height});
    c.gameObject().add<common::SidewaysColumns>();
    // The panel component sits on the root rather than the card, on the same object that is hidden
    // below, so shade and card go on and off together. P needs a game member.
    panelOut = &root.add<P>();
    panelOut->game = game;
    line(c.gameObject(), "Title", title, {0, height / 2 - 80}, {900, 100}, 72, palette::ink, true,
         Align::Center);
    root.setActive(false);
    return c.gameObject();
}

// Builds one row for each offered day and keeps the row's labels in panel.rows, which must hold at
// least kDaysOffered entries. Dates and results start empty.
common::daily::DailyPanel& buildDaily(eng::GameObject& layer, const std::string& game) {
    constexpr float kHeight = 1700;
    common::daily::DailyPanel* made = nullptr;
    auto& c = panelCard(layer, "DailyPanel", game, "Daily puzzles", kHeight, made);
    common::daily::DailyPanel& panel = *made;
    panel.streakText = line(c, "Streak", "Streak 0", {0, kHeight / 2 - 170}, {900, 70}, 50,
                            palette::green, true, Align::Center);
    // The button handlers keep this reference and test it before each call, instead of holding the
    // bare panel pointer.
    eng::Ref<common::daily::DailyPanel> self(&panel);
    for (int i = 0; i < common::daily::kDaysOffered; ++i) {
        // Rows go down in steps of 165 and are 156 high, which leaves 9 between them: row 0 is
        // centred at 850 - 300 = 550, row 1 at 385. A larger kDaysOffered needs a taller card, or
        // the last rows reach the buttons, whose top edge is at -670.
        const float y = kHeight / 2 - 300 - static_cast<float>(i) * 165;
        auto& row = element(c, "Day" + std::to_string(i));
        row.rect()->place({0, y}, {900, 156});
        auto& r = panel.rows[static_cast<size_t>(i)];
        r.date = line(row, "Date", "", {-150, 30}, {600, 64}, 48, palette::ink, true);
        r.result = line(row, "Result", "", {-150, -35}, {600, 56}, 42, palette::grey, false);
        eng::Text* playLabel = nullptr;
        // The index is captured by value, so each button passes its own row to PlayRow after the
        // loop has ended.
        wideButton(
            row, "Play", "Play", palette::green, {320, 0}, {260, 150},
            [self, i] {
                if (auto* p = self.get()) p->PlayRow(i);
            },
            &playLabel);
        r.playLabel = playLabel;
    }
    // Share and Close are 400 wide around -225 and 225, which leaves a gap of 50 in the middle.
    wideButton(c, "Share", "Share", palette::blue, {-225, -kHeight / 2 + 105}, {400, 150}, [self] {
        if (auto* p = self.get()) p->Share();
    });
    wideButton(c, "Close", "Close", palette::orange, {225, -kHeight / 2 + 105}, {400, 150}, [self] {
        if (auto* p = self.get()) p->Close();
    });
    return panel;
}

common::daily::StatsPanel& buildStats(eng::GameObject& layer, const std::string& game) {
    constexpr float kHeight = 1240;
    common::daily::StatsPanel* made = nullptr;
    auto& c = panelCard(layer, "StatsPanel", game, "Statistics", kHeight, made);
    common::daily::StatsPanel& panel = *made;
    // Empty statistics are enough here, as only the captions (first) are read from the lines. The
    // value labels stay blank and are kept in panel.values under the same index, so the order of
    // StatLines decides which value belongs to which caption.
    const common::daily::Stats none;
    const auto lines = common::daily::StatLines(none);
    for (int i = 0; i < common::daily::kStatLines; ++i) {
        // The first row is centred at 620 - 230 = 390 and the next at 275. In a row the caption
        // ends at x 230, just where the right-aligned value's box begins.
        const float y = kHeight / 2 - 230 - static_cast<float>(i) * 115;
        auto& row = element(c, "Stat" + std::to_string(i));
        row.rect()->place({0, y}, {900, 110});
        line(row, "Caption", lines[static_cast<size_t>(i)].first, {-110, 0}, {680, 64}, 46,
             palette::ink, false);
        panel.values[static_cast<size_t>(i)] =
            line(row, "Value", "", {340, 0}, {220, 64}, 50, palette::blue, true, Align::Right);
    }
    eng::Ref<common::daily::StatsPanel> self(&panel);
    wideButton(c, "Close", "Close", palette::orange, {0, -kHeight / 2 + 105}, {400, 150}, [self] {
        if (auto* p = self.get()) p->Close();
    });
    return panel;
}

}  // namespace

// Each call adds a new canvas, so call it once per scene. The returned pointers refer to
// components living under that canvas; DailyPanels does not own them.
DailyPanels addDailyPanels(eng::Scene& scene, const std::string& game) {
    auto& layer = canvas(scene, "DailyCanvas", kDailySortingOrder);
    holdsSideways(layer);
    DailyPanels panels;
    panels.daily = &buildDaily(layer, game);
    panels.stats = &buildStats(layer, game);
    return panels;
}

}  // namespace scenes
