// Parsing the command line.
#include "app/options.h"

#include <cstdlib>
#include <sstream>

namespace app {

namespace {
// Accepts a complete base-10 number from 0 up. The result goes to out only on success, so a
// refused string leaves the caller's value as it was.
bool parseLong(const std::string& s, long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtol reports overflow through errno but never clears it, so an older error would otherwise
    // refuse a good number. The test of *end catches leftovers: "12a" stops at the 'a' and is
    // refused.
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (errno || *end || v < 0) return false;
    out = v;
    return true;
}

// Splits at the first 'x'. "540x" leaves an empty height and "540x960x2" leaves "960x2" as the
// height; parseLong refuses both.
bool parseSize(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    long a = 0, b = 0;
    if (x == std::string::npos || !parseLong(s.substr(0, x), a) || !parseLong(s.substr(x + 1), b))
        return false;
    // Checked while the values are still long, so the casts below cannot truncate. Both sides must
    // pass before w or h changes.
    if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}
}  // namespace

std::string usage(const std::vector<std::string>& scenes) {
    // The scene names wrapped under the flag's text.
    std::string sceneList = "  --scene NAME        start in another scene:";
    // Index in sceneList where the current output line begins; the size less this is that line's
    // width so far.
    size_t lineStart = 0;
    for (size_t i = 0; i < scenes.size(); ++i) {
        const std::string word = " " + scenes[i] + (i + 1 < scenes.size() ? "," : "\n");
        // The word's leading space and its comma or newline count toward the 80. The first line is
        // already 45 wide, so a word of up to 35 characters still fits on it.
        if (sceneList.size() - lineStart + word.size() > 80) {
            sceneList += "\n";
            lineStart = sceneList.size();
            // 21 spaces and the word's own leading space put the name in the column where the
            // other flags' texts begin.
            sceneList += std::string(21, ' ');
        }
        sceneList += word;
    }
    return "Usage: puzzlepair [flags]\n"
           "  --headless          run without a window\n"
           "  --frames N          run N frames, then exit\n"
           "  --screenshot FILE   write the last frame as PNG on exit\n"
           "  --data-dir DIR      where progress is stored (default: the user's data folder)\n" +
           sceneList +
           "  --size WxH          window size in pixels (default 540x960)\n"
           "  --script FILE       replay timed input from a text file (see README)\n"
           "  --log FILE          write every log line to FILE\n"
           "  --dump-prefs FILE   write the preference store as JSON on exit\n"
           "  --assets DIR        the assets folder (default: next to the program)\n"
           "  --levels-dir DIR    the ball levels' folder, read and written by the Editor scene\n"
           "                      (default: the assets' levels/ball)\n"
           "  --record-urls FILE  open no web page; write each address the game asks to open\n"
           "                      to FILE, one a line\n"
           "  --date YYYY-MM-DD   the day the daily puzzles take as today (default: the clock)\n"
           "  --relaunch-on-quit  with --script: when the game quits before the script's end,\n"
           "                      go on at the script's next scene step, as a player who starts\n"
           "                      the game again\n"
           "  --help              this text\n";
}

// Reads left to right and stops at the first error, with the options set so far left in the
// result; callers must test error first. A repeated flag takes its last value. --help does not end
// the parsing, so a bad flag after it is still reported.
ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the flag's value, whatever it looks like, and moves i past it
        // so the loop does not read it as a flag. The reference a still names the flag afterwards.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--relaunch-on-quit") {
            o.relaunchOnQuit = true;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return r;
            // parseLong has already refused negatives, so n < 1 only adds 0. Without this flag
            // frames stays unset, and runFrames chooses the limit.
            if (!parseLong(v, n) || n < 1)
                return r.error = "--frames takes a whole number above 0", r;
            o.frames = n;
        } else if (a == "--size") {
            if (!value(v)) return r;
            if (!parseSize(v, o.width, o.height))
                return r.error = "--size takes WIDTHxHEIGHT, each 64 to 8192", r;
        } else if (a == "--screenshot" || a == "--data-dir" || a == "--script" || a == "--log" ||
                   a == "--dump-prefs" || a == "--assets" || a == "--scene" ||
                   a == "--levels-dir" || a == "--record-urls" || a == "--date") {
            if (!value(v)) return r;
            // An empty path or date means "flag not given" to main, so an explicit empty value is
            // refused here instead of passing for the default.
            if (v.empty()) return r.error = a + " needs a value", r;
            // A new flag with a text value needs its name in the condition above and an assignment
            // here. Without the first it is unknown; without the second its value is dropped
            // silently.
            if (a == "--screenshot") o.screenshot = v;
            if (a == "--data-dir") o.dataDir = v;
            if (a == "--script") o.script = v;
            if (a == "--log") o.logFile = v;
            if (a == "--dump-prefs") o.dumpPrefs = v;
            if (a == "--assets") o.assets = v;
            if (a == "--levels-dir") o.levelsDir = v;
            if (a == "--record-urls") o.recordUrls = v;
            if (a == "--scene") o.scene = v;
            if (a == "--date") o.date = v;
        } else {
            r.error = "unknown flag " + a;
            return r;
        }
    }
    return r;
}

// Only works out the path and creates nothing. A variable that is set but empty counts as unset,
// and with neither variable the folder is .puzzlepair under the current directory.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "puzzlepair";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "puzzlepair";
    return std::filesystem::current_path() / ".puzzlepair";
}

}  // namespace app
