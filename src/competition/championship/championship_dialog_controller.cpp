/** @file championship_dialog_controller.cpp The championship dialog: its cards, points, day timer and season bar. */
#include "competition/championship/championship_dialog_controller.h"

#include "competition/championship/championship_item_controller.h"
#include "competition/championship/championship_rules.h"
#include "competition/leaders_board_dialog_controller.h"
#include "config/configurations_extensions_schedule.h"
#include "config/resource_constants.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/utils/time_utils.h"
#include "profile/game_date_time.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/game_social_account_utils.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

using Ids = DataModel::Constants::ResourceIdConstants;

// Fills the championship dialog: one card per current event, the points balance, the countdown to
// the daily reset and the season bar. Start makes the cards once, and each later OnEnable
// refreshes them instead of making them again. A one-second routine updates the clock and notices
// when the day has turned; it then refreshes the cards, stamps the profile and asks for a save.
// Points follow the resource event, so they need no polling.
void SetText(engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

}  // namespace

// Clearing `items` drops the handles alone and destroys no card, so this relies on running once
// per dialog. Without configurations or a parent object the list stays empty.
void ChampionshipDialogController::Start() {
    items.clear();
    const auto& configs = GlobalData::Configurations;
    engine::GameObject* parent = itemParent.Get();
    if (configs && parent)
        for (const ChampionshipConfig* event : ConfigurationsExtensions::GetCurrentChampionships()) {
            engine::GameObject* card = ResourcesManager::InstantiateTemplate(parent, ChampionshipItemController::kTemplatePath);
            auto* item = card ? card->GetComponent<ChampionshipItemController>() : nullptr;
            // An event whose card could not be made, or has no item component, is left out of
            // `items`, so RefreshItems never meets it.
            if (!item) continue;
            item->Initialize(*event, true);
            items.push_back(item->GetHandle<ChampionshipItemController>());
        }
    // Set even when no card was made: it records that Start has run, not that there are cards.
    started_ = true;
}

void ChampionshipDialogController::OnEnable() {
    EventManager::AddEventListener(ProfileResourcesChangedEvent::ID,
                                   Events::EventHandler::Bind(this, &ChampionshipDialogController::OnResourcesChanged));
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &ChampionshipDialogController::OnCloseAllDialogs));
    UpdatePoints();
    // On an enable before Start there are no cards yet, and Start initializes them itself.
    // Refreshing matters from the second enable on, when times or entries may have changed while
    // the dialog was hidden.
    if (started_) RefreshItems();
    UpdateSeason();
    timer_ = StartRoutine(TimerRoutine());
}

void ChampionshipDialogController::OnDisable() {
    EventManager::RemoveEventListener(ProfileResourcesChangedEvent::ID,
                                      Events::EventHandler::Bind(this, &ChampionshipDialogController::OnResourcesChanged));
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &ChampionshipDialogController::OnCloseAllDialogs));
    StopRoutine(timer_);
}

void ChampionshipDialogController::OnResourcesChanged(Events::Event& e) {
    // The cast holds because this handler is registered under ProfileResourcesChangedEvent::ID
    // alone. Changes of other resources are ignored.
    if (static_cast<ProfileResourcesChangedEvent&>(e).ResourceId() == Ids::CHAMPIONSHIP_POINTS) UpdatePoints();
}

void ChampionshipDialogController::OnCloseAllDialogs(Events::Event&) { Close(false); }

void ChampionshipDialogController::RefreshItems() {
    for (auto& item : items)
        if (item) item->ReInitialize();
}

// Without a profile the text shows 0 points.
void ChampionshipDialogController::UpdatePoints() {
    const auto& user = GlobalData::UserProfile;
    SetText(tournamentPoints, LocalizationManager::Get("championship_points",
                                                       {std::to_string(user ? UserProfileExtensions::GetResource(*user, Ids::CHAMPIONSHIP_POINTS) : 0)}));
}

engine::Routine ChampionshipDialogController::TimerRoutine() {
    for (;;) {
        UpdateTimer();
        co_yield engine::WaitForSeconds(1);
    }
}

// Runs once a second. The bar gets the share of the day between the last and the next reset, from
// the same `now` as the text, so the two agree.
void ChampionshipDialogController::UpdateTimer() {
    const DateTime last = GameDateTime::GetLastDayChampionshipResetTime();
    const DateTime next = GameDateTime::GetNextDayChampionshipResetTime();
    const DateTime now = GameDateTime::UtcNow();
    SetText(timerText, Utils::TimeUtils::ToTimerString(next - now, Utils::TimerFormat::HMS));
    if (auto* bar = timeLeftProgress.Get()) bar->SetFillAmount(ChampionshipRules::Fraction(last, next, now));
    const auto& user = GlobalData::UserProfile;
    // True on the first tick after a reset. With a reset at 12:00 and a stamp of 11:40, the tick
    // at 12:00:01 refreshes the cards and stamps 12:00:01; the next tick finds the stamp past the
    // reset and does nothing.
    if (user && user->UserProfileData && user->UserProfileData->ChampionshipLastUpdate.ToUniversalTime() < last) {
        RefreshItems();
        // The stamp has to be set before "SAVE_GAME" is dispatched, so that the save can carry it.
        // Without it the refresh, and the place requests it starts, would repeat every second.
        user->UserProfileData->ChampionshipLastUpdate = now;
        EventManager::DispatchEvent("SAVE_GAME");
    }
}

// Called from OnEnable and not from the one-second routine, so the season text and bar keep their
// values while the dialog stays open.
void ChampionshipDialogController::UpdateSeason() {
    const DateTime start = GameDateTime::GetSeasonStartTime(true);
    const DateTime end = GameDateTime::GetSeasonEndTime(true);
    const DateTime now = GameDateTime::UtcNow();
    if (auto* bar = seasonProgress.Get()) bar->SetFillAmount(ChampionshipRules::Fraction(start, end, now));
    const Utils::TimeUtils::TimeUnitNames units{LocalizationManager::Get("day"), LocalizationManager::Get("hour"),
                                                LocalizationManager::Get("minute"), LocalizationManager::Get("second")};
    SetText(textSeasonTimer, LocalizationManager::Get("season_timer", {Utils::TimeUtils::ToLowString(end - now, units)}));
}

void ChampionshipDialogController::OnClickLeadersBoard() {
    UiController* ui = UiController::InstanceIfAny();
    if (!ui) return;
    // The board needs a signed-in social account; debug mode skips that check.
    if (!GlobalData::IsDebug && !GameSocialAccountUtils::IsAuthenticated()) {
        ui->ShowDialog(DialogNameConstants::ALERT_SOCIAL_LOG_IN);
        return;
    }
    if (auto* board = ui->ShowDialog<LeadersBoardDialogController>(DialogNameConstants::LEADERS_BOARD))
        board->Initialize(EnumLeadersTab::TournamentPoints);
}
