// Fuzz target: the timed input scripts the program replays. A script that reads is written out
// again, one step a line, and must read back as the same steps; a refused one has no steps and
// says which line.
#include <cstdio>
#include <string>

#include "app/script.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

namespace {

// Writes an accepted script as plain commands, parses that text and compares the steps pair by
// pair. The switch in written chooses which fields each kind of step carries, and the one in
// sameStep compares those same fields, so a new kind needs a case in both. Numbers go out with
// nine significant digits, enough for a finite float to come back exactly, which lets sameStep
// compare with == and no tolerance.
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

// These names must be spelled as the script parser reads them. A key without a case here is
// written as "?", so a key the parser learns needs its name added.
const char* keyName(eng::Key key) {
    switch (key) {
        case eng::Key::Escape:
            return "escape";
        case eng::Key::Enter:
            return "enter";
        case eng::Key::Space:
            return "space";
        case eng::Key::Backspace:
            return "backspace";
        case eng::Key::Left:
            return "left";
        case eng::Key::Right:
            return "right";
        case eng::Key::Up:
            return "up";
        case eng::Key::Down:
            return "down";
        case eng::Key::Tab:
            return "tab";
        case eng::Key::BackTab:
            return "backtab";
        default:
            return "?";
    }
}

std::string written(const app::Script& script) {
    using Kind = app::ScriptStep::Kind;
    std::string out;
    for (const auto& s : script.steps) {
        // The text starts with a space so that it can directly follow the command word: a press at
        // 1, 2 becomes "press 1 2". Steps without a position ignore it.
        const std::string at = " " + number(s.at.x) + " " + number(s.at.y);
        switch (s.kind) {
            case Kind::Wait:
                out += "wait " + number(s.seconds);
                break;
            case Kind::Press:
                out += "press" + at;
                break;
            case Kind::Move:
                out += "move" + at;
                break;
            case Kind::Release:
                out += "release" + at;
                break;
            case Kind::Click:
                out += "click" + at;
                break;
            case Kind::Key:
                out += std::string("key ") + keyName(s.key);
                break;
            case Kind::Quit:
                out += "quit";
                break;
            case Kind::Scene:
                out += "scene " + s.scene;
                break;
            case Kind::Wheel:
                // A wheel step keeps its amount in seconds, the field a wait uses for its length:
                // position 270, 480 with -1.5 gives "wheel 270 480 -1.5".
                out += "wheel" + at + " " + number(s.seconds);
                break;
        }
        out += "\n";
    }
    return out;
}

bool sameStep(const app::ScriptStep& a, const app::ScriptStep& b) {
    using Kind = app::ScriptStep::Kind;
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case Kind::Wait:
            return a.seconds == b.seconds;
        case Kind::Press:
        case Kind::Move:
        case Kind::Release:
        case Kind::Click:
            return a.at.x == b.at.x && a.at.y == b.at.y;
        case Kind::Key:
            return a.key == b.key;
        case Kind::Scene:
            return a.scene == b.scene;
        case Kind::Wheel:
            return a.at.x == b.at.x && a.at.y == b.at.y && a.seconds == b.seconds;
        case Kind::Quit:
            return true;
    }
    // Reached just for a value outside the listed kinds, which counts as a difference.
    return false;
}

}  // namespace

int inputScript(const uint8_t* data, size_t size) {
    const auto script = app::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (!script.error.empty()) {
        check(script.steps.empty(), "a refused script kept steps");
        // Searching backwards from position 0 can match at the very start alone, so this is a
        // prefix test.
        check(script.error.rfind("line ", 0) == 0, "a refusal names no line: " + script.error);
        return 0;
    }
    // Starts at 1 so that every step has one before it; scripts of no or one step skip the loop.
    // The strict comparison also rules out two steps on one line.
    for (size_t i = 1; i < script.steps.size(); ++i)
        check(script.steps[i - 1].line < script.steps[i].line, "steps out of line order");
    const std::string text = written(script);
    const auto again = app::parseScript(text);
    check(again.error.empty(), "a written script is refused: " + again.error + "\n" + text);
    // The counts are compared first because the loop below indexes both lists by the first one's
    // size.
    check(again.steps.size() == script.steps.size(), "a written script has other steps");
    for (size_t i = 0; i < script.steps.size(); ++i)
        check(sameStep(again.steps[i], script.steps[i]),
              "step " + std::to_string(i + 1) + " reads back otherwise\n" + text);
    return 0;
}

// The README's example, and every command in the form the soak writes.
std::vector<std::string> inputScriptSeeds(const std::filesystem::path& assets) {
    // The odd wait of 0.0199999996 is what number gives for the float nearest to 0.02.
    std::vector<std::string> seeds = {
        "# soak\nwait 0.5\nclick 270.5 480\npress 1 2\nmove 3.25 4\nrelease 5 6\n"
        "key escape\nkey up\nkey tab\nkey backtab\nwheel 270 480 -1.5\nscene Editor\n"
        "wait 0.0199999996\nquit\n"};
    // The README is looked for beside the assets folder. The path must have no trailing slash, or
    // parent_path would return the assets folder itself.
    const auto root = assets.parent_path();
    const std::string readme = readFile(root / "README.md");
    const size_t start = readme.find("```\nwait");
    if (start != std::string::npos) {
        // Adding 4 steps over the three backticks and the newline, so the seed begins at "wait"
        // and the opening fence is not found again as the closing one. Without a closing fence,
        // substr takes the rest of the file.
        const size_t end = readme.find("```", start + 4);
        seeds.push_back(readme.substr(start + 4, end - start - 4));
    }
    return seeds;
}

}  // namespace fuzz
