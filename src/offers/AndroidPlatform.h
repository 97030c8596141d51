#pragma once
// AndroidPlatform: the app's identifiers at the ad network, kept as settings of the scene
// (nothing is built in). The desktop build shows no ads, so nothing reads them.

#include <string>

#include "platform/core/Component.h"

namespace gunline {

class AndroidPlatform : public Behaviour {
    GUNLINE_COMPONENT(AndroidPlatform)
  public:
    std::string appId, BannerAdId, InterstitialAds, InterstitialVideo, RewardedVideo,
        NativeAdvanced, NativeAdvancedVideo;

    void describe(FieldVisitor& f) override;
};

}  // namespace gunline
