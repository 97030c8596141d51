/*
 * Finds the custom properties of a level object by name and converts them on request. The typed
 * getters share one search and use their fallback only when the name is absent, so a property that
 * is present is converted whatever type it declares. A visitor is also given the object's fields,
 * with the shape as a word paired with a number.
 */
#include "platform/assets/TiledObject.h"

#include "platform/core/Component.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(TiledObject);

// The pointer leads into the properties vector and goes stale when that vector changes. If a name
// occurs twice, the first entry wins.
const TiledProperty* TiledObject::property(const std::string& name) const {
    for (const TiledProperty& p : properties)
        if (p.name == name) return &p;
    return nullptr;
}

int TiledObject::intProperty(const std::string& name, int fallback) const {
    const TiledProperty* p = property(name);
    return p ? p->asInt() : fallback;
}

float TiledObject::floatProperty(const std::string& name, float fallback) const {
    const TiledProperty* p = property(name);
    return p ? p->asFloat() : fallback;
}

bool TiledObject::boolProperty(const std::string& name, bool fallback) const {
    const TiledProperty* p = property(name);
    return p ? p->asBool() : fallback;
}

std::string TiledObject::stringProperty(const std::string& name,
                                        const std::string& fallback) const {
    const TiledProperty* p = property(name);
    return p ? p->value : fallback;
}

Color TiledObject::colorProperty(const std::string& name, Color fallback) const {
    const TiledProperty* p = property(name);
    return p ? p->asColor() : fallback;
}

void TiledObject::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, id);
    GUNLINE_FIELD(f, type);
    GUNLINE_FIELD(f, size);
    GUNLINE_FIELD(f, gid);
    GUNLINE_FIELD(f, flags);
    GUNLINE_ENUM_FIELD(f, shape,
                       {{"rectangle", 0},
                        {"ellipse", 1},
                        {"point", 2},
                        {"polygon", 3},
                        {"polyline", 4},
                        {"text", 5}});
    GUNLINE_FIELD(f, points);
    GUNLINE_FIELD(f, properties);
}

}  // namespace gunline
