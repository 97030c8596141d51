#pragma once
// CameraScript: a full-screen effect on a camera: the frame, with its depth, goes through a
// material before it is shown. Our renderer draws flat 2D with no post-processing pass, so the
// material is kept (scenes and asset checks see it) and the frame is shown as drawn.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace gunline {

class CameraScript : public Behaviour {
    GUNLINE_COMPONENT(CameraScript)
  public:
    AssetName mat;  ///< the effect's material

    void describe(FieldVisitor& f) override { GUNLINE_FIELD(f, mat); }
};

}  // namespace gunline
