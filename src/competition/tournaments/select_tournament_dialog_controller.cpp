/** @file select_tournament_dialog_controller.cpp Building the day's tournament buttons, browsing days, the title timer and opening a tournament. */
#include "competition/tournaments/select_tournament_dialog_controller.h"

#include <algorithm>
#include <string>

#include "competition/series_tournament_button_item_context.h"
#include "competition/tournaments/select_tournament_dialog_context.h"
#include "competition/tournaments/tournament_controller.h"
#include "competition/tournaments/tournament_templates.h"
#include "competition/tournaments/tournament_utils.h"
#include "config/configurations.h"
#include "config/configurations_extensions_schedule.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/utils/time_utils.h"
#include "engine/engine.h"
#include "engine/ui/data_binding.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Lists the tournaments of one day as buttons, lets the player browse to other days, and opens the
// one pressed. The shared state is deltaDays, the offset from today: the day buttons change it and
// CreateButtonsSeriesTournament rebuilds the items and their rows from it. A routine refreshes the
// title and the buttons' lock texts each second while the dialog is enabled. Initialize must run
// before browsing, as it sets how far deltaDays may go.
Utils::TimeUtils::TimeUnitNames Units() {
    return {LocalizationManager::Get("time_unit_day"), LocalizationManager::Get("time_unit_hour"),
            LocalizationManager::Get("time_unit_minute"), LocalizationManager::Get("time_unit_second")};
}

}  // namespace

void SelectTournamentDialogController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<SelectTournamentDialogContext>();
    // The other methods use context without checking it, so a dialog with no data context, or one
    // of another type, gets a private one here.
    if (!context) context = std::make_shared<SelectTournamentDialogContext>();
}

void SelectTournamentDialogController::OnEnable() {
    if (const auto& user = GlobalData::UserProfile)
        context->CurrentLeagueRatingPoints =
            UserProfileExtensions::GetResource(*user, DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS);
    // Enabling again first stops a routine still running, so that two timers never tick side by
    // side.
    if (timer_) StopRoutine(timer_);
    timer_ = StartRoutine(TimerRoutine());
}

void SelectTournamentDialogController::OnDisable() {
    if (timer_) StopRoutine(timer_);
    timer_ = {};
}

// Updates at once and then every second. The loop has no end of its own; OnDisable stops it.
engine::Routine SelectTournamentDialogController::TimerRoutine() {
    for (;;) {
        UpdateTimer();
        co_yield engine::WaitForSeconds(1);
    }
}

void SelectTournamentDialogController::Initialize() {
    deltaDays = 0;
    // A rotation of 7 days allows offsets from -6 to 6, as the eighth day would repeat the first.
    // A missing configuration or an empty rotation ends at 0, which leaves only today.
    absMaxDelta = GlobalData::Configurations ? ConfigurationsExtensions::GetMaxRotationDays(GlobalData::Configurations->Tournament) - 1 : 0;
    absMaxDelta = std::max(0, absMaxDelta);
    CreateButtonsSeriesTournament();
    isInit = true;
}

void SelectTournamentDialogController::CreateButtonsSeriesTournament() {
    if (TournamentController* open = dialog.Get()) {
        // The info dialog was given this dialog and one of the buttons about to be dropped, so its
        // links are cleared before it is closed.
        open->ClearLinks();
        open->Close(false);
    }
    dialog = {};
    context->TournamentItems.clear();
    const auto day = ConfigurationsExtensions::GetTournamentsAtDeltaDay(deltaDays);
    std::vector<std::shared_ptr<SeriesTournamentButtonItemContext>> items;
    if (deltaDays == 0) {
        // Today's buttons come from the profile's records, not straight from the schedule, so the
        // records are brought up to date before they are read.
        UpdateTournamentsData(day);
        const auto* p = GlobalData::Profile();
        // Copied: making a button may add to the list.
        const auto records = p ? p->SeriesTournaments : std::vector<DataModel::TournamentData>{};
        for (const auto& record : records) {
            // A record without an id is looked up as an empty string and, like one whose row is
            // gone, is logged and left out when no row is found.
            const TournamentConfig* row = TournamentUtils::FindConfig(record.TournamentID.value_or(""));
            if (!row) {
                Console::Warning("[SelectTournamentDialogController] tournament record " + record.TournamentID.value_or("") +
                                 " has no row in the table: no button");
                continue;
            }
            items.push_back(std::make_shared<SeriesTournamentButtonItemContext>(RaceOrigin::Tournament, *row, 0));
        }
    } else {
        // Other days are built directly from the schedule.
        for (const TournamentConfig* row : day)
            if (row) items.push_back(std::make_shared<SeriesTournamentButtonItemContext>(RaceOrigin::Tournament, *row, deltaDays));
    }
    const auto self = GetHandle<SelectTournamentDialogController>();
    for (auto& item : items) {
        // A button can outlive this dialog through its shared pointer, so the callback holds a
        // handle and does nothing once the dialog is gone.
        item->OnSelect = [self](SeriesTournamentButtonItemContext& button) {
            if (self) self->OnClickTournament(button);
        };
        context->TournamentItems.push_back(item);
    }
    ShowRows();
    // Fills the title for the new day immediately instead of leaving the old text until the next
    // tick.
    UpdateTimer();
}

void SelectTournamentDialogController::ShowRows() {
    for (const auto& row : rows_)
        if (engine::GameObject* object = row.Get()) {
            // Hidden first, so that an old row is not seen beside its replacement whenever the
            // destruction takes effect.
            object->SetActive(false);
            engine::Engine::Current().Destroy(*object);
        }
    rows_.clear();
    engine::GameObject* parent = itemsParent ? itemsParent.Get() : &gameObject();
    // The handles are kept in rows_ because the next rebuild needs them to remove these rows.
    for (const auto& item : context->TournamentItems) rows_.push_back(TournamentTemplates::ButtonRow(*parent, item).GetHandle());
}

void SelectTournamentDialogController::UpdateTournamentsData(const std::vector<const TournamentConfig*>& today) {
    TournamentUtils::UpdateTournamentsData(today);
}

void SelectTournamentDialogController::UpdateTimer() {
    // Another day shows its date, today the time left: on 10 May an offset of -2 shows 8 May.
    if (deltaDays != 0)
        context->TournamentTimer = (GameDateTime::UtcNow() + TimeSpan::FromHours(24LL * deltaDays)).ToShortDateText();
    else
        context->TournamentTimer = LocalizationManager::Get("tournament_will_end") + ": " +
                                   Utils::TimeUtils::ToLowString(GameDateTime::GetNextDayResetTimer(), Units());
    const auto* p = GlobalData::Profile();
    if (p && p->LastTournamentUpdate.ToUniversalTime() < GameDateTime::GetLastDayResetTime()) {
        deltaDays = 0;
        return;
    }
    // Today's buttons return early from this call, so it changes only the lock text of other days.
    for (const auto& item : context->TournamentItems) item->UpdateContextTimer();
}

void SelectTournamentDialogController::OnClickPrevDay() {
    // At the earliest day the clamp gives back the same offset, and the check below then avoids a
    // needless rebuild: with a limit of 6, going back from -6 stays at -6.
    const int next = std::max(deltaDays - 1, -absMaxDelta);
    if (next == deltaDays) return;
    deltaDays = next;
    CreateButtonsSeriesTournament();
}

void SelectTournamentDialogController::OnClickNextDay() {
    // The same clamp at the other end; with a limit of 0 neither direction moves.
    const int next = std::min(deltaDays + 1, absMaxDelta);
    if (next == deltaDays) return;
    deltaDays = next;
    CreateButtonsSeriesTournament();
}

// Returns to today and rebuilds even when today is already shown, so it also serves as a refresh.
void SelectTournamentDialogController::UpdateTabs() {
    deltaDays = 0;
    CreateButtonsSeriesTournament();
}

void SelectTournamentDialogController::OnClickToClose() { Close(true); }
void SelectTournamentDialogController::OnClose() { Close(true); }

void SelectTournamentDialogController::OnClickTournament(SeriesTournamentButtonItemContext& button) {
    auto* p = GlobalData::Profile();
    if (!p || !UiController::IsInstantiated()) return;
    // The choice is stored and the save requested before the dialog opens, so it stands even if
    // the dialog cannot be shown.
    p->CurrentTournamentID = std::to_string(button.GetConfig().id);
    EventManager::DispatchEvent("SAVE_GAME");
    std::shared_ptr<SeriesTournamentButtonItemContext> shared;
    // The button arrives as a plain reference, but the info dialog takes a shared pointer; the
    // owning one is found by address and stays null if the button is no longer listed.
    for (const auto& item : context->TournamentItems)
        if (item.get() == &button) shared = item;
    auto* opened = UiController::Instance()->ShowDialog<TournamentController>(DialogNameConstants::TOURNAMENT_INFO);
    if (!opened) return;
    // Remembered so that the next rebuild can close this info dialog.
    dialog = opened->GetHandle<TournamentController>();
    opened->Initialize(this, shared);
}

void SelectTournamentDialogController::UpdateButtonSeriesTournament(bool rebuild) {
    // A rebuild replaces every button and closes an open info dialog; false leaves everything as
    // it is.
    if (rebuild) CreateButtonsSeriesTournament();
}
