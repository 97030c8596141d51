#pragma once
// Camera: an orthographic view of the world. The scene's main camera is the object tagged
// "MainCamera"; its transform's x and y are the centre of the view.
//
// Screen points are picture pixels with the origin at the bottom-left (as touches are); their
// z is a distance in front of the camera, so screenToWorldPoint({x, y, d}).z = camera z + d.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace gunline {

class Camera : public Behaviour {
    GUNLINE_COMPONENT(Camera)
  public:
    float orthographicSize = 5;  ///< half the view's height, world units (before zoom)
    float zoom = 1;  ///< >1 magnifies: the view's half height is orthographicSize / zoom
    float nearClipPlane = 0.3f;  ///< world units in front of the camera
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    void describe(FieldVisitor& f) override;

    /// The enabled camera on the object tagged "MainCamera", or null.
    static Camera* main();

    /// The view's half height and half width in world units for a picture of the given size.
    float halfHeight() const;
    float halfWidth(int pictureWidth, int pictureHeight) const;
    /// World units per picture pixel.
    float unitsPerPixel(int pictureHeight) const {
        return 2 * halfHeight() / static_cast<float>(pictureHeight);
    }
    Vec2 center() const;

    /// Conversions for the current picture size (Screen).
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    /// The same for a picture of the given size.
    Vec3 screenToWorldPoint(Vec3 screen, int pictureWidth, int pictureHeight) const;
    Vec3 worldToScreenPoint(Vec3 world, int pictureWidth, int pictureHeight) const;
    /// The visible world rectangle.
    Rect viewRect(int pictureWidth, int pictureHeight) const;
};

}  // namespace gunline
