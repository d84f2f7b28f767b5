// The preference store: typed reads, durable flushes, recovery from damaged files, kills.
#include "engine/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/engine/store_files.h"

namespace {

using test::asideFiles;
using test::PreferenceStoreFile;
using test::readAll;
using test::writeAll;
namespace fs = std::filesystem;

// Built from a log alone, the store has no file behind it and lives in memory.
TEST(PreferenceStore, TypedValuesAndDefaults) {
    eng::Log log;
    eng::PreferenceStore store(log);
    EXPECT_EQ(store.getInt("missing", 7), 7);
    EXPECT_EQ(store.getFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.getString("missing", "none"), "none");

    store.setInt("i", -42);
    store.setFloat("f", 0.25f);
    store.setString("s", "text");
    EXPECT_EQ(store.getInt("i"), -42);
    EXPECT_EQ(store.getFloat("f"), 0.25f);
    EXPECT_EQ(store.getString("s"), "text");
    EXPECT_EQ(store.size(), 3u);

    // A key holding another type reads as the default.
    EXPECT_EQ(store.getInt("f", 9), 9);
    EXPECT_EQ(store.getInt("s", 9), 9);
    // Numbers are not converted either: the int -42 read as a float gives the fallback, not -42.0.
    EXPECT_EQ(store.getFloat("i", 2.f), 2.f);
    EXPECT_EQ(store.getFloat("s", 2.f), 2.f);
    EXPECT_EQ(store.getString("i", "d"), "d");
    EXPECT_EQ(store.getString("f", "d"), "d");

    // A later write of another type replaces the value.
    store.setString("i", "now text");
    // A key has one value whatever its type, so the old int must be gone and not merely hidden
    // behind the string.
    EXPECT_EQ(store.getInt("i", 3), 3);
    EXPECT_EQ(store.getString("i"), "now text");
}

TEST(PreferenceStore, HasDeleteAndDeleteAll) {
    eng::Log log;
    eng::PreferenceStore store(log);
    store.setInt("a", 1);
    store.setInt("b", 2);
    EXPECT_TRUE(store.hasKey("a"));
    store.deleteKey("a");
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_EQ(store.getInt("a", -1), -1);
    // Deleting a missing key does nothing and is no error; the empty log at the end covers this
    // call too.
    store.deleteKey("never there");
    EXPECT_TRUE(store.hasKey("b"));
    store.deleteAll();
    EXPECT_EQ(store.size(), 0u);
    EXPECT_TRUE(store.flush());  // a memory-only store has nothing to write
    EXPECT_TRUE(log.lines().empty());
}

TEST(PreferenceStore, ToJsonHoldsEveryEntry) {
    eng::Log log;
    eng::PreferenceStore store(log);
    store.setInt("coins", 10);
    store.setFloat("volume", 0.5f);
    store.setString("name", "ann");
    // JSON objects compare without regard to key order, and 0.5 is exact as a float and as a
    // double, so plain equality works here.
    EXPECT_EQ(store.toJson(), nlohmann::json::parse(R"({"coins":10,"volume":0.5,"name":"ann"})"));
}

TEST_F(PreferenceStoreFile, FlushedValuesSurviveReopening) {
    // The length is passed because a string built from the bare literal would stop at the zero
    // byte and hold just "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = eng::PreferenceStore::open(file, log);
        ASSERT_TRUE(store->isPersistent());
        store->setInt("min", std::numeric_limits<int>::min());
        store->setInt("max", std::numeric_limits<int>::max());
        store->setFloat("f", -3.75f);
        // SQLite turns a NaN bound as a floating-point value into NULL, so bringing this one back
        // takes more than storing a plain REAL.
        store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store->setString("empty", "");
        store->setString("nul", withNul);
        store->setString("utf8", "gr\xC3\xBC\xC3\x9F");
        store->setInt("gone", 5);
        ASSERT_TRUE(store->flush());
        // The second flush has to carry a deletion and an overwrite of rows already in the file,
        // not just new keys.
        store->deleteKey("gone");
        store->setInt("max", 12);
        ASSERT_TRUE(store->flush());
        store->setInt("unflushed", 1);  // never flushed: lost with the process
    }
    auto store = eng::PreferenceStore::open(file, log);
    EXPECT_EQ(store->getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getInt("max"), 12);
    EXPECT_EQ(store->getFloat("f"), -3.75f);
    // NaN is unequal to itself, hence isnan. The fallback 0 would expose a lost entry.
    EXPECT_TRUE(std::isnan(store->getFloat("nan", 0)));
    EXPECT_TRUE(store->hasKey("empty"));
    // An empty string is a stored value, distinct from a missing key, so the fallback "x" must not
    // appear.
    EXPECT_EQ(store->getString("empty", "x"), "");
    EXPECT_EQ(store->getString("nul"), withNul);
    EXPECT_EQ(store->getString("utf8"), "gr\xC3\xBC\xC3\x9F");
    EXPECT_FALSE(store->hasKey("gone"));
    // The store was dropped with this change pending: closing does not flush on its own.
    EXPECT_FALSE(store->hasKey("unflushed"));
    // min, max, f, nan, empty, nul and utf8.
    EXPECT_EQ(store->size(), 7u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferenceStoreFile, DeleteAllThenFlushKeepsOnlyLaterWrites) {
    {
        auto store = eng::PreferenceStore::open(file, log);
        for (int i = 0; i < 20; ++i) store->setInt("k" + std::to_string(i), i);
        ASSERT_TRUE(store->flush());
        // The clearing and the later write go into the same flush. The old rows must go without
        // taking "after" along, or the reopened store would hold 21 entries or none.
        store->deleteAll();
        store->setInt("after", 1);
        ASSERT_TRUE(store->flush());
    }
    auto store = eng::PreferenceStore::open(file, log);
    EXPECT_EQ(store->size(), 1u);
    EXPECT_EQ(store->getInt("after"), 1);
}

TEST_F(PreferenceStoreFile, FolderThatCannotBeMadeKeepsChangesInMemoryAndSaysTheyAreUnsaved) {
    // A plain file stands where a folder is needed, so "sub" cannot be created below it. Unlike a
    // permission change, this stops root as well.
    writeAll(dir.path() / "plainfile", "x");
    fs::path blocked = dir.path() / "plainfile" / "sub" / "prefs.db";
    auto store = eng::PreferenceStore::open(blocked, log);
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, eng::Log::Level::Error);
    EXPECT_NE(log.lines()[0].text.find(blocked.string()), std::string::npos);
    store->setInt("still", 3);
    EXPECT_EQ(store->getInt("still"), 3);
    // Nowhere to write: the flush says so, and the change stays for a later one.
    EXPECT_FALSE(store->flush());
    EXPECT_TRUE(store->unsavedChanges());
    EXPECT_TRUE(store->saveFailing());
    // One line from opening and one from the first failed flush; the second failure in a row adds
    // none.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(PreferenceStoreFile, RowsOfAKindItDoesNotWriteAreLeftOutWithOneLine) {
    {
        auto store = eng::PreferenceStore::open(file, log);
        store->setInt("kept", 5);
        ASSERT_TRUE(store->flush());
    }
    // Goes behind the store's back with plain SQLite, after the block above has closed it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // One row has a kind the store does not know, one a number beyond the int maximum of
    // 2147483647, and one text under the kind the other used for a number.
    for (const char* sql : {"INSERT INTO preferences VALUES('odd kind', 7, 1)",
                            "INSERT INTO preferences VALUES('too big', 0, 9000000000)",
                            "INSERT INTO preferences VALUES('text as int', 0, 'seven')"})
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    sqlite3_close(db);

    eng::Log next;
    auto store = eng::PreferenceStore::open(file, next);
    EXPECT_EQ(store->getInt("kept"), 5);
    EXPECT_EQ(store->size(), 1u);
    // The three rows share one line that gives their count, and the good entry beside them stays
    // readable.
    ASSERT_EQ(next.lines().size(), 1u);
    EXPECT_NE(next.lines()[0].text.find("3 entries"), std::string::npos) << next.lines()[0].text;
}

// Ways a file at the store's path can be unusable.
struct Damage {
    // Also becomes the last part of the test's name, so letters and digits only.
    const char* name;
    // Called once the parent folder exists; it leaves something unusable at the path itself.
    void (*apply)(const fs::path& file);
};

void garbageText(const fs::path& file) { writeAll(file, "this is not a database at all\n"); }

void badHeader(const fs::path& file) {
    // The explicit length 16 keeps the zero byte that ends SQLite's file signature. The start
    // therefore looks right and what follows does not, unlike plain garbage, which fails on its
    // first bytes.
    writeAll(file, std::string("SQLite format 3\0", 16) + std::string(4096, '\x5a'));
}

// A real store of many pages, then half of it cut off or a page overwritten.
void writeRealStore(const fs::path& file) {
    // A log of its own, so that preparing the file adds no line to the one the test counts.
    eng::Log quiet;
    auto store = eng::PreferenceStore::open(file, quiet);
    // 400 values of 100 bytes make at least 40,000 bytes, about ten pages of 4096, enough to have
    // inner pages to damage.
    for (int i = 0; i < 400; ++i)
        store->setString("key" + std::to_string(i),
                         std::string(100, static_cast<char>('a' + i % 26)));
    store->flush();
}

void truncated(const fs::path& file) {
    writeRealStore(file);
    // The header at the front survives but promises more pages than the file still has.
    fs::resize_file(file, fs::file_size(file) / 2);
}

void overwrittenPage(const fs::path& file) {
    writeRealStore(file);
    std::string bytes = readAll(file);
    // Begins 16 bytes into the second 4096-byte block and ends with the third. The first block,
    // with the file header, stays intact, so the damage shows when the contents are read and not
    // from the signature.
    for (size_t i = 4096 + 16; i < 4096 * 3 && i < bytes.size(); ++i) bytes[i] = '\xa5';
    writeAll(file, bytes);
}

// The folder is not empty, so a simple delete would not clear the path; it has to be moved as a
// whole.
void directoryInTheWay(const fs::path& file) { fs::create_directories(file / "inside"); }

// A database of ours in name only: its table has other columns.
void otherSchema(const fs::path& file) {
    // The file is a sound SQLite database, so an integrity check would pass; what gives it away is
    // the table's columns.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE preferences(name TEXT, amount INTEGER)", nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, "INSERT INTO preferences VALUES('coins', 5)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

class DamagedStoreFile : public PreferenceStoreFile,
                         public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreFile, IsMovedAsideWithOneLineAndAFreshStoreStarts) {
    fs::create_directories(file.parent_path());
    GetParam().apply(file);
    // Kind and bytes are taken before opening, since opening moves the file away.
    const bool wasDir = fs::is_directory(file);
    const std::string before = wasDir ? "" : readAll(file);

    auto store = eng::PreferenceStore::open(file, log);
    ASSERT_NE(store, nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    const auto& line = log.lines()[0];
    EXPECT_EQ(line.level, eng::Log::Level::Error);
    EXPECT_NE(line.text.find(file.string()), std::string::npos) << line.text;

    // The damaged file is kept, unchanged, beside the fresh one.
    auto aside = asideFiles(file.parent_path());
    // Exactly one file set aside, and the log line names it as well as the original path, so its
    // owner can find it.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(line.text.find(aside[0].string()), std::string::npos) << line.text;
    if (wasDir)
        EXPECT_TRUE(fs::is_directory(aside[0]));
    else
        EXPECT_EQ(readAll(aside[0]), before);

    ASSERT_TRUE(store->isPersistent());
    EXPECT_EQ(store->size(), 0u);
    store->setInt("fresh", 1);
    EXPECT_TRUE(store->flush());
    // Closes the store so that the next open reads from disk. The line count must stay at 1: the
    // fresh file is accepted and not set aside in turn.
    store.reset();
    auto again = eng::PreferenceStore::open(file, log);
    EXPECT_EQ(again->getInt("fresh"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreFile,
                         ::testing::Values(Damage{"GarbageText", garbageText},
                                           Damage{"BadHeader", badHeader},
                                           Damage{"Truncated", truncated},
                                           Damage{"OverwrittenPage", overwrittenPage},
                                           Damage{"DirectoryInTheWay", directoryInTheWay},
                                           Damage{"OtherSchema", otherSchema}),
                         [](const auto& info) { return std::string(info.param.name); });

// The child rewrites every key with the next generation number, flushing each time, until it is
// killed; it says once when its first flush is done.
[[noreturn]] void flushForever(const fs::path& file, int keys, int readyFd) {
    eng::Log log;
    auto store = eng::PreferenceStore::open(file, log);
    // Carries on from the number in the file, so generations keep rising across rounds and the
    // parent can demand a larger one each time.
    int generation = store->getInt("generation", 0);
    bool told = false;
    for (;;) {
        ++generation;
        // All keys get the same number, so a flush that was only partly applied would show as a
        // mix of generations.
        for (int k = 0; k < keys; ++k) store->setInt("k" + std::to_string(k), generation);
        store->setInt("generation", generation);
        // _exit ends the forked child without running the exit handlers and buffers it copied from
        // the parent. The codes 3 and 4 tell a failed flush from a failed pipe write in the status
        // the parent prints.
        if (!store->flush()) _exit(3);
        if (!told) {
            char c = 'x';
            if (write(readyFd, &c, 1) != 1) _exit(4);
            told = true;
        }
    }
}

TEST_F(PreferenceStoreFile, KilledWhileFlushingLeavesTheLastCompleteFlush) {
    constexpr int kKeys = 300;
    int lastGeneration = 0;
    for (int round = 0; round < 6; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            flushForever(file, kKeys, fds[1]);
        }
        // The parent must drop its copy of the write end: if the child dies before writing, the
        // read below then returns 0 instead of blocking forever.
        close(fds[1]);
        char c = 0;
        ASSERT_EQ(::read(fds[0], &c, 1), 1) << "the child never finished a flush";
        close(fds[0]);
        // From 300 microseconds in the first round up to 300 + 5 * 2300 = 11800 in the last, so
        // the kills land at different points of the child's loop.
        usleep(static_cast<useconds_t>(300 + round * 2300));
        kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, and its file locks with it, before the store is
        // opened here.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        eng::Log log2;
        auto store = eng::PreferenceStore::open(file, log2);
        EXPECT_TRUE(log2.lines().empty()) << log2.lines()[0].text;
        int generation = store->getInt("generation", -1);
        // The child reported after its first flush, so at least one newer generation is complete
        // whenever the kill comes.
        EXPECT_GT(generation, lastGeneration);
        // The 300 keys and the generation entry itself.
        ASSERT_EQ(store->size(), static_cast<size_t>(kKeys + 1));
        for (int k = 0; k < kKeys; ++k)
            ASSERT_EQ(store->getInt("k" + std::to_string(k), -1), generation)
                << "key " << k << " after round " << round;
        lastGeneration = generation;
    }
}

}  // namespace
