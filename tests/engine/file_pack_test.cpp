// Packs of files as the browser build's level download carries them: read back exactly, and
// refused whole when damaged or when a path would leave the folder they unpack into.
#include "engine/platform/file_pack.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// After the first line, each file is its size in bytes, a space, its path, a newline and then its
// bytes, as in "5 a/b.json" followed by 12345. Nothing marks the end of a body, so only the size
// tells where the next header starts.
std::string Pack(const Files& files) {
    std::string out = "PPFILES 1\n";
    for (const auto& [path, bytes] : files) out += std::to_string(bytes.size()) + " " + path + "\n" + bytes;
    return out;
}

TEST(FilePackTest, ReadsEveryFileBackInOrder) {
    // The last body reads like a header for a one-byte file named 2. A reader that went by lines
    // instead of sizes would find a fifth file.
    const Files files = {
        {"levels/block/packs.json", "{\"packs\":[]}\n"},
        {"levels/empty.txt", ""},
        {"levels/daily/ball/monday.jsonl", "line one\nline two\n"},  // newlines inside
        {"levels/odd name.json", "1 2\n3"},  // a space in a path, a header-like body
    };
    const std::string pack = Pack(files);
    std::string error;
    const auto read = eng::ReadFilePack(pack, &error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ((*read)[i].path, files[i].first);
        EXPECT_EQ((*read)[i].bytes, files[i].second);
    }
    // A pack with no files is valid and gives an empty list, unlike the empty string below, which
    // is refused.
    EXPECT_TRUE(eng::ReadFilePack("PPFILES 1\n")->empty());
}

TEST(FilePackTest, RefusesDamagedPacks) {
    const std::string good = Pack({{"a/b.json", "12345"}});
    // The two huge sizes fail differently. 18446744073709551615 is the largest 64-bit number, so
    // it can be parsed, but adding it to a position would wrap round; it has to be compared with
    // the bytes that remain. The longer number does not fit at all and fails while being parsed.
    const struct {
        const char* name;
        std::string pack;
    } cases[] = {
        {"empty", ""},
        {"another format", "PK\x03\x04..."},
        {"another version", "PPFILES 2\n5 a.json\n12345"},
        {"cut short", good.substr(0, good.size() - 1)},
        {"header without a newline", "PPFILES 1\n5 a.json"},
        {"no size", "PPFILES 1\n a.json\n"},
        {"size not a number", "PPFILES 1\nfive a.json\n12345"},
        {"negative size", "PPFILES 1\n-5 a.json\n12345"},
        {"size past the end", "PPFILES 1\n18446744073709551615 a.json\n1"},
        {"size too large for size_t", "PPFILES 1\n99999999999999999999999 a.json\n1"},
        {"no path", "PPFILES 1\n5\n12345"},
        {"climbs out", "PPFILES 1\n1 ../settings.json\nx"},
        {"climbs out further in", "PPFILES 1\n1 levels/../../x\nx"},
        {"absolute", "PPFILES 1\n1 /etc/passwd\nx"},
        {"empty segment", "PPFILES 1\n1 levels//x\nx"},
        {"trailing slash", "PPFILES 1\n1 levels/\nx"},
        {"backslash", "PPFILES 1\n1 levels\\x\nx"},
    };
    for (const auto& c : cases) {
        // A new string for each case, so a message left by an earlier one cannot satisfy the check
        // that every refusal gives a reason.
        std::string error;
        EXPECT_FALSE(eng::ReadFilePack(c.pack, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(FilePackTest, SafePathsStayInTheirFolder) {
    // Dots matter only when they are a whole segment, so "..b" and ".hidden" are ordinary names.
    for (const char* ok : {"a", "a/b", "levels/ball/World_0/Level_0.json", ".hidden/x", "a/..b"})
        EXPECT_TRUE(eng::SafePackPath(ok)) << ok;
    // "a/../b" would still end up inside the folder but is refused too: the path is judged segment
    // by segment and not resolved first.
    for (const char* bad : {"", "/", "/a", "a/", ".", "..", "a/./b", "a/../b", "a\\b", "a//b"})
        EXPECT_FALSE(eng::SafePackPath(bad)) << bad;
}

}  // namespace
