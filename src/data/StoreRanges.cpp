// The valid ranges of the stored values the game counts with: a store edited by hand or damaged
// reads inside them (with a warning) instead of handing the game negative coins or a level past
// the last.

#include <limits>

#include "data/DataGameGlobal.h"
#include "platform/store/Prefs.h"

namespace gunline {
namespace {

const bool kRangesDeclared = [] {
    Prefs::setIntRange(DataGameGlobal::DataCoin, 0, std::numeric_limits<int>::max());
    for (int difficulty = 0; difficulty < 3; ++difficulty)
        Prefs::setIntRange(DataGameGlobal::ProgressKey(difficulty), 0, 45);
    return true;
}();

}  // namespace
}  // namespace gunline
