#pragma once
// SmoothPoint: the camera rail on the gameplay camera. The level build arms its right-end stop
// and tells it the active background, which it scrolls with "moveX" as the camera moves.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class SmoothPoint : public Behaviour {
    GUNLINE_COMPONENT(SmoothPoint)
public:
    static inline SmoothPoint* Instance = nullptr;
    static inline float XLastObject = 0;     ///< right end of the level, world x
    static inline bool IsLockCamera = false;  ///< the right-end stop is armed
    static inline float XMin = 0;            ///< left limit anchor, moved by checkpoints

    Ref<SceneObject> bgStage;  ///< the active background

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void setbgStage(SceneObject* go) { bgStage = go; }
    float getLastObject() const { return XLastObject; }

private:
    float lastPosX_ = 0;
    bool placed_ = false;
};

}  // namespace gunline
