// One thing that happened to an ad, on its way from the thread that saw it to the main thread.
#pragma once

#include <cstdint>
#include <string>

namespace eng::ads {

using AdId = std::uint64_t;

struct Reward {
    double amount = 0;
    std::string type;
    // Which showing of the video earned it (counted from 1 per video object).
    std::uint64_t showing = 0;
};

struct AdEvent {
    enum class Kind { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeftApplication };
    AdId ad = 0;
    Kind kind = Kind::Loaded;
    std::string message;  // the failure text
    Reward reward;
    // For closes: the player closed a rewarded video before it had paid out.
    bool early = false;
    // The frame that caused it; it is raised in a later one. -1: at the next drain.
    long frame = -1;

    static AdEvent of(AdId ad, Kind kind) {
        AdEvent e;
        e.ad = ad;
        e.kind = kind;
        return e;
    }
};

}  // namespace eng::ads
