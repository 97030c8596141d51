#pragma once
// Image: a sprite (or a plain colour) filling its rectangle. A filled image shows only part of
// itself: `fillAmount` 0…1 of its width or height from one side, or of a full turn about its
// centre (gauges, cooldowns, health bars).

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace gunline {

class Image : public Graphic {
    GUNLINE_COMPONENT(Image)
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    /// 2 top, 3 left (where the filled part starts).
    enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };

    AssetField<AssetKind::Sprite> spriteName;  ///< empty: a plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;       ///< 0…1
    bool fillClockwise = true;  ///< radial fills
    bool preserveAspect = false;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void submitUi(DrawList& out, const SortKey& key, Color tint) override;

    const Sprite* sprite() const { return sprite_.valid() ? &sprite_ : nullptr; }
    void setSprite(std::string_view name);
    void setSprite(const Sprite& s);
    void clearSprite();
    /// Sizes the rectangle to the sprite's pixels (one sprite pixel = one canvas pixel).
    void setNativeSize();
    void setFillAmount(float v) { fillAmount = clamp01(v); }

  private:
    Sprite sprite_;
    std::string loaded_;
};

}  // namespace gunline
