// The instrument voices: how each one shapes its oscillators and envelope over time.
#include "tools/audiogen/instruments.h"

#include <algorithm>
#include <cmath>

namespace audiogen {

namespace {

// Phase is counted in cycles, not radians, so one period spans 1.0 and callers can pass hertz
// times seconds directly.
double wave(Wave w, double phase) {
    switch (w) {
        case Wave::Sine:
            return sine(phase);
        case Wave::Triangle:
            return triangle(phase);
        case Wave::SoftSquare:
            return softSquare(phase, 4);
    }
    // Reached only if w holds a value outside the enumerators; such a voice is silent.
    return 0.0;
}

long startFrame(double start) { return static_cast<long>(std::lround(start * kSampleRate)); }

}  // namespace

// The pitch stays plain for the first 0.25 s, then vibrato at 5 Hz fades in over 0.3 s. At 0.4 s
// the depth is 0.5 * 0.004 = 0.002, so a 440 Hz note swings by 0.88 Hz either way.
void addLead(Canvas& canvas, const Note& note) {
    const Adsr env{0.03, 0.25, 0.65, 0.3};
    const double hz = midiToHz(note.pitch);
    // The envelope's tail is added so the release after note.length is rendered instead of being
    // cut off.
    const int frames = framesFor(note.length + env.tail());
    const long s0 = startFrame(note.start);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double depth = t < 0.25 ? 0.0 : std::min(1.0, (t - 0.25) / 0.3) * 0.004;
        // The phase is summed frame by frame because the frequency changes. Multiplying the
        // current frequency by t would make the swing grow as the note goes on.
        phase += hz * (1.0 + depth * sine(5.0 * t)) / kSampleRate;
        const double v = sine(phase) + 0.22 * sine(2.0 * phase) + 0.06 * sine(3.0 * phase);
        canvas.add(s0 + i, note.gain * env.at(t, note.length) * v);
    }
}

void addPad(Canvas& canvas, const Note& note) {
    const Adsr env{0.7, 0.5, 0.8, 0.9};
    const double hz = midiToHz(note.pitch);
    const int frames = framesFor(note.length + env.tail());
    const long s0 = startFrame(note.start);
    // Fractions of the pitch: at 440 Hz the outer voices sit near 438.5 and 441.8 Hz, so they beat
    // slowly against the middle one.
    constexpr double kDetune[3] = {-0.0035, 0.0, 0.0041};
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0.0;
        // The d * 40.0 term offsets the starting phases by about -0.14 and 0.16 cycles, so the
        // three triangles don't start in step.
        for (double d : kDetune) v += triangle(hz * (1.0 + d) * t + d * 40.0);
        canvas.add(s0 + i, note.gain * env.at(t, note.length) * v / 3.0);
    }
}

// Frequency modulation whose strength dies away faster than the note, so the strike is bright and
// the ring purer. note.length stretches the ring rather than ending it: 0.5 gives ring 1.0 and 4 s
// of frames, which can reach past the canvas length.
void addBell(Canvas& canvas, const Note& note) {
    const double hz = midiToHz(note.pitch);
    const double ring = 0.5 + note.length;
    const int frames = framesFor(ring * 4.0);
    const long s0 = startFrame(note.start);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double index = 1.6 * std::exp(-t / 0.18);
        const double mod = index * sine(hz * 3.5 * t);
        // std::sin is used here because mod is in radians; sine() would read it as cycles.
        const double v = std::sin(kTwoPi * hz * t + mod) + 0.25 * sine(2.0 * hz * t);
        canvas.add(s0 + i, note.gain * pluckEnvelope(t, 0.004, ring) * v);
    }
}

// note.length is not used: each strike renders 1.2 s, and a caller wanting a shorter knock must
// damp the buffer afterwards, as makeBlockPlace does.
void addMallet(Canvas& canvas, const Note& note) {
    const double hz = midiToHz(note.pitch);
    const int frames = framesFor(1.2);
    const long s0 = startFrame(note.start);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double body = sine(hz * t) * pluckEnvelope(t, 0.002, 0.28);
        const double overtone = 0.35 * sine(3.93 * hz * t) * pluckEnvelope(t, 0.001, 0.05);
        canvas.add(s0 + i, note.gain * (body + overtone));
    }
}

void addBass(Canvas& canvas, const Note& note) {
    const Adsr env{0.02, 0.4, 0.55, 0.25};
    const double hz = midiToHz(note.pitch);
    const int frames = framesFor(note.length + env.tail());
    const long s0 = startFrame(note.start);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double v = 0.8 * sine(hz * t) + 0.2 * triangle(hz * t);
        canvas.add(s0 + i, note.gain * env.at(t, note.length) * v);
    }
}

void addKick(Canvas& canvas, double start, double gain) {
    const int frames = framesFor(0.35);
    const long s0 = startFrame(start);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The pitch drops from 120 Hz towards 45 Hz, passing about 72.6 Hz at 0.04 s.
        phase += (45.0 + 75.0 * std::exp(-t / 0.04)) / kSampleRate;
        canvas.add(s0 + i, gain * sine(phase) * pluckEnvelope(t, 0.003, 0.11));
    }
}

// One noise value is drawn per frame from the caller's generator, so voices sharing it depend on
// the order of calls and on each other's frame counts.
void addShaker(Canvas& canvas, double start, double gain, Noise& noise) {
    const int frames = framesFor(0.12);
    const long s0 = startFrame(start);
    OnePole hp(4500.0);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        canvas.add(s0 + i, gain * hp.highpass(noise.next()) * pluckEnvelope(t, 0.008, 0.025));
    }
}

void addRim(Canvas& canvas, double start, double gain, Noise& noise) {
    const int frames = framesFor(0.2);
    const long s0 = startFrame(start);
    Svf bp(1900.0, 3.0);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double tone = 0.6 * sine(330.0 * t) * pluckEnvelope(t, 0.001, 0.03);
        const double snap = bp.bandpass(noise.next()) * pluckEnvelope(t, 0.001, 0.045);
        canvas.add(s0 + i, gain * (tone + snap));
    }
}

void addGlide(Canvas& canvas, double start, double length, double fromHz, double toHz, double gain,
              Wave w, const Adsr& envelope) {
    const int frames = framesFor(length + envelope.tail());
    const long s0 = startFrame(start);
    // Needs a nonzero fromHz and both ends of the same sign, since the ratio is raised to
    // fractional powers.
    const double ratio = toHz / fromHz;
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Held at 1 after length, so the release stays on toHz.
        const double u = std::min(1.0, t / length);
        // Equal times cover equal musical intervals: 420 to 700 Hz passes about 542 Hz halfway,
        // not 560.
        phase += fromHz * std::pow(ratio, u) / kSampleRate;
        canvas.add(s0 + i, gain * envelope.at(t, length) * wave(w, phase));
    }
}

void addNoiseSweep(Canvas& canvas, double start, double length, double fromHz, double toHz,
                   double gain, const Adsr& envelope, Noise& noise) {
    const int frames = framesFor(length + envelope.tail());
    const long s0 = startFrame(start);
    const double ratio = toHz / fromHz;
    Svf bp(fromHz, 1.6);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The centre moves before each sample is filtered, while the same filter object is kept
        // throughout so its state carries across the sweep.
        bp.setCentre(fromHz * std::pow(ratio, std::min(1.0, t / length)));
        canvas.add(s0 + i, gain * envelope.at(t, length) * bp.bandpass(noise.next()));
    }
}

}  // namespace audiogen
