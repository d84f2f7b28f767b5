// The dialog stack and the show options.
#include "shell/dialogs/dialog_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "shell/dialogs/basic_dialogs.h"

namespace shell {

// Keeps the open dialogs on a stack and decides what happens to the top one when another arrives.
// GetDialog builds a hidden dialog, ShowDialog applies the option, pushes an entry with two
// listeners and shows it. When the top dialog closes, its signal leads to OnOneDialogClosed, which
// re-shows the one below or reports that none is left. current_ and the stack must therefore
// change together.
void DialogController::onCreate() { instance = this; }

std::vector<Dialog*> DialogController::dialogs() const {
    std::vector<Dialog*> out;
    for (const Entry& e : stack_)
        if (Dialog* d = e.dialog.get()) out.push_back(d);
    return out;
}

Dialog* DialogController::GetDialog(DialogType type) {
    const auto index = static_cast<size_t>(type);
    // Covers both a type beyond the table and a slot holding an empty function, which would throw
    // if called.
    if (index >= baseDialogs.size() || !baseDialogs[index]) {
        engine().log().error("[DialogController] No dialog template for type " +
                             std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    Dialog& dialog = baseDialogs[index](gameObject());
    dialog.dialogType = type;
    // Kept inactive until Show, so the caller can fill in texts and callbacks first.
    dialog.gameObject().setActive(false);
    return &dialog;
}

Dialog* DialogController::GetDialog(int type) {
    // Negative numbers are stopped before the cast to the enum; a gap such as 7 passes on and is
    // reported by the table lookup if its slot is empty.
    if (type < 0) {
        engine().log().error("[DialogController] No dialog template for type " +
                             std::to_string(type));
        return nullptr;
    }
    return GetDialog(static_cast<DialogType>(type));
}

// Takes a dialog that is not yet on the stack, except with SHOW_PREVIOUS. For example, with A
// below B, showing C by REPLACE_CURRENT leaves A, C, and closing C brings A back; by STACK it
// leaves A, B, C with B hidden.
void DialogController::ShowDialog(Dialog& dialog, DialogShow option) {
    if (Dialog* open = current()) {
        switch (option) {
            case DialogShow::DONT_SHOW_IF_OTHERS_SHOWING:
                dialog.gameObject().destroy();
                return;
            case DialogShow::REPLACE_CURRENT: {
                // The replaced dialog may still play its hide animation, but its end no longer
                // touches the stack.
                auto it = std::find_if(stack_.begin(), stack_.end(),
                                       [open](const Entry& e) { return e.dialog.get() == open; });
                if (it != stack_.end()) {
                    // Must come before Close, which can finish at once: with the listener still
                    // attached, OnOneDialogClosed would re-show the dialog below while the new one
                    // is being shown.
                    Detach(*it);
                    stack_.erase(it);
                }
                open->Close();
                break;
            }
            case DialogShow::STACK:
                open->Hide();
                break;
            case DialogShow::SHOW_PREVIOUS:
            case DialogShow::OVER_CURRENT:
                break;
        }
    }
    current_ = &dialog;
    // A dialog being re-shown still has its entry and listeners; a second set would handle its
    // close twice.
    if (option != DialogShow::SHOW_PREVIOUS) {
        eng::Ref<DialogController> self(this);
        Entry entry{&dialog};
        entry.opened = dialog.onDialogOpened.subscribe([self](Dialog& d) {
            if (self) self->OnOneDialogOpened(d);
        });
        entry.closed = dialog.onDialogClosed.subscribe([self](Dialog& d) {
            if (self) self->OnOneDialogClosed(d);
        });
        stack_.push_back(std::move(entry));
    }
    dialog.Show();
    // Also goes out when a previous dialog returns, so listeners may hear it several times before
    // one onDialogsClosed.
    onDialogsOpened.emit();
}

void DialogController::ShowDialog(DialogType type, DialogShow option) {
    if (Dialog* dialog = GetDialog(type)) ShowDialog(*dialog, option);
}

void DialogController::ShowDialog(int type) {
    if (Dialog* dialog = GetDialog(type))
        ShowDialog(*dialog, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
}

void DialogController::ShowOkDialog(const std::string& title, const std::string& content,
                                    Action onOkListener, DialogShow option) {
    Dialog* dialog = GetDialog(DialogType::Ok);
    auto* ok = dynamic_cast<OkDialog*>(dialog);
    // The cast gives null both for a missing dialog and for a template that built another class;
    // only the second leaves an object to destroy.
    if (!ok) {
        if (dialog) dialog->gameObject().destroy();
        return;
    }
    if (ok->title) ok->title->text(title);
    if (ok->message) ok->message->text(content);
    ok->onOkClick = std::move(onOkListener);
    ShowDialog(*ok, option);
}

void DialogController::ShowYesNoDialog(const std::string& title, const std::string& content,
                                       Action onYesListener, Action onNoListenter,
                                       DialogShow option) {
    Dialog* dialog = GetDialog(DialogType::YesNo);
    auto* yesNo = dynamic_cast<YesNoDialog*>(dialog);
    if (!yesNo) {
        if (dialog) dialog->gameObject().destroy();
        return;
    }
    if (yesNo->title) yesNo->title->text(title);
    if (yesNo->message) yesNo->message->text(content);
    yesNo->onYesClick = std::move(onYesListener);
    yesNo->onNoClick = std::move(onNoListenter);
    ShowDialog(*yesNo, option);
}

void DialogController::CloseCurrentDialog() {
    if (Dialog* d = current()) d->Close();
}

void DialogController::CloseDialog(DialogType type) {
    // Looks at the top dialog only; one of this type further down the stack stays.
    if (Dialog* d = current(); d && d->dialogType == type) d->Close();
}

bool DialogController::IsDialogShowing(DialogType type) const {
    const Dialog* d = current();
    return d && d->dialogType == type;
}

void DialogController::OnOneDialogOpened(Dialog&) {}

void DialogController::OnOneDialogClosed(Dialog& dialog) {
    auto it = std::find_if(stack_.begin(), stack_.end(),
                           [&dialog](const Entry& e) { return e.dialog.get() == &dialog; });
    if (&dialog != current()) {
        // A dialog under the top that closed by itself leaves the stack, so it is never
        // brought back after it is gone.
        if (it != stack_.end()) stack_.erase(it);
        return;
    }
    // Cleared before onDialogsClosed goes out, so its listeners find no current dialog and can
    // show a new one.
    current_.reset();
    if (it != stack_.end()) stack_.erase(it);
    // Dialogs destroyed from outside read empty; they are skipped.
    std::erase_if(stack_, [](const Entry& e) { return !e.dialog; });
    if (stack_.empty()) {
        onDialogsClosed.emit();
        return;
    }
    // The option skips the push in ShowDialog, so the entry at the back is reused.
    ShowDialog(*stack_.back().dialog, DialogShow::SHOW_PREVIOUS);
}

// Leaves the entry in the stack; erasing it is up to the caller.
void DialogController::Detach(Entry& entry) {
    if (Dialog* d = entry.dialog.get()) {
        d->onDialogOpened.unsubscribe(entry.opened);
        d->onDialogClosed.unsubscribe(entry.closed);
    }
    entry.opened = entry.closed = 0;
}

}  // namespace shell
