/** @file tour_panel_controller.cpp The tour panel's figures, its bars' fill and its countdown. */
#include "career/tour_panel_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "career/racing_tour_rules.h"
#include "career/series_utils.h"
#include "config/configurations_utils.h"
#include "core/event_manager.h"
#include "core/utils/string_utils.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/graphic.h"
#include "engine/ui/tween.h"
#include "state/localization_manager.h"

namespace {

/// ceiling(points / perWin); none when a win earns nothing.
std::optional<int> WinsFor(int points, int perWin) {
    if (perWin <= 0) return std::nullopt;
    // Dividing as doubles keeps the fraction for the rounding up: 25 points at 10 per win need 3
    // wins. Zero or negative points give 0 or less, which UpdateContext treats as no further win
    // needed.
    return static_cast<int>(std::ceil(static_cast<double>(points) / perWin));
}

}  // namespace

void TourPanelController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>()) context = holder->GetViewModelAs<TourPanelContext>();
    if (!context) {
        context = std::make_shared<TourPanelContext>();
        gameObject().AddComponent<engine::ui::DataContext>(context);
    }
    currentProgress = 0;
    addedProgress = 0;
    animationAddedProgress = 0;
}

void TourPanelController::OnEnable() {
    EventManager::AddEventListener("ACTIVE_CAR_MODEL_CHANGED", Events::EventHandler::Bind(this, &TourPanelController::OnActiveCarChanged));
    // Must be set before UpdateContext, which stops every routine and restarts the countdown only
    // while this is true.
    counting_ = true;
    // The rewards screen shows its starting rating at once; elsewhere the bar climbs from 0.
    UpdateContext(seriesWins, !isRewardsScreen);
    UpdateMarker();
    // UpdateContext returns early when there is no next tier and then starts no countdown, so it
    // is started here. Otherwise the id is already set and a second countdown is avoided.
    if (!countdown_) countdown_ = StartRoutine(Countdown());
}

void TourPanelController::OnDisable() {
    EventManager::RemoveEventListener("ACTIVE_CAR_MODEL_CHANGED",
                                      Events::EventHandler::Bind(this, &TourPanelController::OnActiveCarChanged));
    // Keeps an UpdateContext called while disabled from starting the countdown again.
    counting_ = false;
    if (countdown_) StopRoutine(countdown_);
    // Clearing the id lets the next OnEnable see that no countdown is running.
    countdown_ = {};
}

void TourPanelController::OnActiveCarChanged(Events::Event&) {
    UpdateContext(seriesWins, true);
    UpdateMarker();
}

engine::Routine TourPanelController::Countdown() {
    for (;;) {
        UpdateTimer();
        co_yield engine::WaitForSeconds{1};
    }
}

void TourPanelController::UpdateTimer() {
    // The terminal's text has no font size to set on `timerText`.
    context->TourTimer = RacingTour::SeasonTimer();
}

void TourPanelController::ApplyPrize(const std::string& prize, bool vip) {
    const auto shown = RacingTour::ShowPrize(prize);
    // A prize that cannot be shown leaves the former picture, amount and configuration in place.
    if (!shown) return;
    const auto item = ConfigurationsUtils::ParseResource(prize);
    // When the resource has no configuration the stored one is cleared, so it cannot remain from
    // the previous prize.
    const ResourceConfig* config = ConfigurationsExtensions::GetConfiguration(item);
    (vip ? prizeVipConf : prizeConf) = config ? std::optional<ResourceConfig>(*config) : std::nullopt;
    (vip ? context->PrizeBackgroundVip : context->PrizeBackground) = shown->background;
    (vip ? context->PrizeImageVip : context->PrizeImage) = shown->image;
    (vip ? context->PrizeAmountVip : context->PrizeAmount) = shown->amount;
}

void TourPanelController::UpdateContext(int wins, bool animateProgress) {
    // Remembered because OnEnable and a change of car recompute the figures with the same number
    // of wins.
    seriesWins = wins;
    // The rewards screen starts from oldRatingPoints, and addRatingPoints is laid on top of it
    // further down. Elsewhere the active rating is used.
    const int rating = isRewardsScreen ? oldRatingPoints : RacingTour::ActiveRating();
    const CarRacingRewardsConfig* next = RacingTour::NextTier(rating);
    if (!next) {
        // No tiers: nothing to climb.
        context->Rating = std::to_string(rating);
        context->NeedWinsInfo = std::string();
        return;
    }
    const int prev = RacingTour::PreviousMin(*next);
    const int span = next->racingPointsMin - prev;
    // At least 1, so tiers with equal minimums do not divide by zero.
    const float divisor = static_cast<float>(std::max(span, 1));

    context->Rating = std::to_string(rating) + "/" + std::to_string(next->racingPointsMin);
    const CarRacingRewardsConfig* reached = RacingTour::LastReached(rating);
    context->TourCurrent = reached ? reached->index : 0;
    context->TourCountProgress = std::to_string(next->index) + "/" + std::to_string(RacingTour::Tiers().size());

    context->CurrentProgress = 0;
    context->AddedProgress = 0;
    const std::string model = RacingTour::ActiveModel();
    const auto prizes = SeriesUtils::GetAllRacingTourPrizes(model);
    // The index counts from 1 and the list from 0. The lower limit keeps an index of 0 from
    // turning into a huge unsigned number.
    const std::size_t entry = static_cast<std::size_t>(std::max(next->index - 1, 0));
    if (entry < prizes.size()) ApplyPrize(prizes[entry], false);
    ApplyPrize(next->prizeVip, true);

    // With a previous minimum of 100 and a next one of 200, a rating of 150 gives 0.5. The tier
    // list divides by a span one point shorter, so its bars can differ slightly from this one.
    currentProgress = static_cast<float>(rating - prev) / divisor;
    // When animated, the shown value stays at 0 and TourAnimation raises it to currentProgress.
    if (!animateProgress) context->CurrentProgress = currentProgress;

    const int perWin = SeriesUtils::GetAdditionalRatingPoints(model, seriesWins);
    // The share of the bar one win adds: 20 points over a span of 100 make 0.2.
    addedProgress = static_cast<float>(perWin) / divisor;
    context->CurrentRating = rating;
    context->NextRating = next->racingPointsMin;
    context->AdditionalRating = StringUtils::Prefixed("+", std::to_string(perWin));
    animationAddedProgress = 0;
    std::optional<int> needed = WinsFor(next->racingPointsMin - rating, perWin);

    // Fills from an earlier call would keep writing the same properties, so they are stopped
    // before new ones start. The countdown ends with them, so its id is replaced too.
    StopAllRoutines();
    countdown_ = counting_ ? StartRoutine(Countdown()) : engine::RoutineId{};
    StartRoutine(TourAnimation(animateProgress));

    if (isRewardsScreen) {
        if (auto* group = progressAddedRating.Get()) {
            group->alpha = 1;
            group->gameObject().SetActive(true);
        }
        // With the bar already at 0.5 and a gain of 30 over a span of 100 this gives 0.8. The wins
        // are then counted from what remains: 200 - 150 - 30 is 20 points, one win at 20 points
        // each.
        context->AddedProgress = context->CurrentProgress.Get() + static_cast<float>(addRatingPoints) / divisor;
        needed = WinsFor(next->racingPointsMin - rating - addRatingPoints, perWin);
        // The gain fills the tier, so there are no wins left to announce.
        if (context->AddedProgress.Get() >= 1) {
            context->NeedWinsInfo = std::string();
            return;
        }
    } else {
        StartRoutine(AddedAnimation());
    }
    // No number means a win earns nothing, so the text is left empty; a number below 1 means the
    // rating already meets the minimum.
    if (!needed) context->NeedWinsInfo = std::string();
    else if (*needed < 1) context->NeedWinsInfo = LocalizationManager::Get("tour_wins_max");
    else context->NeedWinsInfo = LocalizationManager::Get("tour_wins_info") + " " + std::to_string(*needed);
}

void TourPanelController::UpdateMarker() {
    const int rating = isRewardsScreen ? oldRatingPoints : RacingTour::ActiveRating();
    const CarRacingRewardsConfig* reached = RacingTour::LastReached(rating);
    // The first tier pays nothing and is never claimed, so only the reached tiers after it count.
    const int n = reached ? reached->index : 0;
    const auto* record = RacingTour::ActiveRecord();
    const auto& tiers = RacingTour::Tiers();
    // A claimed index that names no tier counts for nothing.
    const int claimed = record ? static_cast<int>(std::count_if(record->ClaimedRewards.begin(), record->ClaimedRewards.end(), [&](int index) {
        return std::any_of(tiers.begin(), tiers.end(), [index](const auto& tier) { return tier.index == index; });
    })) : 0;
    // The 1 stands for the first tier. With tier 4 reached and tiers 2 and 3 claimed, 3 is below 4
    // and the marker shows; once tier 4 is claimed too, it goes.
    context->ShowMarker = n > 1 && claimed + 1 < n;
    context->IsShowPrize = context->ShowMarker.Get() || claimed != static_cast<int>(tiers.size());
    if (isRewardsScreen) context->IsShowAdditionalRating = false;
}

// Raises the shown progress to currentProgress after a frame and a short wait. If UpdateContext
// has already set it there, the loop does not run.
engine::Routine TourPanelController::TourAnimation(bool animate) {
    co_yield nullptr;
    // The badge's "Appear" state would play here; the hub's badge has no animator.
    (void)animate;
    co_yield engine::WaitForSeconds{0.1f};
    while (context->CurrentProgress.Get() < currentProgress) {
        context->CurrentProgress = std::min(currentProgress, context->CurrentProgress.Get() + speedProgressAnimation * engine::Time::DeltaTime());
        // AddedAnimation writes the same sum, so the added part stays on top of the moving bar
        // whichever routine runs first in a frame.
        context->AddedProgress = context->CurrentProgress.Get() + animationAddedProgress;
        co_yield nullptr;
    }
}

// Grows the win's share from 0 to addedProgress while TourAnimation may still be raising the base.
// The share is kept in a member because both routines need it for their sum.
engine::Routine TourPanelController::AddedAnimation() {
    co_yield nullptr;
    co_yield engine::WaitForSeconds{0.1f};
    animationAddedProgress = 0;
    while (animationAddedProgress < addedProgress) {
        animationAddedProgress = std::min(addedProgress, animationAddedProgress + speedProgressAnimation * engine::Time::DeltaTime());
        context->AddedProgress = context->CurrentProgress.Get() + animationAddedProgress;
        co_yield nullptr;
    }
}

// Fades evenly from the alpha found at the start. The handle is resolved again after each yield,
// as the group may be destroyed between frames. With timeTotal at 0 the loop is skipped and
// nothing is divided by it.
engine::Routine TourPanelController::HideCanvasGroup(engine::Handle<engine::ui::CanvasGroup> group) {
    const float start = group ? group->alpha : 0;
    for (float elapsed = 0; elapsed < timeTotal; elapsed += engine::Time::DeltaTime()) {
        if (auto* g = group.Get()) g->alpha = engine::ui::Lerp(start, 0.0f, elapsed / timeTotal);
        co_yield nullptr;
    }
    if (auto* g = group.Get()) {
        // The loop's last step can stop short of the full time, so the end value is set outright
        // before the object is switched off.
        g->alpha = 0;
        g->gameObject().SetActive(false);
    }
}

engine::Routine TourPanelController::AppearCanvasGroup(engine::Handle<engine::ui::CanvasGroup> group) {
    // The object has to be active before the fade, since HideCanvasGroup leaves it switched off.
    if (auto* g = group.Get()) g->gameObject().SetActive(true);
    for (float elapsed = 0; elapsed < timeTotal; elapsed += engine::Time::DeltaTime()) {
        const float t = elapsed / timeTotal;
        // The curve starts slowly: halfway through, the weight is about 0.29. Each step blends
        // from the alpha reached so far and not from a fixed start, so the fade runs ahead of the
        // curve itself.
        if (auto* g = group.Get()) g->alpha = engine::ui::Lerp(g->alpha, 1.0f, 1 - std::cos(t * std::numbers::pi_v<float> / 2));
        co_yield nullptr;
    }
    if (auto* g = group.Get()) g->alpha = 1;
}
