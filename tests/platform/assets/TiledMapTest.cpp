// Reading Tiled maps: tile encodings, tilesets, objects, templates, properties and errors.

#include <gtest/gtest.h>

#include <string>

#include "platform/assets/TmxReader.h"

using namespace gunline;

namespace {

// Root of the paths the tests open and expect back. Expected paths are compared as plain text, so
// the reader must return them joined in just this form.
const std::string kDir = std::string(GUNLINE_TEST_FIXTURES) + "/tiled";

TiledMap level() {
    return TmxReader::readFile(kDir + "/level.tmx");
}

// Looks an object up by name without ending the test when it is missing: gtest's ASSERT macros
// need a void function, so this records a failure and hands back an empty object instead. The
// reference points into the map, so the map must outlive it.
const TiledMapObject& object(const TiledMap& map, const std::string& name) {
    const TiledMapObject* o = map.findObject(name);
    EXPECT_NE(o, nullptr) << name;
    // Static, because the returned reference would dangle if this were an ordinary local.
    static const TiledMapObject none;
    return o ? *o : none;
}

// Compares each axis on its own with an absolute tolerance, as the pixel to unit conversion goes
// through float arithmetic.
void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

}  // namespace

TEST(TiledMapRead, EveryTileEncodingGivesTheSameCellsWithFlagsApart) {
    TiledMap map = TmxReader::readFile(kDir + "/encodings.tmx");
    // Row by row, four cells wide and three high, so column 3, row 2 is index 2 * 4 + 3 = 11, the
    // single 5. A 0 is an empty cell.
    const std::vector<uint32_t> cells = {1, 2, 0, 3, 0, 0, 0, 0, 4, 4, 4, 5};
    // One entry per cell, parallel to the gids. Flipped cells must still show their bare gid
    // above, 3 at index 3 and 5 at index 11, with the flip bits moved here.
    std::vector<uint8_t> flags(12, 0);
    flags[3] = TileFlipHorizontal;
    flags[11] = TileFlipVertical | TileFlipDiagonal;
    ASSERT_EQ(map.layers.size(), 5u);
    // The fixture names each layer after its encoding, so a failure message tells which decoder
    // went wrong.
    for (const char* name : {"csv", "base64", "zlib", "gzip", "xml"}) {
        const TiledLayer* l = map.findLayer(name);
        // Fatal, since the lines below dereference the pointer.
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(l->kind, TiledLayerKind::Tiles);
        EXPECT_EQ(l->gids, cells) << name;
        EXPECT_EQ(l->flags, flags) << name;
    }
    EXPECT_EQ(map.findLayer("csv")->gid(3, 2), 5u);
}

TEST(TiledMapRead, TilesetsExternalAndEmbeddedResolveTheirImages) {
    TiledMap map = level();
    ASSERT_GE(map.tilesets.size(), 2u);
    const TiledTileset& ground = map.tilesets[0];
    EXPECT_EQ(ground.name, "ground");
    EXPECT_EQ(ground.firstGid, 1);
    EXPECT_EQ(ground.tileCount, 8);
    EXPECT_EQ(ground.source, kDir + "/tilesets/ground.tsx");
    EXPECT_EQ(ground.image, kDir + "/tilesets/art/ground.png");  // relative to the .tsx
    // The argument is the tile's id inside its tileset, not a gid: with a first gid of 1, tile 2
    // is gid 3 on the map.
    ASSERT_NE(ground.tile(2), nullptr);
    EXPECT_EQ(ground.tile(2)->type, "Crate");
    EXPECT_TRUE(ground.tile(2)->properties.find("breakable")->asBool());

    const TiledTileset& props = map.tilesets[1];
    EXPECT_EQ(props.firstGid, 9);
    // An empty source marks a tileset written inside the map itself.
    EXPECT_TRUE(props.source.empty());
    EXPECT_EQ(props.image, kDir + "/art/props.png");  // relative to the map
    // Pointers are compared, so the lookup must return the map's own element and not a copy. Gids
    // 8 and 9 test the boundary: ground has 8 tiles from gid 1 and so ends at 8, and props starts
    // at 9. Gid 0 means no tile and belongs to no tileset.
    EXPECT_EQ(map.tilesetFor(9), &props);
    EXPECT_EQ(map.tilesetFor(8), &ground);
    EXPECT_EQ(map.tilesetFor(0), nullptr);
}

TEST(TiledMapRead, MapLayersAndObjectsKeepTheirAttributes) {
    TiledMap map = level();
    EXPECT_EQ(map.name, "level");
    EXPECT_EQ(map.type, "Stage");
    EXPECT_EQ(map.width, 10);
    EXPECT_EQ(map.tileHeight, 32);
    EXPECT_FLOAT_EQ(map.backgroundColor.a, 128 / 255.0f);
    EXPECT_FLOAT_EQ(map.backgroundColor.r, 1);
    EXPECT_EQ(map.properties.find("music")->value, "stage1");

    // Counts top-level layers only: "Inner" stays nested in its group and is not flattened into
    // this list. Fatal, because the indexing below relies on it.
    ASSERT_EQ(map.layers.size(), 4u);
    EXPECT_EQ(map.layers[1].name, "Group0");
    EXPECT_EQ(map.layers[2].type, "Windowed");
    // Still in Tiled's pixels with y pointing down, so -32 moves the layer up. Conversion to world
    // units is a separate step, worldOffset.
    EXPECT_FLOAT_EQ(map.layers[2].offsetY, -32);
    ASSERT_EQ(map.layers[3].kind, TiledLayerKind::Group);
    ASSERT_EQ(map.layers[3].layers.size(), 1u);
    EXPECT_EQ(map.layers[3].layers[0].name, "Inner");

    const TiledMapObject& sniper = object(map, "Sniper03");
    EXPECT_EQ(sniper.id, 2);
    EXPECT_EQ(sniper.type, "Enemy");
    EXPECT_FLOAT_EQ(sniper.width, 64);
    EXPECT_FLOAT_EQ(sniper.rotation, 90);
    EXPECT_EQ(object(map, "Coin 1").gid, 9u);
    EXPECT_EQ(object(map, "Boss").shape, TiledShape::Point);
    EXPECT_FALSE(object(map, "Boss").visible);
    EXPECT_EQ(object(map, "Bush").shape, TiledShape::Ellipse);
    EXPECT_EQ(object(map, "Bush").type, "Plant");
}

TEST(TiledMapRead, TypedPropertiesReadAsTheirTypes) {
    TiledMap map = level();
    // The reference reaches into the local map, which stays alive and unchanged to the end of the
    // test.
    const TiledProperties& p = object(map, "Sniper03").properties;
    ASSERT_EQ(p.list.size(), 8u);
    EXPECT_EQ(p.find("label")->type, TiledPropertyType::String);
    EXPECT_EQ(p.find("label")->value, "Sniper");
    EXPECT_EQ(p.find("hp")->asInt(), 12);
    EXPECT_FLOAT_EQ(p.find("speed")->asFloat(), 2.5f);
    EXPECT_TRUE(p.find("boss")->asBool());
    Color tint = p.find("tint")->asColor();  // #AARRGGBB
    EXPECT_FLOAT_EQ(tint.a, 1);
    EXPECT_FLOAT_EQ(tint.r, 16 / 255.0f);
    EXPECT_FLOAT_EQ(tint.g, 32 / 255.0f);
    EXPECT_FLOAT_EQ(tint.b, 48 / 255.0f);
    EXPECT_EQ(p.find("sound")->type, TiledPropertyType::File);
    // File values are resolved against the map's folder, and the result holds no "..": the sounds
    // folder sits beside the map's folder, not in it.
    EXPECT_EQ(p.find("sound")->value, std::string(GUNLINE_TEST_FIXTURES) + "/sounds/shot.wav");
    // An object property yields the id of the object it refers to, not the object.
    EXPECT_EQ(p.find("target")->asObject(), 1);
    EXPECT_EQ(p.find("note")->value, "two\nlines");
}

// Merging goes per property, not per list: an instance that sets "hp" replaces that one value and
// still inherits "loot". Position stays the instance's own and in Tiled pixels.
TEST(TiledMapRead, TemplateValuesSitUnderTheInstancesOwn) {
    TiledMap map = level();
    const TiledMapObject& box = object(map, "Box");
    EXPECT_EQ(box.id, 4);
    EXPECT_EQ(box.type, "Crate");
    EXPECT_FLOAT_EQ(box.x, 128);
    EXPECT_FLOAT_EQ(box.y, 256);
    EXPECT_EQ(box.gid, 3u);
    EXPECT_EQ(box.properties.find("hp")->asInt(), 5);         // the instance's
    EXPECT_EQ(box.properties.find("loot")->value, "Coin 1");  // the template's
    EXPECT_EQ(box.templateFile, kDir + "/templates/crate.tx");

    // The marker's tileset is not in the map: it joins after the map's own.
    const TiledMapObject& spawn = object(map, "Spawn");
    EXPECT_EQ(spawn.type, "Marker");
    // Fatal, as index 2 is read next. The joined tileset takes gids past those of props, which
    // start at 9, and the object's gid is renumbered to match: 14 - 13 = tile 1 of "markers".
    ASSERT_EQ(map.tilesets.size(), 3u);
    EXPECT_EQ(map.tilesets[2].name, "markers");
    EXPECT_EQ(map.tilesets[2].firstGid, 13);
    EXPECT_EQ(spawn.gid, 14u);
}

// World x is pixels / 32 and world y is 10 - pixels / 32. For "Sniper03", the unturned centre lies
// (32, 16) px from the corner; a clockwise quarter turn makes that (-16, 32), so the centre is at
// (48, 96) px, or (1.5, 10 - 3) = (1.5, 7).
TEST(TiledMapRead, CoordinatesBecomeYUpUnitsAtObjectCentres) {
    TiledMap map = level();
    // 32 px tiles, 10 tiles high: Tiled's (32, 0) is the top edge, second column.
    expectNear(map.toWorld({32, 0}), {1, 10});
    expectNear(map.objectCentre(object(map, "Lock0")), {1.5f, 9.5f});
    // Tile objects hang up from their bottom-left corner.
    expectNear(map.objectCentre(object(map, "Coin 1")), {1.5f, 0.5f});
    // Its corner (128, 256) px is world (4, 2); half a tile right and up gives the centre.
    expectNear(map.objectCentre(object(map, "Box")), {4.5f, 2.5f});
    // Turned 90° clockwise about its top-left corner (64, 64): the 64 × 32 box now hangs down.
    expectNear(map.objectCentre(object(map, "Sniper03")), {1.5f, 7.0f});
    // Flipping the y axis reverses the sense of a turn, so Tiled's clockwise angle changes sign.
    EXPECT_FLOAT_EQ(TiledMap::worldRotation(90), -90);
    expectNear(map.objectCentre(object(map, "Boss")), {9, 5});
    // The size ignores rotation: 64 × 32 px stays 2 × 1 units although the object is turned.
    expectNear(map.objectSize(object(map, "Sniper03")), {2, 1});
    // An offset is scaled and its y flipped, but the map's height must not be added, or y would
    // come out as 11 instead of 1.
    expectNear(map.worldOffset({32, -32}), {1, 1});
}

namespace {

// One faulty document and the complaint it must cause.
struct BadMap {
    const char* what;
    std::string xml;
    const char* expected;  ///< part of the message
};

std::string mapWith(const std::string& body,
                    const std::string& attrs = R"(orientation="orthogonal" width="2" height="1")") {
    return "<map " + attrs + R"( tilewidth="16" tileheight="16">
 <tileset firstgid="1" name="t" tilewidth="16" tileheight="16" tilecount="4" columns="2"/>
)" + body + "\n</map>";
}

std::string layerWith(const std::string& data) {
    return R"( <layer id="1" name="L" width="2" height="1">
  )" + data +
           "\n </layer>";
}

}  // namespace

TEST(TiledMapRead, ProblemsNameTheFileTheLineAndTheElement) {
    // Each entry breaks one thing. Positions in messages differ in their base: "csv tile 2" counts
    // from 1, while "column 1, row 0" counts from 0, and both mean the second cell.
    const BadMap cases[] = {
        {"not XML", "<map><layer></map>", "bad.tmx:1: not well-formed XML"},
        {"wrong root", "<tileset/>", "bad.tmx:1: <tileset>: the root element should be <map>"},
        {"isometric", mapWith("", R"(orientation="isometric" width="2" height="1")"),
         "only orthogonal"},
        {"infinite", mapWith("", R"(width="2" height="1" infinite="1")"),
         "infinite maps are not supported"},
        {"no width", mapWith("", R"(height="1")"), "<map>: attribute width is missing"},
        {"short csv", mapWith(layerWith(R"(<data encoding="csv">1</data>)")),
         "bad.tmx:4: <data>: expected 2 tiles (2 × 1), found 1"},
        {"bad csv", mapWith(layerWith(R"(<data encoding="csv">1,x</data>)")),
         "csv tile 2 is not a whole number"},
        {"bad base64", mapWith(layerWith(R"(<data encoding="base64">AQ!A</data>)")), "not base64"},
        {"damaged zlib",
         mapWith(layerWith(R"(<data encoding="base64" compression="zlib">AAAAAAAA</data>)")),
         "damaged compressed data"},
        {"zstd", mapWith(layerWith(R"(<data encoding="base64" compression="zstd">AAAA</data>)")),
         "compression \"zstd\" is not supported"},
        {"odd encoding", mapWith(layerWith(R"(<data encoding="hex">00</data>)")),
         "encoding \"hex\" is not supported"},
        {"gid outside", mapWith(layerWith(R"(<data encoding="csv">1,7</data>)")),
         "tile 7 at column 1, row 0 is in no tileset"},
        {"no data", mapWith(R"(<layer id="1" name="L" width="2" height="1"/>)"),
         "<layer>: a tile layer needs a <data>"},
        {"missing tileset", mapWith(R"(<tileset firstgid="5" source="nowhere.tsx"/>)"),
         "cannot open the tileset"},
        {"missing template",
         mapWith(R"(<objectgroup><object id="1" template="gone.tx"/></objectgroup>)"),
         "cannot open the template"},
        {"property type", mapWith(R"(<properties><property name="p" type="class"/></properties>)"),
         "property type \"class\" is not supported"},
        {"int property",
         mapWith(R"(<properties><property name="hp" type="int" value="1.5"/></properties>)"),
         "<property>: property \"hp\" should be a whole number"},
        {"bool property",
         mapWith(R"(<properties><property name="on" type="bool" value="yes"/></properties>)"),
         "should be true or false"},
        {"colour property",
         mapWith(R"(<properties><property name="c" type="color" value="red"/></properties>)"),
         "should be a colour"},
        {"bad number", mapWith(R"(<objectgroup><object id="1" x="3px"/></objectgroup>)"),
         "<object>: attribute x should be a number"},
        {"object gid", mapWith(R"(<objectgroup><object id="1" gid="9"/></objectgroup>)"),
         "tile 9 is in no tileset"},
        {"ground tag",
         mapWith(
             R"(<layer id="1" name="Ledge" width="1" height="1"><properties><property name="tag" value="Groudn"/></properties><data encoding="csv">0</data></layer>)"),
         "layer \"Ledge\": unknown tag \"Groudn\""},
        {"ground layer",
         mapWith(
             R"(<layer id="1" name="Ledge" width="1" height="1"><properties><property name="layer" value="NoCollision"/></properties><data encoding="csv">0</data></layer>)"),
         "layer \"Ledge\": unknown layer \"NoCollision\""},
    };
    for (const BadMap& c : cases) {
        try {
            // The path names no real file; it supplies the prefix of the messages.
            TmxReader::readString(c.xml, "maps/bad.tmx");
            // Non-fatal, so the remaining cases still run. An exception of another type escapes
            // the catch and fails the test.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const TmxError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos)
                << c.what << ": " << e.what();
            // Searching backwards from position 0 can match only at the start, so this checks that
            // the message begins with the path.
            EXPECT_EQ(std::string(e.what()).rfind("maps/bad.tmx", 0), 0u)
                << c.what << ": " << e.what();
        }
    }
}

TEST(TiledMapRead, AMissingFileIsNamed) {
    try {
        TmxReader::readFile(kDir + "/absent.tmx");
        FAIL() << "no error";
    } catch (const TmxError& e) {
        // The whole message is compared, so it must carry no line number: there is no text to
        // point into.
        EXPECT_EQ(std::string(e.what()),
                  kDir + "/absent.tmx: cannot open the map file (no such file)");
    }
}
