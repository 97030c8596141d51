#include "platform/assets/LevelBuilder.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/app/Startup.h"
#include "platform/assets/AssetCheck.h"
#include "platform/assets/TileGround.h"
#include "platform/assets/TiledObject.h"
#include "platform/assets/TmxReader.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Paths.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/TileRenderer.h"

namespace gunline {

namespace {

std::string& levelFile() {
    static std::string path;
    return path;
}

/// The --level-file map as the start-up check read it, handed to the first build of that
/// file so that the map is read once.
std::optional<TiledMap>& checkedLevel() {
    static std::optional<TiledMap> map;
    return map;
}

// Solid tile cells become box colliders on the layer's object: the game's ground tag and layer
// unless the layer's properties "tag" / "layer" say otherwise (one-way ground). The reader has
// checked that those name a known tag and layer.
void addGroundBody(SceneObject& node, const TileGround& g, const TiledProperties& props) {
    const TiledProperty* tag = props.find("tag");
    const TiledProperty* layer = props.find("layer");
    node.setTag(tag ? tag->value : LevelBuilder::groundTag);
    int index = Layers::get().index(layer ? layer->value : LevelBuilder::groundLayer);
    if (index >= 0) node.setLayer(index);
    for (const Rect& r : g.rects) {
        BoxCollider& box = node.addComponent<BoxCollider>();
        box.setSize({r.w, r.h});
        box.setOffset({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    }
}

void addObject(const TiledMap& map, const TiledMapObject& o, SceneObject& layer) {
    SceneObject& child = layer.addChild(o.name);
    Vec2 centre = map.objectCentre(o);
    child.transform().setLocalPosition({centre.x, centre.y, 0});
    if (float r = TiledMap::worldRotation(o.rotation); r != 0)
        child.transform().setLocalEulerAngles({0, 0, r});
    TiledObject& t = child.addComponent<TiledObject>();
    t.id = o.id;
    t.type = o.type;
    t.size = map.objectSize(o);
    t.gid = static_cast<int>(o.gid);
    t.flags = o.flags;
    t.shape = o.shape;
    for (Vec2 p : o.points) t.points.push_back(map.worldOffset(p));
    t.properties = o.properties.list;
    if (!o.visible) child.setActive(false);
}

void addLayers(const TiledMap& map, const std::vector<TiledLayer>& layers, SceneObject& parent,
               const std::shared_ptr<const std::vector<TiledTileset>>& tilesets) {
    for (const TiledLayer& l : layers) {
        SceneObject& node = parent.addChild(l.name);
        Vec2 offset = map.worldOffset({l.offsetX, l.offsetY});
        node.transform().setLocalPosition({offset.x, offset.y, 0});
        if (!l.type.empty() || !l.properties.empty()) {
            TiledObject& t = node.addComponent<TiledObject>();
            t.id = l.id;
            t.type = l.type;
            t.properties = l.properties.list;
        }
        switch (l.kind) {
            case TiledLayerKind::Tiles: {
                TileGround& g = node.addComponent<TileGround>();
                g.columns = l.width;
                g.rows = l.height;
                g.tiles = l.gids;
                g.flags = l.flags;
                g.tilesets = tilesets;
                const TiledProperty* solid = l.properties.find("solid");
                if (!solid || solid->asBool())
                    g.rects = LevelBuilder::mergeCells(l.width, l.height, l.gids);
                addGroundBody(node, g, l.properties);
                node.addComponent<TileRenderer>();
                break;
            }
            case TiledLayerKind::Objects:
                for (const TiledMapObject& o : l.objects) addObject(map, o, node);
                break;
            case TiledLayerKind::Group:
                addLayers(map, l.layers, node, tilesets);
                break;
            case TiledLayerKind::Image:
                break;
        }
        if (!l.visible) node.setActive(false);
    }
}

/// --check-assets: every map it checks must read cleanly.
std::vector<std::string> checkLevels() {
    std::vector<std::string> problems;
    for (const std::string& path : LevelBuilder::mapsToCheck()) {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) continue;  // colour images: checked as such
        try {
            TmxReader::readFile(path);
        } catch (const std::exception& e) {
            // The message starts with the file at fault (the map, or a tileset or template it
            // names).
            std::string msg = e.what();
            size_t colon = msg.find(':');
            problems.push_back(displayPath(msg.substr(0, colon)) +
                               (colon == std::string::npos ? "" : msg.substr(colon)));
        }
    }
    return problems;
}

const bool levelCheckAdded =
    (AssetCheck::add("levels", checkLevels),
     AssetCheck::countMaps([] { return LevelBuilder::mapsToCheck().size(); }), true);

}  // namespace

// --level-file: the map must exist and read cleanly before the game starts, so that a typo
// ends the run at once with the file named instead of in the middle of a scene load.
void checkLevelFile(AppContext& app) {
    app.claim("--level-file");
    const std::string& path = app.options.levelFile;
    levelFile() = path;
    if (path.empty()) return;
    std::error_code ec;
    // A folder is a level drawn as colour images, which the game reads when it builds it.
    if (std::filesystem::is_directory(path, ec)) {
        bool images = false;
        for (const char* name : {"platform", "enemy", "decor", "checkpoint"})
            images = images || std::filesystem::is_regular_file(path + "/" + name + ".png", ec);
        if (!images)
            app.fatalError = "--level-file " + path +
                             ": a folder of colour images holds platform.png, enemy.png, "
                             "decor.png and checkpoint.png, and this one has none of them";
        return;
    }
    if (!std::filesystem::is_regular_file(path, ec)) {
        app.fatalError =
            "--level-file " + path +
            (std::filesystem::exists(path, ec) ? ": not a regular file" : ": no such file");
        return;
    }
    try {
        checkedLevel() = TmxReader::readFile(path);
    } catch (const std::exception& e) {
        app.fatalError = std::string("--level-file: ") + e.what();
    }
}

SceneObject& LevelBuilder::loadFile(const std::string& path, SceneObject* parent) {
    TiledMap map;
    if (std::optional<TiledMap>& held = checkedLevel(); held && path == levelFile()) {
        map = std::move(*held);
        held.reset();
    } else {
        map = TmxReader::readFile(path);
    }
    try {
        return build(map, parent);
    } catch (const std::exception& e) {
        throw std::runtime_error(displayPath(path) + ": the level cannot be built: " + e.what());
    }
}

SceneObject& LevelBuilder::build(const TiledMap& map, SceneObject* parent) {
    return engine().instantiate([&](SceneObject& root) { populate(map, root); }, {}, 0, parent);
}

void LevelBuilder::populate(const TiledMap& map, SceneObject& root) {
    root.setName(map.name);
    if (!map.type.empty() || !map.properties.empty()) {
        TiledObject& t = root.addComponent<TiledObject>();
        t.type = map.type;
        t.size = {static_cast<float>(map.width), static_cast<float>(map.height)};
        t.properties = map.properties.list;
    }
    auto tilesets = std::make_shared<const std::vector<TiledTileset>>(map.tilesets);
    addLayers(map, map.layers, root, tilesets);
}

std::vector<Rect> LevelBuilder::mergeCells(int columns, int rows, std::span<const uint32_t> cells) {
    assert(cells.size() == static_cast<size_t>(columns) * static_cast<size_t>(rows));
    std::vector<Rect> out;
    std::vector<uint8_t> taken(cells.size(), 0);
    auto free = [&](int c, int r) {
        size_t i = static_cast<size_t>(r) * columns + c;
        return cells[i] != 0 && !taken[i];
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns;) {
            if (!free(c, r)) {
                ++c;
                continue;
            }
            int c0 = c;
            while (c < columns && free(c, r)) ++c;
            int r1 = r + 1;
            for (; r1 < rows; ++r1) {
                bool same = true;
                for (int k = c0; k < c && same; ++k) same = free(k, r1);
                // The row below must not run on past either end, or the run there would be
                // split in two for the sake of this one.
                if (same && c0 > 0 && free(c0 - 1, r1)) same = false;
                if (same && c < columns && free(c, r1)) same = false;
                if (!same) break;
            }
            for (int rr = r; rr < r1; ++rr)
                for (int k = c0; k < c; ++k) taken[static_cast<size_t>(rr) * columns + k] = 1;
            // Rows count from the top; the rectangle's lower edge is where row r1 begins.
            out.push_back({static_cast<float>(c0), static_cast<float>(rows - r1),
                           static_cast<float>(c - c0), static_cast<float>(r1 - r)});
        }
    }
    return out;
}

std::vector<std::string> LevelBuilder::mapsToCheck() {
    namespace fs = std::filesystem;
    if (!levelFile().empty()) return {levelFile()};
    std::vector<std::string> maps;
    std::error_code ec;
    const fs::path dir = fs::path(assetsRoot()) / "levels";
    if (!fs::is_directory(dir, ec)) return maps;
    for (auto it = fs::recursive_directory_iterator(dir, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".tmx")
            maps.push_back(it->path().string());
    std::sort(maps.begin(), maps.end());
    return maps;
}

const std::string& LevelBuilder::levelFileOption() {
    return levelFile();
}

const TiledMap* LevelBuilder::levelFileMap() {
    const std::optional<TiledMap>& held = checkedLevel();
    return held ? &*held : nullptr;
}

}  // namespace gunline
