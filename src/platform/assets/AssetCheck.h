#pragma once
// Problems found in content files, and the --check-assets run that lists them all.
//
// Loaders collect every problem of a file as one line each, "file: place: what was expected"
// (the place is a JSON path such as /objects/0/components/1/speed, or a line), so that a
// content author sees them all at once. Loaders that other modules own (levels, skeletons,
// sounds) plug their own checks in with AssetCheck::add.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Fields.h"

namespace gunline {

/// A content file that cannot be used; what() lists every problem, one per line.
class AssetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The problems of one file.
struct AssetProblems {
    std::string
        file;  ///< as shown to the author: relative to the assets folder where it is below it
    std::vector<std::string> messages;

    explicit AssetProblems(std::string f) : file(std::move(f)) {}
    /// Adds "file: where: what" (where may be empty for the whole file).
    void add(std::string_view where, std::string_view what);
    bool empty() const { return messages.empty(); }
    /// Throws an AssetError listing every problem.
    [[noreturn]] void raise() const;
};

/// A file name as shown in problems: relative to the assets folder if it lies below it.
std::string displayPath(std::string_view path);
/// A JSON pointer token with '~' and '/' escaped.
std::string jsonPointerToken(std::string_view key);

class AssetCheck {
  public:
    /// Returns one line per problem; an empty list means all is well.
    using Fn = std::function<std::vector<std::string>()>;
    /// Tells whether an asset of some kind exists under a name (a sound, a skeleton, ...).
    using NameCheck = std::function<bool(const std::string&)>;

    /// Adds a named check to every --check-assets run (the level loader, skeletons, sounds).
    static void add(std::string name, Fn fn);
    /// How many maps the checks look at, for the summary line (the level loader tells).
    static void countMaps(std::function<size_t()> count);
    /// Lets template checks verify names of this kind of asset (templates are checked always).
    static void addNameCheck(AssetKind kind, NameCheck exists);
    /// The scenes the game addresses by build index: entry i names the scene that must have
    /// index i ("" for one whose name is the content's choice).
    static void requireScenes(std::vector<std::string> byBuildIndex);
    /// Whether `name` names an existing asset of `kind`; true when no check is known for the kind.
    static bool nameExists(AssetKind kind, const std::string& name);

    struct Report {
        std::vector<std::string> problems;
        int templates = 0;
        int scenes = 0;
        int checks = 0;
    };
    /// Loads every template and scene of the assets folder and runs every added check.
    static Report run();
};

}  // namespace gunline
