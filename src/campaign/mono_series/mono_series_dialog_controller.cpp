/** @file mono_series_dialog_controller.cpp The mono series dialog: the car, its ladder, the stage click and the stage race. */
#include "campaign/mono_series/mono_series_dialog_controller.h"

#include <any>

#include "audio/audio_controller.h"
#include "campaign/mono_series/mono_series_car_selection_controller.h"
#include "campaign/mono_series/mono_series_car_view.h"
#include "campaign/mono_series/mono_series_cog_alert_controller.h"
#include "campaign/mono_series/mono_series_item_controller.h"
#include "campaign/mono_series/mono_series_rules.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "garage/rules/car_utils.h"
#include "profile/car_data.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "profile/user_profile_extensions_save.h"
#include "race/generation/race_generators.h"
#include "race/generation/series_utils_race.h"
#include "race/quick_race_launcher.h"
#include "server/network_utils.h"
#include "services/game_social_account_utils.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_type.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace MonoSeriesGarage {

// Shows the active car's stage ladder and launches the race for its next stage. Initialize picks
// the car, redraws the header and restarts BuildLadder; it runs again when the active car changes
// or the dialog is enabled again. A stage click passes from OnClickHandler to OnClickStart, which
// records the attempt, and on to StartRace, which finds a rival, generates the race and switches
// the screen. These steps fetch the progress afresh through MonoData, keyed by model_. Open is the
// shared way to a car's garage, also used by the car list and the cog alert.
engine::Routine Open(std::string model) {
    if (auto* splash = SplashScreenController::InstanceIfAny()) co_yield splash->ShowByType(SplashScreenType::DEFAULT, false);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Garage, std::any(model), false);
}

}  // namespace MonoSeriesGarage

namespace {

// Any type other than the two named here, an empty one included, gets the crowd splash.
SplashScreenType SplashOfStage(const std::string& raceType) {
    if (raceType == "drag") return SplashScreenType::RACE_DRAG_SERIES;
    if (raceType == "dragnrace") return SplashScreenType::RACE_DRAGNRACE_SERIES;
    return SplashScreenType::RACE_CROWD_SERIES;
}

// Without a splash controller the routine ends at once, so a caller waiting on it simply goes on.
engine::Routine ShowSplash(SplashScreenType type, std::any data = {}) {
    if (auto* splash = SplashScreenController::InstanceIfAny()) co_yield splash->ShowByType(type, true, std::move(data));
}

}  // namespace

void MonoSeriesDialogController::OnEnable() {
    EventManager::AddEventListener("ACTIVE_CAR_MODEL_CHANGED", Events::EventHandler::Bind(this, &MonoSeriesDialogController::OnActiveCarChanged));
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &MonoSeriesDialogController::OnCloseAllDialogs));
    // isInit is set at the end of Initialize, so the first enable leaves the work to Start. A
    // later enable rebuilds, because car changes went unheard while the listeners were off.
    if (isInit) Initialize();
}

void MonoSeriesDialogController::OnDisable() {
    EventManager::RemoveEventListener("ACTIVE_CAR_MODEL_CHANGED", Events::EventHandler::Bind(this, &MonoSeriesDialogController::OnActiveCarChanged));
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Events::EventHandler::Bind(this, &MonoSeriesDialogController::OnCloseAllDialogs));
}

void MonoSeriesDialogController::Start() { Initialize(); }

void MonoSeriesDialogController::OnDestroy() {
    DialogController::OnDestroy();
    // Counterpart of the disable event sent by the car selection. It goes first, so that the map
    // is listening again when the car change follows.
    EventManager::DispatchEvent("MAP_ENABLE_EVENT_CAR_MODEL_CHANGED");
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
}

void MonoSeriesDialogController::OnActiveCarChanged(Events::Event&) { Initialize(); }

void MonoSeriesDialogController::OnCloseAllDialogs(Events::Event&) { Close(false); }

// Returns a pointer to the profile's own record, so writes through it change the profile. A
// missing record is created; null means there is no profile or no car model.
DataModel::MonoSeriesProgressData* MonoSeriesDialogController::MonoData() {
    DataModel::ProfileData* p = GlobalData::Profile();
    if (!p || model_.empty()) return nullptr;
    return &MonoSeriesRules::FindOrCreate(*p, model_);
}

void MonoSeriesDialogController::Initialize() {
    const auto& user = GlobalData::UserProfile;
    carData = user ? UserProfileExtensions::GetActiveCar(*user) : nullptr;
    model_ = carData ? carData->Model.value_or("") : std::string();
    if (!carData) Console::Warning("[MonoSeriesDialogController] no active car: the ladder stays empty");
    // The result is dropped on purpose: the call makes sure the record exists, and it must follow
    // the assignment of model_.
    MonoData();
    UpdateCurrentCarInfo();
    // Stops a ladder still being built for the previous car; otherwise two routines would add
    // items to the same parent.
    StopAllRoutines();
    StartRoutine(BuildLadder());
    isInit = true;
}

void MonoSeriesDialogController::UpdateCurrentCarInfo() {
    const auto stages = MonoSeriesRules::Stages();
    const int count = static_cast<int>(stages.size());
    const DataModel::MonoSeriesProgressData* progress = MonoData();
    const int finished = progress ? progress->finishedId : 0;
    // Without a car the picture, name and class views keep their content, while the progress below
    // still shows 0 finished stages.
    if (carData) {
        if (auto* picture = image.Get()) picture->texture = CarUtils::GetCarRender(carData.get());
        if (auto* text = carName.Get()) text->text = LocalizationManager::Get("car_" + model_);
        MonoSeriesCarView::Draw({carClass, cogText, starsText, &stars, starDisableColor, true}, *carData);
    }
    if (auto* text = progressText.Get()) text->text = std::to_string(finished) + "/" + std::to_string(count);
    for (auto* bar : {progressBar.Get(), progressBarTitle.Get()})
        if (bar) bar->SetFillAmount(MonoSeriesRules::Progress(finished, count));
    if (auto* text = percentsText.Get()) text->text = MonoSeriesRules::PercentText(finished, count);
}

engine::Routine MonoSeriesDialogController::BuildLadder() {
    engine::GameObject* content = parent.Get();
    if (!content) co_return;
    for (engine::GameObject* child : content->children()) {
        child->SetActive(false);
        engine::Engine::Current().Destroy(*child);
    }
    // Only the horizontal position returns to the start; the vertical one is kept.
    if (auto* view = scroller.Get()) view->SetNormalizedPosition({0, view->normalizedPosition().y});
    const auto stages = MonoSeriesRules::Stages();
    const DataModel::MonoSeriesProgressData* progress = MonoData();
    const int finished = progress ? progress->finishedId : 0;
    const int cog = carData ? MonoSeriesCarView::Cog(*carData) : 0;
    const int count = static_cast<int>(stages.size());
    // Aims two stages short of the finished count, so recent wins stay next to the current stage:
    // 7 finished of 20 gives 5/20 = 0.25. With 0 to 2 finished it is 0, and an empty ladder avoids
    // the division.
    scrollTarget = count > 0 ? std::clamp(static_cast<float>(std::max(0, finished - 2)) / static_cast<float>(count), 0.0f, 1.0f) : 0.0f;
    const auto self = GetHandle<MonoSeriesDialogController>();
    float x = 0;
    for (const MonoSeriesConfig& stage : stages) {
        auto* item = ResourcesManager::InstantiateTemplate<MonoSeriesItemController>(content, itemTemplate);
        if (!item) continue;
        item->gameObject().SetName("Stage" + std::to_string(stage.id));
        if (auto* rect = item->gameObject().GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
        // Advances only for items that were created, so a failed one leaves no gap in the row.
        x += kItemWidth;
        item->Initialize(stage, finished, cog);
        item->clickHandler = [self](const MonoSeriesConfig& clicked) {
            if (self) self->OnClickHandler(clicked);
        };
        co_yield nullptr;
        // The target is a share of the content, which grows with each item, so it is applied again
        // after every step. The scroller is fetched anew because a frame has passed.
        if (auto* view = scroller.Get()) Extensions::ScrollToPosition(*view, scrollTarget);
    }
}

void MonoSeriesDialogController::OnClickHandler(const MonoSeriesConfig& stage) {
    const DataModel::MonoSeriesProgressData* progress = MonoData();
    if (!progress || !carData) return;
    const int finished = progress->finishedId;
    // The status is worked out at the click and not taken from the item, since the car's cog may
    // have changed after the ladder was drawn. Statuses other than the two handled below do
    // nothing.
    const MonoSeriesStageStatus status = MonoSeriesRules::Status(stage, finished, MonoSeriesCarView::Cog(*carData));
    if (status == MonoSeriesStageStatus::Current) {
        OnClickStart();
    } else if (status == MonoSeriesStageStatus::CurrentLocked) {
        const auto stages = MonoSeriesRules::Stages();
        const MonoSeriesConfig* next = MonoSeriesRules::NextStage(stages, finished);
        auto* ui = UiController::InstanceIfAny();
        auto* alert = ui ? ui->ShowDialog<MonoSeriesCogAlertController>(DialogNameConstants::ALERT_MONO_SERIES_COG) : nullptr;
        // Passes the lower end of the next stage's cog range, which is the value the car has to
        // reach.
        if (alert && next) alert->Initialize(model_, next->cog[0]);
    }
}

void MonoSeriesDialogController::OnClickStart() {
    DataModel::MonoSeriesProgressData* progress = MonoData();
    if (!progress || !carData) return;
    const auto stages = MonoSeriesRules::Stages();
    const MonoSeriesConfig* stage = MonoSeriesRules::NextStage(stages, progress->finishedId);
    // Without a stage left (or a ladder at all) there is nothing to race.
    if (!stage) return;
    // Only the attempt is noted here; finishedId stays as it was, so starting a race does not
    // count as winning it. The save request follows the write so that it can include it.
    progress->lastId = stage->id;
    EventManager::DispatchEvent("SAVE_GAME");
    LogAppBasicEvent report(LogAppEventType::Monoseries, std::nullopt, {},
                            {{"Id", progress->finishedId + 1},
                             {"CarModel", model_},
                             {"Status", "launched"},
                             {"RaceType", RaceGenerators::GetRaceOriginTextFromString(stage->raceType)}});
    EventManager::DispatchEvent(report);
    // Ends a ladder build still in progress and also an earlier StartRace, so a repeated click
    // does not leave two race starts running side by side.
    StopAllRoutines();
    StartRoutine(StartRace(model_));
}

// The model is taken by value so that the coroutine owns its text across all the waits.
engine::Routine MonoSeriesDialogController::StartRace(std::string model) {
    if (AudioController::IsInstantiated()) AudioController::Instance()->SwitchToMusicState(MusicState::RaceLoading, false);
    co_yield ShowSplash(SplashScreenType::DEFAULT);
    const auto stages = MonoSeriesRules::Stages();
    // Progress and stage are looked up again because the splash wait lies between the click and
    // this point.
    const DataModel::MonoSeriesProgressData* progress = MonoData();
    const MonoSeriesConfig* found = progress ? MonoSeriesRules::NextStage(stages, progress->finishedId) : nullptr;
    if (!found || !carData) {
        // The splash is already up by now and has to be hidden, or it would keep covering the
        // dialog when no race can start.
        if (auto* splash = SplashScreenController::InstanceIfAny(); splash && splash->IsActive()) co_yield splash->Hide();
        co_return;
    }
    const MonoSeriesConfig stage = *found;
    // A shared slot that the request fills in. It is still empty afterwards if no answer came,
    // hence the test of *answer before **answer is read.
    auto answer = NetworkUtils::MakeRoutineValue<std::vector<SeriesRivalEntry>>();
    co_yield NetworkUtils::GetSeriesRivalsRandom(stage.cog[0], stage.cog[1], 1, answer);
    std::vector<std::shared_ptr<RaceMember>> rivals;
    if (*answer)
        for (const SeriesRivalEntry& entry : **answer) {
            RaceMember rival = SeriesUtils::MatchmadeRival(entry);
            // An entry that fails the plausibility check is dropped, which can leave the list
            // empty even after an answer.
            if (SeriesUtils::PlausibleRival(rival)) rivals.push_back(std::make_shared<RaceMember>(std::move(rival)));
        }
    // Covers a missing answer, an empty one and one whose entries were all dropped. The generated
    // rival uses the same cog range, so the stage can start without the server.
    if (rivals.empty()) rivals = SeriesUtils::GenerateRangeRivals(carData, stage.cog[0], stage.cog[1], 1);
    // The list may be empty even now; the generator then receives a null rival.
    std::shared_ptr<RaceData> race =
        RaceGenerators::GenerateRace(stage, carData, rivals.empty() ? nullptr : rivals.front());
    // A stage the generator cannot build has said why; the race screen gets an empty race.
    if (!race) race = std::make_shared<RaceData>();
    co_yield QuickRaceLauncher::ApplyScreenshotForPreloader(race);
    // The race has to be complete before this splash, which receives it as its data along with a
    // type matching the stage.
    co_yield ShowSplash(SplashOfStage(stage.raceType), race);
    if (const auto& user = GlobalData::UserProfile) {
        // Stored before the save so that the saved profile includes it. The race screen below gets
        // the same shared object, not a copy.
        user->LastRaceData = race;
        UserProfileExtensions::SaveProfile(user);
    }
    // Runs only for a signed-in player, and the routine does not wait for it.
    if (GameSocialAccountUtils::IsAuthenticated()) NetworkUtils::SaveToServer();
    Console::Log("[MonoSeriesDialogController] stage " + std::to_string(stage.id) + " of " + model + " started");
    if (auto* ui = UiController::InstanceIfAny()) ui->ShowScreen(ScreenType::Race, race, true);
}

void MonoSeriesDialogController::OnClickCarlist() {
    auto* ui = UiController::InstanceIfAny();
    auto* selection = ui ? ui->ShowDialog<MonoSeriesCarSelectionController>(DialogNameConstants::MONO_SERIES_CAR_SELECTION) : nullptr;
    // The handle tells the selection that a ladder is already open, so picking a car there
    // refreshes this dialog through the car event and does not open a second one.
    if (selection) selection->monoSeriesDialog = GetHandle<MonoSeriesDialogController>();
}

// This dialog listens to the event too, so it closes along with the others through
// OnCloseAllDialogs.
void MonoSeriesDialogController::OnClickToMap() { EventManager::DispatchEvent("CLOSE_ALL_DIALOGS"); }

void MonoSeriesDialogController::OnClickToGarage() {
    // Halts a ladder build or race start so that neither goes on while the garage is opening.
    StopAllRoutines();
    // On the shared runner: the garage's "CLOSE_ALL_DIALOGS" ends this dialog.
    RoutineUtils::Start(MonoSeriesGarage::Open(model_));
}
