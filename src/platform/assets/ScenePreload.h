#pragma once
// What a scene needs loaded before it can run without a stall: the skeletons, sounds and
// templates its objects name (its template instances' included), and the background steps
// that read them for an asynchronous load (see BackgroundLoader).

#include <string>
#include <vector>

#include "platform/core/BackgroundLoader.h"
#include "platform/core/Fields.h"

namespace gunline {

class Scene;

struct AssetRef {
    AssetKind kind = AssetKind::Any;
    std::string name;
    bool operator==(const AssetRef&) const = default;
};

/// The skeletons, sounds and templates named by every component of a built scene, once each,
/// in the order they are met.
std::vector<AssetRef> collectAssetRefs(const Scene& scene);

/// One background step per asset not yet loaded: the work reads (and, for a sound,
/// synthesises) it on the loader thread, the finish puts it into its cache. An asset that fails
/// to load is left alone; its first use reports the error as before.
std::vector<LoadStep> preloadSteps(const std::vector<AssetRef>& assets);

}  // namespace gunline
