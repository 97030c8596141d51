#pragma once
// Renderable: a component that draws. While it runs it is listed for the renderer, which calls
// submit() once per drawn frame in no particular order (the DrawList sorts).

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/DrawList.h"

namespace gunline {

class Renderable : public Behaviour {
public:
    /// Adds this component's triangles for the current frame.
    virtual void submit(DrawList& out) = 0;

    int sortingLayer = 0;  ///< see SortKey
    int orderInLayer = 0;

    void OnEnable() override { registry().push_back(this); }
    void OnDisable() override { std::erase(registry(), this); }

    /// Every running renderable.
    static std::vector<Renderable*>& registry() {
        static std::vector<Renderable*> all;
        return all;
    }
};

}  // namespace gunline
