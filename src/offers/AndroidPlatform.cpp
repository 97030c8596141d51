/*
 * Gives the field visitor the seven identifier strings by name, in the order the class declares
 * them, and has no other logic.
 */
#include "offers/AndroidPlatform.h"

namespace gunline {

GUNLINE_REGISTER_COMPONENT(AndroidPlatform);

void AndroidPlatform::describe(FieldVisitor& f) {
    GUNLINE_FIELD(f, appId);
    GUNLINE_FIELD(f, BannerAdId);
    GUNLINE_FIELD(f, InterstitialAds);
    GUNLINE_FIELD(f, InterstitialVideo);
    GUNLINE_FIELD(f, RewardedVideo);
    GUNLINE_FIELD(f, NativeAdvanced);
    GUNLINE_FIELD(f, NativeAdvancedVideo);
}

}  // namespace gunline
