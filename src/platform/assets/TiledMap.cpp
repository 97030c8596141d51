/*
 * Reads typed values out of property text, finds parts of a loaded map by name or id, and converts
 * Tiled pixels to world units. Lookups return null on a miss and otherwise point into the map's
 * own vectors, so changing those vectors can invalidate the result. objectCentre does its turning
 * in pixel space and calls toWorld last, so the y flip happens once.
 */
#include "platform/assets/TiledMap.h"

#include <cstdlib>

namespace gunline {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A layer is tested before its children, and its children before its next sibling, so of several
// layers with one name the first in that order is returned.
const TiledLayer* findLayerIn(const std::vector<TiledLayer>& layers, const std::string& name) {
    for (const TiledLayer& l : layers) {
        if (l.name == name) return &l;
        if (const TiledLayer* inner = findLayerIn(l.layers, name)) return inner;
    }
    return nullptr;
}

const TiledMapObject* findObjectIn(const std::vector<TiledLayer>& layers, const std::string& name) {
    for (const TiledLayer& l : layers) {
        for (const TiledMapObject& o : l.objects)
            if (o.name == name) return &o;
        if (const TiledMapObject* inner = findObjectIn(l.layers, name)) return inner;
    }
    return nullptr;
}

}  // namespace

int TiledProperty::asInt() const {
    // strtol stops at the first character that does not fit: "12px" gives 12, and text without a
    // leading number gives 0.
    return static_cast<int>(std::strtol(value.c_str(), nullptr, 10));
}

float TiledProperty::asFloat() const {
    return std::strtof(value.c_str(), nullptr);
}

Color TiledProperty::asColor() const {
    // Tiled writes colours as #AARRGGBB (alpha first) or #RRGGBB.
    std::string_view hex = value;
    if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return Color::clear();
    // Slots are alpha, red, green, blue. Six digits start at slot 1 and keep the opaque alpha:
    // "#FF8000" gives {255, 255, 128, 0}, returned as red 1, green about 0.5, blue 0, alpha 1.
    int bytes[4] = {255, 0, 0, 0};
    size_t first = hex.size() == 8 ? 0 : 1;
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return Color::clear();
        bytes[first + i] = hi * 16 + lo;
    }
    return {bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f, bytes[0] / 255.0f};
}

void TiledProperty::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, name);
    // The numbers must follow the order of TiledPropertyType.
    GUNLINE_ENUM_FIELD(f, type,
                       {{"string", 0},
                        {"int", 1},
                        {"float", 2},
                        {"bool", 3},
                        {"color", 4},
                        {"file", 5},
                        {"object", 6}});
    GUNLINE_FIELD(f, value);
}

const TiledProperty* TiledProperties::find(const std::string& name) const {
    for (const TiledProperty& p : list)
        if (p.name == name) return &p;
    return nullptr;
}

void TiledProperties::set(TiledProperty p) {
    for (TiledProperty& q : list)
        if (q.name == p.name) {
            // Replacing in place keeps the property's position in the list; a new name goes to the
            // end.
            q = std::move(p);
            return;
        }
    list.push_back(std::move(p));
}

const TiledTile* TiledTileset::tile(int localId) const {
    for (const TiledTile& t : tiles)
        if (t.id == localId) return &t;
    return nullptr;
}

Vec2 TiledMap::toWorld(Vec2 p) const {
    // On a map 10 tiles high with 32-pixel tiles, (64, 32) becomes (2, 10 - 1) = (2, 9).
    return {p.x / static_cast<float>(tileWidth),
            static_cast<float>(height) - p.y / static_cast<float>(tileHeight)};
}

Vec2 TiledMap::worldOffset(Vec2 d) const {
    // A displacement has no origin, so y changes sign but the map height is not added.
    return {d.x / static_cast<float>(tileWidth), -d.y / static_cast<float>(tileHeight)};
}

Vec2 TiledMap::objectCentre(const TiledMapObject& o) const {
    if (o.shape == TiledShape::Point || o.shape == TiledShape::Polygon ||
        o.shape == TiledShape::Polyline)
        return toWorld({o.x, o.y});
    // The anchor is the top-left corner, or the bottom-left one for tile objects; the object
    // turns about it. In Tiled's y-down pixels a clockwise turn is the usual rotation matrix.
    Vec2 half{o.width / 2, o.gid ? -o.height / 2 : o.height / 2};
    // Turns the offset from anchor to centre: at 90 degrees an offset of (16, 8) becomes (-8, 16),
    // which is clockwise with y down.
    float r = o.rotation * kDegToRad, c = std::cos(r), s = std::sin(r);
    Vec2 centre{o.x + c * half.x - s * half.y, o.y + s * half.x + c * half.y};
    return toWorld(centre);
}

Vec2 TiledMap::objectSize(const TiledMapObject& o) const {
    return {o.width / static_cast<float>(tileWidth), o.height / static_cast<float>(tileHeight)};
}

const TiledTileset* TiledMap::tilesetFor(uint32_t gid) const {
    // Tilesets are in ascending firstgid order; the last one that starts at or below wins.
    const TiledTileset* found = nullptr;
    // With tilesets starting at 1 and 101, gid 150 matches both and the second is kept. The upper
    // end is not tested here; TiledTileset::contains does that.
    for (const TiledTileset& t : tilesets)
        if (gid >= static_cast<uint32_t>(t.firstGid)) found = &t;
    return gid ? found : nullptr;
}

const TiledLayer* TiledMap::findLayer(const std::string& name) const {
    return findLayerIn(layers, name);
}

const TiledMapObject* TiledMap::findObject(const std::string& name) const {
    return findObjectIn(layers, name);
}

}  // namespace gunline
