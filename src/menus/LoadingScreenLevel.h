#pragma once
// LoadingScreenLevel: the loading screen every scene change passes through. It drops the title
// scene if that is still loaded, opens its two doors in 1 s, spins its emblem, and once the
// doors are open switches to the scene DataGameGlobal::IDScene names:
//
//   IDScene  scene            how
//   1        MainScene        releases the title's held menu load; back from a level
//                             (isBackMain) it also loads the menu in single mode
//   2        GamePlay         releases the title's held gameplay load and loads it in single mode
//   4        the cut scene    loads it in single mode
//   other    nothing          the screen stays open
//
// A menu that comes in beside the loading screen (the title's additive load) takes its place:
// the loading screen unloads itself once the menu is in.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace gunline {

class Text;
class Transform;

class LoadingScreenLevel : public Behaviour {
    GUNLINE_COMPONENT(LoadingScreenLevel)
  public:
    static constexpr int kMenuScene = 1;
    static constexpr int kGamePlayScene = 2;
    static constexpr int kCutScene = 4;

    Ref<Transform> DoorRight, DoorLeft, Ball;
    Ref<Text> loadingText;
    std::vector<std::string> skeletonsToLoad;  ///< kept empty: the scene loader reads skeletons
    int indexCheck = 0;                        ///< not used

    void describe(FieldVisitor& f) override;
    void Start() override;

    /// Switches to the scene IDScene names (see the table above).
    void SwitchScene();
    /// Closes the doors after `waitTime` s and shows "LOADING DONE" (no caller in the flow).
    Routine OnDoor(float waitTime);

  private:
    Routine ChangeScene(float waitTime);
    Routine LeaveWhenMenuIsIn();
};

}  // namespace gunline
