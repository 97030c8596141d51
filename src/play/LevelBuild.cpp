/*
 * Makes a level out of a map file or a generator's result and leaves it switched off. For a file,
 * Build loads it, refuses it with an error text if its structure or templates are unfit, then
 * swaps placeholders for template instances, aligns the result with the camera and places the
 * spawn marker. One table maps object names to template fields of the game controller, and both
 * the check and the swap look names up in it; objects it does not know fall back to their Tiled
 * class. BuildGenerated does no swap or alignment and only hands over enemies, anchors and marker.
 */
#include "play/LevelBuild.h"

#include <exception>
#include <set>
#include <vector>

#include "data/DataGameGlobal.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/assets/AssetCheck.h"
#include "platform/assets/FieldJsonReader.h"
#include "platform/assets/LevelBuilder.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/assets/TiledObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "play/GameController.h"
#include "play/LevelGenerator.h"
#include "play/LevelGround.h"
#include "play/SmoothPoint.h"

namespace gunline {

namespace {

/// One row of the placeholder table: the first row whose test a child's name passes decides.
struct Substitution {
    // Equals keeps "Sniper" from also taking "Sniper01" and its siblings, which have rows of their
    // own further down.
    enum Test { Contains, Equals } test;
    const char* pattern;
    TemplateName GameController::*templ;
    // When false, the instance starts at rotation 0, whatever the placeholder's rotation is.
    bool keepRotation;
};

// The order matters: "RocketEnemy" is caught by "Rock" and any "...Box..." by "Box" before the
// rows below them, and "Sniper02" matches no row and stays as placed.
const Substitution kSubstitutions[] = {
    {Substitution::Contains, "IceShard", &GameController::iceshard, false},
    {Substitution::Contains, "Machine01", &GameController::machine01, false},
    {Substitution::Contains, "Ground01", &GameController::ground01, false},
    {Substitution::Contains, "Ground02", &GameController::ground02, false},
    {Substitution::Contains, "Ground03", &GameController::ground03, false},
    {Substitution::Equals, "Sniper", &GameController::sniper, false},
    {Substitution::Contains, "Sniper01", &GameController::sniper01, false},
    {Substitution::Contains, "Sniper03", &GameController::sniper03, true},
    {Substitution::Contains, "Sniper04", &GameController::sniper04, true},
    {Substitution::Contains, "Unmove", &GameController::unmove, false},
    {Substitution::Contains, "Weak", &GameController::weak, false},
    {Substitution::Contains, "Rock", &GameController::rock, false},
    {Substitution::Contains, "Box", &GameController::box, false},
    {Substitution::Equals, "NextLevel", &GameController::nextLevel, true},
    {Substitution::Contains, "Machine02", &GameController::machine02, true},
    {Substitution::Contains, "Ground04", &GameController::ground04, true},
    {Substitution::Contains, "Ground05", &GameController::ground05, true},
    {Substitution::Contains, "Ground06", &GameController::ground06, true},
    {Substitution::Contains, "Ground07", &GameController::ground07, true},
    {Substitution::Contains, "Ground08", &GameController::ground08, true},
    {Substitution::Contains, "Ground09", &GameController::ground09, true},
    {Substitution::Contains, "Ground10", &GameController::ground10, true},
    {Substitution::Contains, "Elevator2", &GameController::elevator2, true},
    {Substitution::Contains, "Bridge", &GameController::Bridge, true},
    {Substitution::Contains, "bridge_decor_2", &GameController::bridge_decor_2, true},
    {Substitution::Contains, "Trap03", &GameController::Trap03, true},
    {Substitution::Contains, "Trap04", &GameController::Trap04, true},
    {Substitution::Contains, "Trap05", &GameController::Trap05, true},
    {Substitution::Contains, "Trap06", &GameController::Trap06, true},
    {Substitution::Contains, "Trap07", &GameController::Trap07, true},
};

// Case counts in the match: "bridge_decor_2" slips past the "Bridge" row and reaches its own. Null
// means that no row applies, and ChangePrefab then goes by the object's class.
const Substitution* substitutionFor(const std::string& name) {
    for (const Substitution& s : kSubstitutions) {
        bool match = s.test == Substitution::Equals ? name == s.pattern
                                                    : name.find(s.pattern) != std::string::npos;
        if (match) return &s;
    }
    return nullptr;
}

/// A Tiled property as the JSON a template field reads.
nlohmann::json propertyValue(const TiledProperty& p) {
    switch (p.type) {
        case TiledPropertyType::Int:
        case TiledPropertyType::Object:
            return p.asInt();
        case TiledPropertyType::Float:
            return p.asFloat();
        case TiledPropertyType::Bool:
            return p.asBool();
        default:
            return p.value;
    }
}

/// Template names seen missing while building this level (logged once each).
std::set<std::string>& missingTemplates() {
    static std::set<std::string> names;
    return names;
}

}  // namespace

bool LevelBuild::IsPlaceholder(const std::string& name) {
    return substitutionFor(name) != nullptr;
}

std::vector<std::string> LevelBuild::PlaceholderNames() {
    std::vector<std::string> out;
    for (const Substitution& s : kSubstitutions) out.emplace_back(s.pattern);
    return out;
}

SceneObject* LevelBuild::FindByName(SceneObject& root, std::string_view name) {
    SceneObject* found = nullptr;
    root.visit([&](SceneObject& o) {
        if (found) return false;
        if (o.name() == name) found = &o;
        return !found;
    });
    return found;
}

bool LevelBuild::Build(std::string& error) {
    SceneObject* level = nullptr;
    try {
        level = &LevelBuilder::loadFile(file_);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    game_.CurrentLevel = level;
    // The build relies on three groups and both anchors; a map without them is damaged.
    std::string missing;
    // Align reaches for the third group by index, and the loop below counts the first two.
    if (level->transform().childCount() < 3)
        missing = "at least three top-level layers";
    else if (!FindByName(*level, "Lock0"))
        missing = "an object named \"Lock0\"";
    else if (!FindByName(*level, "Lock (1)"))
        missing = "an object named \"Lock (1)\"";
    if (!missing.empty()) {
        engine().destroyImmediate(*level);
        error = file_ + ": the level needs " + missing;
        return false;
    }
    // A template that cannot be built would fail in the middle of play; refuse the level now.
    if (std::vector<std::string> bad = TemplateProblems(*level); !bad.empty()) {
        engine().destroyImmediate(*level);
        // Only the first problem is spelled out: three of them read as the first one and "(and 2
        // more problems)".
        error =
            displayPath(file_) +
            ": the level cannot start, a template it uses cannot be built: " + bad.front() +
            (bad.size() > 1 ? " (and " + std::to_string(bad.size() - 1) + " more problems)" : "");
        return false;
    }
    AddLevelGround(*level);

    // The set outlives a build; without this, a template already missed in an earlier level would
    // go unreported in this one.
    missingTemplates().clear();
    for (int i = 0; i < level->transform().childCount(); ++i) {
        Transform& group = *level->transform().child(i);
        ChangePrefab(group);
        // Comes after the swap, so that the group already holds its new instances; later groups
        // are not passed on.
        if (i < 2) game_.GetAllGameObjectCount(group);
    }
    game_.GetGameObjectCount(level->transform());
    Align(*level);
    // Must follow Align, which shifts the level and the spawn point in it.
    PlaceSpawnMarker(*level);
    level->setActive(false);
    return true;
}

bool LevelBuild::BuildGenerated(LevelGenerator& generator, std::string& error) {
    if (!generator.error().empty()) {
        error = generator.error();
        return false;
    }
    SceneObject& level = generator.object();
    game_.CurrentLevel = &level;
    // A generated level is not shifted here, so no offset of an earlier level may remain.
    game_.offSetX = 0;
    // Enemies that are gone, and those named exactly "Weak(Clone)", stay out of the list.
    for (const Ref<SceneObject>& o : generator.GeneratedEnemies())
        if (o && o->name() != "Weak(Clone)") game_.listAllGameObject.push_back(o);
    SceneObject* lock0 = FindByName(level, "Lock0");
    // Unlike in Build, the anchors are optional here; without the end one, SmoothPoint's values
    // stay as they were.
    if (SceneObject* end = FindByName(level, "Lock (1)")) {
        SmoothPoint::XLastObject = end->transform().position().x;
        SmoothPoint::IsLockCamera = true;
    }
    if (SceneObject* lockMap = game_.LockMap.get(); lockMap && lock0)
        lockMap->transform().setPosition(lock0->transform().position() - Vec3{1, 1, 1});
    PlaceSpawnMarker(level);
    level.setActive(false);
    return true;
}

std::vector<std::string> LevelBuild::TemplateProblems(SceneObject& level) {
    std::vector<std::string> names = templateNamesIn(game_.object());
    for (int i = 0; i < level.transform().childCount(); ++i) {
        Transform& group = *level.transform().child(i);
        for (int k = 0; k < group.childCount(); ++k) {
            SceneObject& child = group.child(k)->object();
            // Same order of choice as in ChangePrefab: a table row wins over the Tiled class. A
            // class without a template is no problem, since such an object just stays as placed.
            if (const Substitution* row = substitutionFor(child.name()))
                names.push_back((game_.*(row->templ)).name);
            else if (const TiledObject* tiled = child.getComponent<TiledObject>();
                     tiled && Templates::exists(tiled->type))
                names.push_back(tiled->type);
        }
    }
    return Templates::problemsReachable(names);
}

void LevelBuild::Align(SceneObject& level) {
    Camera* cam = Camera::main();
    float left = cam ? cam->screenToWorldPoint({0, 0, cam->nearClipPlane}).x : 0;
    Transform* lock0 = game_.getTile0();
    // With the view's left edge at -8, lock0 at 2 and a margin of 0.5 the offset is -9.5, which
    // brings lock0 to -7.5, the margin inside the view.
    game_.offSetX = left - lock0->position().x + game_.lockMargin;
    const auto& listObject = game_.listObject;
    // The parent of the first listed object is shifted, so that its siblings move along; with no
    // such object the level itself is.
    Transform* root = listObject.empty() || !listObject[0] ? &level.transform()
                                                           : listObject[0]->transform().parent();
    root->translate({game_.offSetX, 0, 0});
    // One object of the third group keeps its authored world position.
    if (Transform* third = root->child(2); third && third->childCount() > 0)
        third->child(0)->translate({-game_.offSetX, 0, 0});

    // Read after the shift, so that XLastObject is in final world coordinates.
    if (SceneObject* end = FindByName(level, "Lock (1)"))
        SmoothPoint::XLastObject = end->transform().position().x;
    // One unit less on each axis: lock0 at (5, 2, 0) puts the lock map at (4, 1, -1).
    if (SceneObject* lockMap = game_.LockMap.get())
        lockMap->transform().setPosition(lock0->position() - Vec3{1, 1, 1});
}

void LevelBuild::ChangePrefab(Transform& group) {
    // The children as they are now: the new instances join the same parent.
    std::vector<SceneObject*> children;
    for (int i = 0; i < group.childCount(); ++i) children.push_back(&group.child(i)->object());
    for (SceneObject* child : children) {
        const Substitution* row = substitutionFor(child->name());
        if (!row) {
            BuildFromClass(*child, group);
            continue;
        }
        const TemplateName& name = game_.*(row->templ);
        const Template* t = name.empty() ? nullptr : Templates::get(name);
        if (!t) {
            // A missing template does not fail the build. It is logged once per name, or per table
            // pattern where the controller's field is empty.
            std::string key = name.empty() ? row->pattern : name.name;
            if (missingTemplates().insert(key).second)
                Log::warn("level ", DataGameGlobal::IDLevel, ": no template for \"", key,
                          "\"; its placeholders stay as placed");
            continue;
        }
        Transform& from = child->transform();
        float rotation = row->keepRotation ? from.rotationZ() : 0;
        SceneObject* live = nullptr;
        try {
            live = &t->instantiate(from.position(), rotation, &group.object());
        } catch (const std::exception& e) {
            Log::error(e.what());
            continue;
        }
        // The name comes from the instance, not the placeholder, so whatever the map added to the
        // placeholder's name is lost.
        live->setName(live->name() + "(Clone)");
        engine().destroy(*child);
    }
}

// Null means that the map object was left as it is: no class, no template of that class, or a
// failed instance.
SceneObject* LevelBuild::BuildFromClass(SceneObject& mapObject, Transform& group) {
    const TiledObject* tiled = mapObject.getComponent<TiledObject>();
    if (!tiled || tiled->type.empty()) return nullptr;
    const Template* t = Templates::get(tiled->type);
    if (!t) return nullptr;  // a class the map alone reads ("SpawnPoint"), or a plain marker
    const Transform& from = mapObject.transform();
    SceneObject* live = nullptr;
    try {
        live = &t->instantiate(from.position(), from.rotationZ(), &group.object());
    } catch (const std::exception& e) {
        Log::error(e.what());
        return nullptr;
    }
    // Unlike in ChangePrefab, the map's own name is kept, so lookups by name such as the one for
    // "Lock (1)" can still find the instance.
    live->setName(mapObject.name());
    // A zone has none of these renderers, so its box may take the size of the map's rectangle; an
    // object with a renderer keeps the box its template gives it.
    const bool zone = !live->getComponent<ShapeRenderer>() &&
                      !live->getComponent<SpriteRenderer>() &&
                      !live->getComponent<SkeletonAnimation>();
    if (BoxCollider* box = live->getComponent<BoxCollider>();
        box && zone && tiled->shape == TiledShape::Rectangle && tiled->size.x > 0 &&
        tiled->size.y > 0)
        box->setSize(tiled->size);
    for (const TiledProperty& p : tiled->properties) {
        // One property per read, so that a reported problem belongs to this property alone.
        const nlohmann::json fields = {{p.name, propertyValue(p)}};
        bool taken = false;
        for (const auto& c : live->components()) {
            AssetProblems problems(file_);
            FieldJsonReader::read(*c, fields, "", problems);
            // The assignment is meant: the first component that reads the property without a
            // problem takes it, and later ones with a field of that name are not offered it.
            if ((taken = problems.empty())) break;
        }
        if (!taken)
            Log::warn(file_, ": object ", tiled->id, " (\"", mapObject.name(), "\"): property \"",
                      p.name, "\" is no field of template \"", tiled->type, "\"");
    }
    // Comes last, since tiled and from refer to parts of the map object.
    engine().destroy(mapObject);
    return live;
}

void LevelBuild::PlaceSpawnMarker(SceneObject& level) {
    SceneObject* point = FindByName(level, "SpawnPoint");
    SceneObject* marker = game_.spawn.get();
    // A map without a spawn point leaves the marker where it is; with one, only x and y are taken
    // and the marker keeps its own z.
    if (!point || !marker) return;
    const Vec3 at = point->transform().position();
    marker->transform().setPosition({at.x, at.y, marker->transform().position().z});
}

}  // namespace gunline
