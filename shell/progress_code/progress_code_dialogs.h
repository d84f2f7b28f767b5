// What the selection screen's settings do with progress codes: copy the store's code to the
// clipboard, take a code typed or pasted into a field, and merge what it holds once the player
// has seen it and agreed. A refused code changes nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "shell/dialogs/dialog.h"
#include "shell/progress_code/progress_record.h"

namespace shell {

// Copies the code of what is stored; tells in a toast whether the clipboard took it. A page's
// clipboard answers later, so success is told once a moment has passed without a refusal.
class ProgressCodeCopy : public eng::Behaviour {
public:
    static constexpr const char* kCopied = "Progress code copied";
    static constexpr const char* kRefused = "The clipboard refused the progress code";
    static constexpr float kAnswerSeconds = 0.5f;
    void Copy();
    void onUpdate() override;

private:
    float waiting_ = -1;  // seconds since a copy the clipboard took, while its answer may come
};

class EnterProgressCodeDialog : public Dialog {
public:
    // Scene data: the field, the line under it that shows the end of what was typed, and the
    // line that says why a code was refused.
    eng::Ref<eng::InputField> field;
    eng::Ref<eng::Text> preview;
    eng::Ref<eng::Text> problem;
    // Opens the confirmation of what a good code would change (the builder's).
    std::function<void(std::vector<ProgressChange>)> confirm;

    static constexpr const char* kNothingBetter =
        "This code holds nothing ahead of your progress here. Nothing was changed.";

    void onUpdate() override;
    void Paste();
    // Reads the field's code: a refused one says why here, a good one goes to the confirmation.
    void Check();
};

class MergeProgressDialog : public Dialog {
public:
    std::vector<ProgressChange> changes;
    static constexpr const char* kMerged = "Progress merged";
    // Writes the changes and closes.
    void Merge();
};

// The line that says whether the browser keeps the stored progress.
class StorageKeptLabel : public eng::Behaviour {
public:
    eng::Ref<eng::Text> label;
    void onUpdate() override;
};

}  // namespace shell
