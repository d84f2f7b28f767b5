// Builds the progress code rows of the selection screen's settings and their dialogs.
#include "scenes/progress_code_dialogs.h"

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "scenes/dialog_kit.h"
#include "scenes/ui_kit.h"
#include "shell/progress_code/progress_code_dialogs.h"

namespace scenes {

namespace {

using eng::Vec2;
using shell::DialogShow;

const eng::Color kInk = eng::Color::rgb(0x2b2d42);
const eng::Color kBody = eng::Color::rgb(0x5c5470);
const eng::Color kProblem = eng::Color::rgb(0xa3141f);
const eng::Color kField = eng::Color::rgb(0xece4f7);

constexpr float kRowsHeight = 470;  // what the rows add to the settings panel
constexpr float kLine = 58;         // a line of the merge dialog's list

// The panel grows with the list, and positions count from its middle. Three changes make 560 + 174
// = 734 units: the lines sit at 67, 9 and -49, the buttons at -237. The last line stays 188 units
// above the buttons' middle whatever the count, since each line adds 58 to the height.
shell::Dialog& mergeDialog(eng::GameObject& parent, std::vector<shell::ProgressChange> changes) {
    // The lines are made and counted first: the frame needs their number for its height, and the
    // changes are moved into the dialog right after it is built.
    const std::vector<std::string> lines = shell::DescribeChanges(changes);
    const float list = kLine * static_cast<float>(lines.size());
    const float height = 560 + list;
    eng::GameObject* panel = nullptr;
    auto& d = dialogFrame<shell::MergeProgressDialog>(parent, "MergeProgressDialog", {900, height},
                                                      &panel);
    // Merge() is called without arguments, so the dialog itself has to hold the changes it will
    // apply.
    d.changes = std::move(changes);
    dialogTitle(*panel, "Merge this progress?", height).fontSize(62);
    auto& lead = label(*panel, "Lead", "Where the code is ahead of this device:", 40, kBody);
    lead.gameObject().rect()->place({0, height / 2 - 220}, {760, 60});
    for (size_t i = 0; i < lines.size(); ++i) {
        auto& line = label(*panel, "Change" + std::to_string(i), lines[i], 40, kInk, true);
        line.align(eng::DrawCommand::Align::Left);
        line.shrinkToFit(0.8f);
        line.gameObject().rect()->place({0, height / 2 - 300 - kLine * static_cast<float>(i)},
                                        {740, kLine});
    }
    // The click handlers hold this reference and test it before use, so a click that comes after
    // the dialog is gone does nothing.
    eng::Ref<shell::MergeProgressDialog> self(d);
    dialogButton(*panel, "CancelButton", "Cancel", "button_grey", {-200, -height / 2 + 130},
                 {340, 150}, [self] {
                     if (self) self->Close();
                 });
    dialogButton(*panel, "MergeButton", "Merge", "button_green", {200, -height / 2 + 130},
                 {340, 150}, [self] {
                     if (self) self->Merge();
                 });
    return d;
}

// The labels and the input field are handed to the dialog component, whose Paste() and Check() the
// buttons call. The way on to the merge dialog is the confirm callback set at the end, so the
// component needs to know nothing of how that dialog is built.
shell::Dialog& enterDialog(eng::GameObject& parent, shell::DialogController& dialogs) {
    constexpr float height = 1100;
    eng::GameObject* panel = nullptr;
    auto& d = dialogFrame<shell::EnterProgressCodeDialog>(parent, "EnterProgressCodeDialog",
                                                          {900, height}, &panel);
    dialogTitle(*panel, "Enter progress code", height).fontSize(62);
    auto& how = label(*panel, "How",
                      "Paste a code copied on another device. Nothing changes "
                      "until you agree.",
                      40, kBody);
    how.wrap(true);
    how.gameObject().rect()->place({0, 280}, {760, 150});

    // The field takes the tap and the typing; the preview shows the end of the code.
    auto& box = image(*panel, "CodeField", "", kField);
    box.cornerRadius(24);
    box.gameObject().rect()->place({0, 110}, {760, 150});
    // The field needs a text component, but a whole code would not fit the box. The field is
    // therefore tied to this inactive label, while Preview is the one that shows.
    auto& typed = label(box.gameObject(), "Typed", "", 10, kInk);
    typed.gameObject().setActive(false);
    auto& preview = label(box.gameObject(), "Preview", "", 44, kInk, true);
    preview.gameObject().rect()->stretch(24, 0, 24, 0);
    auto& field = box.gameObject().add<eng::InputField>();
    field.textComponent(&typed);
    d.field = field;
    d.preview = preview;

    // The label starts empty and stays in place, so a message can appear without moving the
    // buttons. Its room runs from 15 down to -115, and the Paste button begins at -125.
    auto& problem = label(*panel, "Problem", "", 38, kProblem, true);
    problem.wrap(true);
    problem.gameObject().rect()->place({0, -50}, {780, 130});
    d.problem = problem;

    eng::Ref<shell::EnterProgressCodeDialog> self(d);
    dialogButton(*panel, "PasteButton", "Paste", "button_blue", {0, -200}, {440, 150}, [self] {
        if (self) self->Paste();
    });
    dialogButton(*panel, "CancelButton", "Cancel", "button_grey", {-200, -height / 2 + 130},
                 {340, 150}, [self] {
                     if (self) self->Close();
                 });
    dialogButton(*panel, "CheckButton", "Check", "button_green", {200, -height / 2 + 130},
                 {340, 150}, [self] {
                     if (self) self->Check();
                 });
    // The callback outlives this function, so it holds a reference to the controller and not the
    // parameter itself.
    eng::Ref<shell::DialogController> manager(dialogs);
    // The changes pass by move from the check to the merge dialog, which becomes their holder. If
    // the controller is gone, nothing is shown and nothing is merged.
    d.confirm = [manager](std::vector<shell::ProgressChange> changes) {
        shell::DialogController* m = manager.get();
        if (!m) return;
        // In place of this dialog: the settings come back once it is answered.
        m->ShowDialog(mergeDialog(m->gameObject(), std::move(changes)),
                      DialogShow::REPLACE_CURRENT);
    };
    return d;
}

// Here top is the upper edge of the room the rows get, and the offsets must fit in kRowsHeight.
// The buttons cover 15 to 165 and 185 to 335 units below top, the label 350 to 460, which leaves
// 10 of the 470. Another row needs a larger kRowsHeight.
void progressRows(eng::GameObject& panel, float top, shell::DialogController& dialogs) {
    // The button is made without an action because its handler needs the ProgressCodeCopy
    // component, which can be added only once the button's object exists. The handler is
    // subscribed after that.
    auto& copy = dialogButton(panel, "CopyCodeButton", "Copy progress code", "button_blue",
                              {0, top - 90}, {720, 150}, nullptr);
    auto& copier = copy.gameObject().add<shell::ProgressCodeCopy>();
    eng::Ref<shell::ProgressCodeCopy> copyRef(copier);
    copy.onClick.subscribe([copyRef] {
        if (copyRef) copyRef->Copy();
    });
    eng::Ref<shell::DialogController> manager(dialogs);
    dialogButton(panel, "EnterCodeButton", "Enter progress code", "button_blue", {0, top - 260},
                 {720, 150}, [manager] {
                     shell::DialogController* m = manager.get();
                     if (!m) return;
                     // The dialog is built anew at each click, so no earlier text or message
                     // carries over. STACK leaves the settings beneath it, which is what lets the
                     // merge dialog later replace only the entry dialog.
                     m->ShowDialog(enterDialog(m->gameObject(), *m), DialogShow::STACK);
                 });
    // The text is left empty here; the StorageKeptLabel on the same object gets the label to fill.
    auto& kept = label(panel, "StorageKept", "", 38, kBody);
    kept.wrap(true);
    kept.gameObject().rect()->place({0, top - 405}, {760, 110});
    kept.gameObject().add<shell::StorageKeptLabel>().label = kept;
}

}  // namespace

// What goes into the table is a builder, not a dialog: the settings are made when the builder is
// called. The controller must exist already, and whatever builder stood at the Settings index is
// overwritten.
void addProgressCodeSettings(shell::DialogController& dialogs) {
    auto& table = dialogs.baseDialogs;
    const auto at = static_cast<size_t>(shell::DialogType::Settings);
    // The table only ever grows here. Were the index 3, a table of 2 entries would become one of
    // 4, with the new slot between left empty and the first two untouched.
    if (table.size() <= at) table.resize(at + 1);
    eng::Ref<shell::DialogController> manager(dialogs);
    table[at] = [manager](eng::GameObject& parent) -> shell::Dialog& {
        // The extra height is asked for whether or not the rows can be added; with the controller
        // gone, the panel keeps the room but shows no rows.
        return settingsDialog(parent, {}, kRowsHeight,
                              [manager](eng::GameObject& panel, float top) {
                                  if (shell::DialogController* m = manager.get())
                                      progressRows(panel, top, *m);
                              });
    };
}

}  // namespace scenes
