#pragma once
// Messages by name ("playerDamage", "activeBoss", "moveX") with an optional argument, and the
// table a behaviour answers them from:
//
//     void GameController::OnMessage(const Message& m) {
//         static constexpr MessageRow<GameController> kButtons[] = {
//             {"OnClickPauseBtn", &GameController::OnClickPauseBtn},    // no argument
//             {"OnClickSelectGun", &GameController::OnClickSelectGun},  // void (int)
//             {"OnClickBackBtn", &GameController::OnClickBackBtn},      // void (float)
//         };
//         answerMessage(*this, m, kButtons);
//     }

#include <cstddef>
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

/// One row of a message table: a name and the method that answers it, with the message's
/// argument as an int or a float where the method takes one.
template <class T>
struct MessageRow {
    using Plain = void (T::*)();
    using WithInt = void (T::*)(int);
    using WithFloat = void (T::*)(float);
    constexpr MessageRow(std::string_view n, Plain h) : name(n), plain(h) {}
    constexpr MessageRow(std::string_view n, WithInt h) : name(n), withInt(h) {}
    constexpr MessageRow(std::string_view n, WithFloat h) : name(n), withFloat(h) {}

    std::string_view name;
    Plain plain = nullptr;
    WithInt withInt = nullptr;
    WithFloat withFloat = nullptr;
};

/// Calls the method of the first row named as the message; false when no row names it.
template <class T, std::size_t N>
bool answerMessage(T& self, const Message& m, const MessageRow<T> (&rows)[N]) {
    for (const MessageRow<T>& row : rows) {
        if (!m.is(row.name)) continue;
        if (row.plain)
            (self.*row.plain)();
        else if (row.withInt)
            (self.*row.withInt)(m.asInt());
        else if (row.withFloat)
            (self.*row.withFloat)(m.asFloat());
        return true;
    }
    return false;
}

}  // namespace gunline
