// The SQLite file behind a preference store: opening, recovery from damage, loading and writing.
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

std::string message(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db != nullptr) {
        const char* detail = sqlite3_errmsg(db);
        if (detail != nullptr && text != detail) text += std::string(": ") + detail;
    }
    return text;
}

bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc == SQLITE_OK) return true;
    error = err != nullptr ? std::string(err) : message(db, rc);
    sqlite3_free(err);
    return false;
}

SqliteStatement prepare(sqlite3* db, const char* sql, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    SqliteStatement owned(stmt);
    if (rc != SQLITE_OK) {
        error = message(db, rc);
        owned.reset();
    }
    return owned;
}

// The quick integrity check reads every page; anything but a single "ok" row means damage.
bool quickCheck(sqlite3* db, std::string& error) {
    SqliteStatement stmt = prepare(db, "PRAGMA quick_check", error);
    if (!stmt) return false;
    int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) {
        error = message(db, rc);
        return false;
    }
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    std::string first = text != nullptr ? text : "";
    if (first != "ok") {
        error = "integrity check failed: " + first;
        return false;
    }
    return true;
}

// A free name beside the damaged file: <name>.damaged-<unix time>[-n].
std::filesystem::path asideName(const std::filesystem::path& file) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    std::string base = file.string() + ".damaged-" + std::to_string(seconds);
    std::filesystem::path candidate = base;
    std::error_code ec;
    for (int n = 2;
         std::filesystem::exists(candidate, ec) || std::filesystem::is_symlink(candidate, ec); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Renames the damaged file and the journal files beside it; nothing is deleted.
bool moveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
               std::string& error) {
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path side = file.string() + suffix;
        if (std::filesystem::exists(side, ec))
            std::filesystem::rename(side, aside.string() + suffix, ec);
    }
    return true;
}

}  // namespace

bool PreferenceStore::Backing::loadRows(sqlite3* db, Values& values, std::string& error) {
    SqliteStatement stmt = prepare(db, "SELECT key, kind, value FROM preferences", error);
    if (!stmt) return false;
    sqlite3_stmt* s = stmt.get();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        std::string key(keyText != nullptr ? keyText : "",
                        static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        int kind = sqlite3_column_int(s, 1);
        int type = sqlite3_column_type(s, 2);
        if (kind == KindInt && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(s, 2);
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
                values[std::move(key)] = static_cast<int>(v);
        } else if (kind == KindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            values[std::move(key)] = static_cast<float>(sqlite3_column_double(s, 2));
        } else if (kind == KindFloat && type == SQLITE_NULL) {
            // SQLite keeps a NaN as NULL.
            values[std::move(key)] = std::numeric_limits<float>::quiet_NaN();
        } else if (kind == KindString && (type == SQLITE_TEXT || type == SQLITE_BLOB)) {
            auto data = static_cast<const char*>(sqlite3_column_blob(s, 2));
            size_t n = static_cast<size_t>(sqlite3_column_bytes(s, 2));
            values[std::move(key)] = data != nullptr ? std::string(data, n) : std::string();
        }
        // Rows of any other shape were not written by us; they are skipped.
    }
    if (rc != SQLITE_DONE) {
        error = message(db, rc);
        return false;
    }
    return true;
}

std::unique_ptr<PreferenceStore::Backing> PreferenceStore::Backing::tryOpen(
    const std::filesystem::path& file, Values& values, std::string& error, bool& fileIsBad) {
    auto backing = std::make_unique<Backing>();
    backing->file = file;
    std::error_code ec;
    bool existed = std::filesystem::exists(file, ec) || std::filesystem::is_symlink(file, ec);
    fileIsBad = existed;

    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    backing->db.reset(raw);
    if (rc != SQLITE_OK) {
        error = message(raw, rc);
        return nullptr;
    }
    sqlite3* db = raw;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);

    if (!quickCheck(db, error)) return nullptr;
    // WAL keeps the previous commit intact while a new one is written; NORMAL sync is enough for
    // a killed process (only a power cut may lose the latest flush, never half of one).
    if (!exec(db, "PRAGMA journal_mode=WAL", error)) return nullptr;
    if (!exec(db, "PRAGMA synchronous=NORMAL", error)) return nullptr;
    if (!exec(db,
              "CREATE TABLE IF NOT EXISTS preferences("
              "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID",
              error))
        return nullptr;
    values.clear();
    if (!loadRows(db, values, error)) {
        values.clear();
        return nullptr;
    }

    backing->upsert = prepare(
        db, "INSERT OR REPLACE INTO preferences(key, kind, value) VALUES(?1, ?2, ?3)", error);
    backing->erase = prepare(db, "DELETE FROM preferences WHERE key = ?1", error);
    backing->eraseAll = prepare(db, "DELETE FROM preferences", error);
    backing->begin = prepare(db, "BEGIN IMMEDIATE", error);
    backing->commit = prepare(db, "COMMIT", error);
    backing->rollback = prepare(db, "ROLLBACK", error);
    if (!backing->upsert || !backing->erase || !backing->eraseAll || !backing->begin ||
        !backing->commit || !backing->rollback) {
        values.clear();
        return nullptr;
    }
    return backing;
}

std::unique_ptr<PreferenceStore::Backing> PreferenceStore::Backing::open(
    const std::filesystem::path& file, Log& log, Values& values) {
    const std::string name = file.string();
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            log.error("Preference store " + name + ": cannot create its folder (" + ec.message() +
                      "); keeping preferences in memory only");
            return nullptr;
        }
    }

    std::string reason;
    bool fileIsBad = false;
    if (auto backing = tryOpen(file, values, reason, fileIsBad)) return backing;
    if (!fileIsBad) {
        log.error("Preference store " + name + ": cannot create the database (" + reason +
                  "); keeping preferences in memory only");
        return nullptr;
    }

    const std::string damaged =
        "Preference store " + name + " is damaged or unreadable (" + reason + ")";
    std::filesystem::path aside = asideName(file);
    std::string moveError;
    if (!moveAside(file, aside, moveError)) {
        log.error(damaged + "; could not move it aside (" + moveError +
                  "); keeping preferences in memory only");
        return nullptr;
    }
    std::string freshReason;
    if (auto backing = tryOpen(file, values, freshReason, fileIsBad)) {
        log.error(damaged + "; moved it to " + aside.string() + " and started a fresh store");
        return backing;
    }
    log.error(damaged + "; moved it to " + aside.string() + " but cannot start a fresh store (" +
              freshReason + "); keeping preferences in memory only");
    return nullptr;
}

bool PreferenceStore::Backing::write(const Values& values,
                                     const std::set<std::string, std::less<>>& dirty, bool cleared,
                                     std::string& error) {
    sqlite3* d = db.get();
    auto run = [&](sqlite3_stmt* stmt) {
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
        error = message(d, rc);
        return false;
    };
    auto fail = [&]() {
        if (!sqlite3_get_autocommit(d)) run(rollback.get());
        return false;
    };

    if (!run(begin.get())) return false;
    if (cleared && !run(eraseAll.get())) return fail();
    for (const std::string& key : dirty) {
        auto it = values.find(key);
        sqlite3_stmt* stmt = it == values.end() ? erase.get() : upsert.get();
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (it != values.end()) {
            const Value& v = it->second;
            if (auto i = std::get_if<int>(&v)) {
                sqlite3_bind_int(stmt, 2, KindInt);
                sqlite3_bind_int(stmt, 3, *i);
            } else if (auto f = std::get_if<float>(&v)) {
                sqlite3_bind_int(stmt, 2, KindFloat);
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
