// The page's solver worker as the engine's background jobs (web_jobs.js holds the page's side).
#pragma once

#include "engine/platform/background_jobs.h"

namespace eng::web {

class Jobs final : public BackgroundJobs {
public:
    // False once the worker has failed, or in a browser without workers.
    bool available() const;

    int post(std::string_view kind, std::string_view input) override;
    State state(int job) override;
    size_t size(int job) override;
    bool read(int job, size_t offset, std::span<uint8_t> out) override;
    void drop(int job) override;
};

}  // namespace eng::web
