// Files for the preference store tests: a temporary folder, whole-file reads and writes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace test {

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer, and
    // path_ can take the name only after the call. A throw here means the destructor never runs,
    // so there is nothing to remove.
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload reports a failed removal without throwing, since an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeAll(const std::filesystem::path& file, const std::string& bytes) {
    // Parent folders are not created: the fixture's file lies in data/, which has to exist before
    // this can write there.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::vector<std::filesystem::path> asideFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

class PreferenceStoreFile : public ::testing::Test {
protected:
    // Declared before file, whose initialiser reads dir.path(); members are built in declaration
    // order.
    TempDir dir;
    std::filesystem::path file = dir.path() / "data" / "prefs.db";
    eng::Log log;
};

}  // namespace test
