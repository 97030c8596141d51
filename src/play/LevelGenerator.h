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
//  - `List<s>`, the objects of the segment, and `EnemyList<s>`, its enemies (on a colour level:
//    whatever its enemy image placed, crates, coins and the exit too; check the tag when only
//    enemies will do);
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
//
// Which images: the test maps' when DataGameGlobal.IsTestBossMap or IsTestEnemy is set; else
// the folder given with --level-file, when it names a folder; else the level's resource
// folder "Maps/Zone1/Levels/level<n>" when there is one. Without any, the level is hand-built
// and nothing is generated. A missing or unreadable image places nothing and logs one warning
// naming it; level images of different sizes refuse the level (`error()`), naming both sizes.
// The generated level has its anchors as children of the generator: "Lock0" at column 0,
// "Lock (1)" at the last column with ground, and "SpawnPoint" above column `spawnColumn`.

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
    static constexpr int kMaxRows = 256;  ///< a taller image is refused as damaged

    /// The four images of a level, in a folder, without extension.
    static constexpr const char* kPlatformImage = "platform";
    static constexpr const char* kEnemyImage = "enemy";
    static constexpr const char* kDecorImage = "decor";
    static constexpr const char* kCheckpointImage = "checkpoint";
    /// The test maps' images (resources, without extension).
    static constexpr const char* kTestGround = "Maps/Zone1/Levels/BossMap/boss_test";
    static constexpr const char* kTestCheckpoint = "Maps/Zone1/Levels/BossMap/boss_test_checkpoint";
    /// The folder of colour images of level n, or empty when it has none.
    static std::string LevelFolder(int level);
    /// Whether `path` is a folder of colour images (holds at least one of the four).
    static bool IsColourFolder(const std::string& path);
    /// The colour table file: a JSON object {"colours": [{"color": "#rrggbbaa", "prefab":
    /// [template names], "what": "..."}]}. Throws ContentError naming the file and the row.
    static std::vector<ColorToPrefab> ReadColourTable(const std::string& path);

    /// Segment 1 … 8 of level x (see above).
    static int SegmentOf(float levelX);

    // --- tuning ------------------------------------------------------------------------
    float distanceX = 8.44f;  ///< units between pixel x and world x
    float distanceY = 4.5f;   ///< units between pixel y and world y

    int spawnColumn = 3;  ///< pixel column the hero drops in over

    // --- set in the scene ----------------------------------------------------------------
    /// The colour table; when the scene leaves it empty, the rows of `colourTable` are read.
    std::vector<ColorToPrefab> colorMappings;
    static constexpr const char* kColourTable = "Maps/ColourTable";
    std::string colourTable = kColourTable;  ///< resource of the table, without .json
    Ref<SceneObject> enemySelector;          ///< switched on for the enemy test map
    Ref<Transform> Checkpoints;              ///< parent of the generated checkpoints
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
    /// Sets Instance, makes the segment parents the scene leaves unset and generates the level
    /// when it is drawn as colour images (see above).
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- segments ----------------------------------------------------------------------------
    /// The parent (null outside 1 … 8), objects and enemies of segment s (clamped into 1 … 8).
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
    /// Reads the images of a level folder into Platform, Enemy, Background and Checkpoint
    /// (a missing or unreadable one stays empty, with a warning). False, with error() set, when
    /// the three level images differ in size or one is too tall.
    bool LoadLevelImages(const std::string& folder);
    /// Reads the two test images into Platform and Checkpoint.
    void LoadTestImages();

    /// This scene's level is drawn as colour images (a level or a test map), whether or not
    /// its images could be used (see error()).
    bool DrawsLevel() const { return drawsLevel_; }
    /// This scene's level was generated from colour images (a level or a test map).
    bool Generated() const { return generated_; }
    /// Why the colour level cannot be built, or empty.
    const std::string& error() const { return error_; }
    /// Every object the enemy images placed, all segments, in segment order.
    ObjectList GeneratedEnemies() const;
    /// Enemy templates of the colour table (root tag "Enemy"), each once, in table order.
    std::vector<std::string> EnemyTemplates() const;

  private:
    static const std::array<Ref<Transform> LevelGenerator::*, kSegments> kParents;
    static const std::array<ObjectList LevelGenerator::*, kSegments> kLists;
    static const std::array<ObjectList LevelGenerator::*, kSegments> kEnemyLists;

    void clearSegments();
    void markSegmentStarts(float levelX);
    void loadColourTable();
    /// Puts "Lock0", "Lock (1)" and "SpawnPoint" under the generator for the ground image.
    void placeAnchors();
    ImageData loadImage(const std::string& path, const std::string& shown);

    bool drawsLevel_ = false;
    bool generated_ = false;
    std::string error_;
};

}  // namespace gunline
