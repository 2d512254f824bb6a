/** @file tournament_controller.cpp A tournament's lock reasons, stage texts, start, paid start, next race and stop with its crate. */
#include "competition/tournaments/tournament_controller.h"

#include <algorithm>

#include "competition/series_tournament_button_item_context.h"
#include "competition/tournaments/select_tournament_dialog_controller.h"
#include "competition/tournaments/tournament_car_selection_controller.h"
#include "competition/tournaments/tournament_context.h"
#include "competition/tournaments/tournament_stage_crate.h"
#include "competition/tournaments/tournament_utils.h"
#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "config/configurations_extensions_schedule.h"
#include "config/configurations_utils.h"
#include "config/league_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/utils/string_utils.h"
#include "engine/ui/data_binding.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_utils.h"
#include "ui/ui_controller.h"

namespace {

// Runs the dialog of a single tournament, from its lock state to the payout. Initialize links the
// list and its button, takes the run's record, copies the row and parses the restart price;
// UpdateContext then turns these into the texts and flags of the view model. Free and paid starts
// meet in Begin, which resets the run and goes on to the car selection. OnClickStop pays the won
// stages through a crate and ends the run. The handlers rely on the lock flag that UpdateContext
// last wrote and take the record again through TakeData before changing it.
constexpr const char* kStageCrate = "crate_tournament_0";

// A resource found in the configuration gets its coloured amount; otherwise the text is plain, so
// 50 of an unknown id "x" reads "50 x".
std::string PriceText(const DataModel::Constants::ResourceItem& price) {
    if (const Configurations* configs = GlobalData::Configurations.get())
        if (const auto it = configs->Resources_dic.find(price.Id); it != configs->Resources_dic.end())
            return ConfigurationsExtensions::GetColorAmount(*it->second, price.Amount);
    return std::to_string(price.Amount) + " " + price.Id;
}

}  // namespace

void TournamentController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>()) context = holder->GetViewModelAs<TournamentContext>();
    // With no view model on the object a private one is made, so Initialize can write to context
    // without a check.
    if (!context) context = std::make_shared<TournamentContext>();
}

void TournamentController::OnEnable() {
    // Before Initialize there is no record to show; later openings refresh the texts here.
    if (isInit) UpdateContext();
}

// After ClearLinks the handle is empty, and no rebuild is asked for.
void TournamentController::OnDestroy() {
    // The list rebuilds its buttons with the new state; its rebuild finds this dialog closed.
    if (SelectTournamentDialogController* list = tournamentSelect.Get()) {
        tournamentSelect = {};
        list->UpdateButtonSeriesTournament(true);
    }
    DialogController::OnDestroy();
}

void TournamentController::Initialize(SelectTournamentDialogController* list,
                                      std::shared_ptr<SeriesTournamentButtonItemContext> button) {
    tournamentSelect = list ? list->GetHandle<SelectTournamentDialogController>() : engine::Handle<SelectTournamentDialogController>();
    deltaDays = button ? button->deltaDays : 0;
    // TakeData keeps a record it already holds for a coming day, so the old one must go first or a
    // reused dialog would show the previous tournament.
    data.reset();
    TakeData();
    const std::string id = data ? data->TournamentID.value_or("") : std::string();
    const TournamentConfig* row = TournamentUtils::FindConfig(id);
    hasConfig_ = row != nullptr;
    if (row) {
        config = *row;
    } else {
        Console::Warning("[TournamentController] tournament " + id + " has no row in the table: it cannot be played");
        config = TournamentConfig{};
    }
    std::vector<DataModel::Constants::ResourceItem> parsed;
    ConfigurationsUtils::ParseResource(config.restartPrice, &parsed);
    // Only the first price counts. An unreadable one leaves an empty item, which
    // OnClickStartByGold refuses.
    resource = parsed.empty() ? DataModel::Constants::ResourceItem() : parsed.front();
    context->TournamentBtnContext = button;
    if (auto* panel = rulesPanel.Get())
        if (auto* holder = panel->GetComponent<engine::ui::DataContext>()) holder->SetViewModel(button);
    UpdateContext();
    // Set last, so OnEnable does not refresh a half-filled dialog.
    isInit = true;
}

// The record of a coming day is fetched once and kept, while that of today or a past day is
// fetched on each call. Without a profile the present record stays, so callers still check data
// for null.
void TournamentController::TakeData() {
    if (data && deltaDays > 0) return;
    const auto& user = GlobalData::UserProfile;
    if (!user || !user->UserProfileData) return;
    data = UserProfileExtensions::GetCurrentTournamentData(*user->UserProfileData, "", deltaDays);
}

bool TournamentController::CheckFreeCarsToTournament() const { return hasConfig_ && TournamentUtils::CheckFreeCars(config); }

void TournamentController::UpdateContext() {
    TakeData();
    if (!context || !data) return;
    const bool free = CheckFreeCarsToTournament();
    const int level = TournamentUtils::PlayerLevel();
    const auto today = ConfigurationsExtensions::GetCurrentTournaments();
    // The tournament is matched by id against today's list, so the browsed day alone does not
    // decide whether it can be played.
    const bool current = hasConfig_ && std::any_of(today.begin(), today.end(), [this](const TournamentConfig* t) {
                             return t && t->id == config.id;
                         });
    const bool belowLevel = level < config.userLevel;
    context->IsLocked = !current || !free || belowLevel;
    context->IsShowStartAlert = false;
    if (context->IsLocked.Get()) {
        // The first matching reason wins: a level 8 player facing userLevel 10 sees the level text
        // even if the tournament is also over.
        if (belowLevel)
            context->LockedAlert = std::to_string(config.userLevel) + " " + LocalizationManager::Get("level_exp");
        else if (current)
            context->LockedAlert = LocalizationManager::Get("tournament_free_car_alert");
        else if (deltaDays < 0)
            context->LockedAlert = LocalizationManager::Get("tournament_over");
        else if (deltaDays > 0) {
            context->LockedAlert = std::string();
            // A coming tournament shows the start alert in place of a lock text.
            context->IsShowStartAlert = true;
        } else if (!free)
            context->LockedAlert = LocalizationManager::Get("tournament_free_car_alert");
    }
    context->IsStarted = data->IsStarted;
    if (!data->IsStarted) {
        context->Price = PriceText(resource);
        context->PriceLabel = context->Price.Get() + " " + LocalizationManager::Get(resource.Id);
        // A run last started before the latest day reset leaves the next start free. With a reset
        // at 06:00, a start at 05:50 is forgotten and one at 06:10 makes the next start paid.
        context->IsFirstTournament = data->DateLastStarted.ToUniversalTime() < GameDateTime::GetLastDayResetTime().ToUniversalTime();
    }
    context->Name = LocalizationManager::Get(config.name);
    context->Type = LocalizationManager::Get(config.raceType);
    const int p = data->Progress;
    const int stages = TournamentUtils::Stages(config);
    context->WinsCount = p;
    // 3 wins of 8 stages give 0.375. Zero stages would divide by zero, and wins beyond the last
    // stage are held at 1.
    context->Progress = stages > 0 ? std::clamp(static_cast<float>(p) / static_cast<float>(stages), 0.0f, 1.0f) : 0.0f;
    loseCount = data->Lose;
    loseMax = config.looseMax;
    context->LoseCount = LocalizationManager::Get("tournament_lose") + ": " + std::to_string(loseCount) + "/" + std::to_string(loseMax);
    // A stage beyond the arrays (a row shortened since) counts as the last one.
    const int reached = std::min(p, stages);
    // Stage n has its prize at index n - 1, and the amounts are totals, not additions. With silver
    // 100, 250, 450 and 2 wins the current prize is 250.
    const int silver = reached >= 1 ? config.prizeSilver[static_cast<std::size_t>(reached - 1)] : 0;
    const int cards = reached >= 1 ? config.prizeCardsAmount[static_cast<std::size_t>(reached - 1)] : 0;
    context->CurrentSilver = std::to_string(silver);
    context->CurrentCards = std::to_string(cards);
    context->IsShowNext = free && p < stages && loseCount < loseMax;
    // With all stages won the alert stays empty although IsShowNext is false.
    if (loseCount < loseMax && free)
        context->Alert = std::string();
    else if (loseCount < loseMax)
        context->Alert = LocalizationManager::Get("tournament_free_car_alert");
    else
        context->Alert = LocalizationManager::Get("tournament_losing_alert");
    if (context->IsShowNext.Get()) {
        // The next stage's total less the current one: 450 - 250 shows "+200". IsShowNext
        // guarantees p < stages, which keeps index p within the stages.
        context->NextSilver = StringUtils::Prefixed("+", std::to_string(config.prizeSilver[static_cast<std::size_t>(p)] - silver));
        context->NextCards = StringUtils::Prefixed("+", std::to_string(config.prizeCardsAmount[static_cast<std::size_t>(p)] - cards));
    }
    const bool open = !context->IsLocked.Get();
    // At most one of the two starts and Next is offered, as they differ in IsStarted or
    // IsFirstTournament.
    context->CanStartFree = open && !data->IsStarted && context->IsFirstTournament.Get();
    context->CanStartPaid = open && !data->IsStarted && !context->IsFirstTournament.Get();
    context->CanNext = open && data->IsStarted && context->IsShowNext.Get();
    // The lock is left out on purpose of the condition: a started run can be stopped even when it
    // can no longer be continued.
    context->CanStop = data->IsStarted;
}

void TournamentController::OnClickStart() {
    TakeData();
    if (!data || !context || context->IsLocked.Get()) return;
    Begin();
}

// Callers must have checked data and the lock. The run starts from zero wins and losses with no
// used cars or cards, whatever the record held before.
void TournamentController::Begin() {
    data->IsStarted = true;
    data->TournamentID = std::to_string(config.id);
    data->NeedRestart = false;
    data->Progress = 0;
    data->Lose = 0;
    data->UsedCars.clear();
    data->UsedUCards.clear();
    data->lastUCardsSet = DataModel::CardSet{};
    // This stamp is what makes another start before the next day reset a paid one.
    data->DateLastStarted = GameDateTime::UtcNow();
    EventManager::DispatchEvent("SAVE_GAME");
    // Refreshed first, because OnClickNext reads the lock flag from the context.
    UpdateContext();
    OnClickNext();
}

void TournamentController::OnClickStartByGold() {
    TakeData();
    if (!data || !context || context->IsLocked.Get()) return;
    const auto& user = GlobalData::UserProfile;
    if (!user) return;
    // A price without an id or with no positive amount ends here, so it does not turn into a free
    // start.
    if (resource.Id.empty() || resource.Amount <= 0) {
        Console::Warning("[TournamentController] restart price '" + config.restartPrice + "' of tournament " +
                         std::to_string(config.id) + " does not read: no paid start");
        return;
    }
    // Holding exactly the price is enough: 50 of 50 pays, 49 brings up the currency dialog and
    // leaves the run untouched.
    if (UserProfileExtensions::GetResource(*user, resource.Id) < resource.Amount) {
        DialogUtils::ShowAlertDialogByCurrency(resource);
        return;
    }
    // The price is taken before Begin, so the save requested there follows both the payment and
    // the reset.
    UserProfileExtensions::RemoveResource(*user, resource, "tournament_old", "na");
    TakeData();
    Begin();
}

void TournamentController::OnClickNext() {
    if (!context || context->IsLocked.Get() || !UiController::IsInstantiated()) return;
    // The selection dialog finds the tournament through the profile, so nothing is handed over.
    if (auto* list = UiController::Instance()->ShowDialog<TournamentCarSelectionController>(DialogNameConstants::TOURNAMENT_CAR_SELECTION))
        list->Initialize();
}

// Without a won stage the run ends at once and no crate is involved. Otherwise the crate must be
// granted before the record is cleared.
void TournamentController::OnClickStop() {
    TakeData();
    if (!data) return;
    const int p = std::min(data->Progress, TournamentUtils::Stages(config));
    if (p >= 1) {
        bool granted = false;
        const LeagueCratesConfig* row = nullptr;
        // The search runs to the end, so of several rows with this id the last one is used.
        if (const auto& configs = GlobalData::Configurations)
            for (const auto& crate : configs->LeagueCrates)
                if (crate.id == kStageCrate) row = &crate;
        if (row) {
            // A copy: the shared row stays as the configuration gave it.
            LeagueCratesConfig crate = LeagueCratesConfig::Copy(*row);
            // The prize of the last won stage replaces the crate's own amounts: 3 wins take index
            // 2, not the sum of the three.
            crate.money = config.prizeSilver[static_cast<std::size_t>(p - 1)];
            crate.cardsTotalAmount = config.prizeCardsAmount[static_cast<std::size_t>(p - 1)];
            granted = TournamentStageCrate::Open(crate, "tournament_old", "free");
        } else {
            Console::Warning(std::string("[TournamentController] no LeagueCrates row ") + kStageCrate + ": the stage crate is not opened");
        }
        // The won stages are the crate's only record: the run stays until the crate is granted.
        if (!granted) {
            Console::Warning("[TournamentController] the stage crate was not granted: the run of " +
                             std::to_string(p) + " won stages is kept");
            return;
        }
    }
    // Reached with no stage won or with the crate granted. Progress at 0 keeps a second stop from
    // paying the same stages again, and DateLastStarted stays, so the stopped run still counts as
    // that day's start.
    data->IsStarted = false;
    data->NeedRestart = true;
    data->Progress = 0;
    data->Lose = 0;
    data->UsedCars.clear();
    data->UsedUCards.clear();
    data->lastUCardsSet = DataModel::CardSet{};
    EventManager::DispatchEvent("SAVE_GAME");
    Close(true);
}

// Lets go of the list and the button, in the context as well as in the rules panel, so neither
// keeps the button's view model alive.
void TournamentController::ClearLinks() {
    tournamentSelect = {};
    if (context) context->TournamentBtnContext.reset();
    if (auto* panel = rulesPanel.Get())
        if (auto* holder = panel->GetComponent<engine::ui::DataContext>()) holder->SetViewModel(nullptr);
}
