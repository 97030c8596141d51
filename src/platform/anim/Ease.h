#pragma once
// Named easing curves for tweens and skeleton timelines. Each maps progress t in [0, 1] to an
// eased fraction with f(0) = 0 and f(1) = 1 (the Back curves overshoot in between).

#include <optional>
#include <string_view>

namespace gunline {

enum class Ease { Linear, OutQuad, InOutQuad, OutBack, InBack, InOutBack, OutExpo };

/// The ease a tween gets when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Overshoot of the Back curves (about a 10 % overshoot).
inline constexpr float kBackOvershoot = 1.70158f;

/// The eased fraction at progress t (clamped to [0, 1]).
float evaluate(Ease ease, float t);

/// The ease of a name as written in data ("InOutBack"), or none.
std::optional<Ease> easeFromName(std::string_view name);
const char* easeName(Ease ease);

}  // namespace gunline
