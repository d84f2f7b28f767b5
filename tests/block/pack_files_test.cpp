// The pack list and pack files read back what was written, and refuse what is not theirs.
#include "block/format/pack_files.h"

#include <gtest/gtest.h>

namespace block {
namespace {

TEST(PackFiles, WriteThenRead) {
    PackFile pack{
        "Beginner",
        {{3, R"({"private_ad":[]})", R"({"private_ad":[{"blockIndex":0}]})"}, {5, "a\"b", "c\\d"}}};
    const auto back = ReadPackFile(WritePackFile(pack), nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "Beginner");
    ASSERT_EQ(back->levels.size(), 2u);
    EXPECT_EQ(back->levels[1].moves, 5);
    EXPECT_EQ(back->levels[1].layout, "a\"b");
    EXPECT_EQ(back->levels[0].hint, pack.levels[0].hint);
}

TEST(PackFiles, ReadPackList) {
    const auto list = ReadPackList(
        R"({"packs":[{"nameGameMode":"Beginner","idGameMode":0,"starRequest":0,"file":"b.json"},
                     {"file":"m.json","starRequest":40,"idGameMode":1,"nameGameMode":"Master"}]})",
        nullptr);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].nameGameMode, "Master");
    EXPECT_EQ((*list)[1].starRequest, 40);
    EXPECT_EQ((*list)[1].file, "m.json");
}

TEST(PackFiles, Refusals) {
    std::string why;
    EXPECT_FALSE(ReadPackList("[]", &why));
    EXPECT_FALSE(ReadPackList(R"({"packs":[{"nameGameMode":"A","idGameMode":"0"}]})", &why));
    EXPECT_EQ(why, "pack 0: no integer \"idGameMode\"");
    EXPECT_FALSE(ReadPackFile("{", &why));
    EXPECT_EQ(why, "the pack file is not JSON");
    EXPECT_FALSE(ReadPackFile(R"({"name":"A","levels":[{"moves":1,"layout":"x"}]})", &why));
    EXPECT_EQ(why, "level 1: no text \"hint\"");
}

}  // namespace
}  // namespace block
