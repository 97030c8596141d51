#include "platform/store/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Trace.h"

namespace gunline {

namespace fs = std::filesystem;

namespace {

Prefs* gCurrent = nullptr;

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

/// A store file of a newer layout than this game knows.
struct NewerStore : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string sqliteError(sqlite3* db, const char* what) {
    return std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

void exec(sqlite3* db, const char* sql) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        std::string text = msg ? msg : sqlite3_errmsg(db);
        sqlite3_free(msg);
        throw std::runtime_error(text);
    }
}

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
    Statement table(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'meta'");
    if (sqlite3_step(table.s) != SQLITE_ROW) throw std::runtime_error(sqliteError(db, "cannot read"));
    if (sqlite3_column_int(table.s, 0) == 0) return 0;
    Statement row(db, "SELECT value FROM meta WHERE key = 'schema_version'");
    int rc = sqlite3_step(row.s);
    if (rc == SQLITE_DONE) return 0;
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
    for (int n = 2; fs::exists(candidate, ec); ++n)
        candidate = file.parent_path() / (base + "-" + std::to_string(n) + ext);
    return candidate;
}

}  // namespace

const char* prefTypeName(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
    }
    return "?";
}

Prefs::Prefs() { openMemory(); }

Prefs::Prefs(std::string path) : path_(std::move(path)) { openFile(); }

Prefs::~Prefs() {
    if (gCurrent == this) gCurrent = nullptr;
    closeDb();
}

Prefs& Prefs::current() {
    if (gCurrent) return *gCurrent;
    static Prefs memory;
    return memory;
}

void Prefs::makeCurrent() { gCurrent = this; }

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
}

void Prefs::tryOpen(const std::string& file) {
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) throw std::runtime_error(sqliteError(db_, "cannot open"));
    sqlite3_busy_timeout(db_, 2000);
    // The version comes first, before anything writes: a newer game's file stays as it is. The
    // first statement reads the header, so a file that is not a database fails here.
    fileSchemaVersion_ = storedSchemaVersion(db_);
    if (fileSchemaVersion_ > kSchemaVersion)
        throw NewerStore("it was written by a newer version of the game (store layout " +
                         std::to_string(fileSchemaVersion_) + "; this version knows layout " +
                         std::to_string(kSchemaVersion) + ")");
    exec(db_, "PRAGMA journal_mode=WAL");
    exec(db_, "PRAGMA synchronous=FULL");
    exec(db_, kSchema);
    if (fileSchemaVersion_ < kSchemaVersion) {
        Statement mark(db_, "INSERT OR REPLACE INTO meta (key, value) VALUES ('schema_version', ?1)");
        sqlite3_bind_int(mark.s, 1, kSchemaVersion);
        if (sqlite3_step(mark.s) != SQLITE_DONE) throw std::runtime_error(sqliteError(db_, "cannot write"));
    }
    {
        Statement check(db_, "PRAGMA quick_check");
        if (sqlite3_step(check.s) != SQLITE_ROW) throw std::runtime_error(sqliteError(db_, "check"));
        std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
        if (verdict != "ok") throw std::runtime_error("damaged: " + verdict);
    }
    Statement all(db_, "SELECT key, value FROM prefs");
    for (;;) {
        rc = sqlite3_step(all.s);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) throw std::runtime_error(sqliteError(db_, "cannot read"));
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(all.s, 0));
        switch (sqlite3_column_type(all.s, 1)) {
            case SQLITE_INTEGER: values_[key] = sqlite3_column_int(all.s, 1); break;
            case SQLITE_FLOAT: values_[key] = static_cast<float>(sqlite3_column_double(all.s, 1)); break;
            case SQLITE_TEXT:
                values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(all.s, 1)),
                                           static_cast<size_t>(sqlite3_column_bytes(all.s, 1)));
                break;
            default: Log::warn("preference store ", file, ": key \"", key, "\" holds no int, float or string; ignored");
        }
    }
}

void Prefs::openFile() {
    std::error_code ec;
    fs::path file(path_);
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    try {
        tryOpen(path_);
        return;
    } catch (const NewerStore& e) {
        // Refused: neither read, nor set aside, nor written.
        closeDb();
        values_.clear();
        refusedNewer_ = true;
        Log::error("the preference store ", path_, " is left untouched: ", e.what());
        inMemoryFallback_ = true;
        openMemory();
        return;
    } catch (const std::exception& e) {
        closeDb();
        values_.clear();
        wasReset_ = true;
        std::string reason = e.what();
        if (!fs::exists(file, ec)) {
            Log::error("cannot create the preference store ", path_, " (", reason,
                       "); playing from defaults without saving");
        } else {
            fs::path aside = setAsideName(file);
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
                    Log::error("the preference store ", path_, " cannot be read (", reason,
                               "); it was kept as ", setAsidePath_, " and the game starts from defaults");
                    return;
                } catch (const std::exception& again) {
                    closeDb();
                    values_.clear();
                    Log::error("the preference store ", path_, " cannot be read (", reason, "); it was kept as ",
                               setAsidePath_, ", and a new store cannot be made (", again.what(),
                               "); playing from defaults without saving");
                }
            }
        }
    }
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

void Prefs::setInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
    markDirty(key);
}

void Prefs::setFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
    markDirty(key);
}

void Prefs::setString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    markDirty(key);
}

int Prefs::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(fallback);
}

bool Prefs::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::optional<PrefType> Prefs::typeOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return static_cast<PrefType>(it->second.index());
}

void Prefs::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    markDirty(key);
}

void Prefs::deleteAll() {
    for (auto& [key, value] : values_) markDirty(key);
    values_.clear();
}

bool Prefs::save() {
    if (dirtyOrder_.empty()) return true;
    if (db_) {
        try {
            exec(db_, "BEGIN IMMEDIATE");
            try {
                Statement put(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)");
                Statement del(db_, "DELETE FROM prefs WHERE key = ?1");
                for (const std::string& key : dirtyOrder_) {
                    auto it = values_.find(key);
                    sqlite3_stmt* s = it == values_.end() ? del.s : put.s;
                    sqlite3_reset(s);
                    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
                    if (it != values_.end()) {
                        if (auto* i = std::get_if<int>(&it->second)) sqlite3_bind_int(s, 2, *i);
                        else if (auto* f = std::get_if<float>(&it->second)) sqlite3_bind_double(s, 2, *f);
                        else {
                            const auto& str = std::get<std::string>(it->second);
                            sqlite3_bind_text(s, 2, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
                        }
                    }
                    if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqliteError(db_, "cannot write"));
                }
                exec(db_, "COMMIT");
            } catch (...) {
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        } catch (const std::exception& e) {
            Log::error("cannot save the preference store ", path_.empty() ? "(in memory)" : path_, ": ",
                       e.what());
            return false;
        }
    }
    trace("prefs_saved").add("keys", dirtyOrder_);
    dirtyOrder_.clear();
    dirty_.clear();
    return true;
}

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

void Prefs::importJsonFile(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(file + ": not valid JSON: " + e.what());
    }
    if (!doc.is_object()) throw std::runtime_error(file + ": expected a JSON object of keys and values");
    // Nothing is set unless the whole file is good.
    std::vector<std::pair<std::string, Value>> staged;
    for (const auto& [key, value] : doc.items()) {
        auto fault = [&](const std::string& what) {
            return std::runtime_error(file + ": key \"" + key + "\": " + what);
        };
        if (value.is_boolean()) {
            staged.emplace_back(key, value.get<bool>() ? 1 : 0);
        } else if (value.is_number_integer()) {
            if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t(std::numeric_limits<int>::max())
                                           : (value.get<int64_t>() < std::numeric_limits<int>::min() ||
                                              value.get<int64_t>() > std::numeric_limits<int>::max()))
                throw fault("the integer " + value.dump() + " does not fit a 32-bit int");
            staged.emplace_back(key, static_cast<int>(value.get<int64_t>()));
        } else if (value.is_number_float()) {
            staged.emplace_back(key, value.get<float>());
        } else if (value.is_string()) {
            staged.emplace_back(key, value.get<std::string>());
        } else {
            throw fault(std::string("expected an int, a float or a string, not ") + value.type_name());
        }
    }
    for (auto& [key, value] : staged) {
        values_.insert_or_assign(key, std::move(value));
        markDirty(key);
    }
}

}  // namespace gunline
