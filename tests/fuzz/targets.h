// The fuzz targets: each takes one input of any bytes and checks what the reader made of it
// against an oracle (the fast path against the full reader; parse, write, parse again; the
// documented answer of every getter). A disagreement throws a Fault; libFuzzer's entry turns it
// into an abort, the regression test into a failure naming the input. Sanitizers catch the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// What an oracle saw disagree, in words.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws a Fault saying `what` unless `ok`.
inline void check(bool ok, const std::string& what) {
    if (!ok) throw Fault(what);
}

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
int storeText(const uint8_t* data, size_t size);
int base64(const uint8_t* data, size_t size);
int protectedReads(const uint8_t* data, size_t size);

std::vector<std::string> blockLevelSeeds(const std::filesystem::path& assets);
std::vector<std::string> packFileSeeds(const std::filesystem::path& assets);
std::vector<std::string> inputScriptSeeds(const std::filesystem::path& assets);
std::vector<std::string> settingsFileSeeds(const std::filesystem::path& assets);
std::vector<std::string> flagsSeeds(const std::filesystem::path& assets);
std::vector<std::string> ballLevelSeeds(const std::filesystem::path& assets);
std::vector<std::string> storeTextSeeds(const std::filesystem::path& assets);
std::vector<std::string> base64Seeds(const std::filesystem::path& assets);
std::vector<std::string> protectedReadsSeeds(const std::filesystem::path& assets);

// Every target, by the name its program and its regression folder carry.
const std::vector<Target>& targets();

// The whole file, or empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

// The input cut at each NUL byte (one piece when there is none).
std::vector<std::string> splitAtNul(std::string_view input);

}  // namespace fuzz
