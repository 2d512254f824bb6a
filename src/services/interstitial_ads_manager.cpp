/** @file interstitial_ads_manager.cpp The interstitial counter, its rule and the player's ad group. */
#include "services/interstitial_ads_manager.h"

#include <string>

#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

constexpr const char* kMarketPurchase = "MarketPurchase";
constexpr const char* kAdsCallback = "AdsCallback";

std::string GroupName(int flags) {
    if (flags == 0) return "Interstitial";
    std::string name;
    const std::pair<int, const char*> members[] = {{1, "Reward"}, {2, "Paid"}, {4, "Subscriber"}};
    for (const auto& [bit, member] : members)
        if (flags & bit) name += (name.empty() ? "" : ", ") + std::string(member);
    return name;
}

}  // namespace

InterstitialAdsManager& InterstitialAdsManager::Instance() {
    // Never destroyed: the bus it listens to may be gone before a static's end at exit.
    static InterstitialAdsManager* instance = [] {
        auto* created = new InterstitialAdsManager();
        created->Init();
        return created;
    }();
    return *instance;
}

InterstitialAdsManager::~InterstitialAdsManager() {
    if (!listening_) return;
    EventManager::RemoveEventListener(kAdsCallback, Events::EventHandler::Bind(this, &InterstitialAdsManager::OnUpdateGroup));
    EventManager::RemoveEventListener(kMarketPurchase, Events::EventHandler::Bind(this, &InterstitialAdsManager::OnUpdateGroup));
}

void InterstitialAdsManager::Init() {
    ReadConstants();
    if (listening_) return;
    EventManager::AddEventListener(kAdsCallback, Events::EventHandler::Bind(this, &InterstitialAdsManager::OnUpdateGroup));
    EventManager::AddEventListener(kMarketPurchase, Events::EventHandler::Bind(this, &InterstitialAdsManager::OnUpdateGroup));
    listening_ = true;
}

// Read at every use rather than once, so a configuration loaded after the first use counts.
void InterstitialAdsManager::ReadConstants() {
    if (!GlobalData::Configurations) return;
    screenNum = ConfigurationsExtensions::GetConstantInt("interstitialAdsScreenNum");
    rewardNumMinutes = ConfigurationsExtensions::GetConstantInt("interstitialAdsRewardNumMinutes");
    paidNumMinutes = ConfigurationsExtensions::GetConstantInt("interstitialAdsPaidNumMinutes");
    showInterstialEnabled = ConfigurationsExtensions::GetConstantBool("interstitialAdsEnabled", false);
    paidDowngradeGroupEnabled = ConfigurationsExtensions::GetConstantBool("interstitialAdsPaidDowngradeGroupEnabled", false);
}

void InterstitialAdsManager::OnUpdateGroup(Events::Event&) { UpdateGroup(); }

void InterstitialAdsManager::SetScreenCounter(int value) {
    ReadConstants();
    if (value != counter) {
        if (screenNum == -1)
            counter = 0;
        else if (screenNum == 0)
            counter = value;
        else
            counter = value % screenNum;
    }
    UpdateGroup();
}

bool InterstitialAdsManager::NeedShowInterstitial() {
    ReadConstants();
    UpdateGroup();
    const auto& user = GlobalData::UserProfile;
    const int group = user && user->UserProfileData ? static_cast<int>(user->UserProfileData->InterstitialAds.Group) : 0;
    if (!showInterstialEnabled || group != 0) return false;
    if (screenNum == -1) return true;
    // A screen number of 0: only while no result screen has counted yet, without a division.
    if (screenNum == 0) return counter == 0;
    return counter % screenNum == 0;
}

void InterstitialAdsManager::UpdateGroup() {
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return;
    auto& profile = *user->UserProfileData;
    const DateTime now = GameDateTime::UtcNow();
    int flags = static_cast<int>(profile.InterstitialAds.Group);
    const double sincePurchase = static_cast<double>((now - profile.LastPurchaseDate).Ticks) / TimeSpan::TicksPerMinute;
    if (sincePurchase < paidNumMinutes)
        flags |= 2;
    else if (paidDowngradeGroupEnabled)
        flags &= ~2;
    const double sinceVideo = static_cast<double>((now - profile.LastViewedRewardedVideoDate).Ticks) / TimeSpan::TicksPerMinute;
    if (sinceVideo < rewardNumMinutes)
        flags |= 1;
    else
        flags &= ~1;
    profile.InterstitialAds.Group = static_cast<DataModel::InterstitialAdsGroupTypes>(flags);
    Console::Log("(InterstitialAdsManager) CurrentGroup: " + GroupName(flags));
}
