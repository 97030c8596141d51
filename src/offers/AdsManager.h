#pragma once
// AdsManager: the menu's free-coins offer. While the countdown runs the button is inactive and
// the label shows the time left; then the button pulses, and a press grants 2000 coins at
// once, stored at once. The grant makes the button inactive again and restarts the countdown,
// so each countdown gives one claim.

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace gunline {

class Button;
class SceneObject;
class Text;
class Tween;

class AdsManager : public Behaviour {
    GUNLINE_COMPONENT(AdsManager)
  public:
    static constexpr int kReward = 2000;
    static inline AdsManager* Instance = nullptr;

    Ref<Button> showAds;
    Ref<Text> timer, notiReward;
    Ref<SceneObject> NotiPopup2000, NotiPopup;
    bool isChecked = false;  ///< the button is in its active, pulsing state

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnMessage(const Message& m) override;

    void Openpopup2000();
    void OnClickYesBtn();
    void Openpopup();
    void ExitPopup();
    void ExitPopup2000();

    /// The confirmation popup (NotiPopup: the menu's quit confirmation) is open.
    bool QuitPopupOpen() const;

    /// Available, counting or claimed (the reward popup is open), as traced.
    const char* State() const;

  private:
    void TraceState();
    std::shared_ptr<Tween> pulse_;
    bool claimed_ = false;
    const char* traced_ = nullptr;
};

}  // namespace gunline
