// The SQLite file behind a preference store: opens or recovers it, loads it, writes changes.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/prefs/preference_store.h"

namespace eng {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

struct PreferenceStore::Backing {
    using Values = PreferenceStore::Values;

    // Opens the database at `file` (creating it and its folder) and loads every entry into
    // `values`. A damaged file is moved aside and a fresh one started; returns nothing when the
    // store has to live in memory. Writes at most one line to `log`.
    static std::unique_ptr<Backing> open(const std::filesystem::path& file, Log& log,
                                         Values& values);

    // Writes the changed keys (and a clear, when `cleared`) in one transaction. On failure the
    // transaction is rolled back, `error` says why and the file keeps the previous flush.
    bool write(const Values& values, const std::set<std::string, std::less<>>& dirty, bool cleared,
               std::string& error);

    // One attempt at opening `file` as a usable store; on failure `reason` says why and
    // `fileIsBad` whether the file was there before (then it is to blame and is moved aside).
    static std::unique_ptr<Backing> tryOpen(const std::filesystem::path& file, Values& values,
                                            std::string& reason, bool& fileIsBad);
    static bool loadRows(sqlite3* db, Values& values, std::string& error);

    std::filesystem::path file;
    SqliteDb db;
    SqliteStatement upsert;
    SqliteStatement erase;
    SqliteStatement eraseAll;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
};

}  // namespace eng
