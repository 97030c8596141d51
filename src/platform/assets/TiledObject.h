#pragma once
// TiledObject: what a level object brought from its Tiled map — its id, class and custom
// properties — so that the level build can read them off the placeholder it replaces.

#include <string>
#include <vector>

#include "platform/assets/TiledMap.h"
#include "platform/core/Component.h"

namespace gunline {

class TiledObject : public Behaviour {
    GUNLINE_COMPONENT(TiledObject)
  public:
    int id = 0;        ///< the object's id in its map (object properties refer to it)
    std::string type;  ///< the object's class in Tiled
    Vec2 size;         ///< units
    int gid = 0;       ///< tile objects: the tile they show (flags cleared); 0 for shapes
    int flags = 0;     ///< TileFlags of that tile
    TiledShape shape = TiledShape::Rectangle;
    /// Polygons and polylines: the corners in units, relative to the object's position.
    std::vector<Vec2> points;
    std::vector<TiledProperty> properties;

    const TiledProperty* property(const std::string& name) const;
    /// Typed reads with a fallback for a property that is absent.
    int intProperty(const std::string& name, int fallback = 0) const;
    float floatProperty(const std::string& name, float fallback = 0) const;
    bool boolProperty(const std::string& name, bool fallback = false) const;
    std::string stringProperty(const std::string& name, const std::string& fallback = {}) const;
    Color colorProperty(const std::string& name, Color fallback = Color::white()) const;

    void describe(FieldVisitor& f) override;
};

}  // namespace gunline
