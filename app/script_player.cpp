// Replaying input scripts frame by frame.
#include "app/script_player.h"

#include <utility>

namespace app {

using Phase = eng::PointerSample::Phase;

// runFrames calls this once before each engine.frame. Steps run on until a wait, click or scene
// ends the frame's turn, so a press, a move and a key with no wait between them land in the same
// batch.
void ScriptPlayer::advance(float dt) {
    if (releasePending_) {
        queued_.pointer.push_back({Phase::Up, releaseAt_, 0});
        releasePending_ = false;
        return;  // one step of input per frame keeps a click's press and release apart
    }
    while (next_ < script_.steps.size()) {
        const ScriptStep& s = script_.steps[next_];
        switch (s.kind) {
            case ScriptStep::Kind::Wait:
                waited_ += dt;
                // The small margin absorbs float rounding, so 0.5 s at 1/60 s takes 30 frames, not
                // 31. Time beyond the wait is dropped, and even "wait 0" uses up one frame.
                if (waited_ + 1e-5f < s.seconds) return;
                waited_ = 0;
                ++next_;
                return;
            case ScriptStep::Kind::Press:
                queued_.pointer.push_back({Phase::Down, s.at, 0});
                down_ = true;
                last_ = s.at;
                break;
            case ScriptStep::Kind::Move:
                queued_.pointer.push_back({Phase::Move, s.at, 0});
                last_ = s.at;
                break;
            case ScriptStep::Kind::Release:
                queued_.pointer.push_back({Phase::Up, s.at, 0});
                down_ = false;
                break;
            case ScriptStep::Kind::Click:
                queued_.pointer.push_back({Phase::Down, s.at, 0});
                // down_ stays unset because the next advance sends this release itself. next_ must
                // move here, since the return skips the increment below the switch.
                releasePending_ = true;
                releaseAt_ = s.at;
                ++next_;
                return;
            case ScriptStep::Kind::Key:
                queued_.keysPressed.push_back(s.key);
                break;
            case ScriptStep::Kind::Wheel:
                queued_.wheel.push_back({s.at, s.seconds});
                break;
            case ScriptStep::Kind::Quit:
                quit_ = true;
                break;
            case ScriptStep::Kind::Scene:
                scene_ = s.scene;
                // Ending the turn lets runFrames load the scene before later steps send input, and
                // keeps a second scene step from overwriting this request.
                ++next_;
                return;
        }
        ++next_;
    }
}

std::optional<int> ScriptPlayer::relaunch() {
    size_t at = next_;
    while (at < script_.steps.size() && script_.steps[at].kind != ScriptStep::Kind::Scene) ++at;
    if (at >= script_.steps.size()) return std::nullopt;
    // Points at the scene step, not past it, so the next advance plays it. A half-finished wait is
    // cleared so it cannot shorten a later one.
    next_ = at;
    waited_ = 0;
    // A click's pending release is left to advance; lifting here too would send a second Up.
    if (down_ && !releasePending_) queued_.pointer.push_back({Phase::Up, last_, 0});
    down_ = false;
    return script_.steps[at].line;
}

std::optional<std::string> ScriptPlayer::takeSceneRequest() {
    return std::exchange(scene_, std::nullopt);
}

// The script's input follows the real input. The queue is emptied so each event is delivered once,
// while quit_ lives outside it and is repeated on every later poll.
void ScriptPlayer::pollInput(eng::InputBatch& out) {
    inner_.pollInput(out);
    for (auto& p : queued_.pointer) out.pointer.push_back(p);
    for (auto k : queued_.keysPressed) out.keysPressed.push_back(k);
    for (auto& w : queued_.wheel) out.wheel.push_back(w);
    out.quitRequested = out.quitRequested || quit_;
    queued_ = {};
}

}  // namespace app
