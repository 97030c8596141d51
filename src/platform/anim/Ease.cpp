/*
 * Turns linear progress into eased progress with one closed formula per curve, and converts curves
 * to and from the names used in data. Both name lookups walk the same table, so a curve without a
 * row there could still be evaluated but not found by name. Nothing is stored between calls.
 */
#include "platform/anim/Ease.h"

#include <array>
#include <cmath>

namespace gunline {
namespace {

struct EaseRow {
    Ease ease;
    const char* name;
};
constexpr std::array<EaseRow, 7> kEases{{
    {Ease::Linear, "Linear"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::OutBack, "OutBack"},
    {Ease::InBack, "InBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::OutExpo, "OutExpo"},
}};

}  // namespace

float evaluate(Ease ease, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    constexpr float s = kBackOvershoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both give 0.5 with the same slope.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InBack:
            return t * t * ((s + 1) * t - s);
        case Ease::InOutBack: {
            constexpr float s2 = s * 1.525f;
            float u = t * 2;
            // Doubling t gives each half its own unit range: t = 0.25 becomes u = 0.5 here, t =
            // 0.75 becomes u = -0.5 below.
            if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
            u -= 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::OutExpo:
            // The exponential never reaches 1 by itself; the end is exact so tweens land.
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    }
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (const auto& row : kEases)
        if (name == row.name) return row.ease;
    return std::nullopt;
}

const char* easeName(Ease ease) {
    for (const auto& row : kEases)
        if (row.ease == ease) return row.name;
    // A value without a row reads as "Linear", in line with evaluate(), which returns t unchanged
    // for it.
    return "Linear";
}

}  // namespace gunline
