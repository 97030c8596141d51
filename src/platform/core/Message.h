#pragma once
// Messages by name ("playerDamage", "activeBoss", "moveX") with an optional argument.

#include <string>
#include <string_view>
#include <variant>

namespace gunline {

using MessageArg = std::variant<std::monostate, int, float, std::string>;

struct Message {
    std::string_view name;
    const MessageArg& arg;

    bool is(std::string_view n) const { return name == n; }
    float asFloat(float fallback = 0) const {
        if (auto* f = std::get_if<float>(&arg)) return *f;
        if (auto* i = std::get_if<int>(&arg)) return static_cast<float>(*i);
        return fallback;
    }
    int asInt(int fallback = 0) const {
        if (auto* i = std::get_if<int>(&arg)) return *i;
        if (auto* f = std::get_if<float>(&arg)) return static_cast<int>(*f);
        return fallback;
    }
    std::string_view asString() const {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
        return {};
    }
};

}  // namespace gunline
