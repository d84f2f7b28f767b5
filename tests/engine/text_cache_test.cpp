// The program's side of page text: the line breaks the page drew before (explicit newlines,
// then a greedy wrap at spaces) and each width asked of the page once.
#include "engine/platform/text_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Ten pixels a character at size 10, bold a pixel wider; counts what the page was asked.
struct Page {
    std::map<std::string, int> asked;
    eng::TextCache cache{[this](std::string_view text, float size, bool bold) {
        ++asked[std::string(text) + (bold ? "|b" : "|r") + std::to_string(size)];
        return static_cast<double>(text.size()) * (size + (bold ? 1 : 0));
    }};
};

std::vector<std::string> texts(const std::vector<eng::TextCache::Row>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.text);
    return out;
}

TEST(TextCacheTest, BreaksLinesAsThePageDid) {
    struct Case {
        const char* text;
        float wrap;
        std::vector<std::string> lines;
    } cases[] = {
        {"one line", 0, {"one line"}},
        {"a\nb", 0, {"a", "b"}},
        {"a\n\nb", 0, {"a", "", "b"}},  // an empty line keeps its height
        {"aa bb cc", 50, {"aa bb", "cc"}},
        {"aa bb cc", 49, {"aa", "bb", "cc"}},
        {"averylongword x", 30, {"averylongword", "x"}},  // too wide keeps its own line
        {" lead", 30, {" lead"}},  // a leading space stays with the first word
        {"aa bb\ncc dd", 50, {"aa bb", "cc dd"}},
        {"", 50, {""}},
    };
    for (const Case& c : cases) {
        Page page;
        EXPECT_EQ(texts(page.cache.lines(c.text, 10, false, c.wrap)), c.lines)
            << '"' << c.text << "\" in " << c.wrap;
    }
}

TEST(TextCacheTest, AsksThePageOncePerFontSizeAndString) {
    Page page;
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(page.cache.width("Play", 10, false), 40);
        EXPECT_EQ(page.cache.width("Play", 10, true), 44);
        EXPECT_EQ(page.cache.width("Play", 12, false), 48);
        const auto& rows = page.cache.lines("aa bb cc", 10, false, 50);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].width, 50);
        EXPECT_EQ(rows[1].width, 20);
    }
    EXPECT_EQ(page.cache.width("", 10, false), 0);
    for (const auto& [what, times] : page.asked) EXPECT_EQ(times, 1) << what;
    EXPECT_EQ(page.asked.count("|r10.000000"), 0u);  // an empty text is not asked for
    page.cache.clear();                              // new faces: asked again
    page.cache.width("Play", 10, false);
    EXPECT_EQ(page.asked["Play|r10.000000"], 2);
}

}  // namespace
