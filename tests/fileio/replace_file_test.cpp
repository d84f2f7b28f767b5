// Replacing a whole file: the new bytes in place and nothing else left beside them; a write that
// fails at any step leaves the old file whole and no temporary behind, whoever writes.
#include "fileio/replace_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/text_files/text_files.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every name below the folder, sorted, with "/" after folders.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        names.push_back(e.path().lexically_relative(folder).generic_string() +
                        (e.is_directory() ? "/" : ""));
    std::sort(names.begin(), names.end());
    return names;
}

// Files may grow to `bytes` only while it lives; past that a write fails (no signal).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int) = SIG_DFL;
};

// The writers that share the one replacement: the level editor's (synced), a cache's (unique
// temporary, no sync) and the content tools'.
struct Writer {
    const char* name;
    std::function<bool(const fs::path&, const std::string&)> write;
};
const Writer kWriters[] = {
    {"durable",
     [](const fs::path& f, const std::string& text) {
         return fileio::ReplaceFile(f, {text}, {".tmp", true}).ok;
     }},
    {"cache",
     [](const fs::path& f, const std::string& text) {
         return fileio::ReplaceFile(f, {text.substr(0, 3), text.substr(3)},
                                    {fileio::ProcessTempSuffix(7), false})
             .ok;
     }},
    {"tools", [](const fs::path& f, const std::string& text) { return tools::WriteText(f, text); }},
};

class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "replace-file-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path root;
};

TEST_F(ReplaceFileTest, TheNewBytesReplaceTheOldAndNothingIsLeftBeside) {
    for (const Writer& w : kWriters) {
        SCOPED_TRACE(w.name);
        const fs::path file = root / w.name / "deep" / "level.json";
        ASSERT_TRUE(w.write(file, "first version"));  // its folders made on the way
        ASSERT_TRUE(w.write(file, "second"));
        EXPECT_EQ(readFile(file), "second");
        EXPECT_EQ(namesIn(root / w.name), (std::vector<std::string>{"deep/", "deep/level.json"}));
    }
}

TEST_F(ReplaceFileTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporary) {
    struct Case {
        const char* name;
        // Sets the trap in `folder` and returns the file to write; `old` is what it held before.
        std::function<fs::path(const fs::path& folder)> trap;
        const char* old;  // null: there is no old file
        std::string text = "the new text, longer than the disk allows";
        rlim_t sizeLimit = RLIM_INFINITY;
    };
    const std::vector<Case> cases = {
        {"the disk is full",
         [](const fs::path& folder) {
             std::ofstream(folder / "level.json") << "old";
             return folder / "level.json";
         },
         "old", "the new text, longer than the disk allows", 8},
        {"a folder stands where the file would go",
         [](const fs::path& folder) {
             fs::create_directories(folder / "level.json" / "inside");
             return folder / "level.json";
         },
         nullptr},
        {"a file stands where its folder would go",
         [](const fs::path& folder) {
             std::ofstream(folder / "sub") << "old";
             return folder / "sub" / "level.json";
         },
         nullptr},
    };
    for (const Case& c : cases)
        for (const Writer& w : kWriters) {
            SCOPED_TRACE(std::string(c.name) + ", " + w.name);
            const fs::path folder = root / (std::string(w.name) + "-" + c.name);
            fs::create_directories(folder);
            const fs::path file = c.trap(folder);
            const std::vector<std::string> before = namesIn(folder);
            bool written = true;
            {
                FileSizeLimit limit(c.sizeLimit);
                written = w.write(file, c.text);
            }
            EXPECT_FALSE(written);
            EXPECT_EQ(namesIn(folder), before) << "a temporary was left behind";
            if (c.old) {
                EXPECT_EQ(readFile(file), c.old);
            }
        }
}

TEST_F(ReplaceFileTest, AFailureSaysWhichStepAndWhichFile) {
    fs::create_directories(root / "level.json" / "inside");
    const fileio::ReplaceResult r = fileio::ReplaceFile(root / "level.json", {"x"});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.replaced);
    EXPECT_EQ(r.error.rfind("cannot replace " + (root / "level.json").string() + ": ", 0), 0u)
        << r.error;
    std::ofstream(root / "sub") << "old";
    const fileio::ReplaceResult s = fileio::ReplaceFile(root / "sub" / "level.json", {"x"});
    EXPECT_EQ(s.error.rfind("cannot create " + (root / "sub").string() + ": ", 0), 0u) << s.error;
}

}  // namespace
