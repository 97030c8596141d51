/*
 * Draws a level from colour images: pixels that are not empty are looked up in a colour table, and
 * the templates of the matching rows are built at the pixel's place, grouped by column into
 * segments. Awake picks the source, loads table and images, generates, collects each segment's
 * objects and sets the anchors. When the level has no colour images it stops early, and
 * FillFromLevel sorts a hand-built level's objects into the same segment lists. Start gathers the
 * enemy lists. The asset check near the end tests the table and images with the same parser and
 * limits.
 */
#include "play/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <tuple>

#include "data/DataGameGlobal.h"
#include "platform/assets/AssetCheck.h"
#include "platform/assets/LevelBuilder.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/assets/TileGround.h"
#include "platform/core/ContentFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneObject.h"
#include "play/LevelNumbers.h"
#include "play/TagsAndLayers.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(LevelGenerator);

// --- the colour table ---------------------------------------------------------------------------

void ColorToPrefab::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, color);
    GUNLINE_FIELD(f, prefab);
}

Rgba8 ColorToPrefab::rgba() const {
    auto byte = [](float c) {
        return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// --- segments -----------------------------------------------------------------------------------

const std::array<Ref<Transform> LevelGenerator::*, LevelGenerator::kSegments>
    LevelGenerator::kParents = {&LevelGenerator::list1, &LevelGenerator::list2,
                                &LevelGenerator::list3, &LevelGenerator::list4,
                                &LevelGenerator::list5, &LevelGenerator::list6,
                                &LevelGenerator::list7, &LevelGenerator::list8};
// The member-pointer tables let loops reach the numbered fields by index. Entry 0 belongs to
// segment 1, so the three tables must keep the same order.
const std::array<ObjectList LevelGenerator::*, LevelGenerator::kSegments> LevelGenerator::kLists = {
    &LevelGenerator::List1, &LevelGenerator::List2, &LevelGenerator::List3, &LevelGenerator::List4,
    &LevelGenerator::List5, &LevelGenerator::List6, &LevelGenerator::List7, &LevelGenerator::List8};
const std::array<ObjectList LevelGenerator::*, LevelGenerator::kSegments>
    LevelGenerator::kEnemyLists = {&LevelGenerator::EnemyList1, &LevelGenerator::EnemyList2,
                                   &LevelGenerator::EnemyList3, &LevelGenerator::EnemyList4,
                                   &LevelGenerator::EnemyList5, &LevelGenerator::EnemyList6,
                                   &LevelGenerator::EnemyList7, &LevelGenerator::EnemyList8};

// Segments count from 1. Both range tests come before the cast, since converting NaN or a float
// too large for int is undefined. An x just below kSegmentWidth is in segment 1, kSegmentWidth
// itself in segment 2; anything left of the level falls into the first segment and anything past
// the last column into the last.
int LevelGenerator::SegmentOf(float levelX) {
    if (!(levelX >= 0)) return 1;  // also NaN
    if (levelX >= kMaxColumns) return kSegments;
    return static_cast<int>(levelX) / kSegmentWidth + 1;
}

// The images, PlatformList, BackgroundList, EnemyList and IDList are not visited here: they are
// filled at run time.
void LevelGenerator::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, distanceX);
    GUNLINE_FIELD(f, distanceY);
    GUNLINE_FIELD(f, spawnColumn);
    GUNLINE_FIELD(f, colorMappings);
    GUNLINE_FIELD(f, colourTable);
    GUNLINE_FIELD(f, enemySelector);
    GUNLINE_FIELD(f, Checkpoints);
    GUNLINE_FIELD(f, list1);
    GUNLINE_FIELD(f, list2);
    GUNLINE_FIELD(f, list3);
    GUNLINE_FIELD(f, list4);
    GUNLINE_FIELD(f, list5);
    GUNLINE_FIELD(f, list6);
    GUNLINE_FIELD(f, list7);
    GUNLINE_FIELD(f, list8);
    GUNLINE_FIELD(f, index);
    GUNLINE_FIELD(f, EnemyList1);
    GUNLINE_FIELD(f, EnemyList2);
    GUNLINE_FIELD(f, EnemyList3);
    GUNLINE_FIELD(f, EnemyList4);
    GUNLINE_FIELD(f, EnemyList5);
    GUNLINE_FIELD(f, EnemyList6);
    GUNLINE_FIELD(f, EnemyList7);
    GUNLINE_FIELD(f, EnemyList8);
    GUNLINE_FIELD(f, ListCheckpoint);
}

// `drawsLevel_` is set before the images are read and `generated_` only at the end. Refused images
// therefore leave the first true and the second false, with the reason in `error_`; a hand-built
// level returns before either is set.
void LevelGenerator::Awake() {
    Instance = this;
    IDList = 0;
    // A parent that is already assigned is kept, then a child of that name is used, and only then
    // is one created. The code below dereferences the segment parents without a test, so this has
    // to run first.
    auto ensure = [this](Ref<Transform>& parent, const char* name) {
        if (parent) return;
        SceneObject* child = object().findChild(name);
        parent = child ? &child->transform() : &engine().createObject(name, &object()).transform();
    };
    ensure(Checkpoints, "Checkpoints");
    static constexpr const char* kNames[kSegments] = {"list1", "list2", "list3", "list4",
                                                      "list5", "list6", "list7", "list8"};
    for (int s = 0; s < kSegments; ++s) ensure(this->*kParents[s], kNames[s]);

    const bool testMap = DataGameGlobal::IsTestBossMap || DataGameGlobal::IsTestEnemy;
    std::string folder;
    if (!testMap) {
        // The level the controller will choose (its stored progress unless one was picked).
        index = ChosenLevel(DataGameGlobal::IsUserSelectLevel, DataGameGlobal::IDLevel,
                            DataGameGlobal::DifficultLevel);
        if (index == 0) index = 1;
        const std::string& option = LevelBuilder::levelFileOption();
        // A level file given as an option overrides the chosen level even when it is not a colour
        // folder: the folder is then empty and nothing is drawn here.
        folder = !option.empty() ? (IsColourFolder(option) ? option : std::string())
                                 : LevelFolder(index);
        if (folder.empty()) return;  // a hand-built level: FillFromLevel lists it
    }
    drawsLevel_ = true;
    loadColourTable();
    if (testMap) {
        LoadTestImages();
        GenerateLevel();
    } else {
        if (!LoadLevelImages(folder)) return;
        // The generator files pixels by image (platform, enemies, decor), not in List1 to List8.
        // Those are filled afterwards from the children of each segment's parent, and since that
        // step appends, they must be empty first. IDList ends as the number of segments that hold
        // something.
        ClearList();
        GenerateLevel();
        for (int s = 1; s <= kSegments; ++s)
            if (GetGameObjectCount(*SegmentParent(s), SegmentList(s))) ++IDList;
    }
    // Needs the platform image still loaded, as the right end and the spawn height are measured
    // from it.
    placeAnchors();
    generated_ = true;
    if (DataGameGlobal::IsTestEnemy)
        if (SceneObject* selector = enemySelector.get()) selector->setActive(true);
}

void LevelGenerator::Start() {
    if (!DataGameGlobal::IsTestBossMap) AddEnemyList();
}

// Clears the shared pointer only if it still names this object, so a generator that has since
// taken over stays reachable.
void LevelGenerator::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// A number out of range gives null here, while SegmentList and SegmentEnemyList clamp it to the
// first or last segment. Callers looping from 1 to kSegments never meet the difference.
Transform* LevelGenerator::SegmentParent(int s) const {
    if (s < 1 || s > kSegments) return nullptr;
    return (this->*kParents[s - 1]).get();
}

ObjectList& LevelGenerator::SegmentList(int s) {
    return this->*kLists[std::clamp(s, 1, kSegments) - 1];
}

ObjectList& LevelGenerator::SegmentEnemyList(int s) {
    return this->*kEnemyLists[std::clamp(s, 1, kSegments) - 1];
}

void LevelGenerator::ClearList() {
    for (auto list : kLists) (this->*list).clear();
}

// Goes further than ClearList, which leaves the enemy lists and the count alone. FillFromLevel
// needs the full reset because it appends to both kinds of list and adds to IDList.
void LevelGenerator::clearSegments() {
    ClearList();
    for (auto list : kEnemyLists) (this->*list).clear();
    EnemyList.clear();
    IDList = 0;
}

// Answers whether there was anything to add, not how many. It appends the direct children only and
// does not clear `list`, so a second call would enter them twice.
bool LevelGenerator::GetGameObjectCount(Transform& parent, ObjectList& list) {
    if (parent.childCount() == 0) return false;
    for (int i = 0; i < parent.childCount(); ++i) list.emplace_back(&parent.child(i)->object());
    return true;
}

// Entry 0 holds the enemies of segment 1, and empty segments keep their place. Clearing first
// allows Start and FillFromLevel both to call it without doubling the entries.
void LevelGenerator::AddEnemyList() {
    EnemyList.clear();
    for (auto list : kEnemyLists) EnemyList.push_back(this->*list);
}

// Sorts by position relative to the level's own origin, so a level that was shifted keeps its
// segments: with the level at x -10, an object at world x 25 is filed under level x 35. The
// objects stay where they are in the tree; only the lists refer to them.
void LevelGenerator::FillFromLevel(SceneObject& level) {
    clearSegments();
    const float originX = level.transform().position().x;
    // The lambda receives itself as `self` because it cannot name itself while being defined. An
    // object awaiting destruction is still in the tree and is skipped with everything below it, so
    // the lists do not keep it.
    auto take = [&](SceneObject& o, auto& self) -> void {
        if (o.destroyPending() || o.getComponent<TileGround>()) return;
        // Having children but no components marks a mere container, whose contents are filed one
        // by one. An object with components is filed whole and its children are not listed
        // separately.
        if (o.components().empty() && !o.children().empty()) {  // a nested layer
            for (auto& c : o.children()) self(*c, self);
            return;
        }
        int s = SegmentOf(o.transform().position().x - originX);
        SegmentList(s).emplace_back(&o);
        // An enemy is entered in both lists. Here the tag decides, whereas in a generated level it
        // is the enemy image that fills the enemy lists.
        if (o.compareTag(tag::Enemy)) SegmentEnemyList(s).emplace_back(&o);
    };
    for (auto& group : level.children())
        for (auto& o : group->children()) take(*o, take);
    for (auto list : kLists) IDList += !(this->*list).empty();
    // Must follow the filling, since segments with an empty list get no start object. The start
    // objects themselves are not entered in the lists.
    markSegmentStarts(originX);
    AddEnemyList();
}

// Puts an object at the left edge of each segment in use, under that segment's parent. Segment 3
// starts two widths right of `levelX`. Every call creates new objects.
void LevelGenerator::markSegmentStarts(float levelX) {
    for (int s = 1; s <= kSegments; ++s) {
        Transform* parent = SegmentParent(s);
        if (!parent || SegmentList(s).empty()) continue;
        SceneObject& start = engine().createObject("SegmentStart", &parent->object());
        start.transform().setPosition({levelX + (s - 1) * kSegmentWidth, 0, 0});
    }
}

// --- colour images ------------------------------------------------------------------------------

void LevelGenerator::GenerateTile(const ImageData& texture, int x, int y, float bonusX,
                                  float bonusY, Transform* parent, ObjectList& list) {
    const Rgba8 pixel = texture.rgba(x, y);
    if (pixel.a == 0) return;
    // The bonus is subtracted, so with distanceX 2 a decor pixel in column 10 (bonus 0.5) stands
    // at x 7.5, and the checkpoints' -1 raises them by one unit. World y grows with the pixel's
    // row number.
    const Vec3 at{x - distanceX - bonusX, y - distanceY - bonusY, 0};
    SceneObject* under = parent ? &parent->object() : nullptr;
    // The search does not stop at a match: two rows of the same colour both place their templates,
    // and a row with several names stacks them all at one point. All four bytes must be equal,
    // alpha included.
    for (const ColorToPrefab& row : colorMappings) {
        if (row.rgba() != pixel) continue;
        for (const auto& name : row.prefab) {
            const Template* t = name.empty() ? nullptr : Templates::get(name.name);
            if (!t || !t->ok()) {
                // Once per template, not once per pixel.
                if (static std::set<std::string> told; told.insert(name.name).second)
                    Log::warn("colour table: template \"", name.name,
                              t ? "\" cannot be built; its pixels place nothing"
                                : "\" does not exist; its pixels place nothing");
                continue;
            }
            SceneObject& live = t->instantiate(at, 0, under);
            live.setName(live.name() + "(Clone)");
            list.emplace_back(&live);
        }
    }
}

// Goes column by column, because the column alone decides the segment. Checkpoints are kept out of
// the segments: they hang under their own parent and go to their own list, on test maps as well.
void LevelGenerator::GenerateLevel() {
    if (DataGameGlobal::IsTestBossMap || DataGameGlobal::IsTestEnemy) {
        for (int x = 0; x < Platform.width(); ++x)
            for (int y = 0; y < Platform.height(); ++y)
                GenerateTile(Platform, x, y, 0, 0, list1.get(), List1);
    } else {
        // The three level images share one size (a level with others is refused); one may be
        // missing and place nothing.
        const int width = std::max({Platform.width(), Enemy.width(), Background.width()});
        // Taking the largest size lets the remaining images count when one is missing. All three
        // are then read at each place, so a missing image has to answer with empty pixels.
        const int height = std::max({Platform.height(), Enemy.height(), Background.height()});
        // The column limit also keeps the segment number in range for SegmentParent and
        // SegmentEnemyList.
        for (int x = 0; x < width && x < kMaxColumns; ++x) {
            const int s = x / kSegmentWidth + 1;
            Transform* parent = SegmentParent(s);
            for (int y = 0; y < height; ++y) {
                GenerateTile(Platform, x, y, 0, 0, parent, PlatformList);
                GenerateTile(Enemy, x, y, 0, 0, parent, SegmentEnemyList(s));
                GenerateTile(Background, x, y, 0.5f, 0.5f, parent, BackgroundList);
            }
        }
    }
    for (int x = 0; x < Checkpoint.width(); ++x)
        for (int y = 0; y < Checkpoint.height(); ++y)
            GenerateTile(Checkpoint, x, y, 0, -1, Checkpoints.get(), ListCheckpoint);
}

// --- images and anchors ----------------------------------------------------------------------

std::string LevelGenerator::LevelFolder(int level) {
    const std::string folder = assetPath("Maps/Zone1/Levels/level" + std::to_string(level));
    return IsColourFolder(folder) ? folder : std::string();
}

// One of the four images is enough, so an incomplete folder is still drawn, with a warning for
// each image it lacks. The error-code overloads make an unreadable path count as "no" instead of
// throwing.
bool LevelGenerator::IsColourFolder(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_directory(path, ec)) return false;
    for (const char* name : {kPlatformImage, kEnemyImage, kDecorImage, kCheckpointImage})
        if (std::filesystem::exists(path + "/" + name + ".png", ec)) return true;
    return false;
}

// A missing or unreadable image is no reason to refuse the level: it comes back empty and places
// nothing. Only the size rules in LoadLevelImages refuse.
ImageData LevelGenerator::loadImage(const std::string& path, const std::string& shown) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        Log::warn(shown, ": no such map image; nothing is placed for it");
        return {};
    }
    try {
        return ImageData::load(path);
    } catch (const ImageError& e) {
        Log::warn(e.what(), "; nothing is placed for it");
        return {};
    }
}

// `error_` doubles as the refusal flag, so it has to be empty on entry. The first problem found
// ends the search.
bool LevelGenerator::LoadLevelImages(const std::string& folder) {
    auto image = [&](const char* name) {
        const std::string path = folder + "/" + name + ".png";
        return loadImage(path, displayPath(path));
    };
    Platform = image(kPlatformImage);
    Enemy = image(kEnemyImage);
    Background = image(kDecorImage);
    Checkpoint = image(kCheckpointImage);

    struct Named {
        const ImageData* image;
        const char* name;
    };
    const Named all[] = {{&Platform, kPlatformImage},
                         {&Enemy, kEnemyImage},
                         {&Background, kDecorImage},
                         {&Checkpoint, kCheckpointImage}};
    auto size = [](const ImageData& i) {
        return std::to_string(i.width()) + " × " + std::to_string(i.height());
    };
    const Named* first = nullptr;
    for (const Named& n : all) {
        // Empty images are skipped and never become `first`; otherwise a missing platform image
        // would make the others appear to have the wrong size. A 200 × 12 platform with a 180 × 12
        // enemy image is refused, while the platform alone passes.
        if (n.image->empty()) continue;
        if (n.image->height() > kMaxRows) {
            error_ = displayPath(folder) + "/" + n.name + ".png: " + size(*n.image) +
                     " pixels, taller than the " + std::to_string(kMaxRows) + " rows a map has";
            break;
        }
        if (n.image == &Checkpoint) continue;  // it may be of any size
        if (!first) {
            first = &n;
        } else if (n.image->width() != first->image->width() ||
                   n.image->height() != first->image->height()) {
            error_ = displayPath(folder) + ": " + first->name + ".png is " + size(*first->image) +
                     " pixels but " + n.name + ".png is " + size(*n.image) +
                     "; a level's platform, enemy and decor images have one size";
            break;
        }
    }
    if (!error_.empty()) {
        Log::error(error_);
        // Drops the images that did load, so a refused level leaves no pixels behind for later
        // steps.
        Platform = Enemy = Background = Checkpoint = ImageData{};
        return false;
    }
    // Too many columns only shorten the level, unlike too many rows. Any sized image can speak for
    // the others, as their sizes are equal by now.
    const ImageData* sized = first ? first->image : nullptr;
    if (sized && sized->width() > kMaxColumns)
        Log::warn(displayPath(folder), ": the images are ", sized->width(),
                  " pixels wide; columns from ", kMaxColumns, " on are left out");
    return true;
}

void LevelGenerator::LoadTestImages() {
    auto image = [&](const char* name) {
        return loadImage(Resources::find(name, {".png"}), std::string(name) + ".png");
    };
    Platform = image(kTestGround);
    Checkpoint = image(kTestCheckpoint);
    // Test maps have no enemy or decor image; emptying both removes whatever was loaded earlier.
    Enemy = Background = ImageData{};
}

// Columns are scanned in rising order, so `last` ends as the rightmost one with a platform pixel;
// enemies or decor beyond it do not extend the level. If column 39 is the last and distanceX is 2,
// "Lock (1)" stands at x 37. Without any platform pixel both locks share one spot.
void LevelGenerator::placeAnchors() {
    int last = 0;
    for (int x = 0; x < Platform.width() && x < kMaxColumns; ++x)
        for (int y = 0; y < Platform.height(); ++y)
            if (Platform.rgba(x, y).a != 0) last = x;
    // The offsets are those GenerateTile subtracts, which keeps the anchors in line with the
    // tiles. An existing child of the name is moved, not duplicated.
    auto anchor = [this](const char* name, float x, float y) {
        SceneObject* o = object().findChild(name);
        if (!o) o = &engine().createObject(name, &object());
        o->transform().setPosition({x - distanceX, y - distanceY, 0});
    };
    anchor("Lock0", 0, 0);
    anchor("Lock (1)", static_cast<float>(last), 0);
    // The platform's rows end at height - 1, so the spawn point lies one row beyond the last.
    anchor("SpawnPoint", static_cast<float>(spawnColumn), static_cast<float>(Platform.height()));
}

ObjectList LevelGenerator::GeneratedEnemies() const {
    ObjectList all;
    for (auto list : kEnemyLists) all.insert(all.end(), (this->*list).begin(), (this->*list).end());
    return all;
}

// Names come out once each, in table order. Templates that are missing, cannot be built or are not
// tagged as enemies at the root are passed over. The table must be loaded first, or the result is
// empty.
std::vector<std::string> LevelGenerator::EnemyTemplates() const {
    std::vector<std::string> names;
    for (const ColorToPrefab& row : colorMappings)
        for (const auto& name : row.prefab) {
            const Template* t = Templates::get(name.name);
            if (!t || !t->ok() || t->rootTag() != tag::Enemy) continue;
            if (std::find(names.begin(), names.end(), name.name) == names.end())
                names.push_back(name.name);
        }
    return names;
}

// --- the colour table file ----------------------------------------------------------------------

namespace {

// The caller passes exactly two digits, which keeps the value within a byte: "1A" gives 1 * 16 +
// 10 = 26. `out` is written only on success.
bool parseHexByte(std::string_view s, uint8_t& out) {
    int v = 0;
    for (char c : s) {
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) return false;
        v = v * 16 + d;
    }
    out = static_cast<uint8_t>(v);
    return true;
}

/// "#rrggbb" or "#rrggbbaa" as bytes; false for anything else.
bool parseColour(const std::string& s, Rgba8& out) {
    // The length test comes first because the index and the substrings below depend on it.
    // "#ff8000" gives 255, 128, 0 with alpha 255; only the nine-character form sets its own alpha.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    out.a = 255;
    std::string_view v(s);
    return parseHexByte(v.substr(1, 2), out.r) && parseHexByte(v.substr(3, 2), out.g) &&
           parseHexByte(v.substr(5, 2), out.b) &&
           (s.size() == 7 || parseHexByte(v.substr(7, 2), out.a));
}

}  // namespace

// Throws at the first fault, naming the place in the file, so a caller gets a complete table or
// none. An empty "prefab" list is accepted: its colour is then known to the image check but places
// nothing.
std::vector<ColorToPrefab> LevelGenerator::ReadColourTable(const std::string& path) {
    const std::string shown = displayPath(path);
    const nlohmann::json doc = parseJson(readContentFile(path, shown), shown);
    auto fail = [&](const std::string& where, const std::string& what) {
        throw ContentError(shown + ": at " + where + ": " + what);
    };
    if (!doc.is_object() || !doc.contains("colours") || !doc["colours"].is_array())
        fail("/", "expected an object with a list \"colours\"");
    std::vector<ColorToPrefab> rows;
    const nlohmann::json& colours = doc["colours"];
    for (size_t i = 0; i < colours.size(); ++i) {
        const std::string at = "/colours/" + std::to_string(i);
        const nlohmann::json& row = colours[i];
        if (!row.is_object()) fail(at, "expected an object with \"color\" and \"prefab\"");
        Rgba8 rgba;
        // The order matters: reading a missing key from a const JSON object is undefined, and
        // get() throws on another type, so presence and type are tested before the value.
        if (!row.contains("color") || !row["color"].is_string() ||
            !parseColour(row["color"].get<std::string>(), rgba))
            fail(at + "/color", "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        // GenerateTile leaves empty pixels before it looks at the table, so such a row could never
        // match.
        if (rgba.a == 0) fail(at + "/color", "a colour of alpha 0 is an empty pixel");
        if (!row.contains("prefab") || !row["prefab"].is_array())
            fail(at + "/prefab", "expected a list of template names");
        ColorToPrefab entry;
        entry.color = rgba.color();
        for (size_t k = 0; k < row["prefab"].size(); ++k) {
            const nlohmann::json& name = row["prefab"][k];
            if (!name.is_string() || name.get<std::string>().empty())
                fail(at + "/prefab/" + std::to_string(k), "expected a template name");
            entry.prefab.emplace_back(name.get<std::string>());
        }
        rows.push_back(std::move(entry));
    }
    return rows;
}

// --- --check-assets ------------------------------------------------------------------------------

namespace {

/// Problems of one image against the table: unreadable, too tall, colours it has no row for.
void checkImage(const std::string& path, const std::vector<ColorToPrefab>& table,
                std::vector<std::string>& problems, ImageData* out = nullptr) {
    // `*out` is filled only at the end, so after an unreadable image the caller's copy is still
    // empty and drops out of the size comparison.
    ImageData image;
    try {
        image = ImageData::load(path);
    } catch (const ImageError& e) {
        problems.push_back(displayPath(e.what()));
        return;
    }
    if (image.height() > LevelGenerator::kMaxRows)
        problems.push_back(displayPath(path) + ": " + std::to_string(image.height()) +
                           " rows, more than a map has");
    std::set<std::tuple<int, int, int, int>> unknown;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() && x < LevelGenerator::kMaxColumns; ++x) {
            const Rgba8 p = image.rgba(x, y);
            if (p.a == 0) continue;
            const bool known = std::any_of(table.begin(), table.end(),
                                           [&](const ColorToPrefab& r) { return r.rgba() == p; });
            // The set reports each unknown colour once, at the first pixel where it occurs, so a
            // large area of one wrong colour gives one problem.
            if (!known && unknown.emplace(p.r, p.g, p.b, p.a).second) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "#%02x%02x%02x%02x", p.r, p.g, p.b, p.a);
                problems.push_back(displayPath(path) + ": pixel (" + std::to_string(x) + ", " +
                                   std::to_string(y) + ") is " + hex +
                                   ", a colour the colour table does not have");
            }
        }
    if (out) *out = std::move(image);
}

/// --check-assets: the colour table, the test maps and every folder of colour images (the
/// levels' resource folders and those under levels/); with --level-file, only that map (the
/// table with it when it is a folder of colour images).
std::vector<std::string> checkColourMaps() {
    namespace fs = std::filesystem;
    std::vector<std::string> problems;
    const std::string& only = LevelBuilder::levelFileOption();
    if (!only.empty() && !LevelGenerator::IsColourFolder(only)) return problems;
    std::vector<ColorToPrefab> table;
    const std::string tablePath = Resources::find(LevelGenerator::kColourTable, {".json"});
    if (tablePath.empty()) return problems;  // an assets folder without colour maps
    try {
        table = LevelGenerator::ReadColourTable(tablePath);
    } catch (const std::exception& e) {
        problems.push_back(e.what());
        // Without a table every colour would be reported as unknown, so the check ends here.
        return problems;
    }
    for (size_t i = 0; i < table.size(); ++i)
        for (const auto& name : table[i].prefab)
            if (!Templates::exists(name.name))
                problems.push_back(displayPath(tablePath) + ": at /colours/" + std::to_string(i) +
                                   ": no template \"" + name.name + "\"");
    for (const char* test : {LevelGenerator::kTestGround, LevelGenerator::kTestCheckpoint}) {
        if (!only.empty()) break;
        const std::string path = Resources::find(test, {".png"});
        if (path.empty())
            problems.push_back(std::string(test) + ".png: the test map's image is missing");
        else
            checkImage(path, table, problems);
    }
    std::vector<std::string> folders;
    std::error_code ec;
    if (!only.empty()) folders.push_back(only);
    for (const char* top : {"levels", "Maps/Zone1/Levels"}) {
        if (!only.empty()) break;
        const fs::path dir = fs::path(assetsRoot()) / top;
        // A top folder that does not exist sets `ec`, which ends the loop at once without a
        // problem; the next folder starts with a fresh result.
        for (auto it = fs::recursive_directory_iterator(dir, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory() && LevelGenerator::IsColourFolder(it->path().string()))
                folders.push_back(it->path().string());
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(folders.begin(), folders.end());
    for (const std::string& folder : folders) {
        // The first readable image other than the checkpoints sets the size for its folder, and
        // the later ones are measured against it. A missing image is a problem here, though the
        // game only warns about it.
        ImageData sized;
        for (const char* name : {LevelGenerator::kPlatformImage, LevelGenerator::kEnemyImage,
                                 LevelGenerator::kDecorImage, LevelGenerator::kCheckpointImage}) {
            const std::string path = folder + "/" + name + ".png";
            if (!fs::exists(path, ec)) {
                problems.push_back(displayPath(path) + ": missing from the level's images");
                continue;
            }
            ImageData image;
            checkImage(path, table, problems, &image);
            if (image.empty() || std::string(name) == LevelGenerator::kCheckpointImage) continue;
            if (sized.empty()) {
                sized = std::move(image);
            } else if (image.width() != sized.width() || image.height() != sized.height()) {
                problems.push_back(displayPath(path) + ": " + std::to_string(image.width()) +
                                   " × " + std::to_string(image.height()) +
                                   " pixels, not the size of the level's other images (" +
                                   std::to_string(sized.width()) + " × " +
                                   std::to_string(sized.height()) + ")");
            }
        }
    }
    return problems;
}

const bool colourCheckAdded = (AssetCheck::add("colour maps", checkColourMaps), true);

}  // namespace

// Mappings already present win over the file, and an empty table name means there is none to read.
// If reading throws, nothing has been assigned yet, so the mappings stay empty and no pixel finds
// a row.
void LevelGenerator::loadColourTable() {
    if (!colorMappings.empty() || colourTable.empty()) return;
    const std::string path = Resources::find(colourTable, {".json"});
    if (path.empty()) {
        Log::error("colour table \"", colourTable, ".json\" is missing; the map places nothing");
        return;
    }
    try {
        colorMappings = ReadColourTable(path);
    } catch (const std::exception& e) {
        Log::error(e.what());
    }
}

}  // namespace gunline
