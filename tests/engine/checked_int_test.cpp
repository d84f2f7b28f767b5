// The one checked read of a stored whole number: anything the game could not have written reads
// as the default with one log line per damaged value, and the store is never written.
#include "engine/prefs/checked_int.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/prefs/preference_store.h"
#include "tests/engine/store_files.h"

namespace {

using Value = eng::PreferenceStore::Value;
using test::PreferenceStoreFile;

void put(eng::PreferenceStore& store, const std::string& key, const Value& value) {
    if (const int* i = std::get_if<int>(&value)) store.setInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store.setFloat(key, *f);
    if (const auto* s = std::get_if<std::string>(&value)) store.setString(key, *s);
}

using CheckedIntTest = PreferenceStoreFile;

TEST_F(CheckedIntTest, OnlyWhatTheGameWritesIsTakenAndTheStoreIsNeverWritten) {
    struct Case {
        const char* name;
        std::optional<Value> stored;  // nothing: the key is missing
        int expected;                 // read in 0..5, default 4
    };
    const Case cases[] = {
        {"missing", std::nullopt, 4},
        {"fine", 2, 2},
        {"lowest", 0, 0},
        {"highest", 5, 5},
        {"above", 6, 4},
        {"below", -1, 4},
        {"damaged text", std::string("3\xff\x00 and more", 13), 4},
        {"number as text", std::string("3"), 4},
        {"fraction", 2.5f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        auto store = eng::PreferenceStore::open(file, log);
        if (c.stored) put(*store, "k", *c.stored);
        ASSERT_TRUE(store->flush());
        log.clear();
        int changes = 0;
        store->changed.subscribe([&](std::string_view) { ++changes; });

        for (int read = 0; read < 3; ++read)  // as a label reads it every frame
            EXPECT_EQ(eng::CheckedInt(*store, "k", 0, 5, 4), c.expected);

        const bool damaged = c.stored && !(std::holds_alternative<int>(*c.stored) &&
                                           std::get<int>(*c.stored) == c.expected);
        ASSERT_EQ(log.lines().size(), damaged ? 1u : 0u);
        if (damaged) {
            EXPECT_EQ(log.lines()[0].text.rfind("[Prefs] k ", 0), 0u) << log.lines()[0].text;
            EXPECT_NE(log.lines()[0].text.find("reads as 4"), std::string::npos);
            EXPECT_EQ(log.lines()[0].text.find("more"), std::string::npos)
                << "the stored text stays out of the log";
        }
        // Untouched: nothing changed, nothing to flush, the value still there as it was.
        EXPECT_EQ(changes, 0);
        EXPECT_FALSE(store->unsavedChanges());
        EXPECT_EQ(store->hasKey("k"), c.stored.has_value());
        if (c.stored) {
            EXPECT_EQ(*store->find("k"), *c.stored);
        }
    }
}

TEST(CheckedInt, EachDamagedValueIsToldOnceUnderItsCallersTag) {
    eng::Log log;
    eng::PreferenceStore store(log);
    store.setInt("a", 99);
    store.setString("b", "x");
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(eng::CheckedInt(store, "a", 0, 1, 0, "[Stars]"), 0);
        EXPECT_EQ(eng::CheckedInt(store, "b", 0, 1, 1), 1);
    }
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].text, "[Stars] a holds 99, outside 0 to 1; it reads as 0");
    EXPECT_EQ(log.lines()[1].text,
              "[Prefs] b holds a text of 1 bytes, not a whole number; it "
              "reads as 1");
    // A value stored since is a new one: damaged again, it is told again, once.
    store.setInt("a", 7);
    EXPECT_EQ(eng::CheckedInt(store, "a", 0, 1, 0), 0);
    EXPECT_EQ(eng::CheckedInt(store, "a", 0, 1, 0), 0);
    EXPECT_EQ(log.lines().size(), 3u);
    store.setInt("a", 1);
    EXPECT_EQ(eng::CheckedInt(store, "a", 0, 1, 0), 1);
    EXPECT_EQ(log.lines().size(), 3u);
}

}  // namespace
