// The layer table and the include scan.
#include "tests/layers/layer_rules.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace layers {

namespace {

// Finds quoted includes that cross the layer table. Check gathers the sources under the rules'
// folders, gives each file the first rule whose folder starts its path, and puts its include paths
// to Forbids. Folders and includes are matched as plain text prefixes, relative to the root and
// with forward slashes, so a folder in the table needs its closing slash: without it, "ball" would
// also match "ballpark/x.h".
bool Under(const std::string& path, const std::string& folder) {
    return path.compare(0, folder.size(), folder) == 0;
}

bool UnderAny(const std::string& path, const std::vector<std::string>& folders) {
    return std::any_of(folders.begin(), folders.end(),
                       [&](const std::string& f) { return Under(path, f); });
}

bool IsSource(const std::filesystem::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

// An allowed prefix wins over a forbidden one: tools/ may include "block/format/x.h" although
// "block/" is forbidden to it. With onlyAllowed set, whatever is not listed is refused, so such a
// rule must list its own folder as well.
bool Forbids(const Rule& rule, const std::string& include) {
    if (UnderAny(include, rule.allowed)) return false;
    return rule.onlyAllowed || UnderAny(include, rule.forbidden);
}

}  // namespace

// The order of rows is part of the rules. If "block/" stood before "block/format/", a file in
// block/format/ would take the looser rule and could include "engine/" headers.
const std::vector<Rule>& GameRules() {
    static const std::vector<Rule> rules = {
        // The level formats stand alone, so the content tools need no engine.
        {"block/format/", {}, {"block/format/", "puzzles/"}, true},
        {"ball/format/", {}, {"ball/format/", "puzzles/"}, true},
        {"engine/",
         {"common/", "shell/", "block/", "ball/", "menus/", "scenes/", "app/"},
         {},
         false},
        {"puzzles/", {}, {"puzzles/"}, true},
        // Whole-file writes that the engine, the games and the tools all share.
        {"fileio/", {}, {"fileio/"}, true},
        {"common/", {"shell/", "block/", "ball/", "menus/", "scenes/", "app/"}, {}, false},
        // The shell serves both games.
        {"shell/", {"block/", "ball/", "menus/", "scenes/", "app/"}, {}, false},
        {"block/", {"ball/", "scenes/", "app/"}, {}, false},
        // menus/ holds the block game's screens.
        {"ball/", {"block/", "menus/", "scenes/", "app/"}, {}, false},
        {"menus/", {"ball/", "scenes/", "app/"}, {}, false},
        {"scenes/block/", {"ball/", "scenes/ball/", "app/"}, {}, false},
        {"scenes/ball/", {"block/", "menus/", "scenes/block/", "app/"}, {}, false},
        {"scenes/", {"app/"}, {}, false},
        {"tools/",
         {"engine/", "common/", "shell/", "block/", "ball/", "menus/", "scenes/", "app/"},
         {"block/format/", "ball/format/"},
         false},
    };
    return rules;
}

std::string Violation::Describe() const {
    return file + ":" + std::to_string(line) + ": includes \"" + include + "\", which " + folder +
           " may not include";
}

std::vector<Violation> Check(const std::filesystem::path& root, const std::vector<Rule>& rules) {
    // Matches quoted includes and captures the path between the quotes; includes in angle brackets
    // are not looked at. Spaces are accepted before and after the hash sign.
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> files;
    for (const Rule& rule : rules) {
        const auto dir = root / rule.folder;
        // A folder the root lacks is skipped, as the directory iterator would throw on it.
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.is_regular_file() && IsSource(entry.path()))
                files.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // Nested rule folders are walked more than once: block/format/a.h is found under
    // "block/format/" and again under "block/". Sorting brings the copies together, which unique
    // needs, and puts the report in a fixed order.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());

    std::vector<Violation> found;
    for (const std::string& file : files) {
        // The first rule whose folder holds the file: subfolders come before their parents.
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&](const Rule& r) { return Under(file, r.folder); });
        // The rule is dereferenced below without a test for end, because each file was collected
        // from the folder of some rule and so matches at least that one.
        std::ifstream in(root / file);
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            // Counted before the match, so the first line is reported as 1.
            ++number;
            std::smatch m;
            if (std::regex_search(text, m, includeLine) && Forbids(*rule, m[1].str()))
                found.push_back({file, number, m[1].str(), rule->folder});
        }
    }
    return found;
}

}  // namespace layers
