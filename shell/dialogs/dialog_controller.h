// The scene's dialog manager: clones dialogs from templates by kind, keeps the open ones on a
// stack and applies the show option to the one already open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/signal.h"
#include "engine/core/tracked.h"
#include "shell/dialogs/dialog.h"
#include "shell/dialogs/dialog_type.h"

namespace shell {

class DialogController : public eng::Behaviour {
public:
    using Action = std::function<void()>;
    // Builds a dialog under parent; stands for cloning a template.
    using Template = std::function<Dialog&(eng::GameObject& parent)>;

    // The scene's manager, set when it is created.
    inline static eng::Ref<DialogController> instance;

    // Scene data: the templates indexed by DialogType (an empty entry has no template).
    std::vector<Template> baseDialogs;

    eng::Signal<> onDialogsOpened;
    eng::Signal<> onDialogsClosed;

    // The dialog on top of the stack, or null.
    Dialog* current() const { return current_.get(); }
    // The open dialogs, bottom first.
    std::vector<Dialog*> dialogs() const;

    // A new, hidden dialog of that kind, or null (with a log line) when there is no template.
    Dialog* GetDialog(DialogType type);
    Dialog* GetDialog(int type);

    void ShowDialog(Dialog& dialog, DialogShow option = DialogShow::REPLACE_CURRENT);
    void ShowDialog(DialogType type, DialogShow option = DialogShow::REPLACE_CURRENT);
    // Note the different default: an integer kind never covers a dialog already open.
    void ShowDialog(int type);

    void ShowOkDialog(const std::string& title, const std::string& content, Action onOkListener,
                      DialogShow option = DialogShow::REPLACE_CURRENT);
    void ShowYesNoDialog(const std::string& title, const std::string& content, Action onYesListener,
                         Action onNoListenter, DialogShow option = DialogShow::REPLACE_CURRENT);

    void CloseCurrentDialog();
    void CloseDialog(DialogType type);
    bool IsDialogShowing() const { return current_.alive(); }
    bool IsDialogShowing(DialogType type) const;

    void OnOneDialogOpened(Dialog& dialog);
    void OnOneDialogClosed(Dialog& dialog);

    void onCreate() override;

private:
    struct Entry {
        eng::Ref<Dialog> dialog;
        int opened = 0;  // the manager's listener ids on the dialog
        int closed = 0;
    };
    void Detach(Entry& entry);

    eng::Ref<Dialog> current_;
    std::vector<Entry> stack_;
};

}  // namespace shell
