/** @file interstitial_ads_manager.cpp The interstitial counter and its rule. */
#include "services/interstitial_ads_manager.h"

#include "config/configurations_extensions_constants.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

int Interval() {
    return GlobalData::Configurations ? ConfigurationsExtensions::GetConstantInt("interstitialAdsScreenNum") : 0;
}

}  // namespace

InterstitialAdsManager& InterstitialAdsManager::Instance() {
    static InterstitialAdsManager instance;
    return instance;
}

void InterstitialAdsManager::SetScreenCounter(int value) {
    const int interval = Interval();
    screenCounter_ = interval > 0 ? value % interval : value;
    const auto& user = GlobalData::UserProfile;
    if (user && user->UserProfileData) group_ = static_cast<int>(user->UserProfileData->InterstitialAds.Group);
}

bool InterstitialAdsManager::NeedShowInterstitial() const {
    const int interval = Interval();
    if (interval <= 0 || !ConfigurationsExtensions::GetConstantBool("interstitialAdsEnabled", false)) return false;
    return group_ == 0 && screenCounter_ % interval == 0;
}
