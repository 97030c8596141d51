#include "platform/core/Layers.h"

namespace gunline {

Layers::Layers() {
    // Engine layers first, then the game's own (tests and tools rely on these names).
    static const char* const kDefaults[kCount] = {
        "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
        "Player",  "NoDie",         "Enemy",          "Miniboss", "Ground", "NoColision", "JumpBoost", "Box",
        "Rock",    "Coin",          "Bullet",         "BulletEnemy", "Trigger", "Effect", "Background", "FingerPoint",
        "HeroSensor", "", "", "", "", "", "", ""};
    for (int i = 0; i < kCount; ++i) names_[i] = kDefaults[i];
}

Layers& Layers::get() {
    static Layers layers;
    return layers;
}

int Layers::index(std::string_view name) const {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[i] == name) return i;
    return -1;
}

const std::string& Layers::name(int layer) const {
    static const std::string none;
    return layer >= 0 && layer < kCount ? names_[layer] : none;
}

void Layers::setName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) names_[layer] = std::move(name);
}

LayerMask Layers::mask(std::initializer_list<std::string_view> list) const {
    LayerMask m;
    for (auto n : list)
        if (int i = index(n); i >= 0) m.bits |= 1u << i;
    return m;
}

LayerMask Layers::mask(const std::vector<std::string>& list, std::vector<std::string>* unknown) const {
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
    for (int i = 0; i < kCount; ++i)
        if (m.contains(i)) out.push_back(names_[i].empty() ? "Layer" + std::to_string(i) : names_[i]);
    return out;
}

}  // namespace gunline
