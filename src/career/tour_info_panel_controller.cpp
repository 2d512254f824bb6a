/** @file tour_info_panel_controller.cpp Building the tier list, filling its bars in turn and claiming a tier. */
#include "career/tour_info_panel_controller.h"

#include <algorithm>

#include "career/racing_tour_rules.h"
#include "career/series_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Tier indexes count from 1 and the list from 0, so tier 3 reads entry 2. Index 0 or one past the
// end gives an empty text.
std::string PrizeAt(const std::vector<std::string>& prizes, int index) {
    const int entry = index - 1;
    return entry >= 0 && entry < static_cast<int>(prizes.size()) ? prizes[static_cast<std::size_t>(entry)] : std::string();
}

/// The item views one under another from the top of the content, which grows to hold them.
void StackRows(engine::GameObject& content, const std::vector<engine::Handle<engine::GameObject>>& views) {
    // Rows 80 and 60 high span 0 to -80 and -80 to -140, and the content becomes 140 high.
    float top = 0;
    for (const auto& view : views) {
        auto* rect = view ? view->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rect) continue;
        // Taken before the offsets are overwritten below. The difference is the row's true height
        // when its two anchors share the same y.
        const float height = rect->offsetMax.y - rect->offsetMin.y;
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->offsetMax = {0, -top};
        rect->offsetMin = {0, -top - height};
        top += height;
    }
    if (auto* rect = content.GetComponent<engine::ui::RectTransform>()) {
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->offsetMax = {0, 0};
        rect->offsetMin = {0, -top};
    }
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// A context set beforehand is kept, then one already on the object is used, and a new one is made
// last. UpdateContext and the countdown both write to it, so it must exist before they run.
void TourInfoPanelController::Awake() {
    if (!context)
        if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>()) context = holder->GetViewModelAs<TourInfoPanelContext>();
    if (!context) {
        context = std::make_shared<TourInfoPanelContext>();
        gameObject().AddComponent<engine::ui::DataContext>(context);
    }
    UpdateContext();
    StartRoutine(Countdown());
    UpdatePrizes();
}

void TourInfoPanelController::OnEnable() {
    EventManager::AddEventListener("ACTIVE_CAR_MODEL_CHANGED", Events::EventHandler::Bind(this, &TourInfoPanelController::OnActiveCarChanged));
}

// Removal names the same object and method as OnEnable, so the two bindings have to stay alike.
void TourInfoPanelController::OnDisable() {
    EventManager::RemoveEventListener("ACTIVE_CAR_MODEL_CHANGED",
                                      Events::EventHandler::Bind(this, &TourInfoPanelController::OnActiveCarChanged));
}

void TourInfoPanelController::OnActiveCarChanged(Events::Event&) {
    UpdatePrizes();
}

// Runs without end, writing the timer at once and then every second, until its routine is stopped.
engine::Routine TourInfoPanelController::Countdown() {
    for (;;) {
        UpdateTimer();
        co_yield engine::WaitForSeconds{1};
    }
}

void TourInfoPanelController::UpdateContext() {
    context->TourTitle = RacingTour::SeasonTitle();
    context->Rating = RacingTour::ActiveRating();
}

void TourInfoPanelController::UpdateTimer() {
    context->TourTimer = RacingTour::SeasonTimer();
}

void TourInfoPanelController::UpdatePrizes() {
    // The former rows go first, or a rebuild would leave them beside the new ones. A handle whose
    // object is already gone is passed over.
    for (const auto& view : views_)
        if (engine::GameObject* object = view.Get()) engine::Engine::Current().Destroy(*object);
    views_.clear();
    context->TourRatingPrizes.clear();

    const int rating = RacingTour::ActiveRating();
    const auto* record = RacingTour::ActiveRecord();
    const CarRacingRewardsConfig* reachedTier = RacingTour::LastReached(rating);
    // The marked tier is the one being worked towards, just after the last reached, or tier 1 when
    // none is reached.
    const int selected = reachedTier ? reachedTier->index + 1 : 1;
    const auto prizes = SeriesUtils::GetAllRacingTourPrizes(RacingTour::ActiveModel());
    const auto& tiers = RacingTour::Tiers();
    const auto self = GetHandle<TourInfoPanelController>();

    for (const auto& tier : tiers) {
        auto item = std::make_shared<SeriesLeagueItemContext>(tier, PrizeAt(prizes, tier.index));
        const bool reached = rating >= tier.racingPointsMin;
        const int prev = RacingTour::PreviousMin(tier);
        item->IsSelected = tier.index == selected;
        item->CanClaim = reached && !(record && Contains(record->ClaimedRewards, tier.index));
        // This follows the rating alone, whether or not the tier's index is in ClaimedRewards;
        // CanClaim is the flag that looks at the claims.
        item->IsClaimed = reached;
        item->IsClaimedAlpha = reached ? 0.5f : 1.0f;
        item->RatingCurrent = std::to_string(rating);
        // A tier one point above the previous has no span: full once reached, else empty.
        const int span = tier.racingPointsMin - prev - 1;
        // With a previous minimum of 100 and a tier minimum of 201 the span is 100, so a rating of
        // 150 gives 0.5.
        const float target = span != 0 ? static_cast<float>(rating - prev) / static_cast<float>(span) : (reached ? 1.0f : 0.0f);
        // Only the upper end is cut. A rating below the previous minimum leaves a negative value,
        // which ProgressAnimation skips, so that bar stays empty.
        item->CurrentProgressTemp = std::min(target, 1.0f);
        item->CurrentProgress = 0;
        // The first tier gets no row, which is why the scroll position below subtracts 2 from the
        // selected index and 1 from the tier count.
        if (tier.index <= 1) continue;
        item->Initialize(self);
        context->TourRatingPrizes.push_back(item);
    }

    // Without a scroll content or a template the context's list is still filled, but no views are
    // made.
    engine::GameObject* content = nullptr;
    if (auto* scroll = scrollrect.Get()) content = scroll->content.Get();
    if (content && !itemTemplate.empty())
        for (const auto& item : context->TourRatingPrizes)
            if (engine::GameObject* view = ResourcesManager::InstantiateTemplate(content, itemTemplate)) {
                // A template that brings its own data context has the item put into it, so the
                // view does not get a second one.
                if (auto* holder = view->GetComponent<engine::ui::DataContext>()) holder->SetViewModel(item);
                else view->AddComponent<engine::ui::DataContext>(item);
                views_.push_back(view->GetHandle());
            }
    if (content) StackRows(*content, views_);
    context->Rating = rating;

    // Stops the old countdown and any unfinished fill, which would go on working through the
    // previous items. The countdown is stopped with them and has to be started again.
    StopAllRoutines();
    StartRoutine(Countdown());
    const float count = static_cast<float>(tiers.size()) - 1;
    // Tier 2, the first row listed, gives 0. With ten tiers and tier 5 selected the position is 3
    // / 9, about 0.33.
    scrollPosition = count > 0 ? static_cast<float>(selected - 2) / count : 0.0f;
    StartRoutine(ProgressAnimation(scrollPosition));
}

// Fills the bars one after another: a row must reach its target before the next begins. The
// scrolling runs as a routine of its own alongside.
engine::Routine TourInfoPanelController::ProgressAnimation(float position) {
    const CarRacingRewardsConfig* current = RacingTour::NextTier(RacingTour::ActiveRating());
    const int currentIndex = current ? current->index : 0;
    if (scrollrect) StartRoutine(Extensions::ScrollToPositionNextFrame(scrollrect, position));
    co_yield engine::WaitForSeconds{0.15f};
    // A copy of the list holds the items alive and keeps the loop valid across the yields, even if
    // the context's list is changed meanwhile.
    const auto items = context->TourRatingPrizes;
    for (const auto& item : items) {
        const float target = item->CurrentProgressTemp.Get();
        // Rows with nothing to fill are passed over without costing a frame; the negated test also
        // catches a value that is not a number.
        if (!(target > 0)) continue;
        float speed = speedProgressAnimation;
        const int behind = currentIndex - item->Source.index;
        // Full bars far behind the next tier run fastest, so a long list does not delay the
        // current one. With next tier 8 and the default speed 4, tier 4 fills at 20 per second and
        // tier 6 at 12. A partial bar at 0.7 runs at 2 and one at 0.3 at 1; exactly 0.5 keeps 4.
        if (target >= 1 && behind > 3) speed *= 5;
        else if (target >= 1 && behind > 1) speed *= 3;
        else if (target > 0.5f && target < 1) speed *= 0.5f;
        else if (target < 0.5f) speed *= 0.25f;
        while (item->CurrentProgress.Get() < target) {
            // Cutting at the target lets the loop end on the exact value. The speed must be
            // positive, or the routine would stay on this bar.
            item->CurrentProgress = std::min(target, item->CurrentProgress.Get() + speed * engine::Time::DeltaTime());
            co_yield nullptr;
        }
    }
}

void TourInfoPanelController::ClaimSeriesPrizeHandler(SeriesLeagueItemContext& item) {
    // The row is switched to its claimed look before the checks, so it stays that way even when
    // the claim is refused.
    item.CanClaim = false;
    item.IsClaimedAlpha = 0.5f;
    const auto& user = GlobalData::UserProfile;
    auto* record = RacingTour::ActiveRecord();
    const CarRacingRewardsConfig& tier = item.Source;
    // A claim pays a reached tier of the table once, however often it is asked for.
    const bool known = std::any_of(RacingTour::Tiers().begin(), RacingTour::Tiers().end(),
                                   [&](const auto& row) { return row.index == tier.index; });
    // The checks read the profile's record and not the item's flags, so a repeated call finds the
    // index in ClaimedRewards and stops here.
    if (!user || !record || !known || record->FinishCounter < tier.racingPointsMin || Contains(record->ClaimedRewards, tier.index)) {
        Console::Warning("[TourInfoPanelController] tier " + std::to_string(tier.index) + " is not claimable: nothing paid");
        return;
    }
    std::vector<DataModel::Constants::ResourceItem> items;
    // The car's prize and the VIP prize are read separately; if one does not parse, the other is
    // still paid.
    for (const std::string& prize : {PrizeAt(SeriesUtils::GetAllRacingTourPrizes(RacingTour::ActiveModel()), tier.index),
                                     PrizeAt(SeriesUtils::GetAllRacingTourPrizesVIP(), tier.index)})
        if (const auto item = RacingTour::ParsePrize(prize, "TourInfoPanelController")) items.push_back(*item);
    // The claim mark and the resources both go into the profile before the save is asked for, so
    // one save covers both.
    record->ClaimedRewards.push_back(tier.index);
    UserProfileExtensions::AddResources(*user, items, "pathToGloryCar", "na");
    EventManager::DispatchEvent("SAVE_GAME");
    // The prizes are already paid at this point; without a UI or a dialog only the display is
    // missing.
    if (UiController::IsInstantiated())
        if (auto* rewards = UiController::Instance()->ShowDialog<RewardsController>(DialogNameConstants::REWARDS))
            rewards->Initialize(items);
}
