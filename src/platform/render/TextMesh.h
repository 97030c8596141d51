#pragma once
// TextMesh: text in the world (damage numbers, labels), drawn at its object's transform.

#include <string>

#include "platform/core/Component.h"
#include "platform/render/Font.h"
#include "platform/render/Renderable.h"

namespace gunline {

class TextMesh : public Renderable {
    GUNLINE_COMPONENT(TextMesh)
  public:
    std::string text;
    float characterSize = 0.1f;  ///< world units per font pixel
    int fontSize = 32;           ///< font pixels per line
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    std::string sortingLayerName = "Default";

    void describe(FieldVisitor& f) override;
    void submit(DrawList& out) override;
    void setSortingLayer(std::string_view name);

  private:
    std::string resolvedLayer_;
    CachedLayout layout_;
};

}  // namespace gunline
