/** @file interstitial_ads_manager.h When a full-screen advertisement is due between result screens. */
#pragma once

namespace Events {
class Event;
}

/// Created on first use; lives as long as the process. Main thread only. Keeps the player's ad
/// group up to date on every ad answer ("AdsCallback"), purchase ("MarketPurchase") and question.
class InterstitialAdsManager {
public:
    enum class UserActionType { ViewingRewardedVideo = 0, BuyingGold = 1 };

    static InterstitialAdsManager& Instance();
    ~InterstitialAdsManager();

    /// Reads the constants and listens to the bus (again, when called twice).
    void Init();

    int ScreenCounter() const { return counter; }
    /// Keeps the value modulo "interstitialAdsScreenNum"; -1 keeps 0 and 0 keeps the value.
    void SetScreenCounter(int value);
    /// Enabled, the player in no ad group, and the counter at a multiple of the screen number.
    bool NeedShowInterstitial();
    /// `Paid` while a purchase is recent (for good when the downgrade is off), `Reward` while a
    /// rewarded video is; stored in the profile.
    void UpdateGroup();

    int screenNum = 0;
    int rewardNumMinutes = 0;
    int paidNumMinutes = 0;
    bool showInterstialEnabled = true;
    bool paidDowngradeGroupEnabled = true;

private:
    InterstitialAdsManager() = default;
    void ReadConstants();
    void OnUpdateGroup(Events::Event& e);
    int counter = 0;
    bool listening_ = false;
};
