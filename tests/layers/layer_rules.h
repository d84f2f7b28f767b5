// Which folder may include which: the include directions of the layers, read from the sources.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// One folder's limits. A file under `folder` may not include a path under any of `forbidden`,
// except under one of `allowed`; when `onlyAllowed` is set, it may include nothing else at all.
struct Rule {
    std::string folder;
    std::vector<std::string> forbidden;
    std::vector<std::string> allowed;
    bool onlyAllowed = false;
};

// The layers of the game, most specific folder first.
const std::vector<Rule>& GameRules();

struct Violation {
    std::string file;  // relative to the root, with forward slashes
    int line = 0;
    std::string include;
    std::string folder;  // the rule's folder

    // "file:line: includes "path", which folder/ may not include"
    std::string Describe() const;
};

// Every `#include "..."` of the sources below root (folders that do not exist are skipped) that
// the first rule matching its file forbids, in file and line order.
std::vector<Violation> Check(const std::filesystem::path& root, const std::vector<Rule>& rules);

}  // namespace layers
