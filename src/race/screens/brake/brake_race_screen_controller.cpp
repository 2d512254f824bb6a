/** @file brake_race_screen_controller.cpp The brake race screen's start, frame, pause and ending. */
#include "race/screens/brake/brake_race_screen_controller.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "audio/audio_controller.h"
#include "car/drive/brake_race_car.h"
#include "car/drive/brake_race_car_control.h"
#include "car/drive/pedal_button.h"
#include "car/drive/race_phase_changed_event.h"
#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "config/league_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "core/service_locator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/time.h"
#include "economy/crate_opening_dialog_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/world_pose.h"
#include "profile/data_model_utils_race_quests.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/generation/race_generators.h"
#include "race/generation/series_utils_race.h"
#include "race/i_race_result_source.h"
#include "race/kinds/brake_race_controller.h"
#include "race/screens/brake/brake_minigame_screen_context.h"
#include "race/screens/brake/brake_result_dialogs_seam.h"
#include "race/screens/brake/brake_start_lights_minigame_controller.h"
#include "race/screens/pause_dialog_controller.h"
#include "race/screens/results/race_loose_controller.h"
#include "race/screens/results/race_win_controller.h"
#include "race/screens/tachometer_controller.h"
#include "state/application_manager.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

/// Moves v towards target by at most step in every axis.
engine::Vector3 Towards(const engine::Vector3& v, const engine::Vector3& target, float step) {
    // The difference is clamped, so the last step lands exactly on the target: from 1 towards 1.1
    // with a step of 0.06 gives 1.06, then 1.1. The step must not be negative, since clamp needs
    // its lower bound below its upper one.
    auto one = [step](float a, float b) { return a + std::clamp(b - a, -step, step); };
    return {one(v.x, target.x), one(v.y, target.y), one(v.z, target.z)};
}

}  // namespace

// --- opening -----------------------------------------------------------------------------------

void BrakeRaceScreenController::Initialize(const std::any& argument) {
    ScreenController::Initialize(argument);
    // The record may come by value, as PostRace passes it for a retry, or as a shared pointer. Any
    // other argument, a null pointer included, leaves a default record.
    if (const auto* record = std::any_cast<BrakeRacesData>(&argument)) {
        data = record->Checked();
    } else if (const auto* shared = std::any_cast<std::shared_ptr<BrakeRacesData>>(&argument); shared && *shared) {
        data = (*shared)->Checked();
    } else {
        data = BrakeRacesData{};
    }
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<BrakeMinigameScreenContext>();
    // Without a bound view model the screen makes its own, so the race runs the same with nothing
    // displaying its texts.
    if (!context) context = std::make_shared<BrakeMinigameScreenContext>();
    // Initialize may run more than once on one screen; the flag keeps each handler registered once
    // and tells OnDestroy whether there is anything to remove.
    if (!listening_) {
        listening_ = true;
        EventManager::AddEventListener(kStartLightsGo, Events::EventHandler::Bind(this, &BrakeRaceScreenController::OnStartLightsGo));
        EventManager::AddEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                       Events::EventHandler::Bind(this, &BrakeRaceScreenController::OnRacePhaseChanged));
    }
    StartRoutine(StartSequence());
}

void BrakeRaceScreenController::OnDestroy() {
    // The handlers are bound to this object, so they have to be gone before it is.
    if (!listening_) return;
    listening_ = false;
    EventManager::RemoveEventListener(kStartLightsGo, Events::EventHandler::Bind(this, &BrakeRaceScreenController::OnStartLightsGo));
    EventManager::RemoveEventListener(RacePhaseChangedEvent::RACE_PHASE_CHANGED,
                                      Events::EventHandler::Bind(this, &BrakeRaceScreenController::OnRacePhaseChanged));
}

// Ends the screen when the race cannot be opened. Setting isFinished also blocks Finish and the
// pause on leaving the application, so no result is counted for a race that never ran. The splash
// is hidden here because StartSequence, which normally does it as its last step, has been stopped.
// Callers return straight after the call.
void BrakeRaceScreenController::Fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    isFinished = true;
    Console::Error("[BrakeRaceScreenController] " + what);
    StopAllRoutines();
    if (UiController* ui = UiController::InstanceIfAny()) {
        ui->ShowScreen(ScreenType::Map, {}, false);
        ui->ShowErrorDialog(LocalizationManager::Get("error_unknown"), what);
    }
    if (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        SplashScreenController::Instance()->HideImmidiately();
}

// The order matters: the scene item is prepared before the race in it is looked for, the car
// handles are set before StartAnimation goes out to the listeners, and the splash covers
// everything until the end. Each failure leaves through Fail.
engine::Routine BrakeRaceScreenController::StartSequence() {
    // 1.
    if (MapSceneManager::IsInstantiated() || engine::Engine::Current().FindObjectOfType<MapSceneManager>())
        MapSceneManager::Instance()->PrepareScene(MapSceneManagerItemType::BRAKE_MINIGAME);
    // 2.
    BrakeRaceController* race = BrakeRaceController::InstanceIfAny();
    // The controller may already be in the scene without having registered itself as the instance.
    if (!race) race = engine::Engine::Current().FindObjectOfType<BrakeRaceController>();
    if (!race) {
        Fail("no brake race in the scene: the menu scene's brake race item is missing");
        co_return;
    }
    const auto car = GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : nullptr;
    if (!car) {
        Fail("no active car for the brake race");
        co_return;
    }
    if (!race->Initialize(data.toWin, *car)) {
        Fail("the brake race could not be built (see the log)");
        co_return;
    }
    // 3.
    if (BrakeRaceCarControl* control = race->PlayerControl()) {
        // Kept as a handle rather than a pointer, so Update and ZoneText get null once the car is
        // gone.
        player = control->GetHandle<BrakeRaceCarControl>();
        if (TachometerController* tacho = tachometer.Get()) tacho->player = control->GetHandle<CarControl>();
    }
    // 4.
    race->SetRacePhase(RacePhase::StartAnimation);
    // 5.
    if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->Hide();
}

// --- each frame ----------------------------------------------------------------------------------

void BrakeRaceScreenController::Update() {
    // A press or release of a pedal button is its down or up.
    if (const PedalButton* gas = gasButton.Get(); gas && gas->isPressed != gasHeld_) {
        // The buttons are polled, and the remembered state turns a change into one call: a pedal
        // held for 30 frames gives one OnGasDown, and its release one OnGasUp. The brake below
        // works the same way.
        gasHeld_ = gas->isPressed;
        gasHeld_ ? OnGasDown() : OnGasUp();
    }
    if (const PedalButton* brake = brakeButton.Get(); brake && brake->isPressed != brakeHeld_) {
        brakeHeld_ = brake->isPressed;
        brakeHeld_ ? OnBrakeDown() : OnBrakeUp();
    }
    const float dt = engine::Time::DeltaTime();
    // 1.
    for (auto [image, held, scale, speed] : {std::tuple{pedalImage.Get(), isGasPressed, pedalScale, pedalScaleSpeed},
                                             std::tuple{pedalBrakeImage.Get(), isBrakePressed, pedalBrakeScale, pedalBrakeScaleSpeed}})
        if (image) {
            // A held pedal moves towards its pressed scale and a released one back to 1. The step
            // follows the frame time: at speed 3 and a frame of 0.02 s each axis moves by at most
            // 0.06.
            auto& local = image->transform().localScale;
            local = Towards(local, held ? scale : engine::Vector3{1, 1, 1}, speed * dt);
        }
    // 2.
    BrakeRaceCarControl* control = player.Get();
    // Once the car is finished, for example after a false start, the pedals no longer reach it.
    if (control && !control->isFinished) {
        control->requestedBrake = isBrakePressed;
        control->requestedAccelerate = isGasPressed;
    }
    // 3.
    if (context && context->IsRaceUiVisible.Get()) {
        // The texts are renewed only while the race UI is visible; after FinishStarted hides it
        // they keep their last values.
        if (BrakeRaceController* race = BrakeRaceController::InstanceIfAny())
            context->TimerText = TimerText(race->Timer());
        context->ZoneText = ZoneText();
    }
}

std::string BrakeRaceScreenController::TimerText(float seconds) {
    // Rounded once to whole milliseconds, from which all three parts are then cut, so they cannot
    // disagree: 83.456 s becomes 83456 ms and reads 01:23:45. Negative, infinite and NaN times
    // read as 00:00:00.
    const long long ms = std::isfinite(seconds) && seconds > 0 ? std::llround(static_cast<double>(seconds) * 1000) : 0;
    char text[32];
    // The last part is cut down, not rounded, so it cannot reach 100. The minutes are not wrapped
    // at 60 and take a third digit from 100 on.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", ms / 60000, ms / 1000 % 60, ms % 1000 / 10);
    return text;
}

// Gives an empty text while there is no car, no track or no usable finish zone. Otherwise the
// first child tagged Finish that has a box collider decides; tagged children without one are
// passed over.
std::string BrakeRaceScreenController::ZoneText() const {
    const BrakeRaceCarControl* control = player.Get();
    BrakeRaceController* race = BrakeRaceController::InstanceIfAny();
    engine::GameObject* track = race ? race->CurrentTrack() : nullptr;
    if (!control || !track) return {};
    if (control->IsInFinishZone()) return LocalizationManager::Get("brake_in_zone");
    for (engine::GameObject* child : track->children()) {
        if (!child->CompareTag("Finish")) continue;
        const auto* box = child->GetComponent<engine::BoxCollider>();
        if (!box) continue;
        engine::GameObject& car = const_cast<BrakeRaceCarControl*>(control)->gameObject();
        const engine::Vector3 forward = engine::WorldPose::Rotation(car) * engine::Vector3{0, 0, 1};
        const engine::Vector3 toZone = engine::WorldPose::Position(*child) - engine::WorldPose::Position(car);
        const engine::Vector3 half = box->size * 0.5f;
        // Half the box's extent along the car's heading, with its sides taken along the world
        // axes. For a size of 4 by 2 by 10, a car facing z gets 5 and one facing x gets 2; a
        // slanted heading mixes them.
        const float reach = std::fabs(forward.x) * half.x + std::fabs(forward.y) * half.y + std::fabs(forward.z) * half.z;
        // The gap from the car's nose to the near face of the zone. With the centres 60 m apart
        // along the heading, a reach of 5 and a body half length of 2, 53 m are left.
        const float ahead = engine::Vector3::Dot(toZone, forward) - reach - CarControl::kBodyHalfLength;
        // A car inside the zone has already returned above, so a negative gap here is reported as
        // having passed it.
        if (ahead < 0) return LocalizationManager::Get("brake_past_zone");
        // Rounded up, so 0.3 m still reads as 1 and the text does not show 0 before the gap is
        // closed.
        return LocalizationManager::Get("brake_zone_ahead", {std::to_string(static_cast<int>(std::ceil(ahead)))});
    }
    return {};
}

// --- events --------------------------------------------------------------------------------------

void BrakeRaceScreenController::OnStartLightsGo(Events::Event&) {
    if (context) {
        if (BrakeRaceController* race = BrakeRaceController::InstanceIfAny())
            context->TimerText = TimerText(race->Timer());
        // Both texts are filled before the UI is made visible; otherwise its first frame could
        // show the initial values.
        context->ZoneText = ZoneText();
        context->IsRaceUiVisible = true;
    }
    // Hands the needle's angle over from the lights dialog, so the tachometer goes on from where
    // the dialog's needle stood. If the dialog is already gone, the tachometer keeps its own
    // angle.
    if (TachometerController* tacho = tachometer.Get())
        if (auto* lights = engine::Engine::Current().FindObjectOfType<BrakeStartLightsMinigameController>())
            tacho->rpmArrowAngleAnimated = lights->rpmArrowAngleAnimated;
    // Set to transparent here, before the routine's first frame, so the content does not flash up
    // at full strength.
    if (engine::ui::CanvasGroup* group = content.Get()) group->alpha = 0;
    StartRoutine(AppearContent());
}

engine::Routine BrakeRaceScreenController::AppearContent() {
    for (float t = 0; t < kContentAppearSeconds;) {
        co_yield nullptr;
        t += engine::Time::DeltaTime();
        // The group is fetched anew each frame, as it may vanish during the fade. The cap keeps a
        // long last frame from pushing alpha above 1.
        if (engine::ui::CanvasGroup* group = content.Get()) group->alpha = std::min(1.0f, t / kContentAppearSeconds);
    }
    if (engine::ui::CanvasGroup* group = content.Get()) group->alpha = 1;
}

// The result phases arrive from the cutscenes and lead to Finish, whichever way the race ended.
void BrakeRaceScreenController::OnRacePhaseChanged(Events::Event& e) {
    switch (static_cast<RacePhaseChangedEvent&>(e).Phase) {
        case RacePhase::FinishStarted:
            if (context) context->IsRaceUiVisible = false;
            break;
        case RacePhase::FinishEndedWin:
        case RacePhase::FinishEndedLose: Finish(); break;
        default: break;
    }
}

// --- pause and abort -----------------------------------------------------------------------------

void BrakeRaceScreenController::OnPauseButton() { StartRoutine(PauseRoutine()); }

void BrakeRaceScreenController::OnApplicationPause(bool paused) {
    // A time scale of 0 is taken as already paused, so leaving the application then does not open
    // another pause dialog; nor does it before the screen is initialised or after the race has
    // ended.
    if (paused && isInited && engine::Time::TimeScale() != 0 && !isFinished) OnPauseButton();
}

engine::Routine BrakeRaceScreenController::PauseRoutine() {
    while (!BrakeRaceController::InstanceIfAny()) co_yield nullptr;
    // The race is held before the dialog opens and released after it closes. The controller is
    // looked up again for the release, because it may have gone while the dialog was open.
    BrakeRaceController::InstanceIfAny()->Pause();
    auto result = std::make_shared<std::any>();
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* dialog = ui->ShowDialog<PauseDialogController>(DialogNameConstants::PAUSE)) co_yield dialog->Wait(result);
    if (BrakeRaceController* race = BrakeRaceController::InstanceIfAny()) race->Unpause();
    const bool* resume = std::any_cast<bool>(result.get());
    // Only an explicit true resumes. A dialog closed without a result, or one that could not be
    // opened, cancels the race.
    if (!resume || !*resume) CancelRace();
}

void BrakeRaceScreenController::CancelRace() {
    // Set before Finish, since PostRace reads it to tell the quests whether the race was driven to
    // its end. Finish is called directly, so the screen ends even with no controller; if Cancel
    // has already led there through a phase event, the second call returns at once.
    isRaceCanceled = true;
    if (BrakeRaceController* race = BrakeRaceController::InstanceIfAny()) race->Cancel();
    Finish();
}

void BrakeRaceScreenController::Finish() {
    // PostRace counts wins and pays prizes, so it must start only once, although both the result
    // phases and a cancel lead here.
    if (isFinished) return;
    isFinished = true;
    ApplicationManager::ResetTimeDefaults();
    StartRoutine(PostRace());
}

// --- the ending ------------------------------------------------------------------------------------

engine::Routine BrakeRaceScreenController::PostRace() {
    // Tells after each wait whether the screen still exists; members must not be touched once it
    // is empty.
    const auto self = GetHandle<BrakeRaceScreenController>();
    // 1.
    IRaceResultSource* source = ServiceLocator::Resolve<IRaceResultSource>();
    const bool won = source && source->CheckRaceResult();
    BrakeRaceController* race = BrakeRaceController::InstanceIfAny();
    // Prefers the car that was actually driven; the profile's active car stands in only when the
    // race or its car is missing.
    const std::shared_ptr<DataModel::CarData> car =
        race && race->playerCar ? race->playerCar->carData
                                : (GlobalData::UserProfile ? UserProfileExtensions::GetActiveCar(*GlobalData::UserProfile) : nullptr);
    // 2.
    if (car) DataModelUtils::UpdateRaceResultQuestsAndMissions(won, !isRaceCanceled, *car, RaceOrigin::BrakeRaces, 0, 0, 0, 0);
    // 3.
    if (DataModel::ProfileData* profile = GlobalData::Profile(); profile && won)
        ++profile->DailyWinsTotal;
    // Sent before the result dialogs, so the quest progress and the daily win do not wait on the
    // player closing them.
    EventManager::DispatchEvent("SAVE_GAME");
    // 4.
    if (context) context->IsVisibleGrayBackground = true;
    if (engine::GameObject* group = pedals.Get()) group->SetActive(false);
    // 5.
    std::shared_ptr<RaceData> raceData = car ? RaceGenerators::GenerateRaceBrake(car) : nullptr;
    // The one car of the race; the profile's car has no body to rank without a race.
    std::vector<Car*> cars;
    // A plain pointer without ownership: the race controller has to keep the car while the result
    // dialog is open.
    if (race && race->playerCar) cars.push_back(race->playerCar.get());
    UiController* dialogs = UiController::InstanceIfAny();
    if (!won) {
        // 6.
        auto* dialog = dialogs && raceData ? dialogs->ShowDialog<RaceLooseController>(DialogNameConstants::RACE_LOOSE) : nullptr;
        // With no UI, no car or no dialog the result is skipped, and the way back to the map or
        // the retry still runs.
        if (dialog) {
            dialog->Initialize(*raceData, cars, 0, nullptr);
            co_yield dialog->Wait();
        }
    } else {
        // 7.
        if (DataModel::ProfileData* profile = GlobalData::Profile())
            SeriesUtils::CountWin(profile->SeriesBrakeRaces);
        // By now the series win is counted, whether or not the dialog can be shown.
        auto* dialog = dialogs && raceData ? dialogs->ShowDialog<RaceWinController>(DialogNameConstants::RACE_WIN) : nullptr;
        if (dialog) {
            dialog->Initialize(*raceData, cars);
            co_yield dialog->Wait();
        }
        // 8.
        if (self) co_yield ChallengePrizes();
    }
    if (!self) co_return;
    // 9.
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    // 10.
    if (AudioController* audio = AudioController::InstanceIfAny()) {
        audio->StopAll();
        audio->AudioListenerSetActive(true);
    }
    // 11.
    UiController* ui = UiController::InstanceIfAny();
    // Checked again because showing the splash was another wait.
    if (!self || !ui) co_return;
    if (GlobalData::UserProfile && GlobalData::UserProfile->RetryCurrentRace) {
        // Cleared as it is used, so one request gives one retry and the next race ends on the map
        // again.
        GlobalData::UserProfile->RetryCurrentRace = false;
        if ((race = BrakeRaceController::InstanceIfAny())) race->Restart();
        // The same record again: a retried challenge is still that challenge.
        const BrakeRacesData again = data;
        // The record was copied into a local first, because closing this screen may end its life
        // and its data with it. The copy goes to the new screen by value, the form Initialize
        // tests for first.
        ui->CloseScreen(this, false);
        ui->ShowScreen(ScreenType::BrakeMinigame, again, false);
    } else {
        ui->ShowScreen(ScreenType::Map, {}, false);
    }
}

// Pays a won challenge in a fixed order: plain resources are added, the challenge is marked
// complete, the save event goes out, and only then do the dialogs open. Returns with nothing paid
// when the race is no challenge, no profile is loaded, the id is already complete or its row is
// missing.
engine::Routine BrakeRaceScreenController::ChallengePrizes() {
    DataModel::ProfileData* profile = GlobalData::Profile();
    if (!data.isChallenge || !profile) co_return;
    const auto& done = profile->ChallengesComplete;
    // A challenge pays once a day; another win of it pays nothing.
    if (std::find(done.begin(), done.end(), data.id) != done.end()) co_return;
    const ChallengeConfig* row = nullptr;
    if (GlobalData::Configurations)
        for (const auto& challenge : GlobalData::Configurations->Challenge)
            if (challenge.id == data.id) row = &challenge;
    // Leaves before the challenge is marked complete, so a missing row does not use up its prize.
    if (!row) {
        Console::Error("[BrakeRaceScreenController] no Challenge row " + std::to_string(data.id) + ": the win pays no prize");
        co_return;
    }
    const LeagueConfig* current = LeagueUtils::GetCurrentLeague();
    // Without a current league the prizes of index 0 apply.
    const int league = current ? current->index : 0;
    // Ids containing crate_ are set apart, because each crate is opened in its own dialog while
    // the rest is added in one go. An id such as crate_x goes to crates, one such as gold to rest.
    std::vector<DataModel::Constants::ResourceItem> crates, rest;
    for (auto& item : ConfigurationsExtensions::GetPrizes(*row, league))
        (item.Id.find("crate_") != std::string::npos ? crates : rest).push_back(item);
    if (GlobalData::UserProfile) UserProfileExtensions::AddResources(*GlobalData::UserProfile, rest, "race", "na");
    ++profile->ChallengesProgress;
    profile->ChallengesComplete.push_back(data.id);
    EventManager::DispatchEvent("SAVE_GAME");
    for (const auto& crate : crates) {
        const LeagueCratesConfig* config = ConfigurationsExtensions::GetLeagueCrate(crate.Id, league);
        // One crate without a row, or without a dialog, is passed over; the remaining crates still
        // open.
        if (!config) {
            Console::Error("[BrakeRaceScreenController] no LeagueCratesConfig row '" + crate.Id + "': that crate is skipped");
            continue;
        }
        UiController* ui = UiController::InstanceIfAny();
        auto* dialog = ui ? ui->ShowDialog<CrateOpeningDialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG) : nullptr;
        if (!dialog) continue;
        dialog->Initialize(*config, kPrizeSource, "free");
        // Waits for each dialog to close, so several crates open one after another and not on top
        // of each other.
        co_yield dialog->Wait();
    }
    // Shows what has already been added above; closing it, or failing to open it, changes nothing
    // in the amounts.
    if (!rest.empty())
        if (DialogController* dialog = BrakeResultDialogsSeam::OpenRewards(rest)) co_yield dialog->Wait();
}
