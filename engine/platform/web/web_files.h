// Files the page fetches after the first picture (the level files, as one pack: see
// engine/platform/file_pack.h), written into the program's file system a few milliseconds'
// worth each frame so no frame stalls. Until all are in, scene loads wait and the page shows it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/file_pack.h"

namespace eng::web {

class LateFiles {
public:
    // The files go below root (their pack paths are relative to it).
    explicit LateFiles(std::filesystem::path root) : root_(std::move(root)) {}
    // Takes the pack once the page has it, then writes files for about budgetMs.
    void step(double budgetMs);
    // Whether every file is written.
    bool in() const { return in_; }
    // A scene load waits for them: the page shows that it waits (until they are in).
    void waiting();

private:
    void take();
    void done();

    std::filesystem::path root_;
    std::string pack_;
    std::vector<PackedFile> files_;
    size_t next_ = 0;
    std::filesystem::path lastDir_;
    bool in_ = false;
    bool told_ = false;  // the page shows the wait
};

}  // namespace eng::web
