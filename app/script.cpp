// Parsing input scripts.
#include "app/script.h"

#include <cmath>
#include <map>
#include <sstream>

namespace app {

namespace {
// Built on the first call and shared by later ones. Names match exactly, so "Escape" is not found.
const std::map<std::string, eng::Key>& keyNames() {
    static const std::map<std::string, eng::Key> names = {
        {"escape", eng::Key::Escape}, {"enter", eng::Key::Enter},
        {"space", eng::Key::Space},   {"backspace", eng::Key::Backspace},
        {"left", eng::Key::Left},     {"right", eng::Key::Right},
        {"up", eng::Key::Up},         {"down", eng::Key::Down},
        {"tab", eng::Key::Tab},       {"backtab", eng::Key::BackTab}};
    return names;
}
}  // namespace

// Turns each non-blank line into one step, in order, and gives up at the first bad line. Text with
// no commands yields no steps and no error.
Script parseScript(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        // Cut before the words are read, so "click 10 20 # start" parses as "click 10 20". A scene
        // name therefore cannot contain '#'.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream line(raw);
        std::string word;
        if (!(line >> word)) continue;
        ScriptStep step;
        step.line = lineNo;
        // Drops the steps already parsed, so a script with an error never carries a playable first
        // half.
        auto fail = [&](const std::string& why) {
            script.error = "line " + std::to_string(lineNo) + ": " + why;
            script.steps.clear();
            return script;
        };
        // The kind is left at its default, Wait. An infinite wait is refused because the player
        // would never get past it.
        if (word == "wait") {
            if (!(line >> step.seconds) || !std::isfinite(step.seconds) || step.seconds < 0)
                return fail("wait takes seconds, 0 or more");
        } else if (word == "press" || word == "move" || word == "release" || word == "click") {
            step.kind = word == "press"   ? ScriptStep::Kind::Press
                        : word == "move"  ? ScriptStep::Kind::Move
                        : word == "click" ? ScriptStep::Kind::Click
                                          : ScriptStep::Kind::Release;
            if (!(line >> step.at.x >> step.at.y) || !std::isfinite(step.at.x) ||
                !std::isfinite(step.at.y))
                return fail(word + " takes two coordinates");
        } else if (word == "wheel") {
            // The notches share the seconds field and, unlike a wait, may be negative.
            step.kind = ScriptStep::Kind::Wheel;
            if (!(line >> step.at.x >> step.at.y >> step.seconds) || !std::isfinite(step.at.x) ||
                !std::isfinite(step.at.y) || !std::isfinite(step.seconds))
                return fail("wheel takes two coordinates and notches");
        } else if (word == "key") {
            std::string name;
            // A missing name leaves the string empty, which the lookup then reports as an unknown
            // key.
            line >> name;
            auto it = keyNames().find(name);
            if (it == keyNames().end()) return fail("unknown key '" + name + "'");
            step.kind = ScriptStep::Kind::Key;
            step.key = it->second;
        } else if (word == "quit") {
            step.kind = ScriptStep::Kind::Quit;
        } else if (word == "scene") {
            step.kind = ScriptStep::Kind::Scene;
            // Only the form is checked here; runFrames looks the name up when the step is played
            // and logs an error if no scene has it.
            if (!(line >> step.scene)) return fail("scene takes a scene name");
        } else {
            return fail("unknown command '" + word + "'");
        }
        // Anything left on the line is an error: "wait 0.5s" reads 0.5 and then fails on the 's'.
        std::string extra;
        if (line >> extra) return fail("unexpected '" + extra + "'");
        script.steps.push_back(step);
    }
    return script;
}

}  // namespace app
