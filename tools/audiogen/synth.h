// Sound building blocks: oscillators, envelopes, filters, a seeded noise source and sample buffers.
#pragma once

#include <cstdint>
#include <vector>

namespace audiogen {

constexpr int kSampleRate = 44100;
constexpr double kTwoPi = 6.283185307179586;

using Buffer = std::vector<float>;

int framesFor(double seconds);
double midiToHz(double note);

// Oscillators take the phase in cycles; only its fraction matters.
double sine(double phase);
double triangle(double phase);
// A square with only the first few odd harmonics, so it stays soft.
double softSquare(double phase, int harmonics);

// Attack, decay to a sustain level, hold until the note ends, then release.
struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.2;
    // Level at time t of a note held for `held` seconds; zero once the release is over.
    double at(double t, double held) const;
    double tail() const { return release; }
};

// Exponential fall with the given time constant, after a short linear attack.
double pluckEnvelope(double t, double attack, double decayTime);

// Seeded white noise; every generator owns its own so clips never depend on each other.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed * 2654435761u + 1) {}
    double next();  // uniform in [-1, 1)

private:
    std::uint64_t state_;
};

// One-pole low-pass and high-pass filters.
class OnePole {
public:
    explicit OnePole(double cutoffHz) { setCutoff(cutoffHz); }
    void setCutoff(double cutoffHz);
    double lowpass(double x);
    double highpass(double x) { return x - lowpass(x); }

private:
    double a_ = 0.0;
    double y_ = 0.0;
};

// State-variable filter; band-pass output with a movable centre for sweeps.
class Svf {
public:
    Svf(double centreHz, double q) : q_(q) { setCentre(centreHz); }
    void setCentre(double centreHz);
    double bandpass(double x);
    double lowpass() const { return low_; }

private:
    double f_ = 0.0;
    double q_;
    double low_ = 0.0;
    double band_ = 0.0;
};

// A mono buffer that notes are added into. In loop mode anything past the end wraps to the start,
// so tails of the last notes ring into the first bar and the loop point is seamless.
class Canvas {
public:
    Canvas(int frames, bool loop) : samples_(static_cast<std::size_t>(frames), 0.0f), loop_(loop) {}
    void add(long frame, double value);
    int frames() const { return static_cast<int>(samples_.size()); }
    const Buffer& samples() const { return samples_; }
    Buffer& samples() { return samples_; }

private:
    Buffer samples_;
    bool loop_;
};

// Buffer operations.
void mixInto(Buffer& into, const Buffer& from, double gain);
void lowpass(Buffer& buffer, double cutoffHz);
void highpass(Buffer& buffer, double cutoffHz);
// Feedback echo; the wet signal is mixed in at `mix`.
void echo(Buffer& buffer, double delaySeconds, double feedback, double mix);
// Runs a stateful process over a looping buffer as if it had been playing for a whole loop
// already, so filter state and echo tails match at the loop point.
template <typename Process>
void processLooped(Buffer& buffer, Process process) {
    Buffer twice(buffer);
    twice.insert(twice.end(), buffer.begin(), buffer.end());
    process(twice);
    buffer.assign(twice.begin() + static_cast<long>(buffer.size()), twice.end());
}
double peak(const Buffer& buffer);
void normalise(Buffer& buffer, double targetPeak);
// Short linear fades at both ends, against clicks.
void fadeEdges(Buffer& buffer, double seconds);

}  // namespace audiogen
