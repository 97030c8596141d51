/*
 * Maps layer names to sort numbers and back through one table shared by the whole program; a
 * name's number is its index plus kFirst. define() replaces the table and may shift the numbers,
 * so it belongs before the first value() call whose result is kept.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace gunline {

namespace {
int kFirst = 0;  ///< the value of the table's first name: "Default" is 0
std::vector<std::string>& table() {
    static std::vector<std::string> t{"Default", "UI"};
    return t;
}
}  // namespace

void SortingLayers::define(std::vector<std::string> backToFront) {
    auto at = std::find(backToFront.begin(), backToFront.end(), "Default");
    if (at == backToFront.end()) at = backToFront.insert(backToFront.begin(), "Default");
    // With {"Back", "Mid", "Default", "UI"}, "Default" sits at index 2, so kFirst is -2 and the
    // names get -2, -1, 0 and 1.
    kFirst = -static_cast<int>(at - backToFront.begin());
    table() = std::move(backToFront);
}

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
