// The length of a sound file read from its headers, without decoding it: enough to know at start
// whether a clip streams and how long it plays, before the mixer is loaded.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace eng::sdl {

// Seconds, for Ogg Vorbis and PCM WAV data; nullopt for any other format or damaged headers
// (the mixer then decides). head: the file's first bytes; tail: its last 64 KiB or more (the
// whole file when it is small); size: the file's size in bytes.
std::optional<double> clipLength(std::string_view head, std::string_view tail, uint64_t size);

// The same for a file, reading only its two ends.
std::optional<double> clipLengthOfFile(const std::filesystem::path& file);

}  // namespace eng::sdl
