// The run mode of a resumable search.
#include "common/search_runner.h"

#include "engine/core/engine.h"

namespace common {

RunMode RunModeFor(eng::Engine& engine) {
    if (engine.time().fixedStep()) return RunMode::Slices;
    if (JobsFor(engine)) return RunMode::Remote;
    return kThreadsAvailable ? RunMode::Thread : RunMode::TimedSlices;
}

eng::BackgroundJobs* JobsFor(eng::Engine& engine) { return engine.backend().jobs(); }

}  // namespace common
