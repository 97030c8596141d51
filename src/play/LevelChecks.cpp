/*
 * Checks a Tiled map's contents against the known template, placeholder and marker names. Check
 * walks the objects once, noting exits, spawn points, checkpoints and the leftmost enemy, and
 * turning unknown names into warnings with a suggestion from Nearest. The errors are decided only
 * after that walk, since they depend on the whole map. The asset check registered at the end runs
 * Check over the maps it is given, logs the warnings and returns the errors as problems.
 */
#include "play/LevelChecks.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include "platform/app/Startup.h"
#include "platform/assets/AssetCheck.h"
#include "platform/assets/LevelBuilder.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/assets/TiledMap.h"
#include "platform/assets/TmxReader.h"
#include "platform/core/Log.h"
#include "play/LevelBuild.h"
#include "play/TagsAndLayers.h"

namespace gunline {

namespace {

/// Names the map alone reads: the level's two ends, where the hero drops in, the backdrop.
const std::vector<std::string> kMarkers = {"Lock0", "Lock (1)", "SpawnPoint", "Backdrop"};
/// Classes the map alone reads.
const std::vector<std::string> kMapClasses = {"SpawnPoint"};

bool contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Visits a layer's own objects before those of its nested layers. `fn` goes down as the same
// object, not a copy, so what a lambda gathers adds up over the whole tree.
void forEachObject(const std::vector<TiledLayer>& layers, auto&& fn) {
    for (const TiledLayer& l : layers) {
        for (const TiledMapObject& o : l.objects) fn(o);
        forEachObject(l.layers, fn);
    }
}

/// The template an object is built from: its placeholder row's (named as the placeholder) or
/// its class's.
const Template* templateOf(const TiledMapObject& o) {
    if (LevelBuild::IsPlaceholder(o.name)) {
        // The placeholder may stand anywhere in the name, so a row "Ground03" also serves
        // "Ground03 (2)". The first match in table order wins.
        for (const std::string& p : LevelBuild::PlaceholderNames())
            if (o.name.find(p) != std::string::npos) return Templates::get(p);
        return nullptr;
    }
    return o.type.empty() ? nullptr : Templates::get(o.type);
}

// A case-sensitive substring test: "BossTank" counts, "boss" does not.
bool isBoss(const TiledMapObject& o) {
    return o.name.find("Boss") != std::string::npos || o.type.find("Boss") != std::string::npos;
}

}  // namespace

// Keeps the known name with the smallest edit distance; on a tie the earlier one stays, as the
// comparison is strict. "Ground33" is one replacement away from "Ground03" and 8 / 3 allows 2, so
// it is suggested. An empty `known` gives an empty string.
std::string LevelChecks::Nearest(std::string_view name, const std::vector<std::string>& known) {
    auto lower = [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    // Levenshtein distance in a single row: as step i starts, row[j] is the cost of turning the
    // first i - 1 letters of `a` into the first j of `b`. `diagonal` keeps the old left neighbour,
    // which has been overwritten by the time it is needed.
    auto distance = [&](std::string_view a, std::string_view b) {
        std::vector<size_t> row(b.size() + 1);
        for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
        for (size_t i = 1; i <= a.size(); ++i) {
            size_t diagonal = row[0];
            row[0] = i;
            for (size_t j = 1; j <= b.size(); ++j) {
                size_t up = row[j];
                row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                                   diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
                diagonal = up;
            }
        }
        return row[b.size()];
    };
    std::string best;
    size_t bestDistance = std::numeric_limits<size_t>::max();
    for (const std::string& k : known) {
        size_t d = distance(name, k);
        if (d < bestDistance) {
            best = k;
            bestDistance = d;
        }
    }
    // Near enough to be a slip of the keys: at most a third of the name wrong (and one letter).
    return bestDistance <= std::max<size_t>(1, name.size() / 3) ? best : std::string();
}

LevelChecks::Result LevelChecks::Check(const TiledMap& map, const std::string& shownAs) {
    Result r;
    std::vector<std::string> templates = Templates::names();
    std::vector<std::string> names = LevelBuild::PlaceholderNames();
    names.insert(names.end(), kMarkers.begin(), kMarkers.end());
    std::vector<std::string> classes = templates;
    classes.insert(classes.end(), kMapClasses.begin(), kMapClasses.end());

    bool exit = false, spawn = false;
    std::optional<float> firstEnemy;
    std::vector<float> checkpoints;
    forEachObject(map.layers, [&](const TiledMapObject& o) {
        const std::string object = shownAs + ": object " + std::to_string(o.id);
        const std::string where = object + ": ";
        // These facts are gathered ahead of the early returns below, so a placeholder or an object
        // of a known class still counts as exit, spawn or enemy.
        exit = exit || o.name == "NextLevel" || o.type == "NextLevel" || isBoss(o);
        spawn = spawn || o.name == "SpawnPoint" || o.type == "SpawnPoint";
        if (o.type == "CheckPointManager") checkpoints.push_back(o.x);
        // value_or makes the first enemy its own minimum; later ones can only move it left.
        if (const Template* t = templateOf(o); t && t->rootTag() == tag::Enemy)
            firstEnemy = std::min(firstEnemy.value_or(o.x), o.x);

        if (LevelBuild::IsPlaceholder(o.name)) return;  // the table decides, whatever the class
        if (!o.type.empty()) {
            // The class settles it alone: a known one ends the checks, an unknown one gets the
            // single warning, and the name is not judged in either case.
            if (contains(classes, o.type)) return;
            std::string near = Nearest(o.type, classes);
            r.warnings.push_back(object + " (\"" + o.name + "\"): " + o.type +
                                 ": no such template" +
                                 (near.empty() ? "" : "; did you mean " + near + "?"));
            return;
        }
        if (o.name.empty() || contains(kMarkers, o.name)) return;
        if (contains(templates, o.name)) {
            r.warnings.push_back(where + o.name + ": no such placeholder; give it the class " +
                                 o.name + " to build it from its template");
            return;
        }
        std::vector<std::string> known = names;
        known.insert(known.end(), templates.begin(), templates.end());
        std::string near = Nearest(o.name, known);
        r.warnings.push_back(where + o.name + ": no such template" +
                             (near.empty() ? "" : "; did you mean " + near + "?"));
    });

    if (!exit)
        r.errors.push_back(shownAs +
                           ": the level has no exit (an object named NextLevel, or a boss)");
    if (!spawn)
        r.errors.push_back(shownAs + ": the level has no spawn point (an object named SpawnPoint)");
    // Without enemies any checkpoint will do. With enemies at x 400 and 250, a checkpoint at 250
    // passes and one at 300 does not.
    bool startCheckpoint = std::any_of(checkpoints.begin(), checkpoints.end(),
                                       [&](float x) { return !firstEnemy || x <= *firstEnemy; });
    if (!startCheckpoint)
        r.errors.push_back(shownAs +
                           ": the level has no checkpoint at the start (a CheckPointManager "
                           "before the first enemy, where a hero who dies revives)");
    return r;
}

namespace {

/// --check-assets: the contents of every map it checks (the ones that read cleanly; the
/// engine's check reports the others).
std::vector<std::string> checkLevelContents() {
    std::vector<std::string> problems;
    for (const std::string& path : LevelBuilder::mapsToCheck()) {
        TiledMap map;
        try {
            map = TmxReader::readFile(path);
        } catch (const std::exception&) {
            continue;
        }
        LevelChecks::Result r = LevelChecks::Check(map, displayPath(path));
        // Warnings are only logged, so a misspelt name by itself adds nothing to the problems
        // returned.
        for (const std::string& w : r.warnings) Log::warn(w);
        problems.insert(problems.end(), r.errors.begin(), r.errors.end());
    }
    return problems;
}

// The comma expression yields true after the call, so initialising this constant registers the
// check during static initialisation.
const bool added = (AssetCheck::add("level contents", checkLevelContents), true);

}  // namespace

}  // namespace gunline
