#pragma once
// LevelGenerator: levels drawn as colour images, and the eight segments of every level.
//
// Segments. A level is cut into eight segments of 50 units from its left end: an object at
// level x (units from the level's own origin, before the screen alignment) is in segment
//     s = floor(x / 50) + 1, clamped into 1 … 8,
// so an object left of the origin counts in segment 1 and one at 400 or beyond in segment 8
// (a colour image skips those columns instead; a hand-built map keeps its far objects).
// For each segment s the generator keeps
//  - its parent transform `list<s>` (scene object "list<s>" under the generator), the unit
//    GameController.AddListToTotalList collects into `TotalList` for the segment triggers;
//  - `List<s>`, the objects of the segment, and `EnemyList<s>`, its enemies;
//  - `EnemyList`, the eight enemy lists in segment order (index 0 = segment 1), which the
//    homing missiles index with GameController.IndexActiveTrue. Entries may be dead refs.
// A colour level's objects are children of their segment's parent. A hand-built (Tiled) level
// keeps its objects where its groups hold them (the activity window switches them); FillFrom
// lists them by x, and every non-empty segment's parent gets one child "SegmentStart" at the
// segment's left edge, so that "the first child of a segment" is its start on both kinds.
//
// Colour images. One pixel is one tile, counted from the image's bottom-left; alpha 0 is
// empty. Each pixel colour is looked up in `colorMappings` (the colour table, exact RGBA match):
// every entry of that colour places every template of its `prefab`, in order, at
// (x − distanceX − bonusX, y − distanceY − bonusY). A level is four images: platform (ground),
// enemy, decor (placed half a tile down-left) and checkpoint (a tile higher); columns from 400
// on are skipped. The boss and enemy test maps are a ground image and a checkpoint image.

#include <array>
#include <string>
#include <vector>

#include "platform/assets/FieldNeeds.h"
#include "platform/assets/ImageData.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

/// One row of the colour table: a pixel of `color` places every template of `prefab`.
struct ColorToPrefab : Record {
    Color color;  ///< compared exactly, channel by channel as bytes
    std::vector<AssetField<AssetKind::Template>> prefab;

    void describe(FieldVisitor& f) override;
    /// The colour as the four bytes a pixel of it has.
    Rgba8 rgba() const;
};

using ObjectList = std::vector<Ref<SceneObject>>;

class LevelGenerator : public Behaviour {
    GUNLINE_COMPONENT(LevelGenerator)
  public:
    static inline LevelGenerator* Instance = nullptr;
    /// Non-empty segments of the level.
    static inline int IDList = 0;

    static constexpr int kSegments = 8;
    static constexpr int kSegmentWidth = 50;                       ///< units (pixels) per segment
    static constexpr int kMaxColumns = kSegments * kSegmentWidth;  ///< image columns read

    /// Segment 1 … 8 of level x (see above).
    static int SegmentOf(float levelX);

    // --- tuning ------------------------------------------------------------------------
    float distanceX = 8.44f;  ///< units between pixel x and world x
    float distanceY = 4.5f;   ///< units between pixel y and world y

    // --- set in the scene ----------------------------------------------------------------
    std::vector<ColorToPrefab> colorMappings;
    Ref<Transform> Checkpoints;  ///< parent of the generated checkpoints
    Ref<Transform> list1, list2, list3, list4, list5, list6, list7, list8;

    // --- run time --------------------------------------------------------------------------
    int index = 0;  ///< the level number of the images
    ImageData Platform, Enemy, Background, Checkpoint;
    ObjectList List1, List2, List3, List4, List5, List6, List7, List8;
    ObjectList ListCheckpoint, PlatformList, BackgroundList;
    ObjectList EnemyList1, EnemyList2, EnemyList3, EnemyList4, EnemyList5, EnemyList6, EnemyList7,
        EnemyList8;
    std::vector<ObjectList> EnemyList;

    void describe(FieldVisitor& f) override;
    /// Sets Instance and makes the segment parents the scene leaves unset.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- segments ----------------------------------------------------------------------------
    /// The parent, objects and enemies of segment s (1 … 8).
    Transform* SegmentParent(int s) const;
    ObjectList& SegmentList(int s);
    ObjectList& SegmentEnemyList(int s);
    /// Empties List1 … List8.
    void ClearList();
    /// Appends every child of `parent` to `list`; false when it has none.
    bool GetGameObjectCount(Transform& parent, ObjectList& list);
    /// EnemyList = [EnemyList1, …, EnemyList8].
    void AddEnemyList();
    /// Lists a hand-built level's objects by segment: the direct children of its top-level
    /// groups (a group's nested layers are walked in turn; tile layers and objects about to be
    /// destroyed are left out), measured from `level`'s own x. Enemies are those tagged
    /// "Enemy". Empties the lists first and ends with AddEnemyList and IDList counted.
    void FillFromLevel(SceneObject& level);

    // --- colour images -----------------------------------------------------------------------
    /// Places the templates of pixel (x, y) of `texture` under `parent`, appended to `list`.
    void GenerateTile(const ImageData& texture, int x, int y, float bonusX, float bonusY,
                      Transform* parent, ObjectList& list);
    /// Places the loaded images: the test map's ground and checkpoints, or a level's four.
    void GenerateLevel();

  private:
    static const std::array<Ref<Transform> LevelGenerator::*, kSegments> kParents;
    static const std::array<ObjectList LevelGenerator::*, kSegments> kLists;
    static const std::array<ObjectList LevelGenerator::*, kSegments> kEnemyLists;

    void clearSegments();
    void markSegmentStarts(float levelX);
};

}  // namespace gunline
