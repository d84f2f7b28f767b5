// The run mode of a resumable search.
#include "common/search_runner.h"

#include "engine/core/engine.h"

namespace common {

RunMode RunModeFor(eng::Engine& engine) {
    if (!kThreadsAvailable) return RunMode::TimedSlices;
    return engine.time().fixedStep() ? RunMode::Slices : RunMode::Thread;
}

}  // namespace common
