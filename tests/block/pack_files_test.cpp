// The pack list and pack files read back what was written, and refuse what is not theirs.
#include "block/format/pack_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "block/format/pack_fast_path.h"

namespace block {
namespace {

TEST(PackFiles, WriteThenRead) {
    // The second level's texts are not JSON: layout and hint pass through as plain strings and are
    // not parsed here. The quote and the backslash must be escaped on writing and restored on
    // reading.
    PackFile pack{
        "Beginner",
        {{3, R"({"private_ad":[]})", R"({"private_ad":[{"blockIndex":0}]})"}, {5, "a\"b", "c\\d"}}};
    // The second argument receives the reason for a refusal and may be null.
    const auto back = ReadPackFile(WritePackFile(pack), nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "Beginner");
    ASSERT_EQ(back->levels.size(), 2u);
    EXPECT_EQ(back->levels[1].moves, 5);
    EXPECT_EQ(back->levels[1].layout, "a\"b");
    EXPECT_EQ(back->levels[0].hint, pack.levels[0].hint);
}

TEST(PackFiles, ReadPackList) {
    // The second entry has its members in another order, so they are looked up by name.
    const auto list = ReadPackList(
        R"({"packs":[{"nameGameMode":"Beginner","idGameMode":0,"starRequest":0,"file":"b.json"},
                     {"file":"m.json","starRequest":40,"idGameMode":1,"nameGameMode":"Master",
                      "bannerGameMode":"banner_pack_4"}]})",
        nullptr);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].nameGameMode, "Master");
    EXPECT_EQ((*list)[1].starRequest, 40);
    EXPECT_EQ((*list)[1].file, "m.json");
    EXPECT_EQ((*list)[0].bannerGameMode, "");  // optional
    EXPECT_EQ((*list)[1].bannerGameMode, "banner_pack_4");
}

TEST(PackFiles, Refusals) {
    std::string why;
    EXPECT_FALSE(ReadPackList("[]", &why));
    // An id given as text is refused and not converted to a number.
    EXPECT_FALSE(ReadPackList(R"({"packs":[{"nameGameMode":"A","idGameMode":"0"}]})", &why));
    EXPECT_EQ(why, "pack 0: no integer \"idGameMode\"");
    EXPECT_FALSE(ReadPackList(
        R"({"packs":[{"nameGameMode":"A","idGameMode":0,"starRequest":0,"file":"a.json",
                      "bannerGameMode":7}]})",
        &why));
    // Optional means the member may be absent; one that is present must still be a text.
    EXPECT_EQ(why, "pack 0: \"bannerGameMode\" is not a text");
    EXPECT_FALSE(ReadPackFile("{", &why));
    EXPECT_EQ(why, "the pack file is not JSON");
    EXPECT_FALSE(ReadPackFile(R"({"name":"A","levels":[{"moves":1,"layout":"x"}]})", &why));
    // Levels are counted from 1 in these messages, unlike packs, which are counted from 0: this is
    // the first and only level.
    EXPECT_EQ(why, "level 1: no text \"hint\"");
}

// The pack as nlohmann reads the text: what the fast path must agree with whenever it answers.
std::optional<PackFile> FullParse(std::string_view text) {
    // With exceptions switched off, bad text comes back as a discarded value, which has to be
    // tested before any member is read.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    PackFile pack{doc.at("name").get<std::string>(), {}};
    for (const auto& l : doc.at("levels")) {
        // Without this check, get<int32_t> would quietly turn 1.5 into 1.
        if (!l.at("moves").is_number_integer()) return std::nullopt;  // the reader's rule
        pack.levels.push_back({l.at("moves").get<int32_t>(), l.at("layout").get<std::string>(),
                               l.at("hint").get<std::string>()});
    }
    return pack;
}

void ExpectSame(const PackFile& a, const PackFile& b) {
    EXPECT_EQ(a.name, b.name);
    // Stops here when the sizes differ, as the loop below indexes both lists by the length of the
    // first. ASSERT needs a function that returns void.
    ASSERT_EQ(a.levels.size(), b.levels.size());
    for (size_t i = 0; i < a.levels.size(); ++i) {
        EXPECT_EQ(a.levels[i].moves, b.levels[i].moves) << i;
        EXPECT_EQ(a.levels[i].layout, b.levels[i].layout) << i;
        EXPECT_EQ(a.levels[i].hint, b.levels[i].hint) << i;
    }
}

TEST(PackFiles, FastPathReadsTheWritersFormAsTheFullParserDoesAndLeavesTheRestToIt) {
    // Spelled out by hand in the writer's exact form, including the line break after the bracket,
    // so that a case leaves the fast path only through the one thing it changes.
    const std::string head = "{\"name\":\"P\",\"levels\":[\n";
    // Puts the layout in without escaping it, so a case can plant escapes, stray bytes or control
    // characters directly in the JSON text.
    const auto level = [](const std::string& moves, const std::string& layout) {
        return "{\"moves\":" + moves + ",\"layout\":\"" + layout + "\",\"hint\":\"h\"}";
    };
    struct Case {
        const char* name;
        std::string text;
        bool fast;  // whether the fast path answers
    };
    // A false here means only that the fast path declines, not that the text is bad. The unicode
    // escape, the other spacing and the reordered keys are valid and must still be read by the
    // full parser, while the leading zero, the raw tab and the trailing text are refused by both.
    const Case cases[] = {
        {"written", WritePackFile({"Beginner", {{3, "{\"a\":[1]}", "x\\y"}, {0, "", ""}}}), true},
        {"no levels", WritePackFile({"Empty", {}}), true},
        {"every short escape", head + level("-7", R"(\"\\\/\b\f\n\r\t)") + "\n]}\n", true},
        {"unicode escape", head + level("1", R"(\u0041)") + "\n]}\n", false},
        {"not ascii", head + level("1", "\xc3\xa9") + "\n]}\n", false},
        {"bad utf-8", head + level("1", "\xc3") + "\n]}\n", false},
        {"other spacing", "{ \"name\":\"P\",\"levels\":[\n" + level("1", "") + "\n]}\n", false},
        {"keys in another order", head + "{\"layout\":\"\",\"moves\":1,\"hint\":\"\"}\n]}\n",
         false},
        {"beyond 32 bits", head + level("4294967296", "") + "\n]}\n", false},
        {"leading zero", head + level("01", "") + "\n]}\n", false},
        {"fraction", head + level("1.5", "") + "\n]}\n", false},
        {"raw control character", head + level("1", "a\tb") + "\n]}\n", false},
        {"trailing text", WritePackFile({"P", {{1, "", ""}}}) + "x", false},
        {"cut short", WritePackFile({"P", {{1, "", ""}}}).substr(0, 40), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fast = ReadWrittenPackFile(c.text);
        EXPECT_EQ(fast.has_value(), c.fast);
        const auto full = FullParse(c.text);
        // Goes through the public entry, which has to give the same answer whether the fast path
        // took the text or passed it on.
        const auto read = ReadPackFile(c.text, nullptr);
        // Whatever path answers, ReadPackFile says what the full parser says.
        ASSERT_EQ(read.has_value(), full.has_value());
        if (fast) ExpectSame(*fast, *full);
        if (read) ExpectSame(*read, *full);
    }
}

TEST(PackFiles, EveryShippedPackTakesTheFastPath) {
    // The source directory comes from the build as a macro, so the test does not depend on the
    // directory it is run from.
    const std::filesystem::path dir = std::filesystem::path(PP_SOURCE_DIR) / "assets/levels/block";
    int packs = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        // The list of packs lies in the same directory but has another form than a pack file.
        if (e.path().filename() == "packs.json") continue;
        SCOPED_TRACE(e.path().filename().string());
        // Binary mode keeps line ends as stored; the fast path depends on the exact bytes.
        std::ifstream in(e.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being read as a function
        // declaration.
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        const auto fast = ReadWrittenPackFile(text);
        ASSERT_TRUE(fast) << "the start would parse this pack the slow way";
        ExpectSame(*fast, *FullParse(text));
        ++packs;
    }
    // An empty directory would pass the loop without checking anything.
    EXPECT_GT(packs, 0);
}

}  // namespace
}  // namespace block
