// The SQLite file behind a preference store: opening, telling damage from a passing fault,
// loading and writing.
#include "engine/prefs/sqlite_backing.h"

#include <chrono>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

namespace eng {

namespace {

// Value kinds as stored in the `kind` column.
enum Kind : int { KindInt = 0, KindFloat = 1, KindString = 2 };

// How long opening waits for another connection's lock: once, at start, never in a frame.
constexpr int kOpenBusyMs = 1000;

// The text for the code comes first, then the connection's own message if it says something else.
// `db` may be null when opening gave no handle. That message describes the latest call on the
// connection, so ask for it before making another.
std::string message(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db != nullptr) {
        const char* detail = sqlite3_errmsg(db);
        if (detail != nullptr && text != detail) text += std::string(": ") + detail;
    }
    return text;
}

SqliteFailure failed(sqlite3* db, int rc, bool inSchema = false) {
    return {rc, message(db, rc), inSchema};
}

bool exec(sqlite3* db, const char* sql, SqliteFailure& failure, bool inSchema = false) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc == SQLITE_OK) return true;
    // SQLite allocated `err`, so its text is copied into `failure` before sqlite3_free() takes it
    // back.
    failure = {rc, err != nullptr ? std::string(err) : message(db, rc), inSchema};
    sqlite3_free(err);
    return false;
}

// A null result means failure, with the reason in `failure`. `inSchema` is set for statements that
// depend on the table's shape, so isDamage() can tell a wrong table from other SQL errors.
SqliteStatement prepare(sqlite3* db, const char* sql, SqliteFailure& failure,
                        bool inSchema = false) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    SqliteStatement owned(stmt);
    if (rc != SQLITE_OK) {
        failure = failed(db, rc, inSchema);
        owned.reset();
    }
    return owned;
}

// The quick integrity check reads every page; anything but a single "ok" row means damage.
bool quickCheck(sqlite3* db, SqliteFailure& failure) {
    SqliteStatement stmt = prepare(db, "PRAGMA quick_check", failure);
    if (!stmt) return false;
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) {
        failure = failed(db, rc);
        return false;
    }
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    std::string first = text != nullptr ? text : "";
    if (first != "ok") {
        failure = {SQLITE_CORRUPT, "integrity check failed: " + first, false};
        return false;
    }
    return true;
}

// Loads every row into `values` (the store's map, whose type is private to the store).
template <class Values>
bool loadRows(sqlite3* db, Values& values, SqliteFailure& failure, size_t& skipped) {
    skipped = 0;
    // A database without our table (an empty file is one) simply holds no preferences yet.
    SqliteStatement has = prepare(db, "SELECT 1 FROM sqlite_master WHERE name = 'preferences'",
                                  failure, /*inSchema=*/true);
    if (!has) return false;
    int found = sqlite3_step(has.get());
    if (found == SQLITE_DONE) return true;
    if (found != SQLITE_ROW) {
        failure = failed(db, found);
        return false;
    }
    SqliteStatement stmt =
        prepare(db, "SELECT key, kind, value FROM preferences", failure, /*inSchema=*/true);
    if (!stmt) return false;
    sqlite3_stmt* s = stmt.get();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        // The length comes from SQLite, not from a terminator, so a key holding a zero byte is
        // read whole.
        std::string key(keyText != nullptr ? keyText : "",
                        static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        int kind = sqlite3_column_int(s, 1);
        // Read before a value getter touches the column, since a getter may convert it and leave
        // its type undefined.
        int type = sqlite3_column_type(s, 2);
        if (kind == KindInt && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(s, 2);
            // SQLite integers have 64 bits: 3000000000 is above the int maximum of 2147483647, so
            // that row is counted as skipped instead of being cut to a wrong number.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                values[std::move(key)] = static_cast<int>(v);
            else
                ++skipped;
        } else if (kind == KindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            values[std::move(key)] = static_cast<float>(sqlite3_column_double(s, 2));
        } else if (kind == KindFloat && type == SQLITE_NULL) {
            // SQLite keeps a NaN as NULL.
            values[std::move(key)] = std::numeric_limits<float>::quiet_NaN();
        } else if (kind == KindString && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
            auto data = static_cast<const char*>(sqlite3_column_blob(s, 2));
            size_t n = static_cast<size_t>(sqlite3_column_bytes(s, 2));
            values[std::move(key)] = data != nullptr ? std::string(data, n) : std::string();
        } else {
            ++skipped;  // not written by us; reported once the load is done
        }
    }
    // An error midway leaves the rows read so far in `values`; open() clears them before going on.
    if (rc != SQLITE_DONE) {
        failure = failed(db, rc);
        return false;
    }
    return true;
}

// Only these mean the file itself is bad; busy, locked, full, read-only, permission and I/O
// errors say nothing about the data in it.
bool isDamage(const SqliteFailure& f, const std::filesystem::path& file) {
    // Extended codes keep the primary one in the low byte: 267, a kind of corruption, & 0xff is
    // 11, SQLITE_CORRUPT.
    const int primary = f.code & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) return true;
    // A plain SQLITE_ERROR can mean many things, so it counts as damage only with `inSchema` set,
    // as when `preferences` exists but has no `kind` column.
    if (f.inSchema && primary == SQLITE_ERROR) return true;
    std::error_code ec;
    return std::filesystem::is_directory(file, ec);
}

// With the file in use by another connection, open() skips its read-only attempts: an immutable
// read ignores locks and could mix two states of the data.
bool isLock(const SqliteFailure& f) {
    const int primary = f.code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A free name beside the damaged file: <name>.damaged-<unix time>[-n].
std::filesystem::path asideName(const std::filesystem::path& file) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    std::string base = file.string() + ".damaged-" + std::to_string(seconds);
    std::filesystem::path candidate = base;
    std::error_code ec;
    // With the clock at 1000, prefs.db gives prefs.db.damaged-1000, then prefs.db.damaged-1000-2
    // if that is taken. A dangling link counts as taken: exists() follows it and says no, yet a
    // rename could replace it.
    for (int n = 2;
         std::filesystem::exists(candidate, ec) || std::filesystem::is_symlink(candidate, ec); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Renames the damaged file and the journal files beside it; nothing is deleted.
bool moveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
               std::string& error) {
    std::error_code ec;
    // The main file goes first, so if this fails nothing has been renamed. The connection must be
    // closed by now, which open() sees to with disconnect().
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // SQLite pairs a database with these files by name. Left behind, an old journal could be taken
    // for the fresh database's own; renamed alike, it stays with the data it belongs to.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path side = file.string() + suffix;
        if (std::filesystem::exists(side, ec))
            std::filesystem::rename(side, aside.string() + suffix, ec);
    }
    return true;
}

// The file as a URI, so SQLite's parameters can follow it.
std::string fileUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (unsigned char c : std::filesystem::absolute(file).string()) {
        // In a URI these would end the path or start an escape. '?' is 0x3F, so hex[3] and hex[15]
        // give %3F. Left as it is, a '#' in a folder name would cut the path short.
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

bool fileExists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(file, ec) || std::filesystem::is_symlink(file, ec);
}

}  // namespace

// The statements go before the connection: sqlite3_close_v2 keeps a connection alive until its
// last statement is finalized, and the file would stay open while moveAside() renames it.
void PreferenceStore::Backing::disconnect() {
    upsert.reset();
    erase.reset();
    eraseAll.reset();
    begin.reset();
    commit.reset();
    rollback.reset();
    db.reset();
}

bool PreferenceStore::Backing::connect(const std::string& uri, int flags, int busyMs,
                                       SqliteFailure& failure) {
    disconnect();
    sqlite3* raw = nullptr;
    // SQLITE_OPEN_NOMUTEX leaves out the connection's own lock, so two threads must not use one
    // Backing at once. SQLITE_OPEN_URI makes SQLite understand the escapes from fileUri() and
    // `?immutable=1`.
    int rc =
        sqlite3_open_v2(uri.c_str(), &raw, flags | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    // A failed open usually still gives a handle that has to be closed, so it is owned first,
    // asked for its message, then released.
    db.reset(raw);
    if (rc != SQLITE_OK) {
        failure = failed(raw, rc);
        db.reset();
        return false;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, busyMs);
    return true;
}

// All or nothing: if a step fails the connection is dropped too, so write() does not meet a
// writable connection with some of its statements missing.
bool PreferenceStore::Backing::prepareWrites(SqliteFailure& failure) {
    sqlite3* d = db.get();
    // WAL keeps the previous commit intact while a new one is written; NORMAL sync is enough for
    // a killed process (only a power cut may lose the latest flush, never half of one).
    bool ok = exec(d, "PRAGMA journal_mode=WAL", failure) &&
              exec(d, "PRAGMA synchronous=NORMAL", failure) &&
              exec(d,
                   "CREATE TABLE IF NOT EXISTS preferences("
                   "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
                   failure, /*inSchema=*/true);
    if (ok) {
        upsert =
            prepare(d, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)",
                    failure, true);
        erase = prepare(d, "DELETE FROM preferences WHERE key = ?1", failure, true);
        eraseAll = prepare(d, "DELETE FROM preferences", failure, true);
        begin = prepare(d, "BEGIN IMMEDIATE", failure);
        commit = prepare(d, "COMMIT", failure);
        rollback = prepare(d, "ROLLBACK", failure);
        ok = upsert && erase && eraseAll && begin && commit && rollback;
    }
    if (!ok) disconnect();
    return ok;
}

bool PreferenceStore::Backing::writable(std::string& error) {
    if (db && sqlite3_db_readonly(db.get(), "main") == 0) return true;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    SqliteFailure failure;
    // The zero busy time makes a reconnect give up at once on a held lock; a later write() tries
    // again.
    if (!connect(fileUri(file), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, 0, failure) ||
        !prepareWrites(failure)) {
        error = failure.text;
        return false;
    }
    // The read-only connection stays in `db`, but the test at the top turns it down, so the next
    // write reconnects and finds out whether the file has become writable.
    if (sqlite3_db_readonly(db.get(), "main") != 0) {
        // SQLite falls back to reading a file it may not write.
        error = "the file is read-only";
        return false;
    }
    return true;
}

std::unique_ptr<PreferenceStore::Backing> PreferenceStore::Backing::open(
    const std::filesystem::path& file, Log& log, Values& values) {
    const std::string name = "Preference store " + file.string();
    // The state left in the backing tells write() what to do: `db` set, use it if it is writable;
    // `db` empty with `loaded` true, connect then; `loaded` false, leave the file alone for this
    // run.
    auto backing = std::make_unique<Backing>();
    backing->file = file;
    values.clear();

    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            log.error(name + ": cannot create its folder (" + ec.message() +
                      "); keeping preferences in memory, saving is retried");
            return backing;
        }
    }

    // Asked before connecting, because SQLITE_OPEN_CREATE may make the file. A new file needs no
    // integrity check, and a failure on it leaves nothing to move aside.
    const bool existed = fileExists(file);
    const std::string uri = fileUri(file);
    SqliteFailure failure;
    size_t skipped = 0;
    // Reads come first, so a file found damaged is moved aside exactly as it was.
    auto attempt = [&](const std::string& target, int flags, int busyMs) {
        values.clear();
        if (!backing->connect(target, flags, busyMs, failure)) return false;
        if (existed && !quickCheck(backing->db.get(), failure)) return false;
        if (!loadRows(backing->db.get(), values, failure, skipped)) return false;
        // A read-only attempt ends once the rows are loaded, since it cannot set the journal mode
        // or create the table.
        return (flags & SQLITE_OPEN_READONLY) != 0 || backing->prepareWrites(failure);
    };

    auto reportSkipped = [&] {
        if (skipped > 0)
            log.warning(name + ": " + std::to_string(skipped) +
                        " entries of a kind this game does not write were left out");
    };
    if (attempt(uri, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kOpenBusyMs)) {
        reportSkipped();
        if (sqlite3_db_readonly(backing->db.get(), "main") != 0)
            log.error(name + " is read-only; its contents are used, saving is retried");
        return backing;
    }
    // Copied because the attempts below overwrite `failure`, while the log should say why normal
    // opening failed.
    const SqliteFailure first = failure;
    backing->disconnect();
    values.clear();

    if (!existed) {
        log.error(name + ": cannot create the database (" + first.text +
                  "); keeping preferences in memory, saving is retried");
        return backing;
    }

    if (isDamage(first, file)) {
        const std::string damaged = name + " is damaged (" + first.text + ")";
        std::filesystem::path aside = asideName(file);
        std::string moveError;
        if (!moveAside(file, aside, moveError)) {
            // It stays where it is; writing over it now would mix a fresh store into it.
            backing->loaded = false;
            log.error(damaged + "; could not move it aside (" + moveError +
                      "); keeping preferences in memory only");
            return backing;
        }
        // `values` is empty and `loaded` still true, so even if this fails a later write() may
        // create the new store; the old file is out of its way.
        if (!backing->connect(uri, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, kOpenBusyMs,
                              failure) ||
            !backing->prepareWrites(failure)) {
            log.error(damaged + "; moved it to " + aside.string() +
                      " but cannot start a fresh store (" + failure.text +
                      "); keeping preferences in memory, saving is retried");
            return backing;
        }
        log.error(damaged + "; moved it to " + aside.string() + " and started a fresh store");
        return backing;
    }

    // A healthy file that cannot be used for writing now: read it without writing. A held lock
    // blocks readers too; otherwise the file is read as it stands (immutable), without the
    // journal files that a read-only folder keeps from being made.
    if (!isLock(first) && (attempt(uri, SQLITE_OPEN_READONLY, 0) ||
                           attempt(uri + "?immutable=1", SQLITE_OPEN_READONLY, 0))) {
        // Closed although reading worked: with `db` empty and `loaded` true, the next write() asks
        // writable() for a new connection.
        backing->disconnect();
        reportSkipped();
        log.error(name + " cannot be written (" + first.text +
                  "); its contents are used, the file is kept and saving is retried");
        return backing;
    }
    backing->disconnect();
    values.clear();
    backing->loaded = false;
    log.error(name + " cannot be read (" + first.text +
              "); the file is kept as it is for the next start, this run keeps preferences in "
              "memory only");
    return backing;
}

bool PreferenceStore::Backing::write(const Values& values, const Dirty& dirty, bool cleared,
                                     std::chrono::milliseconds patience, std::string& error) {
    if (!loaded) {
        error = "the file could not be read at start, so it is left as it was";
        return false;
    }
    if (!writable(error)) return false;
    sqlite3* d = db.get();
    // Set for each write, because the connection may still carry the one-second wait from opening
    // or the zero wait of a reconnect.
    sqlite3_busy_timeout(d, static_cast<int>(patience.count()));
    auto run = [&](sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        // The reset readies the statement for the next key; clearing drops the SQLITE_STATIC
        // pointers, which lead into strings the statement does not own.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
        error = message(d, rc);
        return false;
    };
    auto fail = [&]() {
        // After some errors, such as a full disk, SQLite may roll back by itself. Autocommit is
        // then on again, and another ROLLBACK would fail and put its own message over `error`.
        if (!sqlite3_get_autocommit(d)) run(rollback.get());
        return false;
    };

    // BEGIN IMMEDIATE takes the write lock up front, so the wait for another connection happens
    // before anything changes. If it fails there is no transaction to roll back, hence no fail().
    if (!run(begin.get())) return false;
    // The clear has to precede the keys: after a clear and then "volume" set to 5, the table is
    // emptied and "volume" inserted; the other order would lose it.
    if (cleared && !run(eraseAll.get())) return fail();
    for (const std::string& key : dirty) {
        auto it = values.find(key);
        // A dirty key missing from `values` was removed, so its row goes. Deleting a row that is
        // not there still succeeds.
        sqlite3_stmt* stmt = it == values.end() ? erase.get() : upsert.get();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != values.end()) {
            const Value& v = it->second;
            if (auto i = std::get_if<int>(&v)) {
                sqlite3_bind_int(stmt, 2, KindInt);
                sqlite3_bind_int(stmt, 3, *i);
            } else if (auto f = std::get_if<float>(&v)) {
                sqlite3_bind_int(stmt, 2, KindFloat);
                // Widening to double is exact, so loading gives the same float back. SQLite turns
                // a NaN into NULL, which loadRows() reads as NaN.
                sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
            } else {
                const std::string& s = std::get<std::string>(v);
                sqlite3_bind_int(stmt, 2, KindString);
                sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        if (!run(stmt)) return fail();
    }
    if (!run(commit.get())) return fail();
    return true;
}

}  // namespace eng
