/*
 * Keeps typed preferences in memory and mirrors them to an SQLite file. Opening loads the rows
 * into values_; getters read that map, setters and deletes change it and note the key as dirty,
 * and save writes the dirty keys in one transaction. A value that cannot be read as asked is noted
 * in unreadable_, which blocks later sets and deletes of that key so the stored row survives. A
 * file that cannot be opened is set aside and salvaged into a new store where possible, while one
 * from a newer layout is left alone; failing that, the store runs on an in-memory database.
 */
#include "platform/store/Prefs.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/ContentFile.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace gunline {

namespace fs = std::filesystem;

namespace {

// Not owned: makeCurrent points it at a store, and that store's destructor resets it.
Prefs* gCurrent = nullptr;

// The value column has no declared type, so SQLite applies no conversion and a row keeps the type
// it was bound with. readEntries relies on this to tell ints, floats and strings apart; giving the
// column a type could turn one into another.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

/// A store file of a newer layout than this game knows.
struct NewerStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// Every store names itself, and every save counts itself on the same row in the same
// transaction (SQLite skips writing a row that does not change), so a journal always carries
// the name of the database that wrote it.
constexpr const char* kOwnerSchema =
    "CREATE TABLE IF NOT EXISTS store_owner (id TEXT NOT NULL, saves INTEGER NOT NULL DEFAULT 0)";

// Both bounds are inclusive.
struct IntRange {
    int lo, hi;
};
// One table for all stores in the process. Being a local static, it is constructed on the first
// call, so ranges may be set before any store exists.
std::map<std::string, IntRange, std::less<>>& intRanges() {
    static std::map<std::string, IntRange, std::less<>> ranges;
    return ranges;
}

/// A fresh name for a new store: the time and the address space's randomness suffice.
std::string newStoreId() {
    auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return std::to_string(now) + "-" +
           std::to_string(reinterpret_cast<uintptr_t>(&now) ^ uintptr_t(std::rand()));
}

/// The name a database file gives itself, read from a private copy of the file (and of its
/// journal when `withJournal`), so that neither the store nor its journal is touched.
std::optional<std::string> ownerOf(const fs::path& file, bool withJournal) {
    std::error_code ec;
    // A fresh directory per call keeps two checks from sharing a copy.
    fs::path tmp = fs::temp_directory_path(ec) / ("gunline-store-check-" + newStoreId());
    fs::create_directories(tmp, ec);
    if (ec) return std::nullopt;
    fs::path copy = tmp / "store.sqlite";
    std::optional<std::string> id;
    fs::copy_file(file, copy, ec);
    // SQLite finds a journal by the database's name plus "-wal", so the copy of the journal must
    // be named after the copied database to be replayed.
    if (!ec && withJournal)
        fs::copy_file(fs::path(file.string() + "-wal"), fs::path(copy.string() + "-wal"), ec);
    sqlite3* db = nullptr;
    if (!ec && sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        // A database without the store_owner table fails to prepare and gives no name, the same
        // answer as an empty table. Finalising the null statement that leaves is harmless.
        if (sqlite3_prepare_v2(db, "SELECT id FROM store_owner LIMIT 1", -1, &s, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0))
            id = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    fs::remove_all(tmp, ec);
    return id;
}

bool exactInt(double d, int& out) {
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    // The range must be checked before the cast, since converting an out-of-range double to int is
    // undefined. 3.0 gives 3, while 3.5 is refused by the floor test.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max()) ||
        std::floor(d) != d)
        return false;
    out = static_cast<int>(d);
    return true;
}

bool parseExactInt(const std::string& s, int& out) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be the number: "12" passes, but "12a" stops early and " 12" or "+12"
    // does not parse. Parsing into 64 bits first lets "3000000000" be read and then refused by the
    // int range below.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return false;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseExactFloat(const std::string& s, float& out) {
    // strtod skips leading white space by itself, so it has to be refused here for the text to
    // count as exactly a number.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return false;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // "1e400" overflows to infinity and "nan" is not finite, so both are refused. "1e39" is a
    // finite double but larger than any float, which the last test catches.
    if (end != s.c_str() + s.size() || !std::isfinite(d) ||
        std::fabs(d) > std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(d);
    return true;
}

// Words for log messages; a long text is cut to its first 40 bytes.
std::string describe(const Prefs::Value& v) {
    if (auto* i = std::get_if<int>(&v)) return "the int " + std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return "the float " + std::to_string(*f);
    return "the text \"" + std::get<std::string>(v).substr(0, 40) + "\"";
}

std::string sqliteError(sqlite3* db, const char* what) {
    // SQLite leaves the handle null when it cannot even allocate one, and then there is no handle
    // to ask for a message.
    return std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

void exec(sqlite3* db, const char* sql) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        // The message is copied before it is freed, because SQLite allocated it and the exception
        // must outlive it.
        std::string text = msg ? msg : sqlite3_errmsg(db);
        sqlite3_free(msg);
        throw std::runtime_error(text);
    }
}

// Owns a prepared statement and finalises it when the scope ends, also when an exception passes
// through. Copying is forbidden since two owners would finalise the same statement twice. If
// preparing fails the destructor does not run, but SQLite has then left the pointer null and
// nothing is lost.
struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqliteError(db, sql));
    }
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
};

/// The file's layout version from its meta row; 0 for a file without one (from before the
/// versions, or new). Only reads: a file that is no database fails here, as on any first read.
int storedSchemaVersion(sqlite3* db) {
    // The table is looked up first because selecting from a missing meta would fail to prepare,
    // and a store without versions would then pass for a damaged one.
    Statement table(db,
                    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'meta'");
    if (sqlite3_step(table.s) != SQLITE_ROW)
        throw std::runtime_error(sqliteError(db, "cannot read"));
    if (sqlite3_column_int(table.s, 0) == 0) return 0;
    Statement row(db, "SELECT value FROM meta WHERE key = 'schema_version'");
    int rc = sqlite3_step(row.s);
    if (rc == SQLITE_DONE) return 0;
    // A version that is not an integer counts as damage, not as version 0: the error makes
    // openFile set the file aside instead of marking it with the current layout.
    if (rc != SQLITE_ROW || sqlite3_column_type(row.s, 0) != SQLITE_INTEGER)
        throw std::runtime_error("damaged: the meta row schema_version holds no whole number");
    return sqlite3_column_int(row.s, 0);
}

/// "20240131T235959Z": sortable, and free of characters that file systems dislike.
std::string utcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

/// A free name "<stem>.corrupt-<time>[-n]<ext>" beside `file`; an earlier one is never reused.
fs::path setAsideName(const fs::path& file) {
    std::string base = file.stem().string() + ".corrupt-" + utcStamp();
    std::string ext = file.extension().string();
    fs::path candidate = file.parent_path() / (base + ext);
    std::error_code ec;
    // Counting starts at 2, so a second file set aside within the same second gets "-2" before its
    // extension. A failing exists check reads as false and ends the search.
    for (int n = 2; fs::exists(candidate, ec); ++n)
        candidate = file.parent_path() / (base + "-" + std::to_string(n) + ext);
    return candidate;
}

}  // namespace

const char* prefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "string";
    }
    return "?";
}

Prefs::Prefs() {
    openMemory();
}

Prefs::Prefs(std::string path) : path_(std::move(path)) {
    openFile();
}

Prefs::~Prefs() {
    // Only the store that is current clears the pointer; destroying another one leaves the current
    // store in place.
    if (gCurrent == this) gCurrent = nullptr;
    closeDb();
}

// Without a current store, callers share one in-memory store created on first use. It is not made
// current, so a later makeCurrent takes over, and values set here before that do not move to the
// new store.
Prefs& Prefs::current() {
    if (gCurrent) return *gCurrent;
    static Prefs memory;
    return memory;
}

void Prefs::makeCurrent() {
    gCurrent = this;
}

// Applies when getInt reads a value, not when one is set, and replaces an earlier range for the
// key. lo must not exceed hi, as std::clamp requires.
void Prefs::setIntRange(std::string key, int lo, int hi) {
    intRanges()[std::move(key)] = {lo, hi};
}

// The first usable choice wins: the given directory, then XDG_DATA_HOME if it is an absolute path,
// then HOME, then a directory relative to the working one. With only HOME=/home/user set, the
// result is /home/user/.local/share/gunline/prefs.sqlite.
std::string Prefs::defaultPath(const std::string& saveDir) {
    fs::path dir;
    if (!saveDir.empty())
        dir = saveDir;
    else if (const char* d = std::getenv("XDG_DATA_HOME"); d && *d == '/')
        dir = fs::path(d) / "gunline";
    else if (const char* h = std::getenv("HOME"); h && *h)
        dir = fs::path(h) / ".local" / "share" / "gunline";
    else
        dir = "gunline-data";
    return (dir / "prefs.sqlite").string();
}

// --- opening ----------------------------------------------------------------------------

void Prefs::openMemory() {
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) {
        // Only an allocation failure gets here; the store then keeps values in memory only.
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    exec(db_, kSchema);
    // No owner row is added here, so the counter update in save simply matches no row for an
    // in-memory store.
    exec(db_, kOwnerSchema);
}

// Opens or creates the file, checks it and loads its entries, throwing on the first failure. db_
// may hold an open handle when it throws, so the caller must call closeDb before trying anything
// else.
void Prefs::tryOpen(const std::string& file) {
    int rc =
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) throw std::runtime_error(sqliteError(db_, "cannot open"));
    // Waits up to two seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // The version comes first, before anything writes: a newer game's file stays as it is. The
    // first statement reads the header, so a file that is not a database fails here.
    fileSchemaVersion_ = storedSchemaVersion(db_);
    if (fileSchemaVersion_ > kSchemaVersion)
        throw NewerStore("it was written by a newer version of the game (store layout " +
                         std::to_string(fileSchemaVersion_) + "; this version knows layout " +
                         std::to_string(kSchemaVersion) + ")");
    // With the write-ahead log, commits first go to the "-wal" file beside the store. FULL makes
    // SQLite sync that log at each commit, so a save that reported success is meant to outlast a
    // power cut.
    exec(db_, "PRAGMA journal_mode=WAL");
    exec(db_, "PRAGMA synchronous=FULL");
    exec(db_, kSchema);
    // A file without a version reads as 0 and is marked here; one already at this layout is not
    // written again.
    if (fileSchemaVersion_ < kSchemaVersion) {
        Statement mark(db_,
                       "INSERT OR REPLACE INTO meta (key, value) VALUES ('schema_version', ?1)");
        sqlite3_bind_int(mark.s, 1, kSchemaVersion);
        if (sqlite3_step(mark.s) != SQLITE_DONE)
            throw std::runtime_error(sqliteError(db_, "cannot write"));
    }
    {
        Statement check(db_, "PRAGMA quick_check");
        if (sqlite3_step(check.s) != SQLITE_ROW)
            throw std::runtime_error(sqliteError(db_, "check"));
        std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
        // quick_check returns the single row "ok" for a sound file, otherwise rows describing the
        // problems, of which the first becomes the reason in the log.
        if (verdict != "ok") throw std::runtime_error("damaged: " + verdict);
    }
    exec(db_, kOwnerSchema);
    {
        Statement owner(db_, "SELECT id FROM store_owner LIMIT 1");
        // The name is given once and then kept, as setAsideForeignJournal compares it on later
        // openings.
        if (sqlite3_step(owner.s) != SQLITE_ROW) {
            Statement name(db_, "INSERT INTO store_owner (id) VALUES (?1)");
            const std::string id = newStoreId();
            sqlite3_bind_text(name.s, 1, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(name.s) != SQLITE_DONE)
                throw std::runtime_error(sqliteError(db_, "cannot write"));
        }
    }
    std::vector<std::pair<std::string, Value>> rows;
    // Rows are gathered before values_ is touched, so a read that fails halfway loads nothing from
    // the file.
    readEntries(db_, file, true, rows);
    for (auto& [key, value] : rows) values_.insert_or_assign(key, std::move(value));
}

// Reads the prefs rows into out. Strict reading, used for the live store, throws on a read error
// and notes keys of unknown type in unreadable_; otherwise the rows before the damage are kept and
// unknown types are passed over.
void Prefs::readEntries(sqlite3* db, const std::string& file, bool strict,
                        std::vector<std::pair<std::string, Value>>& out) {
    Statement all(db, "SELECT key, value FROM prefs");
    for (;;) {
        int rc = sqlite3_step(all.s);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            if (strict) throw std::runtime_error(sqliteError(db, "cannot read"));
            break;  // salvaging: keep what came before the damage
        }
        const unsigned char* k = sqlite3_column_text(all.s, 0);
        if (!k) continue;
        // The length comes from SQLite, not from a terminating zero, so a key with a zero byte
        // inside stays whole. Asking for the text first makes the byte count that of the UTF-8
        // form.
        std::string key(reinterpret_cast<const char*>(k),
                        static_cast<size_t>(sqlite3_column_bytes(all.s, 0)));
        switch (sqlite3_column_type(all.s, 1)) {
            case SQLITE_INTEGER: {
                // Stored as 64 bits; the game's ints are 32.
                sqlite3_int64 v = sqlite3_column_int64(all.s, 1);
                // For example 5000000000 is read as 2147483647. The key is not marked dirty, so
                // the row in the file keeps its large number until the game sets the key.
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                    int clamped =
                        v < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
                    Log::warn("preference store ", file, ": key \"", key, "\" holds ", v,
                              ", outside the range of an int; read as ", clamped);
                    v = clamped;
                }
                out.emplace_back(key, static_cast<int>(v));
                break;
            }
            case SQLITE_FLOAT:
                out.emplace_back(key, static_cast<float>(sqlite3_column_double(all.s, 1)));
                break;
            case SQLITE_TEXT:
                out.emplace_back(
                    key, std::string(reinterpret_cast<const char*>(sqlite3_column_text(all.s, 1)),
                                     static_cast<size_t>(sqlite3_column_bytes(all.s, 1))));
                break;
            default:
                if (strict) {
                    Log::warn("preference store ", file, ": key \"", key,
                              "\" holds no int, float or string; it is left as it is");
                    unreadable_[key] = "a value of no known type";
                }
        }
    }
}

// Must run before the store is opened, because SQLite replays a journal it finds beside the
// database and would mix another database's pages into this one. It compares the name in the file
// alone with the name seen once the journal is applied: "A" alone but "B" with the journal means
// the journal came from elsewhere.
void Prefs::setAsideForeignJournal() {
    std::error_code ec;
    const fs::path file(path_), journal(path_ + "-wal");
    // A missing journal sets ec and an empty one has size 0; either way there is nothing to
    // replay.
    if (!fs::exists(file, ec) || fs::file_size(journal, ec) == 0 || ec) return;
    std::optional<std::string> own = ownerOf(file, false);
    if (!own) return;  // a store from before stores named themselves: nothing to compare
    std::optional<std::string> replayed = ownerOf(file, true);
    if (replayed == own) return;
    fs::path aside = setAsideName(file);
    fs::rename(journal, aside.string() + "-wal", ec);
    if (ec) {
        Log::error("the journal ", journal.string(),
                   " was written by another database, and it cannot be moved aside (", ec.message(),
                   ")");
        return;
    }
    // The "-shm" file is the index of the journal just moved, so it goes along. It may well be
    // absent, so a failure here is ignored.
    fs::rename(path_ + "-shm", aside.string() + "-shm", ec);
    Log::error("the journal ", journal.string(),
               " was written by another database; it was kept as ", aside.string(),
               "-wal and the store reads as it was saved");
}

// Carries readable entries of a set-aside file into this store and returns how many rows were
// read. The new store must already be open, since the entries are saved into it at once. It reads
// a temporary copy, so the kept file is not changed by SQLite.
size_t Prefs::salvage(const std::string& damaged) {
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec) / ("gunline-store-salvage-" + newStoreId());
    fs::create_directories(tmp, ec);
    fs::path copy = tmp / "store.sqlite";
    fs::copy_file(damaged, copy, ec);
    // Having no journal is normal, so an error from this copy is cleared and only the copy of the
    // database decides whether to go on.
    if (!ec) fs::copy_file(damaged + "-wal", copy.string() + "-wal", ec), ec.clear();
    std::vector<std::pair<std::string, Value>> rows;
    sqlite3* db = nullptr;
    if (!ec && sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        try {
            readEntries(db, damaged, false, rows);
        } catch (const std::exception&) {
            // Nothing readable: the store starts from defaults.
        }
    }
    sqlite3_close(db);
    fs::remove_all(tmp, ec);
    for (auto& [key, value] : rows) {
        values_.insert_or_assign(key, std::move(value));
        // The new store's file does not hold these entries yet; without the mark, save would skip
        // them. If that save fails they stay dirty for the next one.
        markDirty(key);
    }
    if (!rows.empty()) save();
    return rows.size();
}

void Prefs::openFile() {
    std::error_code ec;
    fs::path file(path_);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    // Before tryOpen, since the first read there would already replay the journal.
    setAsideForeignJournal();
    try {
        tryOpen(path_);
        return;
    } catch (const NewerStore& e) {
        // Refused: neither read, nor set aside, nor written.
        closeDb();
        values_.clear();
        refusedNewer_ = true;
        Log::error("the preference store ", path_, " is left untouched: ", e.what());
        // From here on the store works on an in-memory database, so later saves do not reach the
        // newer file.
        inMemoryFallback_ = true;
        openMemory();
        return;
    } catch (const std::exception& e) {
        closeDb();
        values_.clear();
        wasReset_ = true;
        std::string reason = e.what();
        // No file at the path means creating it failed, so there is nothing to set aside or
        // salvage.
        if (!fs::exists(file, ec)) {
            Log::error("cannot create the preference store ", path_, " (", reason,
                       "); playing from defaults without saving");
        } else {
            fs::path aside = setAsideName(file);
            // The database moves first: if that fails, its journal files are still beside it under
            // matching names.
            fs::rename(file, aside, ec);
            if (ec) {
                Log::error("the preference store ", path_, " cannot be read (", reason,
                           ") and cannot be moved to ", aside.string(), " (", ec.message(),
                           "); playing from defaults without saving");
            } else {
                // The journal files belong to the damaged file and must not meet the new one.
                for (const char* suffix : {"-wal", "-shm"}) {
                    fs::path side = path_ + suffix;
                    if (fs::exists(side, ec)) fs::rename(side, aside.string() + suffix, ec);
                }
                setAsidePath_ = aside.string();
                try {
                    tryOpen(path_);
                    // Works because the side files were renamed to match: salvage looks for the
                    // journal at the set-aside path plus "-wal".
                    size_t saved = salvage(setAsidePath_);
                    if (saved)
                        Log::error("the preference store ", path_, " cannot be read (", reason,
                                   "); it was kept as ", setAsidePath_, " and ", saved,
                                   " entries still readable in it were carried over");
                    else
                        Log::error("the preference store ", path_, " cannot be read (", reason,
                                   "); it was kept as ", setAsidePath_,
                                   " and the game starts from defaults");
                    return;
                } catch (const std::exception& again) {
                    closeDb();
                    values_.clear();
                    Log::error("the preference store ", path_, " cannot be read (", reason,
                               "); it was kept as ", setAsidePath_,
                               ", and a new store cannot be made (", again.what(),
                               "); playing from defaults without saving");
                }
            }
        }
    }
    // Reached when the file could not be created, could not be moved aside, or could not be
    // replaced by a new store.
    inMemoryFallback_ = true;
    openMemory();
}

void Prefs::closeDb() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// --- values -----------------------------------------------------------------------------

void Prefs::markDirty(std::string_view key) {
    if (dirty_.find(key) != dirty_.end()) return;
    dirty_.emplace(key);
    dirtyOrder_.emplace_back(key);
}

// Const because getters call it when a stored value does not convert. The first call for a key
// logs and records the reason; repeated reads of the key stay quiet.
void Prefs::keepUnreadable(std::string_view key, const std::string& why) const {
    if (unreadable_.count(key)) return;
    Log::error("preference store ", path_.empty() ? "(in memory)" : path_, ": key \"", key,
               "\" holds ", why, "; it is left as it is in the store");
    unreadable_.emplace(std::string(key), why);
}

// Asked before a set or delete. Refusing here is what protects a row the game could not interpret
// from being replaced by a default.
bool Prefs::writable(std::string_view key) const {
    auto it = unreadable_.find(key);
    if (it == unreadable_.end()) return true;
    Log::warn("preference store ", path_.empty() ? "(in memory)" : path_, ": key \"", key,
              "\" is not written, since it holds ", it->second, " that this game cannot read");
    return false;
}

void Prefs::setInt(std::string_view key, int value) {
    if (!writable(key)) return;
    values_.insert_or_assign(std::string(key), value);
    markDirty(key);
}

void Prefs::setFloat(std::string_view key, float value) {
    if (!writable(key)) return;
    values_.insert_or_assign(std::string(key), value);
    markDirty(key);
}

void Prefs::setString(std::string_view key, std::string value) {
    if (!writable(key)) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    markDirty(key);
}

int Prefs::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    int v = 0;
    if (const int* i = std::get_if<int>(&it->second)) {
        v = *i;
    } else if (const float* f = std::get_if<float>(&it->second); f && exactInt(*f, v)) {
    } else if (const std::string* t = std::get_if<std::string>(&it->second);
               t && parseExactInt(*t, v)) {
    } else {
        // Only what came from the file is kept; a value this run set is the game's own.
        if (!dirty_.count(key)) keepUnreadable(key, describe(it->second) + ", not an int");
        return fallback;
    }
    // Just the returned number is limited, not the stored one: with a range of 0 to 10, a stored
    // 25 reads as 10 and stays 25. The fallback has been returned above and is not limited.
    if (auto r = intRanges().find(key);
        r != intRanges().end() && (v < r->second.lo || v > r->second.hi)) {
        int clamped = std::clamp(v, r->second.lo, r->second.hi);
        Log::warn("preference store ", path_.empty() ? "(in memory)" : path_, ": key \"", key,
                  "\" holds ", v, ", outside ", r->second.lo, "…", r->second.hi, "; read as ",
                  clamped);
        v = clamped;
    }
    return v;
}

// Accepts a float, an int a float can hold exactly, or a text that is wholly a number. The int
// 16777217 is one past 2^24 and would be rounded, so it gives the fallback.
float Prefs::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    // Ints up to 2^24 are exact as floats.
    if (const int* i = std::get_if<int>(&it->second); i && *i >= -(1 << 24) && *i <= (1 << 24))
        return static_cast<float>(*i);
    float v = 0;
    if (const std::string* t = std::get_if<std::string>(&it->second); t && parseExactFloat(*t, v))
        return v;
    if (!dirty_.count(key)) keepUnreadable(key, describe(it->second) + ", not a float");
    return fallback;
}

// An int reads as its decimal digits, but a float is not turned into text and gives the fallback.
std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    if (const int* i = std::get_if<int>(&it->second)) return std::to_string(*i);
    if (!dirty_.count(key)) keepUnreadable(key, describe(it->second) + ", not a string");
    return std::string(fallback);
}

// A key whose row has an unknown type is absent from values_ yet counts as present, so hasKey can
// be true where typeOf gives nothing.
bool Prefs::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end() || unreadable_.count(key);
}

std::optional<PrefType> Prefs::typeOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Relies on PrefType listing its values in the same order as the alternatives of Value; toJson
    // makes the same cast.
    return static_cast<PrefType>(it->second.index());
}

void Prefs::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end() || !writable(key)) return;
    values_.erase(it);
    // The key is now dirty but absent from values_, which save takes as an order to delete its
    // row.
    markDirty(key);
}

void Prefs::deleteAll() {
    for (auto it = values_.begin(); it != values_.end();) {
        if (unreadable_.count(it->first)) {
            ++it;
            continue;
        }
        // Marked before erasing, because the erase destroys the key that it->first refers to.
        markDirty(it->first);
        it = values_.erase(it);
    }
}

// Writes the changes since the last successful save, as a whole or not at all. On failure it
// returns false and keeps the dirty keys, so the next call tries them again.
bool Prefs::save() {
    if (dirtyOrder_.empty()) return true;
    if (db_) {
        try {
            // IMMEDIATE takes the write lock at the start, so a busy database is noticed before
            // any row is written.
            exec(db_, "BEGIN IMMEDIATE");
            try {
                // Touching the owner row in every transaction puts the store's name into the
                // journal, which setAsideForeignJournal depends on.
                exec(db_, "UPDATE store_owner SET saves = saves + 1");
                Statement put(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
                Statement del(db_, "DELETE FROM prefs WHERE key = ?1");
                for (const std::string& key : dirtyOrder_) {
                    auto it = values_.find(key);
                    // A dirty key without a value was deleted. The reset is needed before a
                    // statement used for an earlier key can be bound again.
                    sqlite3_stmt* s = it == values_.end() ? del.s : put.s;
                    sqlite3_reset(s);
                    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()),
                                      SQLITE_TRANSIENT);
                    if (it != values_.end()) {
                        if (auto* i = std::get_if<int>(&it->second))
                            sqlite3_bind_int64(s, 2, *i);
                        else if (auto* f = std::get_if<float>(&it->second))
                            sqlite3_bind_double(s, 2, *f);
                        else {
                            const auto& str = std::get<std::string>(it->second);
                            sqlite3_bind_text(s, 2, str.data(), static_cast<int>(str.size()),
                                              SQLITE_TRANSIENT);
                        }
                    }
                    if (sqlite3_step(s) != SQLITE_DONE)
                        throw std::runtime_error(sqliteError(db_, "cannot write"));
                }
                exec(db_, "COMMIT");
            } catch (...) {
                // Unwinding has finalised both statements by now. The rollback's own result is
                // ignored so that the first error is the one reported.
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        } catch (const std::exception& e) {
            Log::error("cannot save the preference store ", path_.empty() ? "(in memory)" : path_,
                       ": ", e.what());
            return false;
        }
    }
    trace("prefs_saved").add("keys", dirtyOrder_);
    dirtyOrder_.clear();
    dirty_.clear();
    return true;
}

// Each key becomes an object with its type and value, unlike the plain values that importJsonFile
// reads. Keys known only from unreadable_ are not included.
nlohmann::json Prefs::toJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        nlohmann::json entry;
        entry["type"] = prefTypeName(static_cast<PrefType>(value.index()));
        std::visit([&](const auto& v) { entry["value"] = v; }, value);
        out[key] = std::move(entry);
    }
    return out;
}

// Sets each key of a flat JSON object and leaves keys it does not mention as they are. The values
// are marked dirty but not written; that takes a later save.
void Prefs::importJsonFile(const std::string& file) {
    nlohmann::json doc;
    try {
        doc = parseJson(readContentFile(file, file), file);
    } catch (const ContentError& e) {
        throw std::runtime_error(e.what());
    }
    if (!doc.is_object())
        throw std::runtime_error(file + ": expected a JSON object of keys and values");
    // Nothing is set unless the whole file is good.
    std::vector<std::pair<std::string, Value>> staged;
    for (auto entry = doc.begin(); entry != doc.end(); ++entry) {
        const std::string& key = entry.key();
        const nlohmann::json& value = entry.value();
        auto fault = [&file, &key](const std::string& what) {
            return std::runtime_error(file + ": key \"" + key + "\": " + what);
        };
        if (value.is_boolean()) {
            staged.emplace_back(key, value.get<bool>() ? 1 : 0);
        } else if (value.is_number_integer()) {
            // Unsigned numbers need their own test: 18446744073709551615 read as int64_t would
            // turn into -1 and pass the signed range check.
            if (value.is_number_unsigned()
                    ? value.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                    : (value.get<int64_t>() < std::numeric_limits<int>::min() ||
                       value.get<int64_t>() > std::numeric_limits<int>::max()))
                throw fault("the integer " + value.dump() + " does not fit a 32-bit int");
            staged.emplace_back(key, static_cast<int>(value.get<int64_t>()));
        } else if (value.is_number_float()) {
            // JSON numbers are read as doubles, so 1e39 is valid in the file yet too large for a
            // float.
            if (std::fabs(value.get<double>()) > std::numeric_limits<float>::max())
                throw fault("the number " + value.dump() + " does not fit a float");
            staged.emplace_back(key, value.get<float>());
        } else if (value.is_string()) {
            staged.emplace_back(key, value.get<std::string>());
        } else {
            throw fault(std::string("expected an int, a float or a string, not ") +
                        value.type_name());
        }
    }
    for (auto& [key, value] : staged) {
        values_.insert_or_assign(key, std::move(value));
        markDirty(key);
    }
}

}  // namespace gunline
