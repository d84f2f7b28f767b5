// Work handed to a helper program that runs beside the game's own thread (a browser's Web
// Worker, where the game has no threads of its own): a job goes out as a kind and a text, and
// comes back as bytes the game reads a part at a time, so no frame copies all of a large answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace eng {

class BackgroundJobs {
public:
    // Failed: the helper could not make this job. Stopped: the helper itself stopped (or never
    // started), which its side has said in the log once.
    enum class State { Running, Done, Failed, Stopped };

    virtual ~BackgroundJobs() = default;
    // Sends a job; its id, or 0 when no helper can take it (the caller does the work itself).
    virtual int post(std::string_view kind, std::string_view input) = 0;
    // An unknown or dropped id reads as Failed.
    virtual State state(int job) = 0;
    // The answer's size once Done.
    virtual size_t size(int job) = 0;
    // Copies the answer's bytes from offset into out; false when they are not there.
    virtual bool read(int job, size_t offset, std::span<uint8_t> out) = 0;
    // Forgets the job: a running one's answer is thrown away when it comes.
    virtual void drop(int job) = 0;
};

}  // namespace eng
