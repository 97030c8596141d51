/*
 * Stores one 32-bit row per layer, where a set bit means that the two layers touch. Pairs change
 * by index, by name or from JSON, and both rows of a pair are written together because collides()
 * reads only the first layer's row.
 */
#include "platform/physics/CollisionMatrix.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Layers.h"

namespace gunline {

void CollisionMatrix::set(int a, int b, bool collide) {
    // Also keeps the shifts below in range: shifting a 32-bit value by 32 or more is undefined.
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
    if (collide) {
        // For example, set(3, 5, true) sets bit 5 of row 3 and bit 3 of row 5.
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
}

void CollisionMatrix::set(const std::string& a, const std::string& b, bool collide) {
    set(layerIndex(a), layerIndex(b), collide);
}

void CollisionMatrix::setAll(bool collide) {
    rows_.fill(collide ? ~0u : 0u);
}

void CollisionMatrix::load(const nlohmann::json& doc, const std::string& source) {
    // Throws, so the code after a failed check never runs with a missing iterator or a negative
    // layer.
    auto fail = [&](const std::string& where, const std::string& what) {
        throw std::runtime_error(source + ": " + where + ": " + what);
    };
    if (!doc.is_object()) fail("/", "expected an object with \"collisions\"");
    auto it = doc.find("collisions");
    if (it == doc.end() || !it->is_object())
        fail("/collisions", "expected an object of layer name → list of layer names");
    auto layerOf = [&](const std::string& name, const std::string& where) {
        int i = Layers::get().index(name);  // data: an unknown name is its error
        if (i < 0) fail(where, "unknown layer \"" + name + "\"");
        return i;
    };
    // Filled apart from rows_, so a throw halfway leaves the old table in force.
    std::array<uint32_t, kLayers> rows{};
    for (auto& [name, list] : it->items()) {
        std::string where = "/collisions/" + name;
        int a = layerOf(name, where);
        if (!list.is_array()) fail(where, "expected a list of layer names");
        for (size_t k = 0; k < list.size(); ++k) {
            std::string at = where + "/" + std::to_string(k);
            if (!list[k].is_string()) fail(at, "expected a layer name");
            int b = layerOf(list[k].get<std::string>(), at);
            rows[a] |= 1u << b;
            rows[b] |= 1u << a;
        }
    }
    rows_ = rows;
}

}  // namespace gunline
