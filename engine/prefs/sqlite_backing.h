// The SQLite file behind a preference store: opens it (read-only or not at all when it must), loads
// it, writes changes and reconnects when a write could not be made.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <memory>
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

// Why an attempt on the file failed: SQLite's result code and a readable reason.
struct SqliteFailure {
    int code = SQLITE_OK;
    std::string text;
    // Set when the failure came while reading or shaping the schema (a table of another shape).
    bool inSchema = false;
};

struct PreferenceStore::Backing {
    using Values = PreferenceStore::Values;
    using Dirty = std::set<std::string, std::less<>>;

    // Opens the database at `file` (creating it and its folder) and loads every entry into
    // `values`. Only a damaged file (not a database, corrupt, a schema of another shape) is moved
    // aside for a fresh one; a healthy file that cannot be written (busy, locked, full, read-only,
    // permissions, I/O) stays where it is and is read without writing, or not at all. Never
    // returns null. Writes at most one line to `log`.
    static std::unique_ptr<Backing> open(const std::filesystem::path& file, Log& log,
                                         Values& values);

    // Writes the changed keys (and a clear, when `cleared`) in one transaction, waiting at most
    // `patience` for another connection's lock. On failure nothing is written, `error` says why
    // and the file keeps the previous flush.
    bool write(const Values& values, const Dirty& dirty, bool cleared,
               std::chrono::milliseconds patience, std::string& error);

    std::filesystem::path file;
    // Whether `values` started from the file's contents (or there was no file). When not, a write
    // would put defaults over what the file holds, so nothing is written this run.
    bool loaded = true;
    SqliteDb db;
    SqliteStatement upsert;
    SqliteStatement erase;
    SqliteStatement eraseAll;
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;

private:
    // Opens a connection; `uri` may carry SQLite's URI parameters.
    bool connect(const std::string& uri, int flags, int busyMs, SqliteFailure& failure);
    // Sets the journal, makes sure the table is there and prepares the statements.
    bool prepareWrites(SqliteFailure& failure);
    // A writable connection for the next write: reconnects when there is none or it is read-only.
    bool writable(std::string& error);
    void disconnect();
};

}  // namespace eng
