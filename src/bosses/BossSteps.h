#pragma once
// BossStep: one row of a boss's phase-loop table, the five values of its weighted three-way
// choice (BossRules::Choose): the first action when the draw c ≤ a, the middle one when
// a < c ≤ b, else the last. b = −1 never takes the middle action; a = 100 always the first.

namespace gunline {

template <class Action>
struct BossStep {
    int a = 100;
    int b = -1;
    Action first{}, middle{}, last{};
};

}  // namespace gunline
