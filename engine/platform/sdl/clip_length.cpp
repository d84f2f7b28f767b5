// Ogg Vorbis: the sample rate of the identification header and the granule position (samples
// played) of the stream's last page. WAV: the data chunk's size over the format's byte rate.
#include "engine/platform/sdl/clip_length.h"

#include <fstream>
#include <string>

namespace eng::sdl {

namespace {

constexpr size_t kHead = 4096;
constexpr size_t kPageHeader = 27;                        // up to the segment count
constexpr size_t kLongestPage = kPageHeader + 255 * 256;  // header, segment table, data

uint64_t little(std::string_view b, size_t at, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
    return v;
}

bool pageAt(std::string_view b, size_t at) {
    return at + kPageHeader <= b.size() && b.substr(at, 4) == "OggS" && b[at + 4] == 0;
}

std::optional<double> oggVorbis(std::string_view head, std::string_view tail) {
    if (!pageAt(head, 0)) return std::nullopt;
    const uint64_t serial = little(head, 14, 4);
    const size_t first = kPageHeader + static_cast<uint8_t>(head[26]);
    // The identification packet: type 1, "vorbis", version 0, channels, rate.
    if (head.size() < first + 16 || head.substr(first, 7) != "\x01vorbis" ||
        little(head, first + 7, 4) != 0)
        return std::nullopt;
    const uint64_t rate = little(head, first + 12, 4);
    if (rate == 0) return std::nullopt;
    // The stream's last page on which a packet ends holds the number of samples played.
    for (size_t at = tail.size(); at-- > 0;) {
        if (tail[at] != 'O' || !pageAt(tail, at) || little(tail, at + 14, 4) != serial) continue;
        const uint64_t granule = little(tail, at + 6, 8);
        if (granule == UINT64_MAX) continue;
        if (granule >= (uint64_t{1} << 53)) return std::nullopt;
        return static_cast<double>(granule) / static_cast<double>(rate);
    }
    return std::nullopt;
}

std::optional<double> wave(std::string_view head, uint64_t size) {
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE")
        return std::nullopt;
    uint64_t byteRate = 0;
    for (size_t at = 12; at + 8 <= head.size();) {
        const std::string_view id = head.substr(at, 4);
        const uint64_t length = little(head, at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            if (length < 16 || body + 16 > head.size()) return std::nullopt;
            const uint64_t format = little(head, body, 2);
            // Integer or float PCM, plainly or through the extensible header.
            if (format != 1 && format != 3 && format != 0xfffe) return std::nullopt;
            byteRate = little(head, body + 8, 4);
        } else if (id == "data") {
            if (byteRate == 0 || size < body) return std::nullopt;
            // A writer that streamed may leave the size open; the file then ends the data.
            const uint64_t held = size - body;
            return static_cast<double>(length < held ? length : held) /
                   static_cast<double>(byteRate);
        }
        at = body + length + (length & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> clipLength(std::string_view head, std::string_view tail, uint64_t size) {
    if (auto s = oggVorbis(head, tail)) return s;
    return wave(head, size);
}

std::optional<double> clipLengthOfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const auto end = in.tellg();
    if (end <= 0) return std::nullopt;
    const auto size = static_cast<uint64_t>(end);
    // A small file is read whole; of a large one, its start and its last page or so.
    const bool whole = size <= kHead + kLongestPage;
    std::string head(whole ? size : kHead, '\0');
    in.seekg(0);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    if (!in) return std::nullopt;
    if (whole) return clipLength(head, head, size);
    std::string tail(kLongestPage, '\0');
    in.seekg(static_cast<std::streamoff>(size - kLongestPage));
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    if (!in) return std::nullopt;
    return clipLength(head, tail, size);
}

}  // namespace eng::sdl
