#include "platform/render/SortingLayers.h"

#include <vector>

namespace gunline {

namespace {
constexpr int kFirst = -1;  ///< the value of the table's first name
std::vector<std::string>& table() {
    static std::vector<std::string> t{"Background", "Default", "Ground", "Object", "Enemy", "Player",
                                      "Bullet",     "Effect",  "Foreground", "UI"};
    return t;
}
}  // namespace

int SortingLayers::value(std::string_view name) {
    if (name.empty()) return 0;
    auto& t = table();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == name) return static_cast<int>(i) + kFirst;
    t.emplace_back(name);
    return static_cast<int>(t.size()) - 1 + kFirst;
}

std::string SortingLayers::name(int value) {
    auto& t = table();
    int i = value - kFirst;
    return i >= 0 && i < static_cast<int>(t.size()) ? t[i] : std::to_string(value);
}

}  // namespace gunline
