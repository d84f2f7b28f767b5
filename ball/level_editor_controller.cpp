// The editor's control panel: parsing its inputs, the stored choices, load or add.
#include "ball/level_editor_controller.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "ball/format/level_path.h"
#include "ball/format/level_reader.h"
#include "ball/kelvor_utils.h"
#include "engine/core/engine.h"
#include "engine/prefs/preference_store.h"

namespace ball {

namespace {

// A whole decimal number, surrounding blanks allowed; nothing for other text or a number out
// of range.
std::optional<std::int32_t> parseInt(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars accepts a minus sign but not a plus, so "+5" needs its sign removed to read as 5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses text with a number only at its start, such as "12a"; ec covers text
    // with no number and values too large for 32 bits.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void LevelEditorController::Say(const std::string& message) const {
    if (EditedBoard* b = Edited()) b->Say(message, true);
}

void LevelEditorController::onStart() {
    eng::PreferenceStore& store = engine().prefs();
    if (eng::InputField* f = worldInput.get()) f->text(std::to_string(store.getInt(kWorldKey, 0)));
    if (eng::InputField* f = levelInput.get()) f->text(std::to_string(store.getInt(kLevelKey, 0)));
    // The fallback of 4 matches boardSize's initial value. Unlike the other inputs, the target
    // move has no stored key and starts from its field.
    if (eng::InputField* f = boardsizeInput.get())
        f->text(std::to_string(store.getInt(kBoardSizeKey, 4)));
    if (eng::InputField* f = targetMoveInput.get()) f->text(std::to_string(targetMove));
    if (eng::Dropdown* d = modeDropdown.get()) d->value(store.getInt(kModeKey, 0));
    // The stored values may equal the fields' defaults, so no change handler ran.
    OnInputValueChanged();
    OnModeValueChanged();
}

void LevelEditorController::OnInputValueChanged() {
    auto clearIf = [](eng::InputField* f, bool zeroToo) {
        // A lone minus is a number still being typed. Emptying the field makes read skip it, so
        // the old value stays and no refusal is shown; doing it without notification keeps this
        // handler from being called again.
        if (f && (f->text() == "-" || (zeroToo && f->text() == "0"))) f->setTextWithoutNotify("");
    };
    clearIf(worldInput.get(), false);
    clearIf(levelInput.get(), false);
    clearIf(targetMoveInput.get(), false);
    clearIf(boardsizeInput.get(), true);

    // Text that is not a whole number in range leaves the previous value.
    auto read = [this](eng::InputField* f, std::int32_t& into, std::int32_t lowest,
                       std::int32_t highest, const char* refusal) {
        if (!f || f->text().empty()) return;
        const std::optional<std::int32_t> v = parseInt(f->text());
        // With a board size of 4, typing 9 shows the refusal and boardSize stays 4, though the
        // field still shows 9.
        if (v && *v >= lowest && *v <= highest)
            into = *v;
        else
            Say(refusal);
    };
    constexpr std::int32_t kMost = 1'000'000;
    read(worldInput.get(), worldIndex, 0, kMost, "World must be a whole number from 0");
    read(levelInput.get(), levelIndex, 0, kMost, "Level must be a whole number from 0");
    read(boardsizeInput.get(), boardSize, kMinBoardSize, kMaxBoardSize,
         "Board size must be a whole number from 2 to 8");
    read(targetMoveInput.get(), targetMove, 0, kMost, "Target move must be a whole number from 0");
    // This comes after the reads because it looks up the file at the indices they have just set.
    UpdateLoadLevelText();
}

void LevelEditorController::OnModeValueChanged() {
    const int v = modeDropdown ? modeDropdown->value() : 0;
    // A missing dropdown or any value other than 1 means NoStar, and the stored value is reduced
    // to 0 or 1 to match.
    levelmode = v == 1 ? Level::LevelMode::Star : Level::LevelMode::NoStar;
    engine().prefs().setInt(kModeKey, v == 1 ? 1 : 0);
    UpdateLoadLevelText();
}

std::string LevelEditorController::ChosenPath() const {
    return kelvor::Utils::LevelPath(worldIndex, levelIndex);
}

void LevelEditorController::UpdateLoadLevelText() {
    // Asked only when the file is there: an absent level is the usual case, not a fault to log.
    const std::string path = LevelResource(ChosenPath());
    // Both results of the previous path are cleared first. Afterwards an absent file leaves both
    // empty, a good one sets level, and an unreadable or broken one sets fileProblem.
    level.reset();
    fileProblem.clear();
    if (engine().resources().exists(path)) {
        if (const std::string* text = engine().resources().text(path)) {
            // The text is parsed here instead of going through GetLevel, whose Play rules would
            // refuse a draft.
            LevelRead read = ReadLevel(*text, LevelRules::Draft);
            level = std::move(read.level);
            fileProblem = std::move(read.error);
        } else {
            fileProblem = "it cannot be read";
        }
    }
    // A file that exists but cannot be read also shows "add", since there is no level to load.
    if (eng::Text* t = loadLevelText.get()) t->text(level ? "load" : "add");
}

bool LevelEditorController::WouldReplaceAnotherFile() const {
    // An empty editedFile differs from every pair, so after adding a new level any existing file
    // at the chosen place counts as another one.
    return engine().resources().exists(LevelResource(ChosenPath())) &&
           editedFile != std::make_pair(worldIndex, levelIndex);
}

void LevelEditorController::OnLoadClick() {
    if (EditedBoard* b = Edited()) {
        // This is the level found when the inputs last changed; the file is not read again on the
        // click.
        if (level) {
            b->LoadLevel(*level);
            editedFile = std::make_pair(worldIndex, levelIndex);
        } else {
            b->AddLevel();
            // A newly added level belongs to no file yet, even when its chosen place already holds
            // one.
            editedFile.reset();
            if (!fileProblem.empty())
                Say(ChosenPath() + " holds a file the editor cannot read (" + fileProblem +
                    "); saving there asks before replacing it");
        }
    }
    eng::PreferenceStore& store = engine().prefs();
    // World, level and board size are remembered only on this click, whereas the mode is stored as
    // soon as it changes.
    store.setInt(kWorldKey, worldIndex);
    store.setInt(kLevelKey, levelIndex);
    store.setInt(kBoardSizeKey, boardSize);
}

}  // namespace ball
