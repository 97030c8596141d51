#pragma once
// Renderable: a component that draws. While it runs it is listed with its engine for the
// renderer, which calls submit() once per drawn frame in no particular order (the DrawList
// sorts).

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"

namespace gunline {

class Renderable : public Behaviour {
  public:
    /// Adds this component's triangles for the current frame.
    virtual void submit(DrawList& out) = 0;

    int sortingLayer = 0;  ///< see SortKey
    int orderInLayer = 0;

    void OnEnable() override {
        if ((listedIn_ = Engine::current())) listedIn_->listed<Renderable>().push_back(this);
    }
    void OnDisable() override {
        if (listedIn_) std::erase(listedIn_->listed<Renderable>(), this);
        listedIn_ = nullptr;
    }

  private:
    Engine* listedIn_ = nullptr;  ///< the engine whose renderer draws this one
};

}  // namespace gunline
