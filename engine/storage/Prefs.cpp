/*
 * Keeps typed values in one SQLite table, through one process-wide store whose connection and
 * prepared statements are shared by all callers. The public methods take the store's mutex before
 * touching it, and the helpers named Locked, like Ready and Step, expect it to be held already.
 * Setters go through Set and Step; typed getters go through Get, which hands the value column to a
 * small lambda. The connection opens lazily on first use, and a failed open is remembered until
 * Open or Close is called.
 */
#include "engine/storage/Prefs.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AppFolders.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// These numbers are written to the type column of the database, so changing one would make stored
// values unreadable under their own type.
enum class ValueType : int { Int = 0, Float = 1, String = 2 };

// The statements belong to `db` and live exactly as long as it does: OpenLocked prepares them and
// CloseLocked finalizes them. `path` is only filled while the store is open and serves the log
// lines.
struct Store {
    std::mutex mutex;
    sqlite3* db = nullptr;
    sqlite3_stmt* set = nullptr;
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* del = nullptr;
    sqlite3_stmt* delAll = nullptr;
    std::string path;
    // After a failed open the store stays closed (no retry every frame) until Open or Close.
    bool failed = false;
};

Store& S() {
    static Store s;
    return s;
}

// Leaves a statement ready for its next use, whatever path the caller takes out.
struct StatementUse {
    sqlite3_stmt* stmt;
    ~StatementUse() {
        // Reset comes first: a SELECT that stopped on a row holds its read transaction until then.
        // Clearing the bindings afterwards drops the copied key and value.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// Also cleans up a half-finished open, since finalizing a null statement does nothing. `failed` is
// left alone, so that OpenLocked's failure path can use this and still block retries.
void CloseLocked(Store& s) {
    for (sqlite3_stmt** st : {&s.set, &s.get, &s.del, &s.delAll}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    // sqlite3_close refuses while statements are still alive, hence the finalizing above.
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
    s.path.clear();
}

// The handle is null only when SQLite could not allocate one.
std::string Error(sqlite3* db) { return db ? sqlite3_errmsg(db) : "out of memory"; }

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The current store is closed before the new one is tried, so a failed call leaves no store open
// rather than the previous one.
bool OpenLocked(Store& s, const fs::path& folder) {
    CloseLocked(s);
    // Set up front so that every early return leaves it true; only the last lines clear it.
    s.failed = true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string path = (folder / "prefs.db").string();
    if (ec) {
        Log::Error("Prefs: cannot create folder " + folder.string() + ": " + ec.message());
        return false;
    }
    // `why` is already a copied string when this runs, so closing the connection does not
    // invalidate the message taken from it.
    auto fail = [&](const std::string& why) {
        Log::Error("Prefs: cannot open the store " + path + ": " + why);
        CloseLocked(s);
        return false;
    };
    // A failed open usually still yields a handle, which gives the error text and has to be
    // closed.
    if (sqlite3_open_v2(path.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK)
        return fail(Error(s.db));
    sqlite3_extended_result_codes(s.db, 1);
    // Another process (a second instance, or one being killed) may hold the lock for a moment.
    sqlite3_busy_timeout(s.db, 5000);
    // WAL with FULL sync: a commit is on disk before the write returns, and a killed process
    // leaves a log that the next open replays.
    if (!Exec(s.db, "PRAGMA journal_mode=WAL") || !Exec(s.db, "PRAGMA synchronous=FULL") ||
        !Exec(s.db,
              "CREATE TABLE IF NOT EXISTS prefs("
              "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID"))
        return fail(Error(s.db));
    // Pairs the address of each Store field with its SQL, so a statement prepared before a later
    // one fails is already in the store and gets finalized by `fail`.
    struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } statements[] = {
        {&s.set, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
        {&s.get, "SELECT type, value FROM prefs WHERE key = ?1"},
        {&s.del, "DELETE FROM prefs WHERE key = ?1"},
        {&s.delAll, "DELETE FROM prefs"},
    };
    for (auto& st : statements)
        if (sqlite3_prepare_v3(s.db, st.sql, -1, SQLITE_PREPARE_PERSISTENT, st.stmt, nullptr) != SQLITE_OK)
            return fail(Error(s.db));
    s.path = path;
    s.failed = false;
    return true;
}

// The open store, opening the default one on first use.
bool Ready(Store& s) {
    if (s.db) return true;
    // Without this a broken folder would be tried again, and logged again, on every get and set.
    if (s.failed) return false;
    return OpenLocked(s, AppFolders::PersistentDataPath());
}

void BindKey(sqlite3_stmt* st, std::string_view key) {
    // The length is passed, so the view needs no terminating NUL; SQLITE_TRANSIENT makes SQLite
    // take its own copy.
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Runs a write statement to completion; logs what failed.
bool Step(Store& s, sqlite3_stmt* st, std::string_view what) {
    StatementUse use{st};
    int rc = sqlite3_step(st);
    // Writes return no rows, so success is DONE, not ROW. No explicit transaction is open, so the
    // change commits within this step.
    if (rc == SQLITE_DONE) return true;
    Log::Error("Prefs: " + std::string(what) + " failed in " + s.path + ": " + Error(s.db));
    return false;
}

// Binds key and type as parameters 1 and 2 and leaves parameter 3, the value, to `bindValue`.
// Setting an existing key replaces its row, type included.
template <typename Bind>
bool Set(std::string_view key, ValueType type, Bind bindValue) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    if (!Ready(s)) {
        Log::Error("Prefs: key \"" + std::string(key) + "\" not stored: the store is not open");
        return false;
    }
    BindKey(s.set, key);
    sqlite3_bind_int(s.set, 2, static_cast<int>(type));
    bindValue(s.set);
    return Step(s, s.set, "writing key \"" + std::string(key) + "\"");
}

// Calls `read` with the value column when `key` holds a value of `type`.
template <typename Read>
bool Get(std::string_view key, ValueType type, Read read) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    if (!Ready(s)) return false;
    // Declared after the lock, so it is destroyed first and the statement is reset while the mutex
    // is still held.
    StatementUse use{s.get};
    BindKey(s.get, key);
    int rc = sqlite3_step(s.get);
    if (rc == SQLITE_ROW) {
        // Result columns count from 0, while bound parameters count from 1. A value of another
        // type is reported like a missing key, without a log line.
        if (sqlite3_column_int(s.get, 0) != static_cast<int>(type)) return false;
        // `read` must copy what it needs, because text pointers from the row end with the reset.
        read(s.get);
        return true;
    }
    // DONE means the key is not there, which is no error.
    if (rc != SQLITE_DONE)
        Log::Error("Prefs: reading key \"" + std::string(key) + "\" failed in " + s.path + ": " +
                   Error(s.db));
    return false;
}

}  // namespace

bool Prefs::SetInt(std::string_view key, int value) {
    return Set(key, ValueType::Int, [&](sqlite3_stmt* st) { sqlite3_bind_int(st, 3, value); });
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    int out = defaultValue;
    // The result of Get can be ignored: `out` keeps the default unless the lambda ran and accepted
    // the column.
    Get(key, ValueType::Int, [&](sqlite3_stmt* st) {
        if (sqlite3_column_type(st, 1) == SQLITE_INTEGER) out = sqlite3_column_int(st, 1);
    });
    return out;
}

bool Prefs::SetFloat(std::string_view key, float value) {
    // A float widens to a double exactly, so it reads back bit for bit. SQLite turns NaN into
    // NULL, which reads back as NaN.
    return Set(key, ValueType::Float, [&](sqlite3_stmt* st) {
        if (std::isnan(value))
            sqlite3_bind_null(st, 3);
        else
            sqlite3_bind_double(st, 3, value);
    });
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    float out = defaultValue;
    Get(key, ValueType::Float, [&](sqlite3_stmt* st) {
        int t = sqlite3_column_type(st, 1);
        // Text or a blob in the column matches neither branch and leaves the default.
        if (t == SQLITE_FLOAT || t == SQLITE_INTEGER)
            out = static_cast<float>(sqlite3_column_double(st, 1));
        else if (t == SQLITE_NULL)
            out = std::numeric_limits<float>::quiet_NaN();
    });
    return out;
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    return Set(key, ValueType::String, [&](sqlite3_stmt* st) {
        sqlite3_bind_text(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string out(defaultValue);
    Get(key, ValueType::String, [&](sqlite3_stmt* st) {
        if (sqlite3_column_type(st, 1) != SQLITE_TEXT) return;
        const unsigned char* text = sqlite3_column_text(st, 1);
        // The byte count is asked for after the text conversion and used for the copy, so a value
        // holding NUL bytes comes back whole.
        out.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(st, 1)));
    });
    return out;
}

// True for a key of any type. A read error also gives false, without being logged here.
bool Prefs::HasKey(std::string_view key) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    if (!Ready(s)) return false;
    StatementUse use{s.get};
    BindKey(s.get, key);
    return sqlite3_step(s.get) == SQLITE_ROW;
}

void Prefs::DeleteKey(std::string_view key) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    if (!Ready(s)) {
        Log::Error("Prefs: key \"" + std::string(key) + "\" not deleted: the store is not open");
        return;
    }
    BindKey(s.del, key);
    // Deleting a key that does not exist still ends in DONE, so it is not logged.
    Step(s, s.del, "deleting key \"" + std::string(key) + "\"");
}

void Prefs::DeleteAll() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    if (!Ready(s)) {
        Log::Error("Prefs: keys not deleted: the store is not open");
        return;
    }
    Step(s, s.delAll, "deleting all keys");
}

bool Prefs::Open(const std::filesystem::path& folder) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return OpenLocked(s, folder);
}

void Prefs::Close() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    CloseLocked(s);
    // Clears the block left by a failed open, so the next use tries again.
    s.failed = false;
}

bool Prefs::IsOpen() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    // Does not go through Ready, so asking does not open the store.
    return s.db != nullptr;
}

}  // namespace engine
