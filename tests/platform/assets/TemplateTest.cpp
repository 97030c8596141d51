// Templates and scene files: every field kind read from JSON, every kind of problem named with
// file and JSON path, and instantiation that sets fields and references before Awake.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/FieldJsonReader.h"
#include "platform/assets/SceneFile.h"
#include "platform/assets/Template.h"
#include "platform/assets/Templates.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Tags.h"

using namespace gunline;
using nlohmann::json;

namespace {

// Feeds JSON to the field reader, to templates and to scene files, and checks either the resulting
// values or the exact place and wording of each problem. The components here exist for that
// purpose: KindsProbe has a field of every kind and records in Awake what was already set, and
// ProbeMarker is something for references to find. ProbeTree tests the reader alone on a
// hand-built object tree. The FixtureAssets tests go through the template and scene files of the
// fixtures folder, with the cache emptied after each.
class ProbeMarker : public Behaviour {
    GUNLINE_COMPONENT(ProbeMarker)
};
// Registration makes the component known by name, so a "type" entry in a template or scene file
// can create it.
GUNLINE_REGISTER_COMPONENT(ProbeMarker);

// A group of fields inside a component. Its own describe lets the reader go one level down, both
// for a single record and for a list of them.
struct Slot : Record {
    std::string id;
    int count = 0;
    void describe(FieldVisitor& f) override {
        GUNLINE_FIELD(f, id);
        GUNLINE_FIELD(f, count);
    }
};

// The order matters: describe in KindsProbe pairs the names with the numbers 0, 1 and 2, which
// have to agree with these values.
enum class Mode { Idle, Run, Jump };

class KindsProbe : public Behaviour {
    GUNLINE_COMPONENT(KindsProbe)
  public:
    bool flag = false;
    int count = 1;
    float speed = 2.5f;
    std::string label = "none";
    Vec2 offset;
    Vec3 point;
    Color tint;
    LayerMask mask;
    // Holds the name of a template together with the asset kind, not the loaded template.
    AssetField<AssetKind::Template> drop;
    Mode mode = Mode::Idle;
    std::vector<int> steps;
    std::vector<bool> switches;
    std::vector<Slot> slots;
    Slot main;
    // References are written in JSON as paths to objects. A Ref to a component names the object
    // that carries it.
    Ref<SceneObject> target;
    Ref<ProbeMarker> marker;
    std::vector<Ref<Transform>> points;

    // What Awake saw, to prove fields and references are set before it.
    int countAtAwake = -1;
    SceneObject* targetAtAwake = nullptr;

    // The reader finds fields only through this list. The member names become the JSON keys, and
    // their order is the order in which a message about an unknown field offers them. A field left
    // out here would be reported as unknown.
    void describe(FieldVisitor& f) override {
        GUNLINE_FIELD(f, flag);
        GUNLINE_FIELD(f, count);
        GUNLINE_FIELD(f, speed);
        GUNLINE_FIELD(f, label);
        GUNLINE_FIELD(f, offset);
        GUNLINE_FIELD(f, point);
        GUNLINE_FIELD(f, tint);
        GUNLINE_FIELD(f, mask);
        GUNLINE_FIELD(f, drop);
        GUNLINE_ENUM_FIELD(f, mode, {{"Idle", 0}, {"Run", 1}, {"Jump", 2}});
        GUNLINE_FIELD(f, steps);
        GUNLINE_FIELD(f, switches);
        GUNLINE_FIELD(f, slots);
        GUNLINE_FIELD(f, main);
        GUNLINE_FIELD(f, target);
        GUNLINE_FIELD(f, marker);
        GUNLINE_FIELD(f, points);
    }
    // Copies the values at this moment. Looking at the fields after loading could not tell whether
    // they were set before or after Awake.
    void Awake() override {
        countAtAwake = count;
        targetAtAwake = target.get();
    }
};
GUNLINE_REGISTER_COMPONENT(KindsProbe);

/// Runs the assets folder of the test fixtures for the test's length.
class FixtureAssets : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = assetsRoot();
        setAssetsRoot(GUNLINE_TEST_FIXTURES);
    }
    void TearDown() override {
        setAssetsRoot(saved_);
        // Templates read from the fixtures must not answer for the same names in a test with
        // another root.
        Templates::clear();
    }
    std::string saved_;
};

// True if a single problem has both the place and the text. The place is searched with ": " on
// both sides, so "/index" does not match a longer path that only contains it.
bool hasProblem(const std::vector<std::string>& problems, const std::string& where,
                const std::string& what) {
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
        return p.find(": " + where + ": ") != std::string::npos &&
               p.find(what) != std::string::npos;
    });
}

// Puts one problem on each line for failure messages.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines) s += l + "\n";
    return s;
}

// --- reading fields ----------------------------------------------------------------------

/// A probe on a root with a child "Gun/Muzzle" that carries a marker, for reference paths.
struct ProbeTree {
    // A scene of its own, so the reader can be tested without an engine. It is declared first and
    // so outlives the raw pointers below, which point into it.
    Scene scene{"fields", -1};
    SceneObject* root;
    SceneObject* muzzle;
    KindsProbe* probe;
    ProbeTree() {
        scene.setBuilding(true);
        root = &scene.createObject("Root");
        muzzle = &root->addChild("Gun").addChild("Muzzle");
        muzzle->addComponent<ProbeMarker>();
        probe = &root->addComponent<KindsProbe>();
    }
    // Applies the fields to the probe and returns the problems. "/c" stands for the component's
    // place in a file and "probe.json" for the file, so the tests can expect complete message
    // prefixes. Template names are checked only on request.
    std::vector<std::string> read(const json& fields, bool checkNames = false) {
        AssetProblems problems("probe.json");
        FieldJsonReader::Options options;
        options.checkAssetNames = checkNames;
        FieldJsonReader::read(
            *probe, fields, "/c", problems,
            [this](std::string_view p) { return findInsideTree(*root, p); }, options);
        return problems.messages;
    }
};

TEST(FieldJsonReaderTest, ReadsEveryFieldKind) {
    struct Case {
        const char* fields;
        // Judges the whole tree and not only the probe, because reference cases compare against
        // the root and the muzzle.
        std::function<bool(const ProbeTree&)> holds;
    };
    // Some values may be shorter than the field: a point of two numbers gets z = 0 and a colour of
    // three gets alpha 1. An integer may be written 3.0, since its value is whole. "enabled" and
    // "type" belong to the component's entry and are passed over without being called unknown
    // fields.
    const Case cases[] = {
        {R"({"flag": true})", [](const ProbeTree& t) { return t.probe->flag; }},
        {R"({"count": -4})", [](const ProbeTree& t) { return t.probe->count == -4; }},
        {R"({"count": 3.0})", [](const ProbeTree& t) { return t.probe->count == 3; }},
        {R"({"speed": 7})", [](const ProbeTree& t) { return t.probe->speed == 7.0f; }},
        {R"({"label": "Boss"})", [](const ProbeTree& t) { return t.probe->label == "Boss"; }},
        {R"({"offset": [1.5, -2]})",
         [](const ProbeTree& t) {
             return t.probe->offset == Vec2{1.5f, -2};
         }},
        {R"({"point": [1, 2]})",
         [](const ProbeTree& t) {
             return t.probe->point == Vec3{1, 2, 0};
         }},
        {R"({"point": [1, 2, 3]})",
         [](const ProbeTree& t) {
             return t.probe->point == Vec3{1, 2, 3};
         }},
        {R"({"tint": [1, 0, 0]})",
         [](const ProbeTree& t) {
             return t.probe->tint == Color{1, 0, 0, 1};
         }},
        {R"({"tint": [0, 0, 1, 0.5]})",
         [](const ProbeTree& t) {
             return t.probe->tint == Color{0, 0, 1, 0.5f};
         }},
        {R"({"tint": "#ff0000"})",
         [](const ProbeTree& t) {
             return t.probe->tint == Color{1, 0, 0, 1};
         }},
        {R"({"tint": "#00FF0080"})",
         [](const ProbeTree& t) {
             // 0x80 is 128, so alpha is 128 / 255, about 0.502. The small tolerance allows for
             // rounding in the division.
             return t.probe->tint.g == 1 && std::abs(t.probe->tint.a - 128 / 255.0f) < 1e-6f;
         }},
        {R"({"mask": ["Ground", "Box"]})",
         [](const ProbeTree& t) {
             // Compared with a mask built from the same names, so the test does not depend on the
             // bit each layer has.
             return t.probe->mask == Layers::get().mask({"Ground", "Box"});
         }},
        {R"({"mask": []})", [](const ProbeTree& t) { return t.probe->mask.bits == 0; }},
        {R"({"drop": "Coin 1"})",
         [](const ProbeTree& t) {
             return t.probe->drop.name == "Coin 1" && t.probe->drop.kind == AssetKind::Template;
         }},
        {R"({"mode": "Jump"})", [](const ProbeTree& t) { return t.probe->mode == Mode::Jump; }},
        {R"({"steps": [3, 1, 2]})",
         [](const ProbeTree& t) {
             return t.probe->steps == std::vector<int>{3, 1, 2};
         }},
        {R"({"switches": [true, false]})",
         [](const ProbeTree& t) {
             return t.probe->switches == std::vector<bool>{true, false};
         }},
        {R"({"slots": [{"id": "a", "count": 2}, {"id": "b"}]})",
         [](const ProbeTree& t) {
             return t.probe->slots.size() == 2 && t.probe->slots[0].count == 2 &&
                    t.probe->slots[1].id == "b";
         }},
        {R"({"main": {"id": "m", "count": 4}})",
         [](const ProbeTree& t) { return t.probe->main.count == 4; }},
        {R"({"target": "Gun/Muzzle"})",
         [](const ProbeTree& t) { return t.probe->target.get() == t.muzzle; }},
        {R"({"target": "."})", [](const ProbeTree& t) { return t.probe->target.get() == t.root; }},
        {R"({"target": null})", [](const ProbeTree& t) { return !t.probe->target; }},
        {R"({"marker": "Gun/Muzzle"})",
         [](const ProbeTree& t) {
             // The path names the object, and the field's type decides which of its components is
             // taken.
             return t.probe->marker.get() == t.muzzle->getComponent<ProbeMarker>();
         }},
        {R"({"points": [".", "Gun/Muzzle"]})",
         [](const ProbeTree& t) {
             return t.probe->points.size() == 2 &&
                    t.probe->points[0].get() == &t.root->transform() &&
                    t.probe->points[1].get() == &t.muzzle->transform();
         }},
        {R"({"enabled": false, "type": "KindsProbe"})",
         [](const ProbeTree& t) { return t.probe->count == 1; }},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so no value set by an earlier one can make a later one pass.
        ProbeTree tree;
        std::vector<std::string> problems = tree.read(json::parse(c.fields));
        EXPECT_TRUE(problems.empty()) << c.fields << "\n" << joined(problems);
        EXPECT_TRUE(c.holds(tree)) << c.fields;
    }
}

TEST(FieldJsonReaderTest, LeavesDefaultsOfFieldsTheJsonLeavesOut) {
    ProbeTree tree;
    // A list that is not empty shows that a missing key leaves it alone; with the default empty
    // list, clearing it would go unnoticed.
    tree.probe->steps = {5};
    EXPECT_TRUE(tree.read(json::parse(R"({"count": 2})")).empty());
    EXPECT_EQ(tree.probe->speed, 2.5f);
    EXPECT_EQ(tree.probe->label, "none");
    EXPECT_EQ(tree.probe->steps, std::vector<int>{5});
}

TEST(FieldJsonReaderTest, NamesEveryProblemWithItsPathAndWhatWasExpected) {
    struct Case {
        const char* fields;
        const char* where;
        const char* what;
    };
    // Each entry has exactly one thing wrong. 1e12 is a whole number but larger than 2147483647,
    // so it gets a message of its own, unlike 1.5. "#12345" has one digit too few and "#gg0000"
    // has the right length but wrong digits. A bad list element is reported at its index, as in
    // /c/steps/1, and a bad record field below that.
    const Case cases[] = {
        {R"({"speed": "fast"})", "/c/speed", "expected a number, got string \"fast\""},
        {R"({"count": 1.5})", "/c/count", "expected an integer"},
        {R"({"count": 1e12})", "/c/count", "fits in 32 bits"},
        {R"({"flag": 1})", "/c/flag", "expected true or false"},
        {R"({"label": 3})", "/c/label", "expected a string"},
        {R"({"offset": [1]})", "/c/offset", "expected [x, y]"},
        {R"({"point": [1, 2, 3, 4]})", "/c/point", "[x, y] or [x, y, z]"},
        {R"({"tint": "#12345"})", "/c/tint", "[r, g, b, a] or \"#rrggbb[aa]\""},
        {R"({"tint": "#gg0000"})", "/c/tint", "[r, g, b, a]"},
        {R"({"mask": "Ground"})", "/c/mask", "expected a list of layer names"},
        {R"({"mask": ["Ground", "Lava"]})", "/c/mask/1", "unknown layer \"Lava\""},
        {R"({"drop": 4})", "/c/drop", "expected an asset name"},
        {R"({"mode": "Fly"})", "/c/mode",
         "unknown value \"Fly\" (expected one of: \"Idle\", \"Run\", \"Jump\")"},
        {R"({"mode": 1})", "/c/mode", "expected one of \"Idle\""},
        {R"({"steps": 3})", "/c/steps", "expected a list"},
        {R"({"steps": [1, "x"]})", "/c/steps/1", "expected an integer"},
        {R"({"slots": [{"id": "a"}, {"cont": 2}]})", "/c/slots/1/cont",
         "unknown field \"cont\" of the record"},
        {R"({"main": [1]})", "/c/main", "expected an object"},
        {R"({"sped": 3})", "/c/sped",
         "unknown field \"sped\" of KindsProbe (expected one of: flag, count"},
        {R"({"target": "Gun/Nothing"})", "/c/target",
         "no object at \"Gun/Nothing\" inside the template"},
        {R"({"target": 5})", "/c/target", "a path inside the template or null"},
        {R"({"marker": "Gun"})", "/c/marker", "\"Gun\" has no ProbeMarker component"},
        {R"({"points": ["Gun", "Gone"]})", "/c/points/1", "no object at \"Gone\""},
    };
    for (const Case& c : cases) {
        ProbeTree tree;
        std::vector<std::string> problems = tree.read(json::parse(c.fields));
        // Exactly one: a single mistake must not cause follow-up messages.
        ASSERT_EQ(problems.size(), 1u) << c.fields << "\n" << joined(problems);
        // The message has to start with file and path, then a colon and a space; the path is
        // compared in full, so a problem placed at the parent or at a deeper element fails.
        EXPECT_EQ(problems[0].rfind(std::string("probe.json: ") + c.where + ": ", 0), 0u)
            << problems[0];
        EXPECT_NE(problems[0].find(c.what), std::string::npos) << problems[0];
    }
}

TEST(FieldJsonReaderTest, ReportsEveryProblemOfAComponentAndReadsTheRest) {
    ProbeTree tree;
    auto problems =
        tree.read(json::parse(R"({"speed": "x", "count": 4, "mode": "Fly", "label": "ok"})"));
    // The good fields stand between and after the bad ones, so reading must go on after each
    // problem.
    EXPECT_EQ(problems.size(), 2u) << joined(problems);
    EXPECT_EQ(tree.probe->count, 4);
    EXPECT_EQ(tree.probe->label, "ok");
}

TEST_F(FixtureAssets, ChecksTemplateNamesOnlyWhenAsked) {
    ProbeTree tree;
    // By default the name is only stored, and a template that does not exist goes unreported.
    EXPECT_TRUE(tree.read(json::parse(R"({"drop": "No Such Thing"})")).empty());
    auto problems = tree.read(json::parse(R"({"drop": "No Such Thing"})"), true);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("no template named \"No Such Thing\""), std::string::npos);
    // A name that exists passes the same check.
    EXPECT_TRUE(tree.read(json::parse(R"({"drop": "Probe Leaf"})"), true).empty());
}

// --- templates ---------------------------------------------------------------------------

TEST_F(FixtureAssets, InstantiatesTheTreeWithFieldsAndReferencesSetBeforeAwake) {
    const Template* t = Templates::get("Probe Tree");
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->ok()) << joined(t->problems());
    // The same pointer comes back, so callers share one parsed template.
    EXPECT_EQ(Templates::get("Probe Tree"), t) << "read once and kept";

    Engine engine;
    // Two instances of one template, so a reference shared between them by mistake would show.
    SceneObject& a = t->instantiate(engine, {10, 2, 0});
    // The last argument is the turn about z in degrees.
    SceneObject& b = t->instantiate(engine, {-3, 0, 0}, 90);

    EXPECT_EQ(a.name(), "Probe Tree");
    EXPECT_EQ(a.tag(), "Enemy");
    EXPECT_EQ(a.layer(), layerIndex("Enemy"));
    EXPECT_EQ(a.transform().position(), (Vec3{10, 2, 0}));
    EXPECT_EQ(a.transform().localScale(), (Vec3{2, 2, 1}));
    EXPECT_NEAR(b.transform().rotationZ(), 90, 1e-4);
    SceneObject* gun = a.findChild("Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->transform().localPosition(), (Vec3{1, 0.5f, 0}));
    EXPECT_EQ(gun->transform().localRotationZ(), 30);

    for (SceneObject* o : {&a, &b}) {
        auto* probe = o->getComponent<KindsProbe>();
        ASSERT_NE(probe, nullptr);
        // The file's value and not the default of 1, so the fields were filled in before Awake.
        EXPECT_EQ(probe->countAtAwake, 7);
        // The path is resolved anew for each copy, against its own root.
        EXPECT_EQ(probe->targetAtAwake, o->findChild("Gun/Muzzle"))
            << "each instance points into itself";
        EXPECT_EQ(probe->mode, Mode::Run);
        EXPECT_EQ(probe->mask, Layers::get().mask({"Ground", "Box"}));
        ASSERT_EQ(probe->points.size(), 2u);
        // The second path of the list leads to Gun, and the Transform stored is that of this copy.
        EXPECT_EQ(probe->points[1].get(), &o->findChild("Gun")->transform());
    }

    SceneObject* sleeper = a.findChild("Sleeper");
    ASSERT_NE(sleeper, nullptr);
    EXPECT_FALSE(sleeper->activeSelf());
    // The component exists and has its fields although its object is off; only Awake is held back.
    auto* sleeping = sleeper->getComponent<KindsProbe>();
    EXPECT_FALSE(sleeping->awoken()) << "an inactive child wakes when it is switched on";
    // Switching the object on runs Awake at once, so the next line can read what it saw without a
    // frame in between.
    sleeper->setActive(true);
    EXPECT_EQ(sleeping->countAtAwake, 3);
}

TEST_F(FixtureAssets, TemplateInstancesTakeOverridesAndResolveTheirOwnReferencesInside) {
    const Template* t = Templates::get("Probe Holder");
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->ok()) << joined(t->problems());
    Engine engine;
    SceneObject& holder = t->instantiate(engine);
    SceneObject* boss = holder.findChild("Boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->tag(), "Enemy") << "the instance keeps what it does not replace";
    EXPECT_EQ(boss->transform().localPosition(), (Vec3{5, 0, 0}));

    std::vector<KindsProbe*> probes = boss->getComponents<KindsProbe>();
    // The first probe comes from the inner template, with count replaced by the holder. The second
    // one is added by the holder.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->countAtAwake, 9) << "override on the instance";
    // Paths written in the inner template start at that template's root, wherever it is placed.
    EXPECT_EQ(probes[0]->target.get(), boss->findChild("Gun/Muzzle"))
        << "the inner template's own reference";
    EXPECT_EQ(probes[1]->target.get(), boss->findChild("Gun"))
        << "the holder's reference, from the holder's root";
    // An override can reach a child of the inner template, not only its top object.
    EXPECT_EQ(boss->findChild("Sleeper")->getComponent<KindsProbe>()->label, "woken");
}

// A misspelt tag would make every compareTag on the object answer false: it is the file's error.
TEST(TemplateNames, AnUnknownTagIsAProblemOfTheFileAndAKnownOneIsTaken) {
    // Tags form a fixed list of known names, so the tag has to be added before a template using it
    // is read.
    Tags::add("Crate");
    // fromJson needs no file on disk: the second argument is the file name for messages, the third
    // the template's name.
    auto known = Template::fromJson(json::parse(R"({"tag": "Crate"})"), "crate.json", "Crate");
    EXPECT_TRUE(known->problems().empty()) << joined(known->problems());
    auto misspelt = Template::fromJson(json::parse(R"({"tag": "Crat"})"), "crate.json", "Crate");
    ASSERT_EQ(misspelt->problems().size(), 1u) << joined(misspelt->problems());
    EXPECT_EQ(misspelt->problems()[0], "crate.json: /tag: unknown tag \"Crat\"");
}

TEST_F(FixtureAssets, CollectsEveryProblemOfAFileAndRefusesToInstantiateIt) {
    // read and not get, because get answers null for a template with problems and there would be
    // nothing to look at.
    const Template* t = Templates::read("Probe Broken");
    ASSERT_NE(t, nullptr);
    const auto& p = t->problems();
    // Six in one reading: the unknown key, component type and layer, and three wrong fields of the
    // second component. An error in the structure does not stop the fields from being checked.
    EXPECT_EQ(p.size(), 6u) << joined(p);
    EXPECT_TRUE(hasProblem(p, "/layr", "unknown key \"layr\"")) << joined(p);
    EXPECT_TRUE(hasProblem(p, "/components/0/type", "unknown component type \"NoSuchComponent\""))
        << joined(p);
    EXPECT_TRUE(hasProblem(p, "/children/0/layer", "unknown layer \"Lava\"")) << joined(p);
    EXPECT_TRUE(hasProblem(p, "/components/1/speed", "expected a number")) << joined(p);
    EXPECT_TRUE(hasProblem(p, "/components/1/target", "no object at \"Gun/Nothing\"")) << joined(p);
    EXPECT_TRUE(hasProblem(p, "/components/1/mode", "unknown value \"Fly\"")) << joined(p);
    for (const std::string& line : p)
        EXPECT_EQ(line.rfind("templates/Probe Broken.json: ", 0), 0u) << line;

    Engine engine;
    // The exception's text is needed as well as its type, so the test catches it by hand. FAIL is
    // reached only if nothing was thrown.
    try {
        t->instantiate(engine);
        FAIL() << "a template with problems must not instantiate";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("templates/Probe Broken.json: /components/1/speed"),
                  std::string::npos);
    }
    // Creating an object would have brought a scene with it, so this shows the refusal came before
    // the first object was made.
    EXPECT_EQ(engine.scenes().activeScene(), nullptr) << "nothing half-built is left behind";
}

TEST_F(FixtureAssets, FileProblemsOfTheWholeTemplate) {
    struct Case {
        const char* name;
        const char* where;
        const char* what;
    };
    // The place takes two forms. A file that parses is reported by JSON path alone; one that does
    // not has the line and column first, followed by the path the parser had reached.
    const Case cases[] = {
        {"Probe Loop", "/children/0/template", "template \"Probe Loop\" contains itself"},
        {"Probe Bad Json", "line 2, column 26: at /components/0/type: ", "not valid JSON"},
    };
    for (const Case& c : cases) {
        const Template* t = Templates::read(c.name);
        ASSERT_NE(t, nullptr) << c.name;
        ASSERT_FALSE(t->problems().empty()) << c.name;
        // Only the first problem is looked at, as a damaged file may report more.
        const std::string& line = t->problems()[0];
        std::string prefix = "templates/" + std::string(c.name) + ".json: " + c.where;
        EXPECT_EQ(line.rfind(prefix, 0), 0u) << line;
        EXPECT_NE(line.find(c.what), std::string::npos) << line;
    }
}

TEST_F(FixtureAssets, AMissingTemplateIsNone) {
    EXPECT_EQ(Templates::get("No Such Template"), nullptr);
    EXPECT_EQ(Templates::get(""), nullptr);
    EXPECT_FALSE(Templates::exists("No Such Template"));
    auto names = Templates::names();
    // names() lists what lies in the folder, so a template appears there without having been asked
    // for first.
    EXPECT_NE(std::find(names.begin(), names.end(), "Probe Tree"), names.end());
}

// --- scene files -------------------------------------------------------------------------

TEST_F(FixtureAssets, SceneFilesRegisterByNameAndIndexAndBuildTheirObjects) {
    Engine engine;
    std::vector<std::string> problems = SceneFile::registerAll(engine.scenes());
    // Name and index are looked up in both directions, since scenes are loaded by either.
    EXPECT_EQ(engine.scenes().indexOf("Probe Arena"), 7);
    EXPECT_EQ(engine.scenes().nameOf(7), "Probe Arena");

    Scene& scene = engine.scenes().loadNow("Probe Arena");
    SceneObject* camera = engine.findWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->name(), "Main Camera");
    SceneObject* enemy = engine.find("Enemy A");
    ASSERT_NE(enemy, nullptr);
    // Objects from a scene file belong to the scene being loaded.
    EXPECT_EQ(enemy->scene(), &scene);
    auto* probe = enemy->getComponent<KindsProbe>();
    // The scene places a template and replaces its count, so 11 stands where Probe Tree itself has
    // 7.
    EXPECT_EQ(probe->countAtAwake, 11) << "the scene's override, before Awake";
    EXPECT_EQ(probe->target.get(), enemy->findChild("Gun/Muzzle"));
    auto* watcher = engine.find("Watcher")->getComponent<KindsProbe>();
    // A reference written in a scene file starts at the scene and so includes the name of the top
    // object; inside a template it starts at the template's root.
    EXPECT_EQ(watcher->targetAtAwake, engine.find("Enemy A/Gun"))
        << "scene references are scene paths";
}

TEST_F(FixtureAssets, OnDemandScenesAreReadWhenFirstPreparedOrBuilt) {
    // Emptied first, or a template read by an earlier test would spoil the check that nothing is
    // loaded ahead of time.
    Templates::clear();
    Engine engine;
    std::vector<std::string> problems = SceneFile::registerAllOnDemand(engine.scenes());
    // Only what the file heads say is known at once: the index taken twice.
    EXPECT_EQ(problems.size(), 1u) << joined(problems);
    EXPECT_TRUE(hasProblem(problems, "/index", "build index 7 is taken by scenes/Probe Arena.json"))
        << joined(problems);
    EXPECT_EQ(engine.scenes().nameOf(7), "Probe Arena");
    // The broken scene is registered too: its name and index are readable, and its other problems
    // are not known before it is read.
    EXPECT_EQ(engine.scenes().nameOf(8), "Probe Broken Scene");
    // Its index 7 is already taken by Probe Arena, so it cannot be reached by name either.
    EXPECT_FALSE(engine.scenes().hasScene("Probe Twin"));
    EXPECT_FALSE(Templates::cached("Probe Tree")) << "no scene is read before it is needed";

    engine.scenes().loadNow("Probe Arena");
    // Building the scene has read the template it places, so reading on demand reaches through to
    // the templates.
    EXPECT_TRUE(Templates::cached("Probe Tree"));
    ASSERT_NE(engine.find("Enemy A"), nullptr);
    // The same value as with reading in advance: both ways of registering build the same scene.
    EXPECT_EQ(engine.find("Enemy A")->getComponent<KindsProbe>()->countAtAwake, 11);
    EXPECT_THROW(engine.scenes().loadNow("Probe Broken Scene"), AssetError)
        << "a scene with problems still fails its load";
}

TEST_F(FixtureAssets, SceneFileProblemsAreListedAndTheirLoadFails) {
    Engine engine;
    // In contrast to registration on demand, this reads every scene in full, so problems inside
    // objects are known before any load.
    std::vector<std::string> problems = SceneFile::registerAll(engine.scenes());
    EXPECT_TRUE(hasProblem(problems, "/objects/0/components/0/count", "expected an integer"))
        << joined(problems);
    EXPECT_TRUE(hasProblem(problems, "/objects/1/template", "no template named \"Gone\""))
        << joined(problems);
    // The wording differs from that for templates, because the path was searched within the scene.
    EXPECT_TRUE(hasProblem(problems, "/objects/2/components/0/target", "inside the scene"))
        << joined(problems);
    EXPECT_TRUE(hasProblem(problems, "/index", "build index 7 is taken by scenes/Probe Arena.json"))
        << joined(problems);
    // Each problem names one of the two faulty files, so the good scene, Probe Arena, adds none.
    for (const std::string& line : problems)
        EXPECT_TRUE(line.rfind("scenes/Probe Broken Scene.json: ", 0) == 0 ||
                    line.rfind("scenes/Probe Twin.json: ", 0) == 0)
            << line;
    // The problems have been listed already, but the scene stays registered and its load still
    // throws; nothing is built from the part that could be read.
    EXPECT_THROW(engine.scenes().loadNow("Probe Broken Scene"), AssetError);
    EXPECT_FALSE(engine.scenes().hasScene("Probe Twin"))
        << "a second scene on a taken index is not registered";
}

}  // namespace
