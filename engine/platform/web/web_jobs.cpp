// The background jobs through the page's ppJobs (web_jobs.js).
#include "engine/platform/web/web_jobs.h"

#include <emscripten.h>

#include <string>

namespace eng::web {

namespace {

// clang-format off
EM_JS(int, pp_jobs_available, (), { return ppJobs.available ? 1 : 0; });
// UTF8ToString stops at the first NUL, so both texts must be terminated and must not hold one
// inside.
EM_JS(int, pp_jobs_post, (const char* kind, const char* input), {
    return ppJobs.post(UTF8ToString(kind), UTF8ToString(input));
});
EM_JS(int, pp_jobs_state, (int id), { return ppJobs.state(id); });
// Sizes and offsets cross as doubles, which hold whole numbers exactly up to 2^53, where an int
// would end at 2^31 - 1.
EM_JS(double, pp_jobs_size, (int id), { return ppJobs.size(id); });
EM_JS(int, pp_jobs_read, (int id, double offset, uint8_t* address, double length), {
    return ppJobs.read(id, offset, address, length, HEAPU8) ? 1 : 0;
});
EM_JS(void, pp_jobs_drop, (int id), { ppJobs.drop(id); });
// clang-format on

}  // namespace

bool Jobs::available() const { return pp_jobs_available() != 0; }

int Jobs::post(std::string_view kind, std::string_view input) {
    // A string_view need not be terminated, so each is copied into a string. The copies live until
    // the call returns, and the page has decoded them by then.
    return pp_jobs_post(std::string(kind).c_str(), std::string(input).c_str());
}

BackgroundJobs::State Jobs::state(int job) {
    switch (pp_jobs_state(job)) {
        case 0:
            return State::Running;
        case 1:
            return State::Done;
        case 3:
            return State::Stopped;
        // Any number but 0, 1 and 3 reads as Failed, so an unknown one is not taken for a job
        // still running.
        default:
            return State::Failed;
    }
}

size_t Jobs::size(int job) { return static_cast<size_t>(pp_jobs_size(job)); }

bool Jobs::read(int job, size_t offset, std::span<uint8_t> out) {
    return pp_jobs_read(job, static_cast<double>(offset), out.data(),
                        static_cast<double>(out.size())) != 0;
}

void Jobs::drop(int job) { pp_jobs_drop(job); }

}  // namespace eng::web
