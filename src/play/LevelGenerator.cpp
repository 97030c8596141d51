#include "play/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "data/DataGameGlobal.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/assets/TileGround.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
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
const std::array<ObjectList LevelGenerator::*, LevelGenerator::kSegments> LevelGenerator::kLists = {
    &LevelGenerator::List1, &LevelGenerator::List2, &LevelGenerator::List3, &LevelGenerator::List4,
    &LevelGenerator::List5, &LevelGenerator::List6, &LevelGenerator::List7, &LevelGenerator::List8};
const std::array<ObjectList LevelGenerator::*, LevelGenerator::kSegments>
    LevelGenerator::kEnemyLists = {&LevelGenerator::EnemyList1, &LevelGenerator::EnemyList2,
                                   &LevelGenerator::EnemyList3, &LevelGenerator::EnemyList4,
                                   &LevelGenerator::EnemyList5, &LevelGenerator::EnemyList6,
                                   &LevelGenerator::EnemyList7, &LevelGenerator::EnemyList8};

int LevelGenerator::SegmentOf(float levelX) {
    if (!(levelX >= 0)) return 1;  // also NaN
    if (levelX >= kMaxColumns) return kSegments;
    return static_cast<int>(levelX) / kSegmentWidth + 1;
}

void LevelGenerator::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, distanceX);
    GUNLINE_FIELD(f, distanceY);
    GUNLINE_FIELD(f, colorMappings);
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

void LevelGenerator::Awake() {
    Instance = this;
    IDList = 0;
    auto ensure = [this](Ref<Transform>& parent, const char* name) {
        if (parent) return;
        SceneObject* child = object().findChild(name);
        parent = child ? &child->transform() : &engine().createObject(name, &object()).transform();
    };
    ensure(Checkpoints, "Checkpoints");
    static constexpr const char* kNames[kSegments] = {"list1", "list2", "list3", "list4",
                                                      "list5", "list6", "list7", "list8"};
    for (int s = 0; s < kSegments; ++s) ensure(this->*kParents[s], kNames[s]);
}

void LevelGenerator::Start() {
    AddEnemyList();
}

void LevelGenerator::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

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

void LevelGenerator::clearSegments() {
    ClearList();
    for (auto list : kEnemyLists) (this->*list).clear();
    EnemyList.clear();
    IDList = 0;
}

bool LevelGenerator::GetGameObjectCount(Transform& parent, ObjectList& list) {
    if (parent.childCount() == 0) return false;
    for (int i = 0; i < parent.childCount(); ++i) list.emplace_back(&parent.child(i)->object());
    return true;
}

void LevelGenerator::AddEnemyList() {
    EnemyList.clear();
    for (auto list : kEnemyLists) EnemyList.push_back(this->*list);
}

void LevelGenerator::FillFromLevel(SceneObject& level) {
    clearSegments();
    const float originX = level.transform().position().x;
    auto take = [&](SceneObject& o, auto& self) -> void {
        if (o.destroyPending() || o.getComponent<TileGround>()) return;
        if (o.components().empty() && !o.children().empty()) {  // a nested layer
            for (auto& c : o.children()) self(*c, self);
            return;
        }
        int s = SegmentOf(o.transform().position().x - originX);
        SegmentList(s).emplace_back(&o);
        if (o.compareTag(tag::Enemy)) SegmentEnemyList(s).emplace_back(&o);
    };
    for (auto& group : level.children())
        for (auto& o : group->children()) take(*o, take);
    for (auto list : kLists) IDList += !(this->*list).empty();
    markSegmentStarts(originX);
    AddEnemyList();
}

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
    const Vec3 at{x - distanceX - bonusX, y - distanceY - bonusY, 0};
    SceneObject* under = parent ? &parent->object() : nullptr;
    for (const ColorToPrefab& row : colorMappings) {
        if (row.rgba() != pixel) continue;
        for (const auto& name : row.prefab) {
            const Template* t = name.empty() ? nullptr : Templates::get(name.name);
            if (!t) continue;
            try {
                list.emplace_back(&t->instantiate(at, 0, under));
            } catch (const std::exception& e) {
                Log::error(e.what());
            }
        }
    }
}

void LevelGenerator::GenerateLevel() {
    if (DataGameGlobal::IsTestBossMap || DataGameGlobal::IsTestEnemy) {
        for (int x = 0; x < Platform.width(); ++x)
            for (int y = 0; y < Platform.height(); ++y)
                GenerateTile(Platform, x, y, 0, 0, list1.get(), List1);
    } else {
        // The three level images share one size (a level with others is refused); one may be
        // missing and place nothing.
        const int width = std::max({Platform.width(), Enemy.width(), Background.width()});
        const int height = std::max({Platform.height(), Enemy.height(), Background.height()});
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

}  // namespace gunline
