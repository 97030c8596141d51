#pragma once
// The templates of the assets folder, by the name the game uses ("Coin 1", "DameTxt",
// "explosion1"): assets/templates/NAME.json. Each is read on first use and kept.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Fields.h"

namespace gunline {

class Template;

class Templates {
  public:
    /// The named template ready to build, or null (the caller skips): no such file, or a file
    /// with problems. The first ask for a template with problems logs one error naming it and
    /// the place of its first problem, so the game goes on without the object.
    static const Template* get(std::string_view name);
    static const Template* get(const AssetName& name) { return get(name.name); }
    /// The named template as read, problems and all (checks and tools), or null if there is no
    /// such file.
    static const Template* read(std::string_view name);
    /// The problems of these templates and of every template they name in their fields, one
    /// line each, as --check-assets lists them; empty when all of them can be built.
    static std::vector<std::string> problemsReachable(const std::vector<std::string>& names);
    /// Whether a template file of that name exists (without reading it). Names are bare: one
    /// with a folder or ".." in it names no template.
    static bool exists(std::string_view name);
    /// Whether the named template has been read.
    static bool cached(std::string_view name);
    /// The named template from a document read elsewhere (the background loader), as get
    /// would read it from its file; the cached one if it is already read.
    static const Template* adopt(std::string_view name, nlohmann::json document);
    /// True while the named template is being read (a template that contains itself).
    static bool loading(std::string_view name);
    /// Every template name of the assets folder, sorted.
    static std::vector<std::string> names();
    /// Forgets every template read (tests; a change of assets folder does this by itself).
    static void clear();
};

}  // namespace gunline
