// The fuzz targets: each takes one input of any bytes and aborts on a fault it can see (a broken
// round trip); sanitizers catch the rest. Shared by libFuzzer and the ordinary regression test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

struct Target {
    const char* name;
    Entry run;
    // Inputs made from the shipped files (the seed corpus), given the assets folder.
    std::vector<std::string> (*seeds)(const std::filesystem::path& assets);
};

int blockLevel(const uint8_t* data, size_t size);
int packFile(const uint8_t* data, size_t size);
int inputScript(const uint8_t* data, size_t size);
int settingsFile(const uint8_t* data, size_t size);
int flags(const uint8_t* data, size_t size);
int ballLevel(const uint8_t* data, size_t size);

std::vector<std::string> blockLevelSeeds(const std::filesystem::path& assets);
std::vector<std::string> packFileSeeds(const std::filesystem::path& assets);
std::vector<std::string> inputScriptSeeds(const std::filesystem::path& assets);
std::vector<std::string> settingsFileSeeds(const std::filesystem::path& assets);
std::vector<std::string> flagsSeeds(const std::filesystem::path& assets);
std::vector<std::string> ballLevelSeeds(const std::filesystem::path& assets);

// Every target, by the name its program and its regression folder carry.
const std::vector<Target>& targets();

// The whole file, or empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

}  // namespace fuzz
