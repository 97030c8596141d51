#pragma once
// CutSceneManager: the opening cut scene, played before the first level while the player has
// not seen it in this run of the app. Three panels play one after the other ("scene1",
// "scene2", "animation"); at the end, or at a touch of the skip button, the game goes on
// through the loading screen into the level. The skip prompt pulses all the while.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace gunline {

class AsyncLoad;
class SkeletonAnimController;
class Text;

class CutSceneManager : public Behaviour {
    GUNLINE_COMPONENT(CutSceneManager)
  public:
    static constexpr float kPulseTime =
        1;  ///< s for the skip prompt to grow to full size (then back)
    static constexpr int kLoadingScene = 3;
    static constexpr int kGamePlayScene = 2;

    Ref<SkeletonAnimController> cutScene1, cutScene2, cutScene3;  ///< the panels, in order
    Ref<Text> TabToSkip;                                          ///< the skip prompt
    Ref<SceneObject> BtnSkip;                                     ///< the skip button

    static inline std::shared_ptr<AsyncLoad> async;

    void describe(FieldVisitor& f) override;
    void Start() override;
    void OnMessage(const Message& m) override;

    void OnBtnSkip();
    /// After `waitTime` s, shows the skip button and prompt and starts the pulse (no caller in
    /// the flow: both are shown from the start).
    Routine ActiveTab(float waitTime);
    /// After `waitTime` s, starts loading the gameplay scene with its activation held (no
    /// caller in the flow).
    Routine LoadGameplay(float waitTime);

  private:
    void Play(const Ref<SkeletonAnimController>& panel, const char* anim,
              void (CutSceneManager::*next)());
    void PlayScene2();
    void PlayScene3();
    void StartGame();
    void PulseTab();
};

}  // namespace gunline
