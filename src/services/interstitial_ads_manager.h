/** @file interstitial_ads_manager.h When a full-screen advertisement is due between screens. */
#pragma once

/// Created on first use; lives as long as the process. Main thread only.
class InterstitialAdsManager {
public:
    static InterstitialAdsManager& Instance();

    int ScreenCounter() const { return screenCounter_; }
    /// Stores the value modulo "interstitialAdsScreenNum" (as it is when there is no interval)
    /// and takes the player's advertisement group from the profile.
    void SetScreenCounter(int value);
    /// "interstitialAdsEnabled", the player in the advertisement group 0 and the counter at a
    /// multiple of the interval.
    bool NeedShowInterstitial() const;

private:
    int screenCounter_ = 0;
    int group_ = 0;
};
