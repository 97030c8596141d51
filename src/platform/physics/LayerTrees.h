#pragma once
// LayerTrees: the world's fixtures for queries, in one bounding-box tree per layer beside the
// simulation's own tree (which holds every fixture, for finding contacts). A query walks only the
// trees of the layers its mask lets through, so a troop's floor probe in a crowd never descends
// into the crowd's own fixtures. Each leaf holds its fixture's box as the simulation last
// computed it, widened as the simulation widens its own.
//
// Fixtures on bodies that move are followed lazily: a step only marks their layers, and the
// first query of a marked layer brings its leaves up to date (most stay inside theirs). A layer
// nobody asks about costs nothing per step.
//
// Inside the physics engine only: it speaks Box2D.

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_fixture.h>

#include "platform/core/Fields.h"
#include "platform/physics/Collider.h"

namespace gunline {

class LayerTrees {
  public:
    static constexpr int kLayers = 32;

    /// Enters a fixture just made on an enabled body (one child: a box or a circle). One that
    /// `moves` (on a body the simulation steps) is followed after every step.
    void insert(b2Fixture& fixture, int layer, bool moves, TreeSlot& slot);
    void erase(TreeSlot& slot);
    /// After code moved or reshaped the fixture.
    void update(const b2Fixture& fixture, const TreeSlot& slot);
    /// After its object changed layer.
    void relayer(b2Fixture& fixture, int layer, TreeSlot& slot);
    /// After a step of `dt` seconds: the moving fixtures' leaves are out of date.
    void stepped(float dt) {
        stale_ = movingLayers_;
        stepSeconds_ = dt;
    }

    /// Calls `visit(b2Fixture&)` for each fixture on a layer of `mask` whose leaf overlaps
    /// `box`, layer by layer from the lowest; `visit` returns false to stop.
    template <class Visit>
    void query(LayerMask mask, const b2AABB& box, Visit&& visit) {
        struct Walk {
            const b2DynamicTree* tree;
            Visit* visit;
            bool stopped = false;
            bool QueryCallback(int32 proxy) {
                stopped = !(*visit)(*static_cast<b2Fixture*>(tree->GetUserData(proxy)));
                return !stopped;
            }
        };
        for (uint32_t layers = mask.bits & occupied_; layers; layers &= layers - 1) {
            const int layer = std::countr_zero(layers);
            if (stale_ & (1u << layer)) catchUp(layer);
            Walk walk{layers_[layer].tree.get(), &visit};
            walk.tree->Query(&walk, box);
            if (walk.stopped) return;
        }
    }

    /// Fixtures in the trees, for tests.
    int size() const;

  private:
    struct Layer {
        std::unique_ptr<b2DynamicTree> tree;
        /// The fixtures on moving bodies, each with its slot (whose `moving` is its place here).
        std::vector<std::pair<const b2Fixture*, TreeSlot*>> moving;
        int count = 0;
    };
    void catchUp(int layer);

    std::array<Layer, kLayers> layers_;
    uint32_t occupied_ = 0;      ///< the layers whose trees hold a fixture
    uint32_t movingLayers_ = 0;  ///< the layers holding fixtures on moving bodies
    uint32_t stale_ = 0;         ///< those of them stepped since they were last brought up to date
    float stepSeconds_ = 0;
};

}  // namespace gunline
