// The panel of a game's dailies: today's and the six days before, each with its result and a
// play button, the streak, and a share button that copies today's result to the clipboard.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "common/daily/daily_record.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"

namespace common::daily {

class DailyPanel : public eng::Behaviour {
public:
    struct Row {
        eng::Ref<eng::Text> date;
        eng::Ref<eng::Text> result;
        eng::Ref<eng::Text> playLabel;
    };

    // Scene data.
    std::string game;                    // "block" or "ball": the store's keys and the share text
    std::array<Row, kDaysOffered> rows;  // today first
    eng::Ref<eng::Text> streakText;
    // Opens the daily of a date (one of the offered ones).
    std::function<void(const Date&)> play;
    // The proven optimum of a date's daily, for the share text.
    std::function<int(const Date&)> optimal;

    void Open();
    void Close();
    bool IsOpen() const;
    // The labels from the store, for the date the clock says now.
    void Refresh();
    // Plays the daily of the row (0 today).
    void PlayRow(int row);
    // Copies today's result; a toast says whether the clipboard took it.
    void Share();

    void onUpdate() override;

private:
    // Seconds a page's clipboard has to refuse before the toast says the text was copied.
    static constexpr float kCopyWatch = 0.4f;
    float copyWatch_ = 0;
};

// Whether a dailies' or statistics' panel is up in the active scene: the back key is theirs
// then, and closes it.
bool PanelShowing(eng::Engine& engine);
// A panel's back key: it closes after this frame's behaviours, which all still see it up.
void CloseOnBackKey(eng::Behaviour& panel, std::function<void()> close);

// Hands the text to the platform's clipboard and logs it; false, with a toast saying so, when
// the clipboard refused it at once.
bool CopyToClipboard(eng::Engine& engine, const std::string& text);

}  // namespace common::daily
