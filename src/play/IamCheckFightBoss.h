#pragma once
// IamCheckFightBoss: a boss arena's entry. When the hero walks out of its trigger on the far
// side, the trigger turns into a solid wall behind the hero and the boss warning plays; when
// the warning ends, the camera leaves the rail, moves and zooms to frame the arena, and only
// then is the waiting boss (layer "Miniboss", tag "Enemy") switched on and sent "activeBoss".
// One arena per scene: the first entry closes it for good.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class BoxCollider;
class Camera;
class Collider;

class IamCheckFightBoss : public Behaviour {
    GUNLINE_COMPONENT(IamCheckFightBoss)
  public:
    /// An arena has been entered; false again whenever an arena entry starts.
    static inline bool isChecked = false;

    static constexpr float kMoveTime = 2;    ///< s, camera moves to the arena
    static constexpr float kMinSize = 4.5f;  ///< units, smallest orthographic size of the zoom
    static constexpr float kMaxSize = 7.2f;  ///< units, largest
    static constexpr float kSizeTolerance = 0.1f;
    static constexpr float kGroundMargin =
        1.8f;  ///< units of ground kept below the view's centre line
    static constexpr float kGroundProbe = 10;  ///< units, ray length under the boss
    static constexpr float kEndMargin = 0.5f;  ///< units between the arena's far end and "Lock (1)"

    Ref<BoxCollider> boxCollider;
    Ref<Camera> mCamera;
    Ref<SceneObject> boss;  ///< found when the warning ends
    LayerMask layerMaskGround;
    float distanceView = 0;  ///< units, arena width

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnTriggerExit(Collider& other) override;

    /// The first object with `tag`, switched-off ones included.
    static SceneObject* FindInActiveObjectByTag(std::string_view tag);
    /// Every object on `layer`, switched-off ones included (objects with hide flags left out).
    static std::vector<SceneObject*> FindInActiveObjectsByLayer(std::string_view layer);

    void callBackWarningDone();
    /// Moves the camera in y so the arena's floor sits low in the view.
    virtual void moveCamY();
    Routine zoomingCam(float distanceView);

  protected:
    /// World height the view needs to show the arena's width at the screen's aspect.
    float arenaHalfHeight() const;
    void moveCameraYTo(float y);
};

/// The arena entry variant that places the camera in y by its own height instead of by the
/// ground under the boss (arenas whose floor the rays would miss). It lives with its base: all
/// it changes is one step of the entry.
class IamCheckFightBossSpecial : public IamCheckFightBoss {
    GUNLINE_COMPONENT(IamCheckFightBossSpecial)
  public:
    void moveCamY() override;
};

}  // namespace gunline
