/** @file series_autorace_controller.cpp The autorace's commit at opening and its routine: cutscene, result dialog, return. */
#include "career/series_autorace_controller.h"

#include <algorithm>
#include <string>

#include "audio/audio_controller.h"
#include "cameras/orbit/series_mode_cameras.h"
#include "car/look/places/series_races_car_place_controller.h"
#include "career/autorace_cutscene_controller.h"
#include "career/autorace_series_race_data.h"
#include "career/series_prizes_panel_controller.h"
#include "career/series_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/rewards_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "garage/rules/car_utils.h"
#include "profile/car_data_extensions.h"
#include "profile/data_model_utils_race_quests.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/generation/series_utils_race.h"
#include "race/race_data.h"
#include "race/race_goal.h"
#include "race/screens/results/race_loose_controller.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using DataModel::Constants::ResourceItem;
using Kind = MapSceneManagerItemType;

/// The menu scene's objects of one series: its scene kind, its car place and its camera.
struct SeriesScene {
    Kind kind{};
    // Can be null, so the callers test it before spawning or cleaning cars.
    SeriesRacesCarPlaceController* place = nullptr;
    engine::GameObject* camera = nullptr;
    // Empty when the camera is not instantiated. Calling an empty `std::function` throws, so test
    // it first.
    std::function<void()> stopRotation;
};

// Collects the objects for one pair of place and camera types. The camera is looked up only if it
// already exists; otherwise `camera` stays null and `stopRotation` empty, and the rest of the
// autorace still runs. The callback holds a handle, so it does nothing if the camera has been
// destroyed in the meantime.
template <typename Place, typename Camera>
SeriesScene Make(Kind kind) {
    SeriesScene scene{kind, Place::Instance(), nullptr, {}};
    if (Camera::IsInstantiated()) {
        Camera* camera = Camera::Instance();
        scene.camera = &camera->gameObject();
        auto handle = camera->template GetHandle<Camera>();
        scene.stopRotation = [handle] {
            if (handle) handle.Get()->StopAnimationRotation();
        };
    }
    return scene;
}

// `Commit` and `AutoStartRace` each call this afresh and do not store the result, since its raw
// pointers are good only while the menu scene's objects live. A type without a scene gives
// `nullopt`: the visuals are skipped, while the ticket, the result and the prizes are handled as
// usual.
std::optional<SeriesScene> SceneOf(ScreenType type) {
    switch (type) {
        case ScreenType::Donuts: return Make<DonutsCarPlaceController, DonutsAutoraceCamera>(Kind::DONUTS_AUTORACE);
        case ScreenType::DriftTrains: return Make<DriftTrainsCarPlaceController, DriftTrainsCamera>(Kind::DRIFT_TRAINS);
        case ScreenType::TimeTrials: return Make<TimeTrialsCarPlaceController, TimeTrialsCamera>(Kind::TIME_TRIALS);
        case ScreenType::CrowdRaces: return Make<CrowdRacesCarPlaceController, CrowdRacesCamera>(Kind::CROWD_RACES);
        case ScreenType::DragRacers: return Make<DragRacersCarPlaceController, DragRacersCamera>(Kind::DRAG_RACERS);
        default: return std::nullopt;
    }
}

const char* SeriesTitleKey(ScreenType type) {
    switch (type) {
        case ScreenType::Donuts: return "donuts_title";
        case ScreenType::DriftTrains: return "drift_trains";
        case ScreenType::TimeTrials: return "timetrials";
        case ScreenType::DragRacers: return "drag_racers";
        // Serves `CrowdRaces` and also any type not listed above.
        default: return "crowd_racers";
    }
}

// Compares the pointers and not the car's contents, so an equal copy does not count as owned. This
// matters because `Commit` adds experience through this pointer, and it has to reach the object
// that the profile keeps.
bool Owns(const UserData& user, const std::shared_ptr<DataModel::CarData>& car) {
    return std::any_of(user.Cars.begin(), user.Cars.end(), [&](const auto& owned) { return owned == car; });
}

}  // namespace

// Checks the request, commits it and only then fills the screen. A refused request changes neither
// the profile nor the members set below.
void SeriesAutoraceController::Initialize(const std::any& data) {
    const auto* given = std::any_cast<AutoraceSeriesRaceData>(&data);
    const auto& user = GlobalData::UserProfile;
    const char* refusal = nullptr;
    // The order of these tests matters: each one relies on those before it. `Owns` and
    // `GetResource` dereference the profile, so they are reached only once it is known to exist.
    if (!given) refusal = "no autorace data";
    else if (!given->playerCar) refusal = "no car";
    else if (!user || !user->UserProfileData || !Owns(*user, given->playerCar)) refusal = "a car the profile does not own";
    else if (UserProfileExtensions::GetResource(*user, "autopilot_ticket") < 1) refusal = "no autopilot ticket";
    if (refusal) {
        Console::Error(std::string("[SeriesAutoraceController] ") + refusal + ": nothing is committed");
        // Closing through a routine lets this opening call return first, instead of closing the
        // screen while it is still being opened.
        StartRoutine(CloseNextFrame());
        return;
    }
    playerCar = given->playerCar;
    prizes = given->prizes;
    // `Commit`, the title and the prizes panel all read `screenSeries`, so it has to be set before
    // them.
    screenSeries = Type;
    Commit();
    ScreenController::Initialize(data);
    if (auto* label = seriesLabel.Get()) label->text = LocalizationManager::Get(SeriesTitleKey(screenSeries));
    // Read after `Commit` has taken the ticket, so the label shows what is left: a player who came
    // with 3 sees 2.
    if (auto* label = ticketsLabel.Get())
        label->text = LocalizationManager::Get("autopilot_ticket") + ": " +
                      std::to_string(UserProfileExtensions::GetResource(*user, "autopilot_ticket"));
    ShowPrizesPanel();
    StartRoutine(AutoStartRace());
}

// Relies on the checks in `Initialize`: the profile, its data and `playerCar` are dereferenced
// without another test. It takes a ticket and credits prizes, so it must run once per opening;
// `AutoStartRace` can be repeated because it does none of this.
void SeriesAutoraceController::Commit() {
    const auto& user = GlobalData::UserProfile;
    auto& p = *user->UserProfileData;
    // The outcome is drawn once and kept. The cutscene and the dialog later read this value, so a
    // replay shows the same result.
    raceResult = CarUtils::GetAutoraceResult();

    if (const auto scene = SceneOf(screenSeries)) {
        if (MapSceneManager::IsInstantiated()) MapSceneManager::Instance()->PrepareScene(scene->kind);
        if (scene->place) scene->place->SpawnPlayer(*playerCar);
        // The cutscene controller is searched for among the children of the camera's parent, which
        // include the camera itself, and the first match is taken. If there is none, `cutscene`
        // stays empty and the race ends without an animation.
        if (engine::GameObject* camera = scene->camera; camera && camera->parent())
            for (engine::GameObject* child : camera->parent()->children())
                if (auto* found = child->GetComponent<AutoraceCutsceneController>()) {
                    cutscene = found->GetHandle<AutoraceCutsceneController>();
                    break;
                }
    }

    // The ticket is spent on a win and on a loss alike, and before the first save, so that the
    // save covers the ticket together with the result.
    UserProfileExtensions::RemoveResource(*user, "autopilot_ticket", 1, "na", "race");
    DataModelUtils::UpdateRaceResultQuestsAndMissions(raceResult, true, *playerCar, RaceOrigin::Arena, 0, 0, 0, 0);
    p.DailyWinsTotal += raceResult ? 1 : 0;
    EventManager::DispatchEvent("SAVE_GAME");

    if (raceResult) {
        // A series without a progress record skips the win count, but its prizes are still
        // credited below.
        if (DataModel::SeriesProgressData* record = AutoraceSeries::RecordOf(p, screenSeries)) {
            SeriesUtils::CountWin(*record);
            if (screenSeries == ScreenType::Donuts) ++p.SeriesDonutsLastID;
        }
        // Event cars earn experience under their own id. Only prizes with the id that fits this
        // car become experience; one with the other id falls through to `others` and is added as
        // an ordinary resource.
        const std::string xpId = CarDataExtensions::IsEventCar(*playerCar) ? "event_carXP" : "carXP";
        int experience = 0;
        bool ratingTaken = false;
        std::vector<ResourceItem> others;
        for (const ResourceItem& prize : prizes) {
            if (prize.Id == xpId) {
                // Experience prizes are summed and credited once: 50 and 30 give the car 80 and
                // appear as a single entry in the result dialog.
                experience += prize.Amount;
            } else if (prize.Id == "series_rating_points") {
                // Only the first rating prize counts. Later ones are neither added nor shown.
                if (ratingTaken) continue;
                ratingTaken = true;
                // Has to come before the loop, which walks the reward list as this call leaves it.
                SeriesUtils::ValidateCarPrizes();
                for (auto& reward : p.SeriesCarRewards)
                    if (p.ActiveCarModel && reward.CarModel == p.ActiveCarModel) reward.FinishCounter += prize.Amount;
                credited.push_back(prize);
            } else {
                others.push_back(prize);
            }
        }
        if (experience != 0) {
            CarDataExtensions::AddExperience(*playerCar, experience);
            // Pushed after the loop, which fixes the order in the dialog: rating points first,
            // then experience, then the other resources.
            credited.push_back({xpId, experience});
        }
        UserProfileExtensions::AddResources(*user, others, "na", "na");
        credited.insert(credited.end(), others.begin(), others.end());
    } else {
        // A loss credits nothing and puts the prize pool index back to its stored earlier value.
        p.SeriesPrizePoolIndex = p.OldSeriesPrizePoolIndex;
    }
    // The second save covers what changed after the first one: progress and prizes on a win, the
    // restored index on a loss.
    EventManager::DispatchEvent("SAVE_GAME");
}

// Called after `Commit`, so the ladder shows the wins and the chapter as this race left them. The
// panel is optional: if the origin, record, parent or UI is missing, the screen simply goes on
// without it.
void SeriesAutoraceController::ShowPrizesPanel() {
    const auto origin = AutoraceSeries::OriginOf(screenSeries);
    const auto& user = GlobalData::UserProfile;
    if (!origin || !user || !user->UserProfileData) return;
    const DataModel::SeriesProgressData* record = AutoraceSeries::RecordOf(*user->UserProfileData, screenSeries);
    engine::GameObject* parent = prizesParent.Get();
    auto* ui = UiController::InstanceIfAny();
    if (!record || !parent || !ui) return;
    auto* panel = ui->LoadPanel<SeriesPrizesPanelController>("SeriesPrizesPanel", parent);
    if (!panel) return;
    panel->Initialize(*origin, record->Wins, record->Chapter, false, false);
    prizesPanel = panel->GetHandle<SeriesPrizesPanelController>();
}

engine::Routine SeriesAutoraceController::CloseNextFrame() {
    co_yield nullptr;
    Close();
}

// Plays a result that is already decided: cutscene, dialog, splash, close. `OnEnable` can start it
// again from the top, so it first clears away what an earlier run may have left.
engine::Routine SeriesAutoraceController::AutoStartRace() {
    if (DialogController* previous = dialog.Get()) previous->Close(false);
    // Emptied so that a run which opens no dialog, such as a win without prizes, does not wait
    // below on the one from an earlier run.
    dialog = {};
    if (auto* shown = cutscene.Get()) shown->ClearIdleAnimation();
    if (const auto scene = SceneOf(screenSeries)) {
        if (scene->stopRotation) scene->stopRotation();
        if (scene->place) scene->place->CleanOpponents();
        // Started on the cutscene controller and not awaited, so the animation plays on while this
        // routine hides the splash and opens the dialog.
        if (auto* shown = cutscene.Get(); shown && scene->place)
            shown->StartRoutine(shown->Animate(raceResult, scene->camera, scene->place->playerCar));
    }
    if (auto* splash = SplashScreenController::InstanceIfAny()) co_yield splash->Hide();

    UiController* ui = UiController::InstanceIfAny();
    if (!raceResult) {
        RaceData race;
        // The lose dialog gets a fresh `RaceData` with nothing but the goal type set, as no race
        // was driven.
        race.Goal.Type = RaceGoalType::Autorace;
        auto* loose = ui ? ui->ShowDialog<RaceLooseController>(DialogNameConstants::RACE_LOOSE) : nullptr;
        if (loose) {
            loose->InitializeAuto(race);
            dialog = loose->GetHandle<DialogController>();
        }
    } else if (!credited.empty()) {
        auto* rewards = ui ? ui->ShowDialog<RewardsController>(DialogNameConstants::REWARDS) : nullptr;
        if (rewards) {
            rewards->Initialize(credited);
            dialog = rewards->GetHandle<DialogController>();
        }
    }
    // Holds the routine until the player is done with the dialog. If none was opened, the screen
    // goes straight on to the splash and closes.
    if (DialogController* shown = dialog.Get()) co_yield shown->Wait();

    // The lose dialog's retry and next race would make the hub replay the last real race.
    if (const auto& user = GlobalData::UserProfile; user && (user->RetryCurrentRace || user->LoadNextRace)) {
        Console::Log("[SeriesAutoraceController] an autorace has no race to retry or follow: the request is dropped");
        user->RetryCurrentRace = false;
        user->LoadNextRace = false;
    }

    // Awaited, so that clearing the animation and closing the screen happen once the splash has
    // been shown.
    if (auto* splash = SplashScreenController::InstanceIfAny())
        co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    if (auto* shown = cutscene.Get()) shown->ClearIdleAnimation();
    Close();
}

void SeriesAutoraceController::SelectCarHandler() {
    EventManager::DispatchEvent("MAP_KEEP_TAB_OPEN");
    Close();
}

void SeriesAutoraceController::OnEnable() {
    ScreenController::OnEnable();
    if (AudioController::IsInstantiated()) AudioController::Instance()->SwitchToMusicState(MusicState::Race);
    // `Initialize` starts the routine itself on the first opening. The test keeps an enable that
    // comes earlier from playing a result not yet drawn; later enables replay it.
    if (isInited) StartRoutine(AutoStartRace());
}

void SeriesAutoraceController::OnDisable() {
    // Drops the routine wherever it was waiting. The `dialog` handle remains, which lets the next
    // run close a dialog left open.
    StopAllRoutines();
}
