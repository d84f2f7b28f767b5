// Oscillators, envelopes, filters and buffer operations of the synthesiser.
#include "tools/audiogen/synth.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

// Supplies the arithmetic beneath the instruments and the mix. Oscillators and envelopes are pure
// functions of phase or time, while the noise source and filters carry state from sample to sample
// and must be called once per sample, in order. Notes are summed into a Canvas, and the
// whole-buffer operations then work on its samples in place. Values are computed as double and
// stored as float.
int framesFor(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// Note 69 is 440 Hz and each 12 steps double the frequency, so note 57 gives 220 Hz.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double sine(double phase) { return std::sin(kTwoPi * phase); }

double triangle(double phase) {
    // Subtracting the floor also brings negative phases into 0 to 1: -0.25 becomes 0.75. The wave
    // starts at -1, crosses 0 at 0.25 and peaks at 0.5.
    const double p = phase - std::floor(phase);
    return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
}

// Sums odd harmonics n at strength 1/n; three harmonics give 1, 1/3 and 1/5. The 4/π factor is the
// Fourier scale of a square wave between -1 and 1.
double softSquare(double phase, int harmonics) {
    double sum = 0.0;
    for (int k = 0; k < harmonics; ++k) {
        const int n = 2 * k + 1;
        sum += sine(phase * n) / n;
    }
    return sum * (4.0 / 3.14159265358979);
}

double Adsr::at(double t, double held) const {
    if (t < 0.0) return 0.0;
    auto level = [this](double u) {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < held) return level(t);
    const double r = t - held;
    if (r >= release) return 0.0;
    // The release starts from the level reached when the note ended, so a short note does not
    // jump. With the defaults and 0.06 s held, that level is 0.85, and 0.1 s later it is 0.425.
    return level(held) * (1.0 - r / release);
}

// After the attack the level falls to about 37% with every decayTime that passes.
double pluckEnvelope(double t, double attack, double decayTime) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decayTime);
}

double Noise::next() {
    // xorshift64*: small, fast and the same on every platform.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t r = state_ * 2685821657736338717ull;
    // The top 53 bits divided by 2^52 give a value from 0 to just under 2, which is then shifted
    // down by 1.
    return static_cast<double>(r >> 11) / 4503599627370496.0 - 1.0;
}

void OnePole::setCutoff(double cutoffHz) { a_ = 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate); }

double OnePole::lowpass(double x) {
    y_ += a_ * (x - y_);
    return y_;
}

void Svf::setCentre(double centreHz) {
    // The upper limit of a sixth of the sample rate, 7350 Hz, keeps f_ at no more than 1.
    const double clamped = std::clamp(centreHz, 20.0, kSampleRate / 6.0);
    f_ = 2.0 * std::sin(3.14159265358979 * clamped / kSampleRate);
}

double Svf::bandpass(double x) {
    // The update order is part of the filter: low_ uses the previous band_, and high uses the new
    // low_.
    low_ += f_ * band_;
    const double high = x - low_ - band_ / q_;
    band_ += f_ * high;
    return band_;
}

void Canvas::add(long frame, double value) {
    const long n = static_cast<long>(samples_.size());
    if (n == 0) return;
    if (loop_) {
        // The remainder keeps the sign of frame, so -1 in a 100-frame loop stays -1 and needs the
        // addition to become 99.
        frame %= n;
        if (frame < 0) frame += n;
    } else if (frame < 0 || frame >= n) {
        return;
    }
    samples_[static_cast<std::size_t>(frame)] += static_cast<float>(value);
}

void mixInto(Buffer& into, const Buffer& from, double gain) {
    if (into.size() < from.size()) into.resize(from.size(), 0.0f);
    for (std::size_t i = 0; i < from.size(); ++i) into[i] += static_cast<float>(from[i] * gain);
}

// The filter starts from silence, so looping material goes through processLooped to avoid a step
// at the seam.
void lowpass(Buffer& buffer, double cutoffHz) {
    OnePole f(cutoffHz);
    for (float& s : buffer) s = static_cast<float>(f.lowpass(s));
}

void highpass(Buffer& buffer, double cutoffHz) {
    OnePole f(cutoffHz);
    for (float& s : buffer) s = static_cast<float>(f.highpass(s));
}

void echo(Buffer& buffer, double delaySeconds, double feedback, double mix) {
    // The delay is at least one frame, because at zero wet[i] would be computed from itself.
    const std::size_t d = static_cast<std::size_t>(std::max(1, framesFor(delaySeconds)));
    Buffer wet(buffer.size(), 0.0f);
    // The wet signal is finished before the dry buffer changes. With feedback 0.35 the repeats
    // have strengths 1, 0.35 and 0.1225, and they stop at the buffer's end.
    for (std::size_t i = d; i < buffer.size(); ++i) {
        wet[i] = static_cast<float>(buffer[i - d] + feedback * wet[i - d]);
    }
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] += static_cast<float>(mix * wet[i]);
}

double peak(const Buffer& buffer) {
    double p = 0.0;
    for (float s : buffer) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

void normalise(Buffer& buffer, double targetPeak) {
    const double p = peak(buffer);
    if (p <= 0.0) return;
    const double g = targetPeak / p;
    for (float& s : buffer) s = static_cast<float>(s * g);
}

void fadeEdges(Buffer& buffer, double seconds) {
    // Capping at half the buffer keeps the two fades from overlapping. The gain starts at 0, so
    // the first and last samples become exactly zero.
    const std::size_t n = std::min(buffer.size() / 2, static_cast<std::size_t>(framesFor(seconds)));
    for (std::size_t i = 0; i < n; ++i) {
        const double g = static_cast<double>(i) / static_cast<double>(n);
        buffer[i] = static_cast<float>(buffer[i] * g);
        buffer[buffer.size() - 1 - i] = static_cast<float>(buffer[buffer.size() - 1 - i] * g);
    }
}

}  // namespace audiogen
