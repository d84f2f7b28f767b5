// Builds the win dialog and the unlock dialog.
#include "scenes/ball/ball_dialogs.h"

#include <string>

#include "ball/board_help.h"
#include "ball/unlock_package_dialog.h"
#include "ball/win_dialog.h"
#include "scenes/dialog_kit.h"
#include "scenes/ui_kit.h"

namespace scenes {

namespace {

using eng::Vec2;
using shell::DialogType;

// Each panel height goes both to the frame's size and to dialogTitle, so the two uses stay in step
// through one constant.
constexpr float kWinPanel = 1040;
constexpr float kUnlockPanel = 900;
// Distance between neighbouring star centres: with stars 210 wide it leaves 40 between them.
constexpr float kStarGap = 250;
// The middle star sits a little higher, as on a podium.
constexpr float kStarLift = 30;

const eng::Color kReward = eng::Color::rgb(0x5c5470);

// Builds the win dialog under parent and hands its levelName and stars to the component, which can
// then change them without searching the panel. The title text here is only an initial value.
shell::Dialog& winDialog(eng::GameObject& parent) {
    eng::GameObject* panel = nullptr;
    auto& d = dialogFrame<ball::WinDialog>(parent, "WinDialog", {880, kWinPanel}, &panel);
    d.levelName = dialogTitle(*panel, "Level 1 solved", kWinPanel);
    // The sockets first, so a landing mark is drawn over all of them.
    for (int i = 0; i < 3; ++i) {
        // i - 1 runs over -1, 0, 1, so the stars land at x = -250, 0, 250 and y = 150, 180, 150.
        const Vec2 at{kStarGap * static_cast<float>(i - 1), 150 + (i == 1 ? kStarLift : 0)};
        auto& socket = image(*panel, "StarSocket" + std::to_string(i), "ball/win_star_empty");
        socket.gameObject().rect()->place(at, {210, 210});
        socket.raycastTarget(false);
    }
    for (int i = 0; i < 3; ++i) {
        // Must match the socket's position and size above, so that each mark covers its own socket
        // exactly.
        const Vec2 at{kStarGap * static_cast<float>(i - 1), 150 + (i == 1 ? kStarLift : 0)};
        auto& mark = image(*panel, "Star" + std::to_string(i), "ball/win_star");
        mark.gameObject().rect()->place(at, {210, 210});
        mark.raycastTarget(false);
        d.stars[static_cast<size_t>(i)] = mark.gameObject();
    }
    auto& coin = image(*panel, "Coin", "coin");
    coin.gameObject().rect()->place({-90, -60}, {90, 90});
    coin.raycastTarget(false);
    std::string amount = std::to_string(ball::WinDialog::kCoinReward);
    amount.insert(amount.begin(), '+');
    auto& reward = label(*panel, "Reward", amount, 64, kReward, true);
    reward.gameObject().rect()->place({30, -60}, {200, 90});
    reward.raycastTarget(false);
    // The click handler outlives this function, so it captures this Ref by value and tests it
    // before each call.
    eng::Ref<ball::WinDialog> self(d);
    dialogButton(*panel, "NextButton", "Next", "button_green", {0, -330}, {520, 160}, [self] {
        if (self) self->OnNextClick();
    });
    return d;
}

// Title and message start empty; the dialog keeps handles to both so that their text can be set
// later.
shell::Dialog& unlockDialog(eng::GameObject& parent) {
    eng::GameObject* panel = nullptr;
    auto& d = dialogFrame<ball::UnlockPackageDialog>(parent, "UnlockPackageDialog",
                                                     {880, kUnlockPanel}, &panel);
    d.title = dialogTitle(*panel, "", kUnlockPanel);
    auto& lock = image(*panel, "Lock", "icon_lock", eng::Color::rgb(0x8d99ae));
    lock.gameObject().rect()->place({0, 160}, {150, 150});
    lock.raycastTarget(false);
    d.message = dialogMessage(*panel, "", -40);
    eng::Ref<ball::UnlockPackageDialog> self(d);
    dialogButton(*panel, "LaterButton", "Later", "button_grey", {-200, -300}, {340, 150}, [self] {
        if (self) self->Close();
    });
    // The caption is made from kPrice once, when the dialog is built.
    auto& buy =
        dialogButton(*panel, "UnlockButton", std::to_string(ball::UnlockPackageDialog::kPrice),
                     "button_orange", {200, -300}, {340, 150}, [self] {
                         if (self) self->OnUnlockbyCoin();
                     });
    // The price's coin sits left of the number.
    auto& coin = image(buy.gameObject(), "Coin", "coin");
    coin.gameObject().rect()->place({-95, 4}, {70, 70});
    coin.raycastTarget(false);
    // Insets the caption by 80 to make room for the coin; a button without a Label child is left
    // as it is.
    if (auto* caption = buy.gameObject().find("Label")) caption->rect()->stretch(80, 9, 0, 0);
    return d;
}

}  // namespace

// Registers builder functions by dialog type; no dialog is built here. Existing entries for these
// three types are replaced.
void addBallDialogs(shell::DialogController& manager) {
    auto& table = manager.baseDialogs;
    // Only UnlockPackage's index is measured, so Win and Settings must not lie beyond it unless
    // the table is already long enough. Growing only when short keeps entries registered earlier.
    const auto need = static_cast<size_t>(DialogType::UnlockPackage) + 1;
    if (table.size() < need) table.resize(need);
    table[static_cast<size_t>(DialogType::Win)] = winDialog;
    table[static_cast<size_t>(DialogType::UnlockPackage)] = unlockDialog;
    // The ball game's settings add its own help switches to the shared ones.
    table[static_cast<size_t>(DialogType::Settings)] = [](eng::GameObject& p) -> shell::Dialog& {
        // The lambda supplies the extra rows, which a builder taking only the parent has no way to
        // receive.
        return settingsDialog(p, {{"HintsFromHere", "Hints from here", ball::BoardHelp::kHintsKey},
                                  {"MovesToGo", "Moves to go", ball::BoardHelp::kMovesKey}});
    };
}

}  // namespace scenes
