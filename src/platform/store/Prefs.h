#pragma once
// Prefs: the game's persistent key/value store of ints, floats and strings, on SQLite.
//
// Values are read from memory; set and delete change memory only, and `save` commits every
// change made since the previous save in one SQLite transaction (WAL journal, synchronous=FULL),
// so a crash or a kill keeps either all of a save or none of it. Every save that writes
// something emits the trace event `prefs_saved` with the keys it wrote or deleted.
//
// The file carries the version of its layout in a meta row ("schema_version"), written when
// the file is made and checked when it opens, before anything is written: a file of a newer
// layout than this game knows (a newer game's) is refused and left untouched — `refusedNewer()`,
// the store keeps values in memory only, and the app does not start on it. A file from before
// the versions gets its row.
//
// A store file that cannot be opened or read is never overwritten: it is renamed to
// "<name>.corrupt-<UTC time>.sqlite" beside itself, whatever entries can still be read from it
// are carried into the new store, one error is logged naming both files and what was
// salvaged, and `wasReset()` tells the menu to show a notice. A "-wal" journal left beside the
// store by another database (each store names itself in every transaction it writes) is set
// aside the same way instead of being replayed into it.
//
// Reading is forgiving where it can be exact and strict where it cannot: a stored value of
// another type than the one asked for is converted when the conversion loses nothing (5.0 or
// "5" read as the int 5); otherwise the key is reported once, the fallback is answered, and
// the stored value is never replaced by a set or delete of this run. Integers are read as 64
// bits and clamped to the int range, and a key given a range with setIntRange is clamped to
// it, each with a warning.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct sqlite3;

namespace gunline {

enum class PrefType { Int, Float, String };

/// "int", "float" or "string".
const char* prefTypeName(PrefType type);

class Prefs {
  public:
    using Value = std::variant<int, float, std::string>;

    /// A store that lives only in memory (tests; the fallback when no file can be used).
    Prefs();
    /// Opens or creates the store file at `path`, creating its folder. Never throws: a damaged
    /// file is set aside as described above.
    explicit Prefs(std::string path);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    /// The store the game uses. Until one is installed with makeCurrent, an in-memory store.
    static Prefs& current();
    /// Makes this the store that current() answers; the destructor uninstalls it.
    void makeCurrent();

    /// Values of `key` outside lo…hi are read as the nearest bound, with a warning (the game
    /// declares its coins and progress this way).
    static void setIntRange(std::string key, int lo, int hi);

    /// The default store file: $XDG_DATA_HOME/gunline/prefs.sqlite, or
    /// ~/.local/share/gunline/prefs.sqlite; `saveDir` (--save-dir) replaces the folder.
    static std::string defaultPath(const std::string& saveDir = {});

    // --- values ----------------------------------------------------------------------
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    /// The stored value, or `fallback` when the key is absent or holds another type that does
    /// not convert exactly.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const;
    std::optional<PrefType> typeOf(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Commits the changes since the last save in one transaction. False (and logged) if the
    /// write failed; the changes are then kept for the next save.
    bool save();
    /// Keys set or deleted since the last save, in the order they first changed.
    const std::vector<std::string>& unsavedKeys() const { return dirtyOrder_; }

    /// Every entry, sorted by key.
    const std::map<std::string, Value, std::less<>>& entries() const { return values_; }
    /// {"key": {"type": "int", "value": 5}, ...} for the --state dump.
    nlohmann::json toJson() const;
    /// Sets the keys of the JSON object in `file` (--prefs): integers as ints, other numbers as
    /// floats, strings as strings, and true/false as the ints 1/0 that the game stores booleans
    /// as. Does not save. Throws std::runtime_error naming the file and the key at fault.
    void importJsonFile(const std::string& file);

    // --- the file ----------------------------------------------------------------------
    /// The store file, or empty for an in-memory store.
    const std::string& path() const { return path_; }
    /// The layout of the store file that this game reads and writes.
    static constexpr int kSchemaVersion = 1;
    /// True when the file is of a newer layout than kSchemaVersion: it was left untouched.
    bool refusedNewer() const { return refusedNewer_; }
    /// The layout version the file had when it opened (0: from before the versions, or new).
    int fileSchemaVersion() const { return fileSchemaVersion_; }

    /// True when the file could not be read and the store started from defaults.
    bool wasReset() const { return wasReset_; }
    /// Where the unreadable file was put (empty if nothing was set aside).
    const std::string& setAsidePath() const { return setAsidePath_; }
    /// False when no file backs the store (in-memory, or no usable file could be made).
    bool persistent() const { return db_ != nullptr && !path_.empty() && !inMemoryFallback_; }

  private:
    void openFile();
    void openMemory();
    /// Opens `path_` and reads every entry; throws std::runtime_error on any failure.
    void tryOpen(const std::string& file);
    void closeDb();
    void markDirty(std::string_view key);
    /// A value read from the file that the game could not use: reported once, and from then
    /// on the key is not written by this run.
    void keepUnreadable(std::string_view key, const std::string& why) const;
    bool writable(std::string_view key) const;
    /// Before opening: a -wal journal that another database wrote is moved aside.
    void setAsideForeignJournal();
    /// Entries still readable in a damaged file, added to the new store; returns their count.
    size_t salvage(const std::string& damaged);
    void readEntries(sqlite3* db, const std::string& file, bool strict,
                     std::vector<std::pair<std::string, Value>>& out);

    std::string path_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::vector<std::string> dirtyOrder_;
    std::set<std::string, std::less<>> dirty_;
    /// Keys holding a value of the file the game cannot use (a blob, or a type that did not
    /// convert), with what they hold; they are never written by this run.
    mutable std::map<std::string, std::string, std::less<>> unreadable_;
    bool wasReset_ = false;
    bool inMemoryFallback_ = false;
    bool refusedNewer_ = false;
    int fileSchemaVersion_ = 0;
    std::string setAsidePath_;
};

}  // namespace gunline
