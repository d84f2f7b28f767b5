// Fuzz target: the program's flags, one argument per NUL-separated piece. Flags that are taken
// are written out again as arguments and must give the same options.
#include <string_view>

#include "app/options.h"
#include "tests/fuzz/targets.h"

namespace fuzz {

namespace {

// Writes parsed options back as an argument list and parses that list again, holding the parser to
// its own results. The target splits the bytes into arguments, passes the accepted options through
// argumentsOf, and compares the two sets with same. A new option belongs in both helpers: missing
// from argumentsOf, a value other than the default would be lost on the way back; missing from
// same, a difference in it would go unseen.
std::vector<std::string> argumentsOf(const app::Options& o) {
    std::vector<std::string> args;
    auto path = [&](const char* flag, const std::filesystem::path& value) {
        // An empty path writes no flag, so the second parse must leave that path empty by itself.
        if (!value.empty()) args.insert(args.end(), {flag, value.string()});
    };
    if (o.help) args.push_back("--help");
    if (o.headless) args.push_back("--headless");
    if (o.relaunchOnQuit) args.push_back("--relaunch-on-quit");
    // Presence is tested, not the number, so a held count of 0 is still written.
    if (o.frames) args.insert(args.end(), {"--frames", std::to_string(*o.frames)});
    // Size and scene are written even when they hold their defaults, so the parser must accept
    // those as arguments too. A width of 768 and height of 1024 give "768x1024".
    args.insert(args.end(), {"--size", std::to_string(o.width) + "x" + std::to_string(o.height)});
    args.insert(args.end(), {"--scene", o.scene});
    path("--screenshot", o.screenshot);
    path("--data-dir", o.dataDir);
    path("--script", o.script);
    path("--log", o.logFile);
    path("--dump-prefs", o.dumpPrefs);
    path("--assets", o.assets);
    path("--levels-dir", o.levelsDir);
    path("--record-urls", o.recordUrls);
    if (!o.date.empty()) args.insert(args.end(), {"--date", o.date});
    return args;
}

bool same(const app::Options& a, const app::Options& b) {
    return a.headless == b.headless && a.frames == b.frames && a.screenshot == b.screenshot &&
           a.dataDir == b.dataDir && a.scene == b.scene && a.width == b.width &&
           a.height == b.height && a.script == b.script && a.logFile == b.logFile &&
           a.dumpPrefs == b.dumpPrefs && a.assets == b.assets && a.levelsDir == b.levelsDir &&
           a.recordUrls == b.recordUrls && a.relaunchOnQuit == b.relaunchOnQuit &&
           a.help == b.help && a.date == b.date;
}

}  // namespace

int flags(const uint8_t* data, size_t size) {
    const auto args = splitAtNul(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto parsed = app::parseOptions(args);
    // Refused flags end the run here, as there are no accepted options to write back.
    if (!parsed.error.empty()) return 0;
    const auto again = app::parseOptions(argumentsOf(parsed.options));
    check(again.error.empty(), "flags written back are refused: " + again.error);
    check(same(again.options, parsed.options), "flags written back give other options");
    return 0;
}

// The flags the README documents, each with a value of its own kind.
std::vector<std::string> flagsSeeds(const std::filesystem::path&) {
    using namespace std::string_literals;
    // The s suffix keeps the NULs inside a literal. A value that starts with a digit is added as a
    // separate literal, because "\0120" would be read as the octal escape \012 followed by "0".
    return {"--headless\0--frames\0"s + "120",
            "--screenshot\0shot.png\0--size\0"s + "768x1024",
            "--data-dir\0/tmp/x\0--scene\0Game\0--script\0s.txt\0--log\0l.txt"s,
            "--dump-prefs\0p.json\0--assets\0assets\0--help"s,
            "--levels-dir\0levels\0--record-urls\0urls.txt\0--relaunch-on-quit"s,
            "--date\0"s + "2026-12-31"};
}

}  // namespace fuzz
