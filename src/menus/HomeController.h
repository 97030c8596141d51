#pragma once
// HomeController: the title screen. It starts the three background loads the game goes on
// with (the gameplay scene, the menu and the loading screen, each held before activation),
// shows their progress on its bar, which fills to 100 % and never moves back, and then the
// pulsing touch-to-play prompt. Touching the prompt (or Return, Space or the pad's A, once the
// prompt is shown) lets the loading screen in, which opens the menu.
//
// The social, leaderboard, rate and achievement buttons are there and do nothing: the game
// talks to no service.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace gunline {

class AsyncLoad;
class Slider;
class Text;

class HomeController : public Behaviour {
    GUNLINE_COMPONENT(HomeController)
  public:
    static constexpr float kPulseTime = 1;  ///< s for the prompt to fade in (then back, for ever)
    static constexpr float kHeldProgress = 0.9f;  ///< where a held load waits

    Ref<SceneObject> touchToPlayBtn;  ///< the prompt, with a text; shown once the loads are held
    Ref<SceneObject> collision;       ///< shown with the prompt
    Ref<Slider> slider;               ///< the progress bar, 0…1
    Ref<Text> progressText;           ///< "NN%"

    /// The title's background loads; the loading screen releases two of them.
    static inline std::shared_ptr<AsyncLoad> asyncGamePlay, asyncMain, asyncLoading;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMessage(const Message& m) override;

    void OnClickStartBtn();
    /// Would open the game's social page, the "FacebookManager" scene, which this game does not
    /// have: nothing opens.
    void OnClickFacebook();
    void OnClickLeaderBoard();
    void OnClickRate();
    void OnClickAchievement();

    /// The share of the title's loads done, 0…0.9 while they are held.
    static float LoadProgress();

  private:
    Routine LoadGamePlay(float waitTime);
    Routine ActiveBtnStart(float waitTime);
    void ShowProgress(float p);

    float shown_ = 0;     ///< the bar's value: it never moves back
    bool ready_ = false;  ///< the loads are held and the prompt is shown
    bool started_ = false;
};

}  // namespace gunline
