#pragma once
// AdmobVideo: the countdown of the menu's free-coins offer. One object lives for the whole run
// of the app (kept across scene loads, a second copy destroys itself); it counts game seconds
// down from 300, so it stands still while the game clock is frozen. The time left is not
// stored: every start of the app begins at 300 s.

#include <string>

#include "data/PersistentSingleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace gunline {

class SceneObject;

class AdmobVideo : public PersistentSingleton<AdmobVideo> {
    GUNLINE_COMPONENT(AdmobVideo)
  public:
    static constexpr float kOfferTime = 300;  ///< s between offers

    static inline AdmobVideo* Instance = nullptr;
    static inline float totalTime = kOfferTime;  ///< s left until the offer is available
    static inline std::string outputMessage;

    bool enableTimeCountDown = false;  ///< the countdown is running
    Ref<SceneObject> notiConnection, notisConnectionPopup;

    void describe(FieldVisitor& f) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnMessage(const Message& m) override;

    void OnClickConfirmBtn();
    /// Grows the connection notice in (0.2 s, InOutQuad): what could not reach the network
    /// (the store page) says so with it.
    void ShowConnectionNotice();

    /// The time left as the label shows it: minutes and rounded seconds, two digits each
    /// ("05:00"; 59.6 s reads "01:00").
    static std::string FormatTime(float seconds);
    /// Back to 300 s at the start of a run of the app.
    static void ResetForRun();

  private:
    Routine Tick(float firstWait);
};

}  // namespace gunline
