// Encodes a clip as Ogg Vorbis with libvorbisenc.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/audiogen/clip.h"

namespace audiogen {

// Variable bit rate at the given quality (-0.1 smallest .. 1 best). The stream serial number is
// given so the same clip always encodes to the same bytes. Throws std::runtime_error on failure.
std::vector<unsigned char> encodeOggVorbis(const Clip& clip, float quality, int serial);

// Encodes and writes the file; throws std::runtime_error when either step fails.
void writeOggVorbis(const std::filesystem::path& path, const Clip& clip, float quality, int serial);

}  // namespace audiogen
