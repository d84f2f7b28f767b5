// Clip lengths read from the file headers: the same as the mixer decodes for every shipped clip,
// and nothing (so the mixer decides) for what the headers cannot tell.
#include "engine/platform/sdl/clip_length.h"

#include <SDL.h>

#include "engine/platform/sdl/mixer_lib.h"
#include "tests/sdl/sdl_fixture.h"

namespace sdltest {
namespace {

using eng::sdl::clipLength;
using eng::sdl::clipLengthOfFile;

// Appends the lowest bytes of the value, least significant first: 44100 is 0xAC44, so two bytes
// give 44 AC.
void le(std::string& d, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) d += static_cast<char>(v >> (8 * i));
}

// A RIFF file of the given chunks: each an id and its body.
std::string riff(const std::vector<std::pair<std::string, std::string>>& chunks) {
    std::string body = "WAVE";
    for (const auto& [id, data] : chunks) {
        body += id;
        le(body, static_cast<uint32_t>(data.size()), 4);
        body += data;
        // RIFF chunks start at even offsets, but the size field leaves the padding out: "abc" is
        // stored with size 3 and takes four bytes.
        if (data.size() % 2) body += '\0';
    }
    std::string d = "RIFF";
    // The outer size counts "WAVE" and the chunks, not the eight bytes before them.
    le(d, static_cast<uint32_t>(body.size()), 4);
    return d + body;
}

std::string fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
    std::string f;
    le(f, format, 2), le(f, channels, 2), le(f, rate, 4);
    // Byte rate and frame size. Mono 16-bit at 44100 gives 88200 and 2. Multiplying before
    // dividing matters for 4-bit samples, where bits / 8 alone would be 0.
    le(f, rate * channels * bits / 8, 4), le(f, channels * bits / 8, 2), le(f, bits, 2);
    return f;
}

TEST(ClipLength, WaveDataOverItsByteRate) {
    // These 88200 bytes also last one second as 16-bit stereo at 22050, since 22050 * 2 * 2 is
    // 88200 again.
    const std::string second(44100 * 2, '\0');  // mono 16-bit
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<double> seconds;
    };
    std::string open = riff({{"fmt ", fmt(1, 1, 44100, 16)}, {"data", second}});
    open.replace(open.find("data") + 4, 4, "\xff\xff\xff\xff");  // a streaming writer's size
    // For the clip cut at 30 bytes, the RIFF header takes 12 and the chunk header 8, so only 10 of
    // the 16 format bytes remain.
    const Case cases[] = {
        {"plain", riff({{"fmt ", fmt(1, 1, 44100, 16)}, {"data", second}}), 1.0},
        {"stereo at 22050", riff({{"fmt ", fmt(1, 2, 22050, 16)}, {"data", second}}), 1.0},
        {"odd chunk before",
         riff({{"LIST", "abc"}, {"fmt ", fmt(1, 1, 44100, 16)}, {"data", second}}), 1.0},
        {"open size ends with the file", open, 1.0},
        {"compressed", riff({{"fmt ", fmt(2, 1, 44100, 4)}, {"data", second}}), std::nullopt},
        {"no format", riff({{"data", second}}), std::nullopt},
        {"no data", riff({{"fmt ", fmt(1, 1, 44100, 16)}}), std::nullopt},
        {"cut in the header", riff({{"fmt ", fmt(1, 1, 44100, 16)}}).substr(0, 30), std::nullopt},
        {"not audio", "hello, world", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = clipLength(c.bytes, c.bytes, c.bytes.size());
        // Has to stop the case on a mismatch, because the expected value is dereferenced below
        // whenever a length was found.
        ASSERT_EQ(s.has_value(), c.seconds.has_value());
        if (s) {
            EXPECT_NEAR(*s, *c.seconds, 1e-9);
        }
    }
}

TEST(ClipLength, OggVorbisAsTheMixerDecodesItAndNothingForDamage) {
    std::string why;
    auto lib = eng::sdl::MixerLib::load(eng::sdl::MixerLib::kSoname, why);
    ASSERT_TRUE(lib) << why;
    // Set before the audio subsystem starts, which is when SDL picks its driver; the dummy one
    // needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(lib->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 512), 0);
    const fs::path audio = fs::path(PP_SOURCE_DIR) / "assets" / "audio";
    int checked = 0;
    for (const auto& e : fs::directory_iterator(audio)) {
        SCOPED_TRACE(e.path().filename().string());
        const auto header = clipLengthOfFile(e.path());
        ASSERT_TRUE(header);
        // Effects are decoded whole (44100 Hz stereo 16-bit here); music is opened as a stream.
        auto music = lib->music(lib->loadMusRw(SDL_RWFromFile(e.path().c_str(), "rb"), 1));
        ASSERT_TRUE(music);
        EXPECT_NEAR(*header, lib->musicDuration(music.get()), 0.002);
        if (fs::file_size(e.path()) < 60000) {
            auto chunk = lib->chunk(lib->loadWavRw(SDL_RWFromFile(e.path().c_str(), "rb"), 1));
            ASSERT_TRUE(chunk);
            // A stereo 16-bit frame is 4 bytes, so 176400 decoded bytes at 44100 Hz are one
            // second.
            EXPECT_NEAR(*header, chunk->alen / 4.0 / 44100, 0.002);
        }
        ++checked;
    }
    // Without this an empty folder would pass with nothing compared.
    EXPECT_GT(checked, 0);
    lib->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);

    std::ifstream in(audio / "button.ogg", std::ios::binary);
    const std::string ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string otherCodec = ogg;
    // The replacement is also seven bytes long, so everything after the codec name keeps its
    // offset.
    otherCodec.replace(otherCodec.find("\x01vorbis"), 7, "\x01opus__");
    std::string noRate = ogg;
    // In the Vorbis identification header the sample rate follows the 7-byte signature, 4 bytes of
    // version and 1 of channel count, hence offset 12.
    noRate.replace(noRate.find("\x01vorbis") + 12, 4, std::string(4, '\0'));
    // The 40-byte cut keeps the 28 bytes of the first Ogg page header and 12 of the identification
    // packet, so it ends just before the sample rate.
    for (const std::string& bad : {otherCodec, noRate, ogg.substr(0, 40)})
        EXPECT_FALSE(clipLength(bad, bad, bad.size()));
}

}  // namespace
}  // namespace sdltest
