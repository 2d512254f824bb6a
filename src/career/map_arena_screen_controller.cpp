/** @file map_arena_screen_controller.cpp The hub's life cycle, initialization, handlers, carousel and checks. */
#include "career/map_arena_screen_controller.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "audio/audio_controller.h"
#include "cameras/menu_camera.h"
#include "car/look/garage_car.h"
#include "car/look/places/map_menu_car_place_controller.h"
#include "career/autorace_series_race_data.h"
#include "career/career_car_collider.h"
#include "career/select_challenge_dialog_controller.h"
#include "career/select_race_dialog_controller.h"
#include "career/series_autorace_controller.h"
#include "competition/leaders_board_dialog_controller.h"
#include "competition/leagues/leagues_info_dialog_controller.h"
#include "competition/season_rewards_dialog_controller.h"
#include "competition/tournaments/select_tournament_dialog_controller.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_extensions_queries.h"
#include "config/configurations_extensions_schedule.h"
#include "config/event_records.h"
#include "config/resource_constants.h"
#include "config/text_parse.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "core/utils/color_utils.h"
#include "economy/crate_crown_slot_controller.h"
#include "economy/market/special_offer_launcher.h"
#include "economy/crate_opening_slot_controller.h"
#include "economy/crates_static_panel.h"
#include "economy/held_crates_utils.h"
#include "economy/recipient_reserved_prizes_controller.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "garage/rules/car_utils.h"
#include "garage/screens/car_stars_upgrade_info_dialog_controller.h"
#include "garage/screens/cars_list_controller.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/game_date_time.h"
#include "profile/league_utils.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_progress.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "race/generation/race_generators.h"
#include "tutorial/dialogs/tutorial_one_step_dialogs.h"
#include "tutorial/dialogs/tutorial_path_to_glory_dialogs.h"
#include "tutorial/tutorial_extensions.h"
#include "race/quick_race_launcher.h"
#include "server/network_utils.h"
#include "services/dev_to_dev_manager.h"
#include "services/user_profile_extensions_dialogs.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using DataModel::Constants::ResourceIdConstants;
using Handler = void (MapArenaScreenController::*)(Events::Event&);

// Push amounts beyond this are no reward a campaign sends.
constexpr int kMaxPushReward = 1000000;

// One table feeds both OnEnable and OnDisable, so what is registered is exactly what is removed. A
// handler added by hand in OnEnable would need its own removal; a row added here gets both.
const std::vector<std::pair<const char*, Handler>>& EnabledListeners() {
    static const std::vector<std::pair<const char*, Handler>> listeners{
        {ProfileResourcesChangedEvent::ID, &MapArenaScreenController::OnResourcesUpdated},
        {"DEBUG_MODE_CHANGED", &MapArenaScreenController::OnDebugModeChanged},
        {"ACTIVE_CAR_MODEL_CHANGED", &MapArenaScreenController::OnActiveModelChanged},
        {"CAR_RANK_UPDATED", &MapArenaScreenController::OnCarRankUpdated},
        {"CAR_TECH_UPDATED", &MapArenaScreenController::OnCarTechUpdated},
        {"UPDATE_SEASON_OR_CHAMPIONSHIP", &MapArenaScreenController::OnSeasonAndChampionshipUpdated},
        {"RACE_SPONSORED_MISSIONS_UPDATE", &MapArenaScreenController::OnRaceSponsoredMissionsUpdate},
        {"ADS_MARKER_UPDATE", &MapArenaScreenController::OnAdsMarkerUpdate},
        {"LEAGUE_CRATES_UPDATED", &MapArenaScreenController::OnLeagueCratesUpdated},
        {"TUTORIAL_OPEN_SELECT_RACE", &MapArenaScreenController::OnTutorialSelectRace},
        {"TUTORIAL_START_SETTINGS_RACE", &MapArenaScreenController::OnTutorialStartSettingsRace},
        {"PLAYER_EXP_UPDATED", &MapArenaScreenController::OnExperienceUpdated},
        {"RATE_US", &MapArenaScreenController::OnRateUsHandler},
    };
    return listeners;
}

// Reads a resource amount of the current user. Without a user it gives 0, so callers such as the
// ticket check treat a missing profile like an empty purse.
int Resource(std::string_view id) {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, id) : 0;
}

// Looks through all objects of the engine, not just the hub's children, for an active one whose
// name contains the fragment. The match is case-sensitive and may sit anywhere in the name, so a
// suffix added to an instance's name does not hide it.
bool ObjectNamed(const std::string& fragment) {
    for (engine::GameObject* object : engine::Engine::Current().AllObjects())
        if (object->activeInHierarchy() && object->name().find(fragment) != std::string::npos) return true;
    return false;
}

/// Whether a live dialog with the controller T is open.
template <typename T>
bool DialogOpen() {
    // An object that waits for destruction can still be active in the hierarchy; counting it would
    // make a dialog that is just closing block its successor.
    for (engine::GameObject* object : engine::Engine::Current().AllObjects())
        if (object->activeInHierarchy() && !object->IsPendingDestroy() && object->GetComponent<T>()) return true;
    return false;
}

// Either of the two dialogs counts, because one tutorial stage can lead to both and they must not
// be stacked.
bool PathToGloryTutorialOpen() {
    return DialogOpen<TutorialPathToGloryPlayer>() || DialogOpen<TutorialPathToGloryCar>();
}

/// `GetNext` of the stage, stored, then "SAVE_GAME".
void MoveTutorialOn(DataModel::ProfileData& p) {
    // The stage moves on before the save is requested, so the save sees the new stage.
    p.TutorialProgress = TutorialExtensions::GetNext(p.TutorialProgress);
    EventManager::DispatchEvent("SAVE_GAME");
}

/// A non-negative whole number of at most kMaxPushReward; none for anything else.
std::optional<int> PushAmount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // The parse must consume the whole text: "12a" stops early and is refused, as are "" and " 5",
    // since from_chars skips no blanks. "-5" parses but fails the sign test, and a number too
    // large for int comes back as an error. "1000000" is the largest amount accepted.
    auto [at, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || at != end || value < 0 || value > kMaxPushReward) return std::nullopt;
    return value;
}

std::string ModelOf(const CarContextGlobal& context) {
    return context.Model;
}

}  // namespace

// The data counts when it holds exactly a std::string; any_cast gives null for an empty value or
// another type, and defaultModel then stays empty. Clearing it first keeps the model of an earlier
// call from lingering.
void MapArenaScreenController::Initialize(const std::any& data) {
    defaultModel.clear();
    if (const auto* text = std::any_cast<std::string>(&data)) defaultModel = *text;
    StartInitialization();
}

// Initialize and OnEnable both come here. The initializing flag lets one set-up run at a time;
// whoever ends the routine early has to reset the flag, or later calls would return here without
// doing anything.
void MapArenaScreenController::StartInitialization() {
    if (initializing) return;
    initializing = true;
    StartRoutine(InitializeRoutine());
}

// Prefers the view model already attached to the object, so that existing bindings see the writes,
// and creates its own when there is none. After this the other methods write to context without a
// null check.
void MapArenaScreenController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<MapArenaScreenContext>();
    if (!context) context = std::make_shared<MapArenaScreenContext>();
    CreateCrateSlots();
    CreateCratesStatic();
}

// These two listeners live from Start to OnDestroy rather than from enable to disable, so the
// switch for car change events is still heard while the hub is disabled.
void MapArenaScreenController::Start() {
    EventManager::AddEventListener("MAP_ENABLE_EVENT_CAR_MODEL_CHANGED",
                                   Events::EventHandler::Bind(this, &MapArenaScreenController::OnEnableEventModelChanged));
    EventManager::AddEventListener("MAP_DISABLE_EVENT_CAR_MODEL_CHANGED",
                                   Events::EventHandler::Bind(this, &MapArenaScreenController::OnDisableEventModelChanged));
    // Started through RoutineUtils instead of the hub's own StartRoutine. The routine uses no
    // member of the hub, so it does not depend on the hub's state.
    if (DevToDevManager::silverReward || DevToDevManager::goldReward) RoutineUtils::Start(PushRewardRoutine());
}

void MapArenaScreenController::OnEnable() {
    // The hub shows and hides its own splash; the base would hide it before the set-up ran.
    for (const auto& [name, handler] : EnabledListeners())
        EventManager::AddEventListener(name, Events::EventHandler::Bind(this, handler));
    // The race settings dialog's "StartRace" is the arena button's, which sets it while enabled.
    fingerTap_ = engine::ui::FingerTapGesture::AddTapListener([this](const engine::ui::FingerTap& tap) { OnFingerTap(tap); });
    // A hub that is not yet initialized waits for Initialize; one that comes back runs the whole
    // set-up again, because OnDisable ended its routines and the profile may have changed on
    // another screen.
    if (isInited) StartInitialization();
    marketTimer_ = StartRoutine(MarketTimerRoutine());
}

void MapArenaScreenController::OnDisable() {
    for (const auto& [name, handler] : EnabledListeners())
        EventManager::RemoveEventListener(name, Events::EventHandler::Bind(this, handler));
    // Removal uses the number returned by AddTapListener, and it is then zeroed, so the member
    // does not keep the identifier of a listener that is gone.
    engine::ui::FingerTapGesture::RemoveTapListener(fingerTap_);
    fingerTap_ = 0;
    if (marketTimer_) StopRoutine(marketTimer_);
    marketTimer_ = {};
    // Routines end with the disabled object: a later enable starts the set-up afresh.
    initializing = false;
}

void MapArenaScreenController::OnDestroy() {
    EventManager::RemoveEventListener("MAP_ENABLE_EVENT_CAR_MODEL_CHANGED",
                                      Events::EventHandler::Bind(this, &MapArenaScreenController::OnEnableEventModelChanged));
    EventManager::RemoveEventListener("MAP_DISABLE_EVENT_CAR_MODEL_CHANGED",
                                      Events::EventHandler::Bind(this, &MapArenaScreenController::OnDisableEventModelChanged));
}

// Acts on the release of Escape. An exit dialog that is still alive or any other open dialog
// swallows the key, so repeated presses do not pile up exit dialogs; the handle is kept for that
// test.
void MapArenaScreenController::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    if (exitDialog || AnyDialogOpen()) return;
    if (auto* ui = UiController::InstanceIfAny())
        if (auto* dialog = ui->ShowDialog<DialogController>(DialogNameConstants::EXIT, this, ""))
            exitDialog = dialog->GetHandle<DialogController>();
}

// Looks at direct children of the hub alone, so a dialog nested deeper or placed elsewhere does
// not count.
bool MapArenaScreenController::AnyDialogOpen() const {
    for (engine::GameObject* child : gameObject().children())
        if (child->activeInHierarchy() && child->GetComponent<DialogController>()) return true;
    return false;
}

void MapArenaScreenController::OpenDialog(const std::string& name) {
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowDialog<DialogController>(name, this, "");
}

// --- initialization ---------------------------------------------------------------------------

engine::Routine MapArenaScreenController::InitializeRoutine() {
    // The set-up is a chain of steps that may suspend at each co_yield. Without a user or profile
    // nothing can be shown, and the flag is released so that a later Initialize or enable can try
    // again.
    const auto& user = GlobalData::UserProfile;
    auto* p = GlobalData::Profile();
    if (!user || !p) {
        initializing = false;
        co_return;
    }
    // 1
    if (!p->IsAcceptPrivacyPolicy && !ObjectNamed("PrivacyPolicyAlert")) OpenDialog(DialogNameConstants::ALERT_PRIVACY_POLICY);
    // 2: a retry runs instead of the set-up; the championship wins over the race.
    if (user->RetryCurrentChampionship || user->RetryCurrentRace) {
        // Both requests are taken down before they are tested. A retry that turns out to be
        // unusable is thus dropped with a warning and the normal set-up goes on, instead of the
        // same request coming back at each visit.
        const bool championship = user->RetryCurrentChampionship;
        user->RetryCurrentChampionship = false;
        user->RetryCurrentRace = false;
        const bool usable = QuickRaceLauncher::RetryUsable(championship);
        if (usable) {
            // Released before the launch, since this routine leaves without finishing the set-up
            // and a later return to the hub must be able to start it.
            initializing = false;
            if (championship) {
                co_yield QuickRaceLauncher::RetryLastChampionship();
            } else {
                co_yield QuickRaceLauncher::RetryLastRace();
            }
            co_return;
        }
        Console::Warning(std::string("[MapScreen] ") + (championship ? "championship" : "race") +
                         " retry dropped: no last race or no championship row to repeat");
    }
    // 3
    EventManager::DispatchEvent("RATE_US");
    SpecialOfferLauncher::Initialize();
    // Sorting comes before CreateCarList further down, so the list is built from the sorted order.
    CheckAndSortCars();
    // 4
    if (auto* splash = SplashScreenController::InstanceIfAny(); splash && !splash->IsActive())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    // 5
    if (!UiController::IsSceneLoaded("Menu")) {
        Console::Log("[MapScreen] Load scene");
        co_yield UiController::LoadScene("Menu", true);
        co_yield NetworkUtils::UpdateTime();
    }
    // 6
    if (MapSceneManager::IsInstantiated()) MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::MAP);
    if (MenuCamera::IsInstantiated()) MenuCamera::Instance()->splash = splashImage;
    if (auto* audio = AudioController::InstanceIfAny()) audio->CleanSounds();
    UserProfileExtensions::CheckCarsPassiveReward(*user);
    // 7
    CreateCarList();
    DisplayPlayerCar();
    // 8
    UpdateVisibleButtons();
    UpdateAdsButton();
    // 9
    ScreenController::Initialize({});
    UpdateCarListAndInventoryMarkers();
    UpdateCarRelatedMarkers();
    UpdateUpgradeInfo();
    UpdateChallengeMarkers();
    UpdateTournamentMarkers();
    UpdateRaceSponsoredPrizedMarker();
    UpdateMonoseriesMarkers();
    UpdateSeasonButtonMarker();
    UpdateResourceTexts();
    // 10
    if (MenuCamera::IsInstantiated()) MenuCamera::Instance()->ApplySettings(false);
    if (auto* audio = AudioController::InstanceIfAny()) {
        audio->SwitchToMusicState(MusicState::Menu, false);
        audio->StartPlayAsync(true, "UI/4090", false, 1);
    }
    // 11
    initializing = false;
    // Replays a selection that arrived during the set-up. The splash is not hidden here, because a
    // later step of this routine hides it.
    if (!needActivatedCarModel.empty()) OnShowSelectedCar(needActivatedCarModel, false);
    // 12
    NetworkUtils::UpdateTopPlayerSeasonRanks();
    // 13
    const DateTime now = GameDateTime::UtcNow();
    context->SeasonTitle = LocalizationManager::Get("season_title", {std::to_string(DataModelUtils::GetSeasonNumber(now))});
    // 14
    CheckNewChampionship();
    CheckNewSeason();
    CheckNewArena();
    // 15
    const bool claimable = CarUtils::CanClaimCars();
    if (!claimable) OpenTutorialDialog();
    // 16
    if (user->NeedSendToD2DTutorialFinish) {
        // Reset before the event is sent, so one finished tutorial is reported once even if the
        // set-up runs again.
        user->NeedSendToD2DTutorialFinish = false;
        DevToDevManager::TutorialFinished();
    }
    // 17
    if (auto* splash = SplashScreenController::InstanceIfAny(); splash && splash->IsActive())
        co_yield splash->Hide();
    // What the profile holds of crates opens now, one dialog at a time.
    co_yield HeldCratesUtils::OpenAll();
    // 18
    if (claimable && !ObjectNamed("CrateOpening")) co_yield CarUtils::CheckForClaimCars();
}

void MapArenaScreenController::UpdateVisibleButtons() {
    context->IsShowChangeCarBtn = true;
    context->IsDebug = GlobalData::IsDebug;
}

// Maps the stored tutorial stage to the dialog that leads on from the hub. Stages without a case
// open nothing, which is also how a finished tutorial passes through.
void MapArenaScreenController::OpenTutorialDialog() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    const int finishes = player ? player->FinishCount : 0;
    switch (p->TutorialProgress) {
        case TutorialStage::OPEN_CRATE: OpenDialog("TutorialOpenCrate"); break;
        case TutorialStage::MARKET_FREE_CRATE: OpenDialog("TutorialMarketFreeCrate"); break;
        case TutorialStage::INSTALL_PART_1:
        case TutorialStage::INSTALL_PART_2:
        case TutorialStage::INSTALL_PART_3:
        case TutorialStage::UPGRADE_PART_1:
        case TutorialStage::UPGRADE_PART_2:
        case TutorialStage::UPGRADE_PART_3:
        case TutorialStage::COMBO: OpenDialog("TutorialMapToCarlist"); break;
        case TutorialStage::OPEN_STYLE_EDITOR: OpenDialog("TutorialMapToGarage"); break;
        case TutorialStage::WAIT_FINISH_COUNTER_4:
            // Needs a fourth finish with the selected car: 3 finishes keep waiting, 4 move on. The
            // stage is advanced before the dialog opens, so a second pass no longer matches this
            // case.
            if (finishes > 3 && !DialogOpen<TutorialOpenCarlist>()) {
                MoveTutorialOn(*p);
                OpenDialog("TutorialMapToGarage");
            }
            break;
        case TutorialStage::SECOND_RACE:
        case TutorialStage::THIRD_RACE:
        case TutorialStage::FOURTH_RACE: OpenDialog("TutorialSecondRace"); break;
        case TutorialStage::PATH_TO_GLORY_PLAYER: {
            if (PathToGloryTutorialOpen()) break;
            const auto* config = GlobalData::Configurations.get();
            // The player dialog is due once the league points reach the first entry of
            // PathToGlory; an empty list or missing configuration means it is not due.
            const bool firstStep = config && !config->PathToGlory.empty() &&
                                   Resource("league_rating_points") >= config->PathToGlory.front().points;
            // The car dialog is due when the selected car's finishes reach the minimum of the
            // second reward row, index 1. The size test guards that index.
            const bool carRank = config && config->CarRacingRewards.size() > 1 &&
                                 finishes >= config->CarRacingRewards[1].racingPointsMin;
            const auto& done = p->TutorialCompleteStages;
            // The player's dialog comes first, and is due only while no main prize is claimed. The
            // car's dialog is the fallback, and the list of completed stages keeps it from
            // returning once it is done. The stage itself is not advanced here.
            if (p->SeriesPathToGlory.MainPrizeClaimed.empty() && firstStep)
                OpenDialog("TutorialPathToGloryPlayer");
            else if (carRank && std::find(done.begin(), done.end(), TutorialStage::PATH_TO_GLORY_CAR) == done.end())
                OpenDialog("TutorialPathToGloryCar");
            break;
        }
        case TutorialStage::PATH_TO_GLORY_CAR: OpenDialog("TutorialPathToGloryCar"); break;
        default: break;
    }
}

// --- crate slots ------------------------------------------------------------------------------

void MapArenaScreenController::CreateCrateSlots() {
    // Rebuilds every slot view from the profile. It runs at Awake and again whenever league crates
    // change, so the old handles are dropped first.
    cratesList.clear();
    // Slots are matched to anchors by slotIndex below, so the indexes have to be put right before
    // the search.
    CrateOpeningSlotController::RepairSlotIndexes();
    auto* p = GlobalData::Profile();
    for (std::size_t i = 0; i < crateAnchors.size(); ++i) {
        engine::GameObject* anchor = crateAnchors[i].Get();
        if (!anchor) continue;
        for (engine::GameObject* child : anchor->children()) engine::Engine::Current().Destroy(*child);
        // Stays null for an anchor without a matching crate, and the view is initialized with null
        // to show an empty slot. Otherwise it points into the profile's own CrateSlots, not at a
        // copy; if two records shared an index, the last one would win.
        DataModel::CrateSlotData* record = nullptr;
        if (p)
            for (auto& slot : p->CrateSlots)
                if (slot.slotIndex == static_cast<int>(i)) record = &slot;
        auto* view = ResourcesManager::InstantiateTemplate<CrateOpeningSlotController>(anchor, CrateOpeningSlotController::kTemplatePath);
        if (!view) continue;
        view->Initialize(record);
        // The number shown counts from 1 while the index counts from 0: anchor 0 gets number 1. A
        // null anchor is skipped without shifting the numbers of those after it, but cratesList
        // then holds fewer entries than there are anchors.
        view->SetSlotNumber(static_cast<int>(i) + 1);
        cratesList.push_back(view->GetHandle<CrateOpeningSlotController>());
    }
    engine::GameObject* crown = crownCrateAnchor.Get();
    if (!crown || crownCrateTemplate.empty()) return;
    // A crown slot that is already alive is kept, so rebuilding the ordinary slots does not
    // restart it. One that waits for destruction does not count and is replaced.
    for (engine::GameObject* child : crown->children())
        if (!child->IsPendingDestroy() && child->GetComponent<CrateCrownSlotController>()) return;
    for (engine::GameObject* child : crown->children()) engine::Engine::Current().Destroy(*child);
    ResourcesManager::InstantiateTemplate(crown, crownCrateTemplate);
}

void MapArenaScreenController::CreateCratesStatic() {
    if (auto* panel = cratesStatic.Get()) panel->Initialize();
}

// --- checks -----------------------------------------------------------------------------------

void MapArenaScreenController::CheckNewChampionship() {
    // The three checks share this shape: HubChecks decides what is due, and the callback opens the
    // named dialog with the hub as its owner.
    HubChecks::CheckNewChampionship([this](const std::string& name) { OpenDialog(name); });
}

void MapArenaScreenController::CheckNewSeason() {
    HubChecks::CheckNewSeason([this](const std::string& name) { OpenDialog(name); });
}

void MapArenaScreenController::CheckNewArena() {
    HubChecks::CheckNewArena([this](const std::string& name) { OpenDialog(name); });
}

// --- bus handlers -----------------------------------------------------------------------------

void MapArenaScreenController::OnResourcesUpdated(Events::Event& e) {
    // Resource events can arrive before the hub is set up; they are ignored then, because the
    // set-up fills the same texts and markers itself.
    if (!isInited) return;
    UpdateResourceTexts();
    auto* change = dynamic_cast<ProfileResourcesChangedEvent*>(&e);
    // League points can unlock an arena and need no card or blueprint work. For other resources
    // the configuration row's type decides which markers are touched, so a change of silver, for
    // example, refreshes the texts alone.
    if (change && change->ResourceId() == ResourceIdConstants::LEAGUE_RATING_POINTS) {
        CheckNewArena();
    } else if (change) {
        const auto& config = GlobalData::Configurations;
        const ResourceConfig* record = nullptr;
        if (config)
            for (const auto& row : config->Resources)
                if (row.id == change->ResourceId()) record = &row;
        const bool blueprint = record && record->type == "blueprint";
        const bool card = record && record->type == "ucard";
        // The cached car contexts are marked stale before the markers are refreshed, because both
        // blueprints and cards alter what can be done with a car.
        if ((blueprint || card) && CarContextManager::IsInstantiated()) CarContextManager::Instance()->isNeedUpdate = true;
        if (blueprint || card) UpdateCarListAndInventoryMarkers();
        if (blueprint) UpdateUpgradeInfo();
        if (card) UpdateCarRelatedMarkers();
    }
    auto* p = GlobalData::Profile();
    // A finish usually arrives together with a change of resources, so the waiting stage is tested
    // here too and does not need a new set-up. The thresholds match OpenTutorialDialog: the fourth
    // finish counts.
    if (p && p->TutorialProgress == TutorialStage::WAIT_FINISH_COUNTER_4 && player && player->FinishCount > 3 &&
        !DialogOpen<TutorialOpenCarlist>()) {
        MoveTutorialOn(*p);
        OpenDialog("TutorialMapToCarlist");
    }
}

void MapArenaScreenController::OnDebugModeChanged(Events::Event&) {
    context->IsDebug = GlobalData::IsDebug;
    // The cog's visibility depends on debug mode, and UpdateCarTexts is where it is computed.
    UpdateCarTexts();
}

void MapArenaScreenController::OnActiveModelChanged(Events::Event&) {
    // While MAP_DISABLE_EVENT_CAR_MODEL_CHANGED is in force, model changes leave the displayed car
    // alone; OnEnableEventModelChanged catches up with the selection afterwards.
    if (EnableEventChangeCar) StartRoutine(DisplayPlayerCarWithPreloader());
}

void MapArenaScreenController::OnCarRankUpdated(Events::Event&) {
    if (player && CarContextManager::IsInstantiated()) {
        // The context of this one car is refreshed before the markers are, so they are worked out
        // from the new rank.
        CarContextManager::Instance()->UpdatePropertiesCar(player->Model.value_or(""));
        UpdateCarListAndInventoryMarkers();
    }
}

void MapArenaScreenController::OnLeagueCratesUpdated(Events::Event&) {
    CreateCrateSlots();
}

void MapArenaScreenController::OnTutorialSelectRace(Events::Event&) {
    OnClickSelectRaceWithInfo();
}

void MapArenaScreenController::OnTutorialStartSettingsRace(Events::Event&) {
    OnClickStartSettingsRace();
}

void MapArenaScreenController::OnExperienceUpdated(Events::Event&) {
    UserProfileExtensions::CheckOnNewLevel(true);
}

void MapArenaScreenController::OnRateUsHandler(Events::Event&) {
    const auto& user = GlobalData::UserProfile;
    const auto* p = GlobalData::Profile();
    if (!user || !p || !user->needShowRateUsDialog || p->dontShowRateUsDialogs) return;
    const DateTime now = DateTime::UtcNow();
    // One day must have passed since the last attempt. After 23 hours the handler returns here
    // with needShowRateUsDialog still set, so a later RATE_US event can succeed. Once the dialog
    // is due, the request is taken down before it opens.
    if (now - p->LastAttemptShowRateUsDate < TimeSpan{TimeSpan::TicksPerDay}) return;
    user->needShowRateUsDialog = false;
    if (auto* ui = UiController::InstanceIfAny())
        ui->ShowDialog<DialogController>("Ui/Dialogs/RateUsDialogs/RateUsHello", this, "{0}");
}

void MapArenaScreenController::OnEnableEventModelChanged(Events::Event&) {
    // Besides lifting the block, this looks up the profile's active model again, since it may have
    // changed while events were ignored. Index and player move together; if no entry matches, both
    // stay as they were. The displayed car is not redrawn here.
    EnableEventChangeCar = true;
    const auto* p = GlobalData::Profile();
    if (!p) return;
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (cars[i] && cars[i]->Model == p->ActiveCarModel.value_or("")) {
            carIndex = static_cast<int>(i);
            player = cars[i]->GetCarData();
        }
}

void MapArenaScreenController::OnDisableEventModelChanged(Events::Event&) {
    EnableEventChangeCar = false;
}

// --- push rewards -----------------------------------------------------------------------------

engine::Routine MapArenaScreenController::PushRewardRoutine() {
    // Outside texts: checked, and cleared before anything is credited, so a failure never pays twice.
    const std::optional<std::string> silver = std::exchange(DevToDevManager::silverReward, std::nullopt);
    const std::optional<std::string> gold = std::exchange(DevToDevManager::goldReward, std::nullopt);
    const auto& user = GlobalData::UserProfile;
    if (!user) co_return;
    std::vector<DataModel::Constants::ResourceItem> items;
    auto credit = [&](const std::optional<std::string>& text, std::string_view id) {
        // No text means no reward was sent for this resource, which is normal and silent. A text
        // that is not a valid amount is logged instead, cut to 32 characters because it comes from
        // outside.
        if (!text) return;
        const auto amount = PushAmount(*text);
        if (!amount) {
            Console::Warning("[MapScreen] push reward dropped: \"" + text->substr(0, 32) + "\" is no amount of " +
                             std::string(id));
            return;
        }
        UserProfileExtensions::AddResource(*user, id, *amount, "na", "na");
        items.emplace_back(std::string(id), *amount);
    };
    credit(silver, ResourceIdConstants::SILVER);
    credit(gold, ResourceIdConstants::GOLD);
    EventManager::DispatchEvent("SAVE_GAME");
    // When nothing was credited there is nothing to announce, and the routine ends without a
    // dialog.
    if (items.empty()) co_return;
    auto* ui = UiController::InstanceIfAny();
    auto* dialog = ui ? ui->ShowDialog<DialogController>(DialogNameConstants::REWARDS) : nullptr;
    if (dialog) co_yield dialog->Wait();
}

// --- handlers ---------------------------------------------------------------------------------

engine::Routine MapArenaScreenController::WithDefaultSplash(ScreenType type, std::any data, bool keepHistory) {
    // Waits until the splash is up before switching, so the change of screens happens behind it.
    // The data is taken by value: the coroutine keeps its own copy while it is suspended, when the
    // caller's temporary is long gone. Without a splash controller the switch is immediate.
    if (auto* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(type, data, keepHistory);
}

void MapArenaScreenController::OnClickAutorace() {
    // Checks that at least one ticket is there, but spends none at this point.
    if (Resource("autopilot_ticket") < 1) {
        OpenDialog(DialogNameConstants::ALERT_AUTOPILOT_TICKETS);
        return;
    }
    StartRoutine(AutoraceBehindSplash());
}

engine::Routine MapArenaScreenController::AutoraceBehindSplash() {
    // Built before the first suspension, so the race belongs to the car that was active at the
    // click, not to one chosen while the splash appears.
    const AutoraceSeriesRaceData data = AutoraceSeriesRaceData::ForActiveCar();
    if (auto* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    if (auto* ui = UiController::InstanceIfAny())
        ui->ShowScreen(SeriesAutoraceController::kTemplatePath, data.screenType, data, true);
}

void MapArenaScreenController::OnFreeRide() {
    StartRoutine(QuickRaceLauncher::StartFreeRide());
}
void MapArenaScreenController::OnClickTourChapters() {
    // This may cut the set-up off in the middle, where it can no longer reset its own flag. Hence
    // the next line: with the flag left on, StartInitialization would refuse to run on return.
    StopAllRoutines();
    initializing = false;
    if (auto* ui = UiController::InstanceIfAny())
        ui->ShowScreen(ScreenType::TourChaptersScreen, {}, true);
}
void MapArenaScreenController::OnShowPvpRivals() { OpenDialog(DialogNameConstants::PVP_RIVALS); }
void MapArenaScreenController::OnCrate4Keys() { OpenDialog(DialogNameConstants::CRATE4_KEYS); }
void MapArenaScreenController::OnClickMonoseries() { OpenDialog(DialogNameConstants::MONO_SERIES_CAR_SELECTION); }
void MapArenaScreenController::OnPathToGlory() {
    if (auto* ui = UiController::InstanceIfAny())
        if (auto* leagues = ui->ShowDialog<LeaguesInfoDialogController>(DialogNameConstants::LEAGUES_INFO_DIALOG, this, ""))
            leagues->Initialize();
}
void MapArenaScreenController::OnClickToClaim() {
    // The claim screen receives one text made of the model and the suffix ":free", so a model
    // "abc" is passed as "abc:free".
    const std::string model = player ? player->Model.value_or("") : std::string();
    StartRoutine(WithDefaultSplash(ScreenType::CarClaim, model + ":free", false));
}
void MapArenaScreenController::OnDebugTrackClick() {
    if (auto* ui = UiController::InstanceIfAny())
        ui->ShowScreen("Ui/Screens/{0}Screen/{0}", ScreenType::DebugTrack, {}, true);
}
void MapArenaScreenController::OnClickStartRace() {
    auto* ui = UiController::InstanceIfAny();
    if (!ui) return;
    // The dialog is opened under its base type and then tested for the race controller, so a
    // dialog with another controller still opens but receives no tab.
    if (auto* dialog = ui->ShowDialog<DialogController>(DialogNameConstants::RACE_SELECT, this, ""))
        if (auto* races = dynamic_cast<SelectRaceDialogController*>(dialog)) races->Initialize(EnumSelectRaceTab::Races);
}
void MapArenaScreenController::OnClickStartRaceWithConfirm() { OpenDialog(DialogNameConstants::SELECT_RACE_WITH_START_BUTTON); }
void MapArenaScreenController::OnClickSelectRaceType() { OpenDialog(DialogNameConstants::SELECT_RACE_ONLY); }
void MapArenaScreenController::OnClickSelectRaceWithInfo() { OpenDialog(DialogNameConstants::SELECT_RACE_WITH_INFO); }
void MapArenaScreenController::OnClickStartChallenge() {
    auto* ui = UiController::InstanceIfAny();
    if (!ui) return;
    if (auto* dialog = ui->ShowDialog<DialogController>(DialogNameConstants::SELECT_CHALLENGE, this, ""))
        if (auto* challenges = dynamic_cast<SelectChallengeDialogController*>(dialog)) challenges->Initialize();
}
void MapArenaScreenController::OnClickStartTournament() {
    auto* ui = UiController::InstanceIfAny();
    if (!ui) return;
    if (auto* list = ui->ShowDialog<SelectTournamentDialogController>(DialogNameConstants::SELECT_TOURNAMENT, this, ""))
        list->Initialize();
}
void MapArenaScreenController::OnClickRacingMap() { OpenDialog(DialogNameConstants::SELECT_RACE_MAP); }
void MapArenaScreenController::OnClickChampionship() { OpenDialog(DialogNameConstants::CHAMPIONSHIP); }
void MapArenaScreenController::OnClickLeaderBoardFromServer() {
    // The board needs a signed-in player; debug mode skips that condition. Anyone else gets the
    // login alert in its place.
    if (!GlobalData::IsDebug && !NetworkUtils::IsSignedIn()) {
        OpenDialog(DialogNameConstants::ALERT_SOCIAL_LOG_IN);
        return;
    }
    if (auto* ui = UiController::InstanceIfAny())
        if (auto* board = ui->ShowDialog<LeadersBoardDialogController>(DialogNameConstants::LEADERS_BOARD, this, ""))
            board->Initialize(EnumLeadersTab::LeaguePoints);
}
void MapArenaScreenController::OnClickMainMenu() {
    if (auto* ui = UiController::InstanceIfAny())
        ui->ShowScreen(ScreenType::MainMenuScreen, {}, false);
}
void MapArenaScreenController::OnClickStarsUpgrade() { CarStarsUpgradeInfoDialogController::Open(std::nullopt); }
void MapArenaScreenController::OnClickCarUpgrade() {
    StartRoutine(WithDefaultSplash(ScreenType::CarUpgradeCards, {}, false));
}
void MapArenaScreenController::OnClickGoToCarUpgradeWithCarlist() {
    // The conditional yields a std::string in both branches, so the std::any holds a std::string
    // and never a char pointer. A receiver that uses any_cast<std::string>, as Initialize does
    // here, depends on that exact type.
    StartRoutine(WithDefaultSplash(ScreenType::GarageWithCarlist, player ? player->Model.value_or("") : "", false));
}
void MapArenaScreenController::OnClickIntermediateGarage() {
    StartRoutine(WithDefaultSplash(ScreenType::Garage, player ? player->Model.value_or("") : "", false));
}
void MapArenaScreenController::OnClickToShowcase() { OnClickIntermediateGarage(); }

void MapArenaScreenController::OnFingerTap(const engine::ui::FingerTap& tap) {
    // Both ends of the tap are tested: a finger that went down on a button and slid off before
    // lifting must not open the garage, nor one that ended on a control.
    if (!MenuCamera::IsInstantiated() || tap.isOverGui || tap.startedOverGui) return;
    const MenuCamera* camera = MenuCamera::Instance();
    // While the camera plays a sequence or is busy, a tap is dropped rather than kept for later.
    if (camera->isSequence || camera->isBusy) return;
    OnClickToShowcase();
}
void MapArenaScreenController::OnClickCarlist() { OpenCarList(DialogNameConstants::CAR_LIST); }
void MapArenaScreenController::OnClickCarListExtended() { OpenCarList(DialogNameConstants::CAR_LIST_EXTENDED); }
// Both car list buttons differ in the dialog name alone. The list gets the current model so that
// it can start from it, or an empty text when no car is selected.
void MapArenaScreenController::OpenCarList(const std::string& name) {
    if (auto* ui = UiController::InstanceIfAny())
        if (auto* list = ui->ShowDialog<CarsListController>(name, this, "")) list->Initialize(player ? player->Model.value_or("") : "");
}
void MapArenaScreenController::OnClickInventory() { OpenDialog(DialogNameConstants::CARDS_INVENTORY); }

// --- quick races ------------------------------------------------------------------------------

void MapArenaScreenController::OnClickStartSettingsRace() {
    auto* p = GlobalData::Profile();
    if (!p) return;
    // The counter goes up and the origin is stored before the save is requested, so both are part
    // of what is saved.
    ++p->SettingsRaceButtonStartCounter;
    settingsRaceType = RaceGenerators::GetSettingsRaceOrigin();
    settingsComplexity = RaceGenerators::GetSettingsRaceComplexity();
    // Stored as text; OnClickStartSelectedRace turns it back into a RaceOrigin by looking the name
    // up.
    p->LastRaceOrigin = ConvertUtils::ConvertToString(settingsRaceType);
    EventManager::DispatchEvent("SAVE_GAME");
    QuickRaceLauncher::MarkSeries(settingsRaceType);
    StartRoutine(QuickRaceLauncher::Launch(settingsRaceType, settingsComplexity, QuickRaceLaunchCopy::HubSettings()));
}

void MapArenaScreenController::OnClickStartSelectedRace() {
    // CrowdRaces is the fallback and remains when there is no profile, no stored origin, or a
    // stored name that the table does not know.
    raceType = RaceOrigin::CrowdRaces;
    if (const auto* p = GlobalData::Profile(); p && p->LastRaceOrigin)
        for (const auto& [value, name] : kRaceOriginNames)
            if (name == *p->LastRaceOrigin) raceType = value;
    QuickRaceLauncher::MarkSeries(raceType);
    StartRoutine(QuickRaceLauncher::Launch(raceType, ComplexityType::NORMAL, QuickRaceLaunchCopy::HubSelected()));
}

// --- carousel ---------------------------------------------------------------------------------

void MapArenaScreenController::CheckAndSortCars() { HubCarCarousel::CheckAndSortCars(); }
void MapArenaScreenController::CreateCarList() { carousel.CreateCarList(); }
void MapArenaScreenController::SelectEntry(std::size_t index) { carousel.SelectEntry(index); }
void MapArenaScreenController::OnPrevCar() { carousel.Prev(); }
void MapArenaScreenController::OnNextCar() { carousel.Next(); }

void MapArenaScreenController::DisplayPlayerCar() {
    if (!player) {
        engine::Log::Error("Player's CarData is NULL");
        return;
    }
    auto* place = MapMenuCarPlaceController::InstanceIfAny();
    // The sign of the index is tested before the cast, as -1 would become a huge unsigned number.
    // An index outside the list or an empty entry counts as not claimed.
    const bool claimed = carIndex >= 0 && static_cast<std::size_t>(carIndex) < cars.size() &&
                         cars[static_cast<std::size_t>(carIndex)] && cars[static_cast<std::size_t>(carIndex)]->IsClaimed;
    context->IsClaimedCar = claimed;
    // The order matters: IsClaimedCar is written above, and UpdateCarTexts reads it. All texts are
    // done before the place is tested, so they are right even without a place to stand the car on.
    if (!claimed) UpdateUnclaimedCarInfo();
    UpdateCarTexts();
    if (!place) return;
    // After the set-up, a car of the same model already on the place is left standing, which
    // spares a respawn when nothing but the texts changed. During a first set-up the car is always
    // spawned.
    if (isInited && place->CurrentCar() && place->CurrentCar()->carData && place->CurrentCar()->carData->Model == player->Model)
        return;
    place->SpawnCar(*player);
    place->PlayPath();
    if (auto car = place->CurrentCar())
        if (engine::GameObject* object = car->gameObject()) {
            // The collider is added when missing, so a car object that already has one does not
            // get a second; then the camera is pointed at the new object.
            if (!object->GetComponent<CareerCarCollider>()) object->AddComponent<CareerCarCollider>();
            if (MenuCamera::IsInstantiated()) MenuCamera::Instance()->SetTarget(object);
        }
}

void MapArenaScreenController::UpdateUnclaimedCarInfo() {
    const int cog = CarDataExtensions::GetCog(player.get(), false, true);
    const auto& config = GlobalData::Configurations;
    const CarTechLevelsConfig* level = ConfigurationsExtensions::GetTechLevelConfig(cog);
    // Both texts are set before the configuration is tested, so the number shows even when icon,
    // colours and progress cannot be determined.
    context->Cog = std::to_string(cog);
    context->CogText = std::to_string(cog);
    if (!config || !level) return;
    context->CogIcon = "Sprites/" + level->cogImg;
    context->Color1 = Utils::ColorUtils::HexToColorRGB(level->color1);
    context->Color2 = Utils::ColorUtils::HexToColorRGB(level->color2);
    // Starts at the last level and is replaced by the first row with a higher cogMin. That row is
    // the next level only if the rows are sorted by cogMin in ascending order.
    const CarTechLevelsConfig* next = &config->CarTechLevels.back();
    for (const auto& row : config->CarTechLevels)
        if (row.cogMin > level->cogMin) {
            next = &row;
            break;
        }
    // The last level has no next to grow into: it shows full.
    context->Progress = next->cogMin == level->cogMin
                            ? 1.0f
                            : static_cast<float>(cog - level->cogMin) / static_cast<float>(next->cogMin - level->cogMin);
}

void MapArenaScreenController::UpdateCarTexts() {
    if (!player) return;
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*player);
    // The name is looked up under "car_" followed by the model; a car without a model shows an
    // empty name.
    context->CarName = player->Model ? LocalizationManager::Get("car_" + *player->Model) : std::string();
    if (stock)
        if (const CarClassConfig* cclass = ConfigurationsExtensions::GetClassConfiguration(*stock)) {
            context->CarClassText = LocalizationManager::Get(cclass->name);
            context->ClassIcon = "Sprites/" + cclass->icon;
        }
    const int stars = player->Stars;
    // The clamp keeps both lengths between 0 and 5, whatever the profile holds: 3 gives "***--", 7
    // gives "*****" and -1 gives "-----". Unclamped, a negative count would turn into an enormous
    // string length.
    context->CarStarsText = std::string(static_cast<std::size_t>(std::clamp(stars, 0, 5)), '*') +
                            std::string(static_cast<std::size_t>(5 - std::clamp(stars, 0, 5)), '-');
    engine::ui::ObservableProperty<engine::ui::Color>* colours[] = {&context->StarColor1, &context->StarColor2,
                                                                    &context->StarColor3, &context->StarColor4,
                                                                    &context->StarColor5};
    // Star i is lit when the count is greater than i, so 3 stars light the indexes 0, 1 and 2.
    // Values beyond the range need no clamp here, as they light all or none.
    for (int i = 0; i < 5; ++i) *colours[i] = stars > i ? engine::ui::Color{1, 1, 1, 1} : engine::ui::Color{0, 0, 0, 1};
    context->CarOwnedText = context->IsClaimedCar ? "owned" : "not owned";
    context->IsShowCog = GlobalData::IsDebug || !context->IsClaimedCar;
    // Repeated here because UpdateUnclaimedCarInfo does not run for a claimed car, whose cog can
    // still be visible in debug mode.
    context->Cog = std::to_string(CarDataExtensions::GetCog(player.get(), false, true));
}

void MapArenaScreenController::UpdateResourceTexts() {
    context->SilverText = std::to_string(Resource(ResourceIdConstants::SILVER));
    context->GoldText = std::to_string(Resource(ResourceIdConstants::GOLD));
    context->CupsText = std::to_string(Resource(ResourceIdConstants::LEAGUE_RATING_POINTS));
}

void MapArenaScreenController::OnShowSelectedCar(const std::string& model, bool hideSplash) {
    // Remembered first, so that a call during the set-up is not lost: the set-up routine picks the
    // model up once it has the car list.
    needActivatedCarModel = model;
    if (initializing) return;
    for (std::size_t i = 0; i < cars.size(); ++i)
        if (cars[i] && ModelOf(*cars[i]) == model) SelectEntry(i);
    if (hideSplash)
        if (auto* splash = SplashScreenController::InstanceIfAny()) StartRoutine(splash->Hide());
    // Has to come last. The set-up passes this very member as the model argument, so clearing it
    // earlier would empty the text that the loop compares with.
    needActivatedCarModel.clear();
}

engine::Routine MapArenaScreenController::DisplayPlayerCarWithPreloader() {
    auto* splash = SplashScreenController::InstanceIfAny();
    bool hide = false;
    // True when the car carries vinyls of this kind and they are not yet available on the drive.
    // That is the slow case worth covering with a splash; a car without such vinyls is swapped in
    // plain view.
    auto uncached = [this](DataModel::VinylTargetType target) {
        if (!player) return false;
        const bool has = std::any_of(player->Vinyls.begin(), player->Vinyls.end(),
                                     [target](const auto& v) { return v.TargetType == target; });
        return has && !CarUtils::AvailableOnDriveVynils(target, *player);
    };
    if (splash && !splash->IsActive() && uncached(DataModel::VinylTargetType::Body)) {
        co_yield splash->ShowByType(SplashScreenType::CAR_SWITCH);
        hide = true;
    } else if (splash && uncached(DataModel::VinylTargetType::Glass)) {
        co_yield splash->ShowByType(SplashScreenType::CAR_SWITCH);
        hide = true;
    }
    // The car is swapped while the splash, if any, is fully up, and the markers follow because
    // they describe the new car. The splash is hidden only if this routine asked for it.
    DisplayPlayerCar();
    UpdateMarkersAfterRedraw();
    if (hide && splash) co_yield splash->Hide();
}

// --- debug ------------------------------------------------------------------------------------

void MapArenaScreenController::OnClickDebugResources() {
    // Both dialogs only show the list: nothing is granted until the reward dialog's OK.
    std::vector<DataModel::Constants::ResourceItem> items;
    // Ten of each resource, enough to fill both dialogs with sample rows.
    for (const char* id : {"gold", "silver", "xp", "league_rating_points", "tournament_points"}) items.push_back({id, 10});
    UiController* ui = UiController::InstanceIfAny();
    if (!ui) return;
    if (auto* rewards = ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS, this, "")) rewards->Initialize(items);
    // The season dialog gets a made-up record: result "1" and the same sample prizes.
    SeasonCompleteDialogData record;
    record.resultValue = "1";
    record.prizes = items;
    if (auto* season = ui->ShowDialog<SeasonRewardsDialogController>(DialogNameConstants::SEASON_COMPLETE_REWARDS, this, ""))
        season->Initialize(record, "tournamentLeadersBoard");
}

void MapArenaScreenController::DebugRaceResult(bool won) {
    auto* p = GlobalData::Profile();
    if (!p) return;
    if (won) ++p->DailyWinsTotal;
    EventManager::DispatchEvent("SAVE_GAME");
    // The league reward of the race belongs to the race rewards; the debug win reserves its extras.
    std::map<std::string, int> items;
    if (won)
        for (const char* id : {"key_for_crate", "lucky_chip", "carXP"}) items[id] += 1;
    // The amounts are assigned, not added, so several debug wins in a row still leave one of each
    // reserved. A loss has an empty list and changes no reserved prize.
    for (const auto& [id, amount] : items) p->ReservedPrizes[id] = amount;
    if (auto* recipient = gameObject().GetComponent<RecipientReservedPrizesController>()) {
        // Switching the component off and on again makes it go through its enabling once more,
        // which gives it a chance to notice the prizes just reserved.
        recipient->SetEnabled(false);
        recipient->SetEnabled(true);
    }
}

void MapArenaScreenController::OnClickDebugWin() { DebugRaceResult(true); }
void MapArenaScreenController::OnClickDebugLose() { DebugRaceResult(false); }

void MapArenaScreenController::OnClickTestButtonNewMinigame() { OpenDialog("RaceStartLightsTachometerMinigame"); }

void MapArenaScreenController::OnClickCarStyling() {
    // The style screen builds the garage car itself; the hub hands it the selected car.
    if (player) StartRoutine(WithDefaultSplash(ScreenType::Style, player, true));
}
