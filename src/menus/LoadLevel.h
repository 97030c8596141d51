#pragma once
// LoadLevel: a loader for a loading scene that hosts it. LoadScene(n) opens the loading scene
// (build index 3) with scene n to load; there the loader opens the doors, loads n in the
// background and records its progress, closes the doors once the load is (nearly) complete
// and hands over: an additive load unloads the loading scene, a single one is released.
//
// Nothing in the game calls LoadScene today, so a loader in the loading scene stays idle
// (sceneToLoad −1) and the scene's LoadingScreenLevel runs the change.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace gunline {

class AsyncLoad;
class Scene;
class Text;
class Transform;

class LoadLevel : public Behaviour {
    GUNLINE_COMPONENT(LoadLevel)
  public:
    static constexpr float kDoneProgress = 0.96f;  ///< a load this far closes the doors

    float waitOnLoadEnd = 0.5f;  ///< s between the end of the load and the doors
    float fadeDuration = 1;      ///< s between the doors and the hand-over
    int loadSceneMode = 0;       ///< 0 single, 1 additive
    int loadThreadPriority = 0;  ///< background priority while loading (the engine has one)

    Ref<Text> loadingText;
    Ref<Transform> DoorRight, DoorLeft, Ball;

    std::shared_ptr<AsyncLoad> operation;
    Scene* currentScene = nullptr;

    static inline int sceneToLoad = -1;       ///< the scene to load, −1 for none
    static inline int loadingSceneIndex = 3;  ///< the scene that hosts the loader

    void describe(FieldVisitor& f) override;
    void Start() override;

    /// Opens the loading scene with scene `levelNum` to load.
    static void LoadScene(int levelNum);
    /// After `waitTime` s, closes the doors and shows "LOADING DONE".
    Routine OnDoor(float waitTime);

    /// The last progress recorded, 0…1.
    float recordedProgress() const { return progress_; }

  private:
    Routine LoadAsync();
    void OpenDoors();

    float progress_ = 0;
};

}  // namespace gunline
