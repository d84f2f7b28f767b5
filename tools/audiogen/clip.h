// A finished sound: interleaved samples in [-1, 1] at the synthesiser's sample rate.
#pragma once

#include <string>
#include <vector>

#include "tools/audiogen/synth.h"

namespace audiogen {

struct Clip {
    int channels = 1;
    std::vector<float> samples;  // interleaved when there are two channels

    int frames() const { return static_cast<int>(samples.size()) / channels; }
    double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
};

}  // namespace audiogen
