/** @file sponsored_reward_dialog.cpp The hourly sponsor silver of every car, paid when the dialog is made. */
#include "campaign/tasks/sponsored_reward_dialog.h"

#include <algorithm>
#include <cmath>

#include "campaign/tasks/time_tasks_rules.h"
#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/text_parse.h"
#include "core/event_manager.h"
#include "economy/dialog_back_key.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_builder.h"
#include "garage/rules/car_utils.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

/// ceil(per hour x `tierHours`) with the constant as it is written: a float 0.1 for 30 tier hours
/// makes 3.0000000447, and the player would get 4 silver for 3.
int RewardOf(long long tierHours) {
    const auto text = ConfigurationsExtensions::GetConstantConfiguration("sponsoredRewardPerHour");
    if (const auto decimal = text ? ConfigText::ParseDecimal(*text) : std::nullopt) {
        // Whole-number arithmetic: 0.1 is 1 digit over a scale of 10, so 30 tier hours give 30 /
        // 10 = 3 with no remainder, while 31 leave a remainder of 1 and round up to 4.
        const long long owed = decimal->digits * tierHours;
        return static_cast<int>(owed / decimal->scale + (owed % decimal->scale > 0 ? 1 : 0));
    }
    // Written otherwise ("1e2"): the float the constant reads as.
    const float perHour = ConfigurationsExtensions::GetConstantFloat("sponsoredRewardPerHour");
    return static_cast<int>(std::ceil(static_cast<double>(perHour) * static_cast<double>(tierHours)));
}

}  // namespace

// The last row whose minimum is met wins, so the rows need ascending minimums. Without a
// configuration or a matching row the tier is 0, which earns nothing. Pay passes the car's finish
// count as the points.
int SponsoredRewardDialog::TierOf(int racingPoints) {
    int tier = 0;
    if (const auto* c = GlobalData::Configurations.get())
        for (const auto& row : c->CarRacingRewards)
            if (row.racingPointsMin <= racingPoints) tier = row.index;
    return tier;
}

void SponsoredRewardDialog::Start() { Pay(); }

void SponsoredRewardDialog::Pay() {
    auto& user = GlobalData::UserProfile;
    auto* p = GlobalData::Profile();
    // Leaves the timer untouched when there is no user or profile, so the hours stay owed.
    if (!user || !p) return;
    const TimeSpan since = GameDateTime::UtcNow() - p->PassiveCarRewardTimer;
    // Rounded down, also for a timer in the future, which then moves back by whole hours.
    const std::int64_t hours = since.Ticks / TimeSpan::TicksPerHour - (since.Ticks % TimeSpan::TicksPerHour < 0 ? 1 : 0);
    // The limit applies to the payment only; `hours` stays uncapped for the timer below. A
    // negative value pays 0.
    const int paid = static_cast<int>(std::clamp<std::int64_t>(hours, 0, kMaxHours));
    items.clear();
    total = 0;
    for (const auto& car : user->Cars) {
        if (!car) continue;
        SponsoredRewardDialogItem item;
        item.model = car->Model.value_or("");
        item.tier = TierOf(car->FinishCount);
        // Rounding up happens per car, not on the sum: three cars owed 0.5 each bring 3 silver,
        // not 2.
        item.reward = RewardOf(static_cast<long long>(item.tier) * paid);
        item.image = CarUtils::GetCarRender(car.get());
        total += item.reward;
        items.push_back(item);
    }
    // Highest reward first; cars with equal rewards keep the order they have in the user's list.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.reward > b.reward; });
    if (total > 0) UserProfileExtensions::AddResource(*user, "silver", total, "na", "na");
    // Moves on by whole hours instead of jumping to the present, so the remainder carries over:
    // after 2 h 40 min two hours are settled and 40 minutes keep counting. Hours above the limit
    // are used up too.
    p->PassiveCarRewardTimer = p->PassiveCarRewardTimer + TimeSpan::FromHours(hours);
    // Requested after both the silver and the timer have changed, so that a save holds the two
    // together.
    EventManager::DispatchEvent("SAVE_GAME");

    // The payment is complete by now; a missing parent or text object only leaves that part of the
    // display out.
    if (engine::GameObject* parent = itemsParent.Get()) {
        for (const auto& item : items)
            engine::ui::AddLabel(*parent, item.model, LocalizationManager::Get("car_" + item.model) + "  " + LocalizationManager::Get("sponsored_tier", {std::to_string(item.tier)}) +
                                                          "  " + LocalizationManager::Get("silver") + " " + std::to_string(item.reward));
    }
    if (auto* text = tmpTimeText ? tmpTimeText->GetComponent<engine::ui::Text>() : nullptr)
        text->text = LocalizationManager::Get("sponsored_timer", {TimeTasksRules::LowString(TimeSpan::FromHours(paid))});
    if (auto* text = prizeText ? prizeText->GetComponent<engine::ui::Text>() : nullptr)
        text->text = LocalizationManager::Get("sponsored_total") + " " + std::to_string(total);
}

void SponsoredRewardDialog::Update() {
    // The back key counts only while the dialog is open, and closes it with true.
    if (IsOpened() && DialogBackKey::Pressed(*this)) Close(true);
}
