/*
 * Places each fixture in its layer's tree and keeps the bit masks that let queries skip empty
 * layers and refresh stale ones. The slot records where the fixture went, so erase and update need
 * no search. Trees keep the fixture's address, and the moving list the slot's as well, so erase
 * must run before either goes away.
 */
#include "platform/physics/LayerTrees.h"

#include <cassert>

#include <box2d/b2_body.h>
#include <box2d/b2_shape.h>

namespace gunline {

void LayerTrees::insert(b2Fixture& fixture, int layer, bool moves, TreeSlot& slot) {
    assert(slot.layer < 0 && layer >= 0 && layer < kLayers);
    assert(fixture.GetShape()->GetChildCount() == 1 && fixture.GetBody()->IsEnabled());
    if (layer < 0 || layer >= kLayers) return;
    Layer& l = layers_[layer];
    if (!l.tree) l.tree = std::make_unique<b2DynamicTree>();
    slot.layer = layer;
    slot.proxy = l.tree->CreateProxy(fixture.GetAABB(0), &fixture);
    ++l.count;
    occupied_ |= 1u << layer;
    if (moves) {
        slot.moving = static_cast<int>(l.moving.size());
        l.moving.push_back({&fixture, &slot});
        movingLayers_ |= 1u << layer;
    }
}

void LayerTrees::erase(TreeSlot& slot) {
    if (slot.layer < 0) return;
    const uint32_t bit = 1u << slot.layer;
    Layer& l = layers_[slot.layer];
    l.tree->DestroyProxy(slot.proxy);
    if (--l.count == 0) occupied_ &= ~bit;
    if (slot.moving >= 0) {
        // Fills the gap with the last entry: erasing place 0 of three moves entry 2 there and sets
        // its slot's moving to 0.
        l.moving[slot.moving] = l.moving.back();
        l.moving[slot.moving].second->moving = slot.moving;
        l.moving.pop_back();
        if (l.moving.empty()) movingLayers_ &= ~bit, stale_ &= ~bit;
    }
    // Reset last, since the steps above still read the slot; a second erase then returns at once.
    slot = {};
}

void LayerTrees::update(const b2Fixture& fixture, const TreeSlot& slot) {
    if (slot.layer < 0) return;
    layers_[slot.layer].tree->MoveProxy(slot.proxy, fixture.GetAABB(0), b2Vec2_zero);
}

void LayerTrees::relayer(b2Fixture& fixture, int layer, TreeSlot& slot) {
    if (slot.layer == layer) return;
    // Read before erase, which resets the slot and would lose it.
    const bool moves = slot.moving >= 0;
    erase(slot);
    insert(fixture, layer, moves, slot);
}

void LayerTrees::catchUp(int layer) {
    stale_ &= ~(1u << layer);
    Layer& l = layers_[layer];
    for (auto [fixture, slot] : l.moving) {
        // A leaf widened the way its body goes stays good for more steps of a steady walk.
        const b2Vec2 ahead = stepSeconds_ * fixture->GetBody()->GetLinearVelocity();
        l.tree->MoveProxy(slot->proxy, fixture->GetAABB(0), ahead);
    }
}

int LayerTrees::size() const {
    int n = 0;
    for (const Layer& l : layers_) n += l.count;
    return n;
}

}  // namespace gunline
