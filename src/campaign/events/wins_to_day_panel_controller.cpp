/** @file wins_to_day_panel_controller.cpp The daily-wins window, its redraw, its timer and the crown crate's claim. */
#include "campaign/events/wins_to_day_panel_controller.h"

#include <charconv>

#include "campaign/events/lucky_chips_event_utils.h"
#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/utils/time_utils.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/market/league_market_crate_info_controller.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "profile/game_date_time.h"
#include "profile/league_utils.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Runs a repeating window in which wins add up to a free crate, followed by a rest after each
// claim. Two profile timestamps drive it: one starts the window whose wins are counted, the other
// starts the rest, and both last the same interval. UpdateContext first expires an old window,
// then copies wins, limit and crate into members and the view model. A repeating timer shows the
// remaining rest and redraws once it is over. A click relies on the members from the latest redraw
// and either claims the crate or shows its contents.
int ConstantInt(const char* key, int fallback) {
    const auto text = ConfigurationsExtensions::GetConstantConfiguration(key);
    if (!text || text->empty()) return fallback;
    int value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The number must fill the whole text: "8" is accepted, while "8h", a leading space or a value
    // too large for int gives the fallback.
    return ec == std::errc() && end == text->data() + text->size() ? value : fallback;
}

}  // namespace

int WinsToDayPanelController::ReadInterval() { return ConstantInt("daily_crate_interval_h", kDefaultInterval); }

int WinsToDayPanelController::ReadMaxWins() { return ConstantInt("wins_to_day_for_crate", kDefaultMaxWins); }

void WinsToDayPanelController::OnEnable() {
    if (!context)
        if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
            context = holder->GetViewModelAs<WinsToDayPanelContext>();
    // The interval has to be read before UpdateContext, which uses it for both the window and the
    // rest. It is read only here, so a changed constant takes effect the next time the panel is
    // enabled, whereas the win limit is read again on every redraw.
    interval = ReadInterval();
    UpdateContext();
    Extensions::InvokeRepeating(*this, &WinsToDayPanelController::UpdateTimer, 0, 1);
}

// Ends the repetition that OnEnable started, so a disabled panel gets no more ticks.
void WinsToDayPanelController::OnDisable() { Extensions::CancelInvoke(*this, &WinsToDayPanelController::UpdateTimer); }

bool WinsToDayPanelController::IsResting() const {
    const auto* profile = GlobalData::Profile();
    // The rest ends exactly at claim time plus interval: after a claim at 12:00 with 8 hours,
    // 19:59 still rests and 20:00 does not.
    return profile && profile->LastEventDailyWinsClaim + TimeSpan::FromHours(interval) > GameDateTime::UtcNow();
}

void WinsToDayPanelController::CheckToRefresh() {
    auto* profile = GlobalData::Profile();
    if (!profile) return;
    const DateTime now = GameDateTime::UtcNow();
    if (profile->LastEventDailyUpdate + TimeSpan::FromHours(interval) > now) return;
    profile->DailyWinsTotal = 0;
    // The new window starts at the moment the expiry is noticed, not at the old window's end. A
    // window that ran out at 20:00 and is noticed at 21:30 starts again from 21:30.
    profile->LastEventDailyUpdate = now;
    EventManager::DispatchEvent("SAVE_GAME");
}

void WinsToDayPanelController::UpdateContext() {
    const auto* profile = GlobalData::Profile();
    if (!profile) return;
    // This must come before the wins are copied below, or the panel would show the count of a
    // window that has already passed.
    CheckToRefresh();
    maxWins = ReadMaxWins();
    curWins = profile->DailyWinsTotal;
    // Dropping the previous crate first means that a league without a crown crate leaves none
    // behind to be claimed.
    config.reset();
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    if (const auto& configs = GlobalData::Configurations; configs && league)
        for (const auto& crate : configs->LeagueCrates)
            if (crate.type == "crown" && crate.leagueIndex == league->index) {
                // The record is copied into the member, and the first match for the league wins.
                config = crate;
                break;
            }
    if (!context) return;
    // The result stays within 0 to 1, so 12 wins out of 10 fill the bar without exceeding it. A
    // limit of 0 gives 0.
    context->Progress = LuckyChipsEventUtils::InverseLerp(0, static_cast<float>(maxWins), static_cast<float>(curWins));
    context->ProgressTitle = std::to_string(curWins) + "/" + std::to_string(maxWins);
    context->LeagueTitle = league ? LocalizationManager::Get(league->name) : std::string();
    context->HasCrate = config.has_value();
    // The icon is cleared first, so that a crate whose resource has no row does not keep the
    // picture of an earlier one.
    context->CrateIcon = nullptr;
    context->CrateName = config ? LocalizationManager::Get(config->name) : std::string();
    if (const auto& configs = GlobalData::Configurations; configs && config)
        if (const auto it = configs->Resources_dic.find(config->resourceId); it != configs->Resources_dic.end())
            context->CrateIcon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {it->second->image});
    const bool resting = IsResting();
    // The marker means that a click would claim now: a crate exists, the wins are reached and no
    // rest is running.
    context->IsShowMarker = config && curWins >= maxWins && !resting;
    context->IsEventFinish = resting;
}

void WinsToDayPanelController::UpdateTimer() {
    const auto* profile = GlobalData::Profile();
    if (!profile || !context) return;
    const TimeSpan left = profile->LastEventDailyWinsClaim + TimeSpan::FromHours(interval) - GameDateTime::UtcNow();
    if (left.Ticks > 0) {
        const Utils::TimeUtils::TimeUnitNames units{
            LocalizationManager::Get("time_unit_day"), LocalizationManager::Get("time_unit_hour"),
            LocalizationManager::Get("time_unit_minute"), LocalizationManager::Get("time_unit_second")};
        context->EventTimer = LocalizationManager::Get("chips_will_start") + ": " + Utils::TimeUtils::ToLowString(left, units);
    } else {
        context->EventTimer = std::string();
    }
    // Once the rest is over, every tick redraws the panel. This is how an expired window is
    // noticed and the marker comes back while the panel stays open.
    if (left.Ticks < 0) UpdateContext();
}

void WinsToDayPanelController::OnClickCrate() {
    auto* profile = GlobalData::Profile();
    UiController* ui = UiController::Instance();
    if (!profile || !ui || !config) return;
    if (curWins >= maxWins && !IsResting()) {
        auto* dialog = ui->ShowDialog<CrateOpeningDialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG);
        // Returning before the timestamps are written keeps the crate claimable when the dialog is
        // not available.
        if (!dialog) {
            Console::Error("[WinsToDayPanelController] \"LeagueCrateOpeningDialog\" did not open: the crate stays unclaimed");
            return;
        }
        // The claim is written before the dialog credits, so the server copy it sends holds the
        // crate with its claim; the dialog counts the opening for the crate missions.
        const DateTime now = GameDateTime::UtcNow();
        // Both timestamps get the same moment, so the window and the rest end together. The wins
        // are not cleared here; they stay until CheckToRefresh resets them at that shared end,
        // before the marker is worked out again.
        profile->LastEventDailyUpdate = now;
        profile->LastEventDailyWinsClaim = now;
        dialog->Initialize(*config, "wins_to_day", "free");
        EventManager::DispatchEvent("SAVE_GAME");
        UpdateContext();
        return;
    }
    // Reached with too few wins or during a rest. The dialog only shows the crate's contents, with
    // a note naming the required wins, and no profile data changes here.
    if (auto* dialog = ui->ShowDialog<LeagueMarketCrateInfoController>(DialogNameConstants::CRATES_MARKET_INFO)) {
        dialog->Initialize(*config, false);
        dialog->ShowNote(LocalizationManager::Get("wins_to_day_crate_note", {std::to_string(maxWins)}));
    }
}
