// Fuzz target: the program's flags, one argument per NUL-separated piece.
#include <string_view>

#include "app/options.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

int flags(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    size_t from = 0;
    while (from <= input.size()) {
        const size_t cut = input.find('\0', from);
        args.emplace_back(input.substr(from, cut == std::string_view::npos ? cut : cut - from));
        if (cut == std::string_view::npos) break;
        from = cut + 1;
    }
    app::parseOptions(args);
    return 0;
}

// The flags the README documents, each with a value of its own kind.
std::vector<std::string> flagsSeeds(const std::filesystem::path&) {
    using namespace std::string_literals;
    return {"--headless\0--frames\0"s + "120", "--screenshot\0shot.png\0--size\0"s + "768x1024",
            "--data-dir\0/tmp/x\0--scene\0Game\0--script\0s.txt\0--log\0l.txt"s,
            "--dump-prefs\0p.json\0--assets\0assets\0--help"s};
}

}  // namespace fuzz
