// The encoder's output decodes back to the same length, channels and rough level, byte for byte
// the same each time.
#include "tools/audiogen/ogg_writer.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace audiogen {
namespace {

// Checks the encoder by decoding its output in memory with vorbisfile. tone builds a clip of known
// level, encodeOggVorbis turns it into bytes, and decode reads them through readMemory into a
// Decoded for comparison. Vorbis is lossy, so levels are compared within a margin while channel
// and sample counts must match exactly.
struct Decoded {
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;  // interleaved
};

// Read position over bytes owned by the caller, which must outlive the decoding.
struct Memory {
    const std::vector<unsigned char>* bytes;
    std::size_t at = 0;
};

// Follows fread's contract: it copies what is left, up to the request, and returns whole items. At
// the end it returns 0, which vorbisfile takes as the end of the data.
std::size_t readMemory(void* into, std::size_t size, std::size_t count, void* source) {
    auto* m = static_cast<Memory*>(source);
    const std::size_t n = std::min(size * count, m->bytes->size() - m->at);
    std::memcpy(into, m->bytes->data() + m->at, n);
    m->at += n;
    return size == 0 ? 0 : n / size;
}

Decoded decode(const std::vector<unsigned char>& bytes) {
    Memory memory{&bytes};
    // Without a seek callback vorbisfile treats the source as a plain forward stream, and without
    // a close callback it leaves the memory alone.
    const ov_callbacks callbacks{readMemory, nullptr, nullptr, nullptr};
    OggVorbis_File file;
    if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) {
        throw std::runtime_error("not an Ogg Vorbis stream");
    }
    Decoded d;
    d.channels = ov_info(&file, -1)->channels;
    d.rate = ov_info(&file, -1)->rate;
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        const long n = ov_read_float(&file, &pcm, 1024, &section);
        // Zero means the end and a negative value an error. Both stop the loop, so a damaged
        // stream shows up as too few samples.
        if (n <= 0) break;
        for (long i = 0; i < n; ++i) {
            for (int c = 0; c < d.channels; ++c) d.samples.push_back(pcm[c][i]);
        }
    }
    ov_clear(&file);
    return d;
}

Clip tone(int channels, int frames) {
    Clip clip;
    clip.channels = channels;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            // The phase is in cycles; channel 0 carries 440 Hz and channel 1 carries 880 Hz, both
            // at level 0.5.
            clip.samples.push_back(
                static_cast<float>(0.5 * sine(440.0 * (c + 1) * i / kSampleRate)));
        }
    }
    return clip;
}

TEST(OggWriter, RoundTripKeepsLengthChannelsAndLevel) {
    for (int channels : {1, 2}) {
        // 30000 is not a multiple of the encoder's 4096-frame chunk, so the short last chunk of
        // 1328 frames is covered too.
        const Clip clip = tone(channels, 30000);
        const Decoded d = decode(encodeOggVorbis(clip, 0.3f, 5));
        EXPECT_EQ(d.channels, channels);
        EXPECT_EQ(d.rate, kSampleRate);
        ASSERT_EQ(d.samples.size(), clip.samples.size());
        double p = 0.0;
        for (float s : d.samples) p = std::max(p, static_cast<double>(std::fabs(s)));
        EXPECT_NEAR(p, 0.5, 0.05);
    }
}

TEST(OggWriter, SameClipAndSerialGiveTheSameBytes) {
    const Clip clip = tone(1, 8000);
    // The serial is stored in every Ogg page, so equal bytes need equal serials.
    EXPECT_EQ(encodeOggVorbis(clip, 0.3f, 9), encodeOggVorbis(clip, 0.3f, 9));
}

TEST(OggWriter, SamplesBeyondFullScaleAreClampedNotWrapped) {
    Clip clip = tone(1, 8000);
    // The peak rises from 0.5 to 2.0. Clamping flattens it to 1, and the lossy decode may
    // overshoot that a little, hence the bound of 1.2.
    for (float& s : clip.samples) s *= 4.0f;
    const Decoded d = decode(encodeOggVorbis(clip, 0.3f, 1));
    double p = 0.0;
    for (float s : d.samples) p = std::max(p, static_cast<double>(std::fabs(s)));
    EXPECT_LT(p, 1.2);
    EXPECT_GT(p, 0.8);
}

TEST(OggWriter, RejectsShapesItCannotEncode) {
    Clip three = tone(1, 30);
    // 30 samples divide evenly by three, so only the channel check can reject this clip.
    three.channels = 3;
    EXPECT_THROW(encodeOggVorbis(three, 0.3f, 1), std::runtime_error);
    Clip ragged = tone(2, 10);
    // Leaves 19 samples, which cannot form whole stereo frames.
    ragged.samples.pop_back();
    EXPECT_THROW(encodeOggVorbis(ragged, 0.3f, 1), std::runtime_error);
}

}  // namespace
}  // namespace audiogen
