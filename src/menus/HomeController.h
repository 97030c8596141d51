#pragma once
// HomeController: the title screen. Its touch-to-play prompt pulses; touching it opens the menu
// through the loading screen, and so do Return, Space and the pad's A.

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace gunline {

class Text;

class HomeController : public Behaviour {
    GUNLINE_COMPONENT(HomeController)
  public:
    static constexpr int kLoadingScene = 3;
    static constexpr float kPulseTime = 1;  ///< s for the prompt to fade in (then back, for ever)

    Ref<SceneObject> touchToPlayBtn;  ///< the prompt, with a text

    void describe(FieldVisitor& f) override;
    void Start() override;
    void Update() override;
    void OnMessage(const Message& m) override;

    void OnClickStartBtn();

  private:
    bool started_ = false;
};

}  // namespace gunline
