// The answer a press of "hint from here" waits for, shared by both games: the distance map's
// search (common::SearchRunner), the press that came before it was ready (kept, with the
// button's thinking mark shown), the one log line of a level too large for a map, and the one
// of a page's helper that could not make it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/search_runner.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace common {

// Map: a distance map with Advance, ready, tooLarge and positions.
template <class Map>
class HelpAnswer {
public:
    enum class Answer { Now, Later, None };  // ready; a press kept for later; no map to answer

    explicit HelpAnswer(typename SearchRunner<Map>::Sizes sizes = {}) : runner_(sizes) {}

    void Start(std::unique_ptr<Map> map, RunMode mode, eng::BackgroundJobs* jobs = nullptr) {
        waiting_ = false;
        runner_.Start(std::move(map), mode, jobs);
    }
    // The way this run makes maps (RunModeFor).
    void Start(std::unique_ptr<Map> map, eng::Engine& engine) {
        Start(std::move(map), RunModeFor(engine), JobsFor(engine));
    }
    // The map of the level left, stopped, for its buffers; nothing waits any more.
    std::unique_ptr<Map> Take() {
        waiting_ = false;
        return runner_.Take();
    }
    void Cancel() { runner_.Cancel(); }

    // A paid press: Now when the map can answer, Later when it is still being worked out (the
    // press is kept and Frame says when it is due), None when there is no answer to give.
    // The mark (the button's thinking look) shows while a press waits.
    Answer Ask(eng::GameObject* mark) {
        if (runner_.running()) {
            waiting_ = true;
            ShowMark(mark);
            return Answer::Later;
        }
        const Map* m = runner_.result();
        return m && m->ready() ? Answer::Now : Answer::None;
    }
    void Forget() { waiting_ = false; }

    // Once a frame: works the search on; Now or None the frame a kept press is due.
    std::optional<Answer> Frame(eng::Log& log, eng::GameObject* mark) {
        std::optional<Answer> due;
        const bool finished = runner_.running() && runner_.Poll();
        if (const std::string note = runner_.TakeNote(); !note.empty())
            log.info("[Help] " + note + "; the distances are worked out on the game's side");
        if (finished) {
            const Map* m = runner_.result();
            if (m && m->tooLarge())
                log.info("[Help] the level is too large to help from here (" +
                         std::to_string(m->positions()) + " positions)");
            if constexpr (requires { m->rejected(); })
                if (m && m->rejected())
                    log.info(
                        "[Help] the helper's answer was not this level's; worked out here instead");
            if (waiting_) due = m && m->ready() ? Answer::Now : Answer::None;
            waiting_ = false;
        }
        ShowMark(mark);
        return due;
    }

    const Map* map() const { return runner_.result(); }
    bool done() const { return runner_.done(); }
    bool waiting() const { return waiting_; }

private:
    void ShowMark(eng::GameObject* mark) const {
        if (mark && mark->activeSelf() != waiting_) mark->setActive(waiting_);
    }

    bool waiting_ = false;
    SearchRunner<Map> runner_;
};

}  // namespace common
