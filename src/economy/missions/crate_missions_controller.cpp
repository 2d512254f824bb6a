/** @file crate_missions_controller.cpp The crate missions' list, prizes, skips and main crate. */
#include "economy/missions/crate_missions_controller.h"

#include <algorithm>
#include <any>
#include <string>

#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_constants.h"
#include "config/configurations_utils.h"
#include "config/constant_config_type.h"
#include "config/league_records.h"
#include "config/resource_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/crates_utils.h"
#include "economy/dialog_back_key.h"
#include "economy/market/league_market_crate_info_controller.h"
#include "economy/missions/quest_item_controller.h"
#include "economy/missions/skip_crate_missions_alert_controller.h"
#include "economy/resource_particle_animation_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using CT = DataModel::Constants::ConstantConfigType;
// Runs the crate missions dialog on the task list, points and counter saved in the profile.
// ShowItems builds a row for each saved task and fills the free places with empty rows, whose
// clicks come back to OnAdd, OnFinish or OnSkip. Those handlers change the profile first, then
// dispatch this event, which leads back to ShowItems while the dialog is enabled, and then ask for
// a save. Rows hold copies of their tasks, so a handler has to find the task in the saved list
// again before changing it. Collected tasks add points until ClaimMainPrizeHandler trades them for
// the main crate.
constexpr const char* kQuestsUpdated = "QUESTS_UPDATED";
constexpr const char* kCloseAll = "CLOSE_ALL_DIALOGS";
// The argument holds a folder, which a filled pattern refuses: the path is given whole.
constexpr const char* kExperienceParticle = "Ui/Elements/AnimationParticles/ExpParticleCardUpgrade";
constexpr int kMain = DataModel::CrateQuestStateData::MAIN_CRATE_PROGRESS;

// Points into the loaded profile and is null without one, so callers test it. SkipRoutine asks for
// it after its wait rather than keeping a pointer across it.
DataModel::CrateQuestStateData* Missions() {
    DataModel::ProfileData* profile = GlobalData::Profile();
    return profile ? &profile->CrateQuest : nullptr;
}

// An unset constant gives an empty string, which then goes into the lookups like any other type.
std::string MainCrateType() { return ConfigurationsExtensions::GetConstantConfiguration(CT::crateMissionsType).value_or(""); }

// Erases the first equal task and does nothing if there is none, so a task that has already left
// the list is no error.
void RemoveQuest(DataModel::CrateQuestStateData& missions, const DataModel::CrateQuestData& quest) {
    const auto it = std::find(missions.Quests.begin(), missions.Quests.end(), quest);
    if (it != missions.Quests.end()) missions.Quests.erase(it);
}

}  // namespace

// Returns null when there is no UiController.
CrateMissionsController* CrateMissionsController::Open() {
    UiController* ui = UiController::InstanceIfAny();
    return ui ? ui->ShowDialog<CrateMissionsController>(kName, kTemplatePath) : nullptr;
}

// Both the type and the current league's index must match, so the same crate type can have a
// different row in each league. The result points into the shared configuration and is not owned
// by the caller. A missing configuration or league ends in the same logged error as a missing row.
const LeagueCratesConfig* CrateMissionsController::MainCrate() {
    const auto& config = GlobalData::Configurations;
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    const std::string type = MainCrateType();
    if (config && league)
        for (const auto& row : config->LeagueCrates)
            if (row.type == type && row.leagueIndex == league->index) return &row;
    Console::Error("[CrateMissionsController] no LeagueCrates row of the type \"" + type +
                   "\" for the current league: the main crate cannot be opened");
    return nullptr;
}

void CrateMissionsController::Awake() {
    // The context stays null if the object has no DataContext, which is why later uses test it.
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<CrateMissionsContext>();
    if (auto* debug = refreshDebugButton.Get()) debug->SetActive(GlobalData::IsDebug);
    if (auto* image = crateImage.Get(); image && GlobalData::Configurations) {
        const auto& resources = GlobalData::Configurations->Resources_dic;
        // The picture is filed under the crate type with a prefix: a type "gold" would be looked
        // up as "crate_gold". Without such a row the image keeps what the template gave it.
        if (const auto it = resources.find("crate_" + MainCrateType()); it != resources.end())
            image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {it->second->image});
    }
    ShowItems();
}

// Listening is tied to being enabled: a disabled dialog does not rebuild on task changes, though
// Awake fills the list once without any event.
void CrateMissionsController::OnEnable() {
    EventManager::AddEventListener(kCloseAll, Events::EventHandler::Bind(this, &CrateMissionsController::OnCloseAll));
    EventManager::AddEventListener(kQuestsUpdated, Events::EventHandler::Bind(this, &CrateMissionsController::OnQuestsUpdated));
}

void CrateMissionsController::OnDisable() {
    // Each removal names the same event, object and method as its registration in OnEnable; keep
    // the two lists in step.
    EventManager::RemoveEventListener(kCloseAll, Events::EventHandler::Bind(this, &CrateMissionsController::OnCloseAll));
    EventManager::RemoveEventListener(kQuestsUpdated, Events::EventHandler::Bind(this, &CrateMissionsController::OnQuestsUpdated));
}

void CrateMissionsController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) Close(false);
}

void CrateMissionsController::OnCloseAll(Events::Event&) { Close(false); }
void CrateMissionsController::OnQuestsUpdated(Events::Event&) { ShowItems(); }

void CrateMissionsController::ShowProgress() {
    const auto* missions = Missions();
    // The cast comes before the division, since two integers would give 0 until the target is
    // reached. With a target of 10, 3 points fill 0.3 of the bar.
    if (auto* bar = progressBar.Get()) bar->Fill(missions ? static_cast<float>(missions->Progress) / kMain : 0);
}

// Rebuilds the list from nothing instead of patching rows, so it can be called after any change to
// the tasks. The old rows go before the data is checked; with no profile, parent or configuration
// the list is left empty rather than outdated.
void CrateMissionsController::ShowItems() {
    ShowProgress();
    for (auto& row : rows_)
        if (auto* object = row.Get()) engine::Engine::Current().Destroy(*object);
    rows_.clear();
    itemsControllers.clear();
    DataModel::CrateQuestStateData* missions = Missions();
    engine::GameObject* parent = parentItems.Get();
    if (!missions || !parent || !GlobalData::Configurations) return;

    // A task without a configuration row has no target, prize or price: its place is empty.
    const auto& rows = GlobalData::Configurations->Quests;
    // This edits the saved list itself, not just the view, and has to come before the free places
    // are counted: a dropped task then shows up as an empty place in the same pass.
    std::erase_if(missions->Quests, [&rows](const DataModel::CrateQuestData& quest) {
        const bool known = std::any_of(rows.begin(), rows.end(), [&](const QuestsConfig& r) { return r.id == quest.Id; });
        if (!known)
            Console::Warning("[CrateMissionsController] the saved task " + std::to_string(quest.Id) +
                             " has no Quests row: it is dropped");
        return !known;
    });

    const auto self = GetHandle<CrateMissionsController>();
    // Empty places stand first; making them first keeps them above the tasks.
    const int missing = ConfigurationsExtensions::GetConstantInt(CT::quest_counter_max) -
                        static_cast<int>(missions->Quests.size());
    for (int i = 0; i < missing; ++i) {
        auto* item = ResourcesManager::InstantiateTemplate<QuestItemController>(parent, kEmptyItemTemplate);
        if (!item) continue;
        // The callback holds a handle, not a bare pointer, so a click arriving after the dialog is
        // gone tests false and does nothing.
        item->OnClick = [self](QuestItemController& row) {
            if (self) self->OnAdd(row);
        };
        // rows_ takes empty and task rows alike, because it is the list the next rebuild destroys
        // from; itemsControllers gets the task rows only.
        rows_.push_back(item->gameObject().GetHandle());
    }
    for (const auto& quest : missions->Quests) {
        auto* item = ResourcesManager::InstantiateTemplate<QuestItemController>(parent, kItemTemplate);
        if (!item) continue;
        // A copy, so later progress in the profile does not reach this row until the next rebuild.
        item->Quest = quest;
        // The filter above guarantees that at least one row matches, so Source is set before
        // UpdateProperties reads it.
        for (const auto& row : rows)
            if (row.id == quest.Id) item->Source = row;
        item->OnClick = [self](QuestItemController& row) {
            if (self) self->OnFinish(row);
        };
        item->OnSkip = [self](QuestItemController& row) {
            if (self) self->OnSkip(row);
        };
        item->UpdateProperties();
        rows_.push_back(item->gameObject().GetHandle());
        itemsControllers.push_back(item->GetHandle<QuestItemController>());
    }
    if (context) {
        context->ProgressTitle = std::to_string(missions->Progress) + "/" + std::to_string(kMain);
        // True from the target upwards: with a target of 10, 9 points give false and 10 give true.
        // ClaimMainPrizeHandler applies the same limit.
        context->CrateCanClaim = missions->Progress > kMain - 1;
        const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
        context->LeagueTitle = league ? LocalizationManager::Get(league->name) : std::string();
    }
}

// The row's Start and Obtain buttons both arrive here through OnClick, so the task's progress, not
// the button, decides what happens.
void CrateMissionsController::OnFinish(QuestItemController& item) {
    if (item.IsDone()) ReceivePrize(item);
    else SendToSource(item);
}

// Pays a finished task's prize and removes the task, or puts everything back if no prize was
// granted. Only a granted prize reaches the events, the log and the save at the end.
void CrateMissionsController::ReceivePrize(QuestItemController& item) {
    DataModel::CrateQuestStateData* missions = Missions();
    const auto& user = GlobalData::UserProfile;
    if (!missions || !user || !item.IsDone()) return;
    // The task leaves, and the points count, before the prize is paid: a prize that advances this
    // very task (a crate counts "open", experience counts "collect") must not find it again, and
    // the server copy the crate dialog sends holds the prize and the removal together.
    auto& quests = missions->Quests;
    // The equal entry is preferred. If the saved task has moved on since the row was drawn, say
    // from 5 to 7 with a target of 5, an entry with the same id that has reached the target is
    // taken instead.
    auto stored = std::find(quests.begin(), quests.end(), item.Quest);
    if (stored == quests.end())
        stored = std::find_if(quests.begin(), quests.end(), [&item](const DataModel::CrateQuestData& quest) {
            return quest.Id == item.Quest.Id && quest.Progress >= static_cast<float>(item.Source.counterMax);
        });
    if (stored == quests.end()) return;  // collected already: the row was stale
    // The position and a copy are kept because erasing invalidates the iterator, and a refused
    // prize needs both to restore the task.
    const auto place = stored - quests.begin();
    const DataModel::CrateQuestData taken = *stored;
    quests.erase(stored);
    ++missions->Progress;
    ++missions->Counter;
    const auto prize = ConfigurationsUtils::ParseResource(item.Source.prize);
    // Experience is added directly and only then animated, so the credit does not depend on the
    // animation. Any other prize goes through the crate dialog, where an empty result means that
    // nothing was granted.
    if (prize.Id == "xp") {
        UserProfileExtensions::AddResource(*user, prize, "task", "na");
        StartRoutine(ExperienceAnimation(prize.Amount));
    } else if (CratesUtils::GenerateCratePrizeAndShowDialog(item.Source.prize, LeagueUtils::GetCurrentLeague(), "task", "free")
                   .empty()) {
        // Nothing was granted: the task stays to be collected.
        quests.insert(quests.begin() + std::min<std::ptrdiff_t>(place, static_cast<std::ptrdiff_t>(quests.size())), taken);
        --missions->Progress;
        --missions->Counter;
        Console::Warning("[CrateMissionsController] the prize \"" + item.Source.prize + "\" of task " +
                         std::to_string(taken.Id) + " was not granted: the task stays");
        return;
    }
    // Read before the event below, whose handler destroys the rows, this item's among them.
    // Nothing after the event may use item.
    const std::string action = item.Source.action;
    const int counter = missions->Counter;
    item.gameObject().SetActive(false);
    EventManager::DispatchEvent(kQuestsUpdated);
    EventManager::DispatchEvent("SAVE_GAME");
    auto log = LogAppBasicEvent::WithOrderedArguments(LogAppEventType::QuestCompleted, {{"Type", action}, {"QuestCounter", counter}});
    EventManager::DispatchEvent(log);
    if (context) context->CrateCanClaim = missions->Progress > kMain - 1;
    user->needShowRateUsDialog = true;
    EventManager::DispatchEvent("RATE_US");
}

engine::Routine CrateMissionsController::ExperienceAnimation(int amount) {
    engine::GameObject* start = xpStartPos.Get();
    auto* particle = ResourcesManager::InstantiateTemplate<ResourceParticleAnimationController>(
        &gameObject(), kExperienceParticle);
    if (particle && start) {
        if (auto* text = particle->amountText.Get()) text->text = std::to_string(amount);
        // No profile panel is on the map on this machine: the flight ends where it starts.
        particle->Initialize(kExperienceFlightSeconds, start, start,
                             [] { EventManager::DispatchEvent("PLAYER_EXP_UPDATED_FOR_ANIMATION"); }, false, false);
    }
    co_yield engine::WaitForSeconds(0.1f);
}

// Prepares the place where an unfinished task can be worked on, then closes the dialog. For
// "collect" and "open" tasks there is nothing to prepare, so closing is all that happens.
void CrateMissionsController::SendToSource(const QuestItemController& item) {
    const QuestsConfig& source = item.Source;
    const auto& user = GlobalData::UserProfile;
    if (source.action != "collect" && source.action != "open" && user && user->UserProfileData) {
        if (source.subject.find("car") != std::string::npos) {
            const auto colon = source.subject.find(':');
            // The part after the colon narrows the choice of car: "car:rare" gives "rare", and a
            // subject without a colon gives an empty part.
            const std::string part = colon == std::string::npos ? std::string() : source.subject.substr(colon + 1);
            for (const auto& car : user->Cars) {
                if (!car) continue;
                const auto* carClass = ConfigurationsExtensions::GetClassConfiguration(*car);
                const auto* stock = ConfigurationsExtensions::GetStockConfiguration(*car);
                std::string rarity;
                if (stock && GlobalData::Configurations) {
                    const auto& index = GlobalData::Configurations->Resources_dic;
                    if (const auto it = index.find(stock->blueprintId); it != index.end()) rarity = it->second->rarity;
                }
                // The part may name either a class or a rarity. An unknown rarity is left out of
                // the comparison, since an empty one would equal an empty part and pick a car by
                // accident. The first match becomes the active car and ends the search.
                if ((carClass && carClass->id == part) || (!rarity.empty() && rarity == part)) {
                    user->UserProfileData->ActiveCarModel = car->Model;
                    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
                    break;
                }
            }
        }
        if (source.action == "upgrade" &&
            (source.subject.find("ucard") != std::string::npos || source.subject.find("brand") != std::string::npos))
            if (UiController* ui = UiController::InstanceIfAny())
                ui->ShowDialog<DialogController>(DialogNameConstants::CARDS_INVENTORY);
    }
    Close(false);
}

// The row is passed on as a handle because the routine outlives this call, and a rebuild may
// destroy the row while the alert is open.
void CrateMissionsController::OnSkip(QuestItemController& item) {
    StartRoutine(SkipRoutine(item.GetHandle<QuestItemController>()));
}

// Asks the player what to do with the task, waits for the answer and applies it. A replacement
// removes the task, a paid skip completes it, and any other result leaves the profile as it was.
engine::Routine CrateMissionsController::SkipRoutine(engine::Handle<QuestItemController> item) {
    UiController* ui = UiController::InstanceIfAny();
    if (!item || !ui) co_return;
    auto* alert = ui->ShowDialog<SkipCrateMissionsAlertController>(DialogNameConstants::ALERT_SKIP_CRATE_MISSIONS);
    if (!alert) co_return;
    alert->Init(item->Quest, item->Source);
    auto result = std::make_shared<std::any>();
    // The routine rests here until the alert has its result. The shared pointer keeps the result's
    // storage alive for both sides.
    co_yield alert->Wait(result);
    using Result = SkipCrateMissionsAlertController::ResultTypes;
    const Result type = SkipCrateMissionsAlertController::ResultOf(*result);
    Console::Info("[CrateMissionsController] " + std::to_string(static_cast<int>(type)));
    DataModel::CrateQuestStateData* missions = Missions();
    const auto& user = GlobalData::UserProfile;
    // Checked again after the wait, during which the row or the profile may have gone.
    if (!item || !missions || !user) co_return;
    if (type == Result::Replacement) {
        RemoveQuest(*missions, item->Quest);
        item->gameObject().SetActive(false);
        EventManager::DispatchEvent(kQuestsUpdated);
        EventManager::DispatchEvent("SAVE_GAME");
    } else if (type == Result::Skipped) {
        const auto price = SkipCrateMissionsAlertController::PriceFor(item->Quest, item->Source);
        const auto it = std::find(missions->Quests.begin(), missions->Quests.end(), item->Quest);
        // Price and task are both confirmed before anything is taken, so a task that has left the
        // list costs nothing.
        if (!price || it == missions->Quests.end()) co_return;
        UserProfileExtensions::RemoveResource(*user, *price, "task", "na");
        // A skipped task is completed, not removed: 2 of 5 becomes 5 of 5. The rebuilt row then
        // offers Obtain, and the prize is still paid through ReceivePrize.
        it->Progress = static_cast<float>(item->Source.counterMax);
        EventManager::DispatchEvent(kQuestsUpdated);
        EventManager::DispatchEvent("SAVE_GAME");
    }
}

// Handles a click on an empty place. The row holds no task to pass on; it is only hidden, and the
// rebuild shows whatever the list contains after ValidateQuests.
void CrateMissionsController::OnAdd(QuestItemController& item) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return;
    UserProfileExtensions::ValidateQuests(*user, 1);
    item.gameObject().SetActive(false);
    EventManager::DispatchEvent(kQuestsUpdated);
    EventManager::DispatchEvent("SAVE_GAME");
    ShowItems();
}

// Trades the points for the main crate. The limit is tested here as well as in the button's
// visibility. Everything that can fail, finding the crate and opening the dialog, comes before the
// points are reset, so a failure costs the player nothing. With a target of 10, a claim at 12
// points leaves 0, not 2.
void CrateMissionsController::ClaimMainPrizeHandler() {
    DataModel::CrateQuestStateData* missions = Missions();
    if (!missions || missions->Progress <= kMain - 1) return;
    const LeagueCratesConfig* crate = MainCrate();
    if (!crate) return;
    // MainCrate points into the shared configuration; the opening dialog is given a copy of that
    // row.
    const LeagueCratesConfig row = LeagueCratesConfig::Copy(*crate);
    UiController* ui = UiController::InstanceIfAny();
    auto* dialog = ui ? ui->ShowDialog<CrateOpeningDialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG) : nullptr;
    if (!dialog) {
        Console::Error("[CrateMissionsController] \"LeagueCrateOpeningDialog\" did not open: the main crate stays unclaimed");
        return;
    }
    if (context) context->CrateCanClaim = false;
    // Points above the target are not carried over. Reset before the dialog credits, so the
    // server copy it sends holds the crate without the points; the dialog counts the opening.
    missions->Progress = 0;
    dialog->Initialize(row, "task", "free");
    EventManager::DispatchEvent("SAVE_GAME");
    ShowItems();
}

// Uses the same MainCrate lookup as the claim, so the crate described is the one that would be
// opened.
void CrateMissionsController::CrateInfoHandler() {
    const LeagueCratesConfig* crate = MainCrate();
    if (!crate) return;
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* info = ui->ShowDialog<LeagueMarketCrateInfoController>(DialogNameConstants::CRATES_MARKET_INFO))
            info->Initialize(*crate, false);
}

// On the map already, closing the dialogs is enough; from another screen the map has to be shown
// first.
void CrateMissionsController::OnHome() {
    UiController* ui = UiController::InstanceIfAny();
    ScreenController* top = ui ? ui->GetCurrentScreen() : nullptr;
    if (top && top->Type == ScreenType::Map) {
        EventManager::DispatchEvent(kCloseAll);
        return;
    }
    // Not started as a routine of this dialog, because its last step closes the dialogs, this one
    // included. Home uses none of the dialog's members.
    RoutineUtils::Start(Home());
}

// The order hides the change: the black splash is waited for, the map is put up, and the dialogs
// close last. Without a splash controller the switch happens at once.
engine::Routine CrateMissionsController::Home() {
    if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::BLACK);
    if (UiController* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Map, {}, false);
    EventManager::DispatchEvent(kCloseAll);
}

// Empties the task list, so the rebuild shows only free places. Points and counter are kept, and
// no save is asked for here.
void CrateMissionsController::RefreshDebug() {
    if (DataModel::CrateQuestStateData* missions = Missions()) missions->Quests.clear();
    EventManager::DispatchEvent(kQuestsUpdated);
}
