/*
 * Keeps one table that maps 32 layer numbers to names, and converts both ways between names and
 * bit masks. The constructor fills the low slots and setName fills or replaces others. Lookups
 * scan the table in order, so a name given to two layers resolves to the lower number.
 */
#include "platform/core/Layers.h"

#include <iterator>

#include "platform/core/Tags.h"

namespace gunline {

Layers::Layers() {
    // The engine's own; the game names layers from 8 on.
    static const char* const kEngine[] = {"Default", "TransparentFX", "Ignore Raycast",
                                          "",        "Water",         "UI"};
    for (int i = 0; i < static_cast<int>(std::size(kEngine)); ++i) names_[i] = kEngine[i];
}

Layers& Layers::get() {
    static Layers layers;
    return layers;
}

int Layers::index(std::string_view name) const {
    // Unnamed slots hold empty strings, so without this test an empty name would match slot 3
    // until that slot gets a name.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[i] == name) return i;
    return -1;
}

bool Layers::known(std::string_view name) const {
    return index(name) >= 0;
}

int layerIndex(std::string_view name) {
    int i = Layers::get().index(name);
#ifndef NDEBUG
    checkKnownName("layer", name, i >= 0);
#endif
    return i;
}

const std::string& Layers::name(int layer) const {
    // A static empty string lets an out-of-range layer return a valid reference instead of a
    // dangling one.
    static const std::string none;
    return layer >= 0 && layer < kCount ? names_[layer] : none;
}

void Layers::setName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) names_[layer] = std::move(name);
}

LayerMask Layers::mask(std::initializer_list<std::string_view> list) const {
    LayerMask m;
    for (auto n : list)
        if (int i = layerIndex(n); i >= 0) m.bits |= 1u << i;
    return m;
}

LayerMask Layers::mask(const std::vector<std::string>& list,
                       std::vector<std::string>* unknown) const {
    LayerMask m;
    for (auto& n : list) {
        int i = index(n);
        if (i >= 0)
            m.bits |= 1u << i;
        else if (unknown)
            unknown->push_back(n);
    }
    return m;
}

std::vector<std::string> Layers::names(LayerMask m) const {
    std::vector<std::string> out;
    // The result follows layer order, not the order the mask was built in. Bits 0 and 3 give
    // "Default" and, while slot 3 is unnamed, "Layer3".
    for (int i = 0; i < kCount; ++i)
        if (m.contains(i))
            out.push_back(names_[i].empty() ? "Layer" + std::to_string(i) : names_[i]);
    return out;
}

}  // namespace gunline
