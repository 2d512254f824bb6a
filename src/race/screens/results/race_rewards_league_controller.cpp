/** @file race_rewards_league_controller.cpp Listing a race's prizes and doubling its cups for a video. */
#include "race/screens/results/race_rewards_league_controller.h"

#include <algorithm>
#include <any>

#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/resource_prize_container.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "platform/ads_event.h"
#include "profile/league_utils.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Shows a race's prizes one by one and lets the player double a cups prize by watching a video.
// Initialize stores the prizes and starts ShowPrizesRoutine, which creates a view for each prize
// that is not a crate and ends in FillCrate, where the crate gets its own panel. A press on a
// view's button goes to OnShowAdsHandler, which requests the video, and OnAdsCallbackHandler then
// pays from the profile's raceLeagueCupsValue. The listening_ flag spans that wait, and
// currentPrize remembers which view asked. The click handlers at the end close the dialog or lead
// to the garage.
bool IsCrate(const std::string& id) {
    return id.find("crate") != std::string::npos;
}

}  // namespace

void RaceRewardsLeagueController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<RaceRewardsLeagueContext>();
    if (!context) context = std::make_shared<RaceRewardsLeagueContext>();
}

void RaceRewardsLeagueController::OnDestroy() {
    // The listener is bound to this object, so it must be removed before the object goes, even
    // with a video still unanswered.
    StopListening();
    DialogController::OnDestroy();
}

void RaceRewardsLeagueController::Initialize(const RaceData& race,
                                             std::shared_ptr<std::vector<DataModel::Constants::ResourceItem>> given, bool result) {
    resultIsWin = result;
    prizes = std::move(given);
    raceOrigin = race.Origin;
    context->IsWin = result;
    // A lost tour race that still pays comes here too: it is not titled a win.
    context->Title = LocalizationManager::Get(result ? "race_result_win" : "race_result_title_fail");
    context->IsTour = race.Origin == RaceOrigin::Tour;
    // Started last, because the routine reads the prizes stored above.
    StartRoutine(ShowPrizesRoutine());
}

// For prizes given without race data: the tour flag is cleared, and raceOrigin keeps whatever
// value it had.
void RaceRewardsLeagueController::Initialize(std::shared_ptr<std::vector<DataModel::Constants::ResourceItem>> given,
                                             bool result) {
    resultIsWin = result;
    prizes = std::move(given);
    context->IsWin = result;
    context->Title = LocalizationManager::Get(result ? "race_result_win" : "race_result_title_fail");
    context->IsTour = false;
    StartRoutine(ShowPrizesRoutine());
}

engine::Routine RaceRewardsLeagueController::ShowPrizesRoutine() {
    const int maxPerDay = GlobalData::Configurations ? ConfigurationsExtensions::GetConstantInt("maxDoubleRewardLeaguePointsPerDay") : 0;
    const DataModel::ProfileData* p = GlobalData::Profile();
    const int doubled = p ? p->AdsDoubleRewardLeaguePointCounter : 0;
    const int pool = p ? p->raceLeagueCupsValue : 0;
    co_yield nullptr;
    // A copy, because the loop yields between prizes and the shared list could be changed or
    // replaced meanwhile.
    const auto list = prizes ? *prizes : std::vector<DataModel::Constants::ResourceItem>{};
    // The view keeps the click callback and might outlive this controller, so the callback holds a
    // handle and checks it before calling.
    const auto self = GetHandle<RaceRewardsLeagueController>();
    for (const auto& prize : list) {
        // Crates take no view and no pause here; FillCrate shows the first one after the other
        // prizes.
        if (IsCrate(prize.Id)) continue;
        engine::GameObject* parent = scrollerContent ? scrollerContent.Get() : &gameObject();
        auto* view = ResourcesManager::InstantiateTemplate<ResourcePrizeContainer>(parent, itemPref);
        if (view) {
            view->UpdateWith(prize);
            if (auto* animator = view->animator.Get()) animator->SetEnabled(true);
            // Offered only for cups, below the daily limit, and when the pool covers the full
            // amount: a prize of 30 with a pool of 50 qualifies, with a pool of 20 it does not.
            // Limit and pool were read when the routine began, so the payout works from the
            // current pool again.
            const bool offer = prize.Id == kCups && doubled < maxPerDay && pool >= prize.Amount;
            view->ShowAdsButton(offer);
            view->OnAdsClick.push_back([self](ResourcePrizeContainer& clicked) {
                if (self) self->OnShowAdsHandler(clicked);
            });
            views_.push_back(view->GetHandle<ResourcePrizeContainer>());
            if (offer) {
                LogAppBasicEvent event(LogAppEventType::DoubleRewardOffer);
                EventManager::DispatchEvent(event);
            }
        }
        co_yield engine::WaitForSeconds(kPrizeSeconds);
    }
    FillCrate();
}

// Shows the first crate among the prizes, provided the current league has a configured row for it.
// Both ways out without such a row clear IsLeagueCrate, so the panel does not keep an earlier
// state.
void RaceRewardsLeagueController::FillCrate() {
    const DataModel::Constants::ResourceItem* crate = nullptr;
    if (prizes)
        for (const auto& prize : *prizes)
            if (IsCrate(prize.Id)) {
                crate = &prize;
                break;
            }
    if (!crate) {
        context->IsLeagueCrate = false;
        return;
    }
    const auto& config = GlobalData::Configurations;
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    const LeagueCratesConfig* entry = nullptr;
    if (config && league)
        for (const auto& row : config->LeagueCrates)
            if (row.leagueIndex == league->index && row.resourceId == crate->Id) {
                entry = &row;
                break;
            }
    // Past this check the configuration and the league are both known to exist, since a row is
    // only searched for when they do.
    if (!entry) {
        Console::Warning("[RaceRewardsLeagueController] no LeagueCrates row for league " +
                         (league ? std::to_string(league->index) : std::string("none")) + " and crate \"" + crate->Id + "\"");
        context->IsLeagueCrate = false;
        return;
    }
    context->IsLeagueCrate = true;
    context->LeagueCrateTitle = LocalizationManager::Get(entry->name);
    context->LeagueTitle = LocalizationManager::Get(league ? league->name : "");
    if (auto it = config->Resources_dic.find(crate->Id); it != config->Resources_dic.end())
        context->CrateImage = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {it->second->image});
    const DataModel::ProfileData* p = GlobalData::Profile();
    // Four occupied slots are the limit: with three entries the crate can be taken, with four it
    // cannot. Without a profile it cannot either.
    context->CanTakeLeagueCrate = p && p->CrateSlots.size() < 4;
}

void RaceRewardsLeagueController::OnShowAdsHandler(ResourcePrizeContainer& view) {
    // One video at a time: a second press before the answer asks for nothing more.
    if (listening_ || !view.IsAdsButtonShown()) return;
    // A handle, because the view may be destroyed while the video plays.
    currentPrize = view.GetHandle<ResourcePrizeContainer>();
    // Nothing in this class shows the button again after the answer, so each view asks for at most
    // one video.
    view.ShowAdsButton(false);
    // Flag and listener are set before the request is dispatched, so an answer arriving during the
    // dispatch is still handled.
    listening_ = true;
    EventManager::AddEventListener(AdsCallbackEvent::ID,
                                   Events::EventHandler::Bind(this, &RaceRewardsLeagueController::OnAdsCallbackHandler));
    LogAppBasicEvent watch(LogAppEventType::DoubleRewardWatch);
    EventManager::DispatchEvent(watch);
    AdsEvent request(AdsTypes::RewardedVideo, AdsPlacementTypes::DoubleLeaguePoints, SourceAdvertisingInitiationType::RaceScreen);
    EventManager::DispatchEvent(request);
}

void RaceRewardsLeagueController::StopListening() {
    if (!listening_) return;
    listening_ = false;
    EventManager::RemoveEventListener(AdsCallbackEvent::ID,
                                      Events::EventHandler::Bind(this, &RaceRewardsLeagueController::OnAdsCallbackHandler));
}

void RaceRewardsLeagueController::OnAdsCallbackHandler(Events::Event& e) {
    const AdsCallbackEventType type = static_cast<AdsCallbackEvent&>(e).CallbackType;
    // Ends the wait before the answer is handled, whatever its type, so the same request cannot
    // pay twice and another prize's button works again.
    StopListening();
    bool success = false;
    if (type == AdsCallbackEventType::Complete) {
        ResourcePrizeContainer* view = currentPrize.Get();
        DataModel::ProfileData* p = GlobalData::Profile();
        // If the view or the profile is gone, nothing is paid and the log event reports no
        // success.
        if (view && p) {
            const int amount = view->Item().Amount;
            const int pool = p->raceLeagueCupsValue;
            // The pool pays what it holds, never more, never below nothing.
            const int x = std::max(0, pool - amount <= 0 ? pool : amount);
            p->raceLeagueCupsValue = std::max(pool - x, 0);
            // Counts cups paid, not videos watched, so the daily limit is measured in cups.
            p->AdsDoubleRewardLeaguePointCounter += x;
            // If this prize is still held in reserve, the bonus joins it there; otherwise it is
            // added straight to the user's resources. Doing both would pay twice.
            auto reserved = p->ReservedPrizes.find(view->Item().Id);
            if (reserved != p->ReservedPrizes.end())
                reserved->second += x;
            else
                UserProfileExtensions::AddResource(*GlobalData::UserProfile, view->Item().Id, x, "ads", "na");
            EventManager::DispatchEvent("SAVE_GAME");
            view->AnimateAmount(amount + x);
            success = true;
        }
    } else if (type != AdsCallbackEventType::Dismissed) {
        if (UiController* ui = UiController::Instance()) ui->ShowDialog(DialogNameConstants::ALERT_ADS_ERROR);
    }
    LogAppBasicEvent got(LogAppEventType::DoubleRewardGet, std::nullopt, {}, {{"success", success}});
    EventManager::DispatchEvent(got);
}

void RaceRewardsLeagueController::OnClickToNext() {
    if (BlurVig* effect = blur.Get()) effect->BlurSize = 0;
    Close(false);
}

void RaceRewardsLeagueController::OnClickRetry() {
    // Set before the dialog closes, so code that runs on closing already sees the retry request.
    if (GlobalData::UserProfile) GlobalData::UserProfile->RetryCurrentRace = true;
    OnClickToNext();
}

void RaceRewardsLeagueController::OnClickToGarage() {
    StartRoutine(ToGarageRoutine());
}

// The active car's model is passed to the garage screen, or an empty value if there is none. When
// a splash screen exists, the routine waits for it to be shown before switching screens.
engine::Routine RaceRewardsLeagueController::ToGarageRoutine() {
    std::any model;
    if (const DataModel::ProfileData* p = GlobalData::Profile(); p && p->ActiveCarModel)
        model = *p->ActiveCarModel;
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    if (UiController* ui = UiController::Instance()) ui->ShowScreen(ScreenType::Garage, model, false);
}
