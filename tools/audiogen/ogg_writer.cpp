// The Ogg Vorbis encoder: feeds samples to libvorbisenc and collects the Ogg pages.
#include "tools/audiogen/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace audiogen {

namespace {

// Owns the libvorbis and libogg state and tears it down in reverse order of set-up.
class Encoder {
public:
    // The set-up order matters: the analysis state is built from info_, and the block from the
    // analysis state. If the settings are refused, info_ is cleared here because the destructor
    // does not run for an object whose constructor threw.
    Encoder(int channels, float quality, int serial) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, kSampleRate, quality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("vorbis encoder refused the settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, serial);
    }
    // The libvorbis structs hold pointers to one another, so a copy would point into the original
    // and free the same memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    // Must run once, before writeSamples: a decoder needs these three packets, in this order,
    // ahead of any audio.
    void writeHeaders() {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // Audio starts on a fresh page, as the format asks.
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) append(page);
    }

    // Feeds the whole clip and then ends the stream, so it can be called only once per encoder.
    void writeSamples(const Clip& clip) {
        constexpr int kChunk = 4096;
        const int frames = clip.frames();
        for (int at = 0; at < frames; at += kChunk) {
            // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
            const int n = std::min(kChunk, frames - at);
            float** channels = vorbis_analysis_buffer(&dsp_, n);
            for (int i = 0; i < n; ++i) {
                for (int c = 0; c < clip.channels; ++c) {
                    // The clip is interleaved while libvorbis wants one array per channel. In
                    // stereo, frame 5 of channel 1 is sample 11.
                    const auto index = static_cast<std::size_t>((at + i) * clip.channels + c);
                    channels[c][i] = std::clamp(clip.samples[index], -1.0f, 1.0f);
                }
            }
            vorbis_analysis_wrote(&dsp_, n);
            drain();
        }
        // A count of zero tells libvorbis that the input has ended, so it releases the remaining
        // blocks and marks the last packet as the end of the stream.
        vorbis_analysis_wrote(&dsp_, 0);
        drain();
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0) append(page);
    }

    // Moves the collected bytes out, so it belongs after the last write.
    std::vector<unsigned char> take() { return std::move(bytes_); }

private:
    // Moves everything libvorbis has ready through its stages: block, analysis, bitrate manager,
    // packet, page. It runs after each chunk; samples that do not yet complete a block stay in
    // dsp_ for the next call.
    void drain() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            // No packet is requested here because the bitrate manager hands out the packets below.
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) append(page);
            }
        }
    }

    // The page points into memory owned by stream_, which later calls may reuse, so its header and
    // body are copied at once.
    void append(const ogg_page& page) {
        bytes_.insert(bytes_.end(), page.header, page.header + page.header_len);
        bytes_.insert(bytes_.end(), page.body, page.body + page.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::vector<unsigned char> bytes_;
};

}  // namespace

std::vector<unsigned char> encodeOggVorbis(const Clip& clip, float quality, int serial) {
    // This check comes first so that the remainder below never divides by zero.
    if (clip.channels < 1 || clip.channels > 2) throw std::runtime_error("only mono or stereo");
    if (clip.samples.size() % static_cast<std::size_t>(clip.channels) != 0) {
        throw std::runtime_error("sample count does not fill whole frames");
    }
    Encoder encoder(clip.channels, quality, serial);
    encoder.writeHeaders();
    encoder.writeSamples(clip);
    return encoder.take();
}

void writeOggVorbis(const std::filesystem::path& path, const Clip& clip, float quality,
                    int serial) {
    // Encoding finishes before the file is opened, so a clip that is refused leaves an existing
    // file untouched.
    const std::vector<unsigned char> bytes = encodeOggVorbis(clip, quality, serial);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace audiogen
