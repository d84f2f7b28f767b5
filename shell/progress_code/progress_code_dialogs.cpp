// Copying, checking and merging progress codes.
#include "shell/progress_code/progress_code_dialogs.h"

#include "common/toast.h"
#include "engine/core/engine.h"
#include "shell/progress_code/progress_code.h"

namespace shell {

namespace {

// Carries a progress code from the store to the clipboard and from a typed or pasted text back
// into the store. Copying encodes the stored progress, then waits in the frame updates for a
// possible refusal before it reports success. Entering decodes the text, compares it with the
// store and hands only the improvements to the confirmation; the store is written when the merge
// dialog is accepted. Messages go through the live toast and are dropped when there is none.
void Tell(const std::string& text) {
    if (common::Toast* toast = common::Toast::instance.get()) toast->ShowMessage(text, 3);
}

}  // namespace

void ProgressCodeCopy::Copy() {
    eng::Engine& e = engine();
    const std::string code = EncodeProgress(ReadProgress(e.prefs()));
    // An empty code means encoding failed; it never reaches the clipboard and is reported as a
    // refusal.
    const bool copied = !code.empty() && e.backend().copyText(code);
    e.log().info(copied ? "[ProgressCode] Copied a code of " + std::to_string(code.size()) +
                              " characters"
                        : "[ProgressCode] The clipboard did not take the code");
    engine().backend().takeCopyRefused();  // an answer to an earlier copy is stale now
    if (copied)
        waiting_ = 0;
    else
        Tell(kRefused);
}

// A negative waiting_ means no copy is pending. The refusal is looked for before time is added, so
// one arriving in the last frame still wins over the success message.
void ProgressCodeCopy::onUpdate() {
    if (waiting_ < 0) return;
    if (engine().backend().takeCopyRefused()) {
        waiting_ = -1;
        engine().log().info("[ProgressCode] The clipboard refused the code");
        Tell(kRefused);
        return;
    }
    waiting_ += engine().time().unscaledDeltaTime();
    if (waiting_ < kAnswerSeconds) return;
    waiting_ = -1;
    Tell(kCopied);
}

void EnterProgressCodeDialog::onUpdate() {
    Dialog::onUpdate();
    eng::InputField* f = field.get();
    eng::Text* p = preview.get();
    if (!f || !p) return;
    // The end of a long code, where typing or a paste shows.
    constexpr size_t kShown = 24;
    const std::string& text = f->text();
    // A text of 30 characters shows as "..." and its last 24.
    std::string shown = text.size() > kShown ? "..." + text.substr(text.size() - kShown) : text;
    if (f->isFocused()) shown += "|";
    if (text.empty() && !f->isFocused()) shown = "Tap here, then paste the code";
    // Writes the label only when its text differs, as this runs every frame.
    if (p->text() != shown) p->text(shown);
}

void EnterProgressCodeDialog::Paste() {
    if (!AcceptsTaps()) return;
    if (eng::InputField* f = field.get()) {
        // The old text is cleared and the field focused before the paste is requested, so a
        // previous code does not stay in front of the new one.
        f->text("");
        f->activateInputField();
    }
    engine().backend().requestPaste();
}

// Nothing is stored here. A missing field reads as empty text, which is refused as too short to be
// a code.
void EnterProgressCodeDialog::Check() {
    if (!AcceptsTaps()) return;
    eng::Engine& e = engine();
    const std::string code = field ? field->text() : std::string();
    const DecodedCode decoded = DecodeProgress(code);
    auto refuse = [&](const std::string& why) {
        if (eng::Text* t = problem.get()) t->text(why);
        e.log().info("[ProgressCode] Refused: " + why);
    };
    if (decoded.problem != CodeProblem::None) return refuse(ProblemText(decoded.problem));
    // Compared with the store as it is now: with 50 coins stored, a code holding 80 gives one
    // change, and a code holding 30 gives none.
    std::vector<ProgressChange> changes = MergeChanges(ReadProgress(e.prefs()), decoded.record);
    if (changes.empty()) return refuse(kNothingBetter);
    if (eng::Text* t = problem.get()) t->text("");
    if (confirm) confirm(std::move(changes));
}

// Writes the list it was given without comparing again. A failed flush is only logged, and the
// player still sees the merged message.
void MergeProgressDialog::Merge() {
    if (!AcceptsTaps()) return;
    eng::Engine& e = engine();
    const bool saved = ApplyChanges(e.prefs(), changes);
    e.log().info("[ProgressCode] Merged " + std::to_string(changes.size()) + " values" +
                 (saved ? "" : "; the store could not be written yet"));
    // Emptied after the count is logged, so a repeated call has nothing left to write.
    changes.clear();
    Tell(kMerged);
    Close();
}

// Asks the backend every frame, so the line follows a change of state by itself, and touches the
// label only when the wording changes.
void StorageKeptLabel::onUpdate() {
    eng::Text* t = label.get();
    if (!t) return;
    const char* text = "";
    switch (engine().backend().storageKept()) {
        case eng::Backend::StorageKeep::Kept:
            text = "Your progress is kept on this device.";
            break;
        case eng::Backend::StorageKeep::Asking:
            text = "Asking the browser to keep your progress...";
            break;
        case eng::Backend::StorageKeep::NotKept:
            text = "The browser may clear your progress: keep a progress code.";
            break;
        case eng::Backend::StorageKeep::NotAsked:
            text = "Win a level and the browser is asked to keep your progress.";
            break;
    }
    if (t->text() != text) t->text(text);
}

}  // namespace shell
