#pragma once
// SpriteRenderer: draws a sprite (by name) at its object's transform, tinted by `color`, or a
// plain rectangle of `size` when it has no sprite. Flips mirror the picture about its pivot
// without touching the transform (a negative x scale mirrors the whole object, children too).

#include <string>

#include "platform/core/Component.h"
#include "platform/render/Renderable.h"
#include "platform/render/Sprite.h"

namespace gunline {

class SpriteRenderer : public Renderable {
    GUNLINE_COMPONENT(SpriteRenderer)
  public:
    AssetField<AssetKind::Sprite> spriteName;  ///< empty: a plain rectangle
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    Vec2 size{1, 1};  ///< world units; the rectangle's size when there is no sprite
    /// Shift of the picture inside its rectangle, in picture widths along x; it wraps round,
    /// so a steadily growing offset scrolls the picture without end.
    Vec2 textureOffset{};
    std::string sortingLayerName = "Default";

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void submit(DrawList& out) override;

    /// The drawn sprite (null for a plain rectangle).
    const Sprite* sprite() const { return sprite_.valid() ? &sprite_ : nullptr; }
    /// Sets the sprite by name; an unknown name leaves a plain rectangle (logged once).
    void setSprite(std::string_view name);
    void setSprite(const Sprite& s);
    void clearSprite();
    void setSortingLayer(std::string_view name);
    /// World-space bounds of what is drawn.
    Rect bounds() const;
    /// Local size in units (the sprite's, or `size`).
    Vec2 localSize() const;

  private:
    Sprite sprite_;
    std::string resolvedLayer_;
};

}  // namespace gunline
