// The game's names — its tags, layers and controls — are in the engine's tables before main, in
// every program built on the game (the game itself, its tests, its benchmarks), as the
// component types are: they are tables the data is checked against, not start-up steps.

#include "play/Controls.h"
#include "play/TagsAndLayers.h"

namespace gunline {
namespace {

const bool kGameNames = (RegisterTagsAndLayers(), RegisterControls(), true);

}  // namespace
}  // namespace gunline
