#pragma once
// Text: a UI label laid out in its rectangle (wrapped between words unless told not to).

#include <string>

#include "platform/render/Font.h"
#include "platform/ui/Graphic.h"

namespace gunline {

class Text : public Graphic {
    GUNLINE_COMPONENT(Text)
  public:
    std::string text;
    int fontSize = 28;  ///< canvas pixels per line
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool wrap = true;
    Color outlineColor{0, 0, 0, 0};  ///< transparent: no outline
    float outlineWidth = 2;          ///< canvas pixels
    Color shadowColor{0, 0, 0, 0};   ///< transparent: no drop shadow
    Vec2 shadowOffset{0, -3};        ///< canvas pixels

    Text() { raycastTarget = false; }
    void describe(FieldVisitor& f) override;
    void submitUi(DrawList& out, const SortKey& key, Color tint) override;
    /// Width and height the text needs at its font size, without wrapping.
    Vec2 preferredSize() const;

  private:
    CachedLayout layout_;
};

}  // namespace gunline
