#pragma once
// RateManager: opens the game's store page for a rating and signs the player in to the
// platform's social service. One object, kept across scene loads. The desktop has no social
// service: signing in always reports "not signed in".

#include <string>

#include "data/PersistentSingleton.h"

namespace gunline {

class RateManager : public PersistentSingleton<RateManager> {
    GUNLINE_COMPONENT(RateManager)
  public:
    std::string AndroidUrl, IosUrl;  ///< the store page (only http(s) addresses open)

    void describe(FieldVisitor& f) override;
    void Awake() override;

    /// Opens the store page; false when it cannot (no http(s) address set, no browser).
    bool OpenUrl();
    void OnClickRate();
    void SignInService();
};

}  // namespace gunline
