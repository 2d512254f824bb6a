/** @file free_ride_screen_controller.cpp Setting a free ride up, driving it and leaving it. */
#include "race/screens/free_ride/free_ride_screen_controller.h"

#include <cmath>
#include <limits>

#include "audio/audio_controller.h"
#include "audio/audio_controller_behaviour_free_ride.h"
#include "cameras/follow/free_race_camera_advanced.h"
#include "car/drive/free_ride_car.h"
#include "car/drive/free_ride_car_control.h"
#include "car/drive/pedal_button.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"
#include "core/service_locator.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/physics/pose_math.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "profile/data_model_utils_cards.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "race/kinds/free_ride_prize_spawns_controller.h"
#include "race/kinds/free_ride_race_controller.h"
#include "race/screens/race_event_message_controller.h"
#include "race/screens/race_hud_texts.h"
#include "race/screens/results/race_rewards_league_controller.h"
#include "race/track/road_trigger_events.h"
#include "state/application_manager.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Turns the radians of atan2 into the degrees shown to the player.
constexpr float kDegrees = 180.0f / 3.14159265358979f;

// One row per prize kind: the id a prize carries, the resource it is booked under and the key of
// its name in the message log. The three can differ, as for "CHIP", "lucky_chip" and "chips".
struct PrizeResource {
    std::string_view id;
    const char* resource;
    const char* textKey;
};

constexpr PrizeResource kResources[] = {
    {"SILVER", "silver", "silver"}, {"GOLD", "gold", "gold"}, {"CHIP", "lucky_chip", "chips"},
    {"CUPS", "league_rating_points", "league_rating_points"}, {"XP", "xp", "xp"},
};

// Drops the height, so distances and angles are measured on the ground plane and a prize on a hill
// counts by its map distance.
engine::Vector3 Level(engine::Vector3 v) {
    v.y = 0;
    return v;
}

}  // namespace

// --- pure parts ---------------------------------------------------------------------------------

FreeRideData FreeRideScreenController::Settle(const std::any& data) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so such data falls back to a default record and then through the checks below.
    const auto* given = std::any_cast<FreeRideData>(&data);
    FreeRideData settled = given ? *given : FreeRideData{};
    // Written as a negated comparison so that NaN, for which every comparison is false, is
    // replaced too; isfinite catches infinity.
    if (!(settled.time > 0) || !std::isfinite(settled.time)) {
        Console::Warning("[FreeRideScreenController] the free ride has no time; it runs " + std::to_string(static_cast<int>(kDefaultTime)) + " s");
        settled.time = kDefaultTime;
    }
    // With 0 prizes CheckGameOver would hold from the start, since 0 claimed >= 0, and the ride
    // would end on its first frame.
    if (settled.prizes <= 0) {
        Console::Warning("[FreeRideScreenController] the free ride has no prizes; it spawns " + std::to_string(kDefaultPrizes));
        settled.prizes = kDefaultPrizes;
    }
    return settled;
}

// The clock can dip below 0 on the last frame, because Update subtracts after its end check; the
// clamp shows that as zero.
std::string FreeRideScreenController::TimerText(float seconds) { return RaceHudTexts::TimeLeft(std::max(seconds, 0.0f)); }

std::string FreeRideScreenController::NearestPrizeText(const engine::Vector3& car, const engine::Vector3& forward,
                                                       const std::vector<engine::Vector3>& prizes) {
    // Infinity doubles as the mark for "no prize found", tested after the loop.
    float best = std::numeric_limits<float>::infinity();
    engine::Vector3 toBest;
    for (const engine::Vector3& prize : prizes) {
        const engine::Vector3 to = Level(prize - car);
        // The comparison is strict, so of two equally near prizes the first in the list is named.
        if (to.Magnitude() < best) {
            best = to.Magnitude();
            toBest = to;
        }
    }
    if (!std::isfinite(best)) return {};
    const engine::Vector3 heading = Level(forward);
    // Positive turns clockwise seen from above: to the right of the heading.
    const float cross = heading.z * toBest.x - heading.x * toBest.z;
    // With the heading (0, 0, 1) and a prize 30 to the right and 40 ahead, cross is 30 and dot is
    // 40: the angle is about 36.9, shown as 37 degrees right at 50 m. At 30 to the left cross is
    // -30 and the angle -37.
    const float dot = heading.x * toBest.x + heading.z * toBest.z;
    // Standing on the prize, or a heading with no level part, leaves no direction to measure; the
    // angle is then 0 and the text says "ahead".
    const int angle = best > 0 && heading.Magnitude() > 0 ? static_cast<int>(std::lround(std::atan2(cross, dot) * kDegrees)) : 0;
    const std::string metres = std::to_string(static_cast<long long>(std::lround(best)));
    if (angle == 0) return LocalizationManager::Get("free_ride_prize_ahead", {metres});
    // The sign goes into the word left or right, so the number itself is passed without it.
    return LocalizationManager::Get("free_ride_prize_side",
                                    {metres, std::to_string(std::abs(angle)),
                                     LocalizationManager::Get(angle < 0 ? "free_ride_left" : "free_ride_right")});
}

// --- set-up -------------------------------------------------------------------------------------

void FreeRideScreenController::Initialize(const std::any& _data) {
    // Settled before SetUp starts, which takes the clock and the prize count from this member and
    // not from the raw argument.
    data = Settle(_data);
    ScreenController::Initialize(_data);
    StartRoutine(SetUp());
}

// Ends a set-up that cannot go on. SetUp calls it from inside itself and returns right after; the
// flag lets only the first failure through, so the map and the dialog are not opened twice.
void FreeRideScreenController::Fail(const std::string& what) {
    if (failed_) return;
    failed_ = true;
    Console::Error("[FreeRideScreenController] " + what);
    StopAllRoutines();
    if (AudioController::IsInstantiated()) AudioController::Instance()->AudioListenerSetActive(true);
    // Started through RoutineUtils and not on this screen, whose routines were just stopped and
    // which is about to give way to the map.
    RoutineUtils::Start(UiController::UnloadScenes());
    if (UiController* ui = UiController::Instance()) {
        ui->ShowScreen(ScreenType::Map, {}, false);
        ui->ShowErrorDialog(LocalizationManager::Get("error_unknown"), what);
    }
    // SetUp hides the splash only at its end, which a failed set-up does not reach.
    if (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        SplashScreenController::Instance()->HideImmidiately();
}

// Runs in a fixed order: scene, physics step, sound, race, car, prizes, clock, splash. Until the
// last line sets initialized_, Update leaves the car and the clock alone and an application pause
// opens no dialog.
engine::Routine FreeRideScreenController::SetUp() {
    co_yield UiController::LoadScene(kScene, true);
    if (!UiController::IsSceneLoaded(kScene)) {
        Fail(std::string("the free ride scene \"") + kScene + "\" does not load");
        co_return;
    }
    engine::Time::SetFixedDeltaTime(kPhysicsStep);
    if (AudioController::IsInstantiated()) {
        AudioController::Instance()->AudioListenerSetActive(false);
        AudioController::Instance()->SwitchToMusicState(MusicState::Race, false);
    }
    FreeRideRaceController* race = ServiceLocator::Resolve<FreeRideRaceController>();
    if (!race) {
        Fail(std::string("the free ride scene \"") + kScene + "\" has no free ride controller");
        co_return;
    }
    // Kept as a handle because the wait below spans frames in which the controller may be
    // destroyed; the raw pointer is fetched again afterwards and may then be null.
    raceController = race->GetHandle<FreeRideRaceController>();
    co_yield race->Wait();
    race = raceController.Get();
    FreeRideCar* car = race ? race->PlayerFreeRideCar() : nullptr;
    if (!car || !car->freeRideControl()) {
        Fail("the free ride has no car: the profile has no active car");
        co_return;
    }
    carControl = car->freeRideControl()->GetHandle<FreeRideCarControl>();
    // Paired with the Stop in OnDestroy.
    AudioControllerBehaviourFreeRide::Create(*carControl);
    if (engine::ui::CanvasGroup* blackout = blackoutBg.Get()) {
        blackout->alpha = 0;
        blackout->gameObject().SetActive(false);
    }
    GeneratePrizes(data.prizes);
    timer = data.time;
    UpdateTimer();
    UpdateControlMode();
    // Hidden only once the texts and prizes are in place. The clock is not running yet, so the
    // time the splash takes to go costs the player nothing.
    if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->Hide();
    initialized_ = true;
}

// Starts the count afresh. prizesCount is the number asked for, which CheckGameOver and the label
// use, not the number of objects spawned; without a spawner the label reads 0/30 for 30 prizes and
// the clock ends the ride.
void FreeRideScreenController::GeneratePrizes(int _count) {
    prizesClaimCount = 0;
    prizesCount = _count;
    prizes.clear();
    prizeObjects_.clear();
    auto* spawns = ServiceLocator::Resolve<FreeRidePrizeSpawnsController>();
    if (!spawns) Console::Warning("[FreeRideScreenController] the free ride scene has no prize points");
    for (int i = 0; spawns && i < _count; ++i)
        if (engine::GameObject* prize = spawns->GeneratePrize()) prizeObjects_.push_back(prize->GetHandle());
    UpdateUiPrizesCount();
}

void FreeRideScreenController::UpdateUiPrizesCount() {
    if (engine::ui::Text* text = textPrizesCount.Get())
        text->text = LocalizationManager::Get("prizes") + ": " + std::to_string(prizesClaimCount) + "/" + std::to_string(prizesCount);
}

void FreeRideScreenController::UpdateTimer() {
    engine::ui::Text* text = textTimer.Get();
    if (!text) return;
    // At exactly alarmSeconds the alarm colour already applies.
    text->color = timer > alarmSeconds ? normalTimerColor : alarmTimerColor;
    text->text = TimerText(timer);
}

void FreeRideScreenController::UpdateNearestPrize() {
    engine::ui::Text* text = textNearestPrize.Get();
    FreeRideCarControl* car = carControl.Get();
    if (!text || !car) return;
    // Gathered anew on each call: a prize destroyed or switched off since drops out, and when none
    // is left the text becomes empty.
    std::vector<engine::Vector3> left;
    for (const auto& prize : prizeObjects_)
        if (prize && prize->activeInHierarchy()) left.push_back(engine::PoseMath::Of(*prize).position);
    const engine::PhysicsPose pose = engine::PoseMath::Of(car->gameObject());
    // Rotating (0, 0, 1) by the car's pose gives the way it faces.
    text->text = NearestPrizeText(pose.position, pose.rotation * engine::Vector3{0, 0, 1}, left);
}

void FreeRideScreenController::UpdateControlMode() {
    if (engine::ui::Text* text = textControlMode.Get())
        text->text = LocalizationManager::Get(isGyro ? "free_ride_steering_tilt" : "free_ride_steering_buttons");
}

// --- every frame --------------------------------------------------------------------------------

void FreeRideScreenController::Update() {
    const float dt = engine::Time::DeltaTime();
    FreeRideCarControl* car = carControl.Get();
    // A frame without elapsed time, a missing car, a finished ride or an unfinished set-up skips
    // everything, the input included.
    if (dt == 0 || !car || isFinished || !initialized_) return;
    // Judges the clock as the previous frame left it. Finish sets isFinished at once, so the
    // branch below releases the controls in this same frame; later frames return above.
    if (CheckGameOver()) Finish();

    car->isGyroInput = isGyro;
    const bool gas = pedalGas && pedalGas->isPressed;
    const bool brake = pedalBrake && pedalBrake->isPressed;
    if (isFinished) {
        car->handBrake = false;
        car->steeringInput = 0;
        car->acceleration = 0;
    } else {
        car->handBrake = handbrakeButton && handbrakeButton->isPressed;
        // Left wins when both sides are held, and gas wins over brake in the next line.
        car->steeringInput = isLeft ? -1.0f : isRight ? 1.0f : 0.0f;
        car->acceleration = gas ? 1.0f : brake ? -1.0f : 0.0f;
    }
    if (FreeRaceCameraAdvanced* camera = FreeRaceCameraAdvanced::InstanceIfAny();
        camera && !isFinished)
        camera->SetInput(car->steeringInput, gas, brake);
    // From 0.01 s left, a frame of 0.02 s gives -0.01; the label shows zero and the next Update
    // ends the ride.
    timer -= dt;
    UpdateTimer();
    UpdateNearestPrize();
}

void FreeRideScreenController::ControlSwitch() {
    // The label changes now, the car learns of it in the next Update.
    isGyro = !isGyro;
    UpdateControlMode();
}

// --- prizes -------------------------------------------------------------------------------------

void FreeRideScreenController::OnEnable() {
    ScreenController::OnEnable();
    EventManager::AddEventListener(PrizeObtainedEvent::PRIZE_OBTAINED,
                                   Events::EventHandler::Bind(this, &FreeRideScreenController::OnPrizeObtained));
}

void FreeRideScreenController::OnDisable() {
    // The handler is bound afresh, so it must name the same object and method as in OnEnable for
    // the two to match.
    EventManager::RemoveEventListener(PrizeObtainedEvent::PRIZE_OBTAINED,
                                      Events::EventHandler::Bind(this, &FreeRideScreenController::OnPrizeObtained));
}

void FreeRideScreenController::OnDestroy() {
    AudioControllerBehaviourFreeRide::Stop();
    // Finish resets the time too; doing it here covers a screen that goes away without finishing,
    // as after Fail, and would otherwise leave the ride's physics step behind.
    ApplicationManager::ResetTimeDefaults();
}

void FreeRideScreenController::OnPrizeObtained(Events::Event& e) {
    // The cast relies on this handler being registered for PRIZE_OBTAINED alone.
    const RaceBonusPrize& prize = static_cast<PrizeObtainedEvent&>(e).Prize();
    for (const PrizeResource& r : kResources) {
        if (prize.id != r.id) continue;
        // Fractions are dropped toward zero: 12.9 is booked and shown as 12.
        const int amount = static_cast<int>(std::trunc(prize.amount));
        DataModelUtils::AddOrUpdate(prizes, {r.resource, amount});
        if (RaceEventMessageController* log = eventLog.Get())
            log->ShowMessage(RaceEventMessageType::Simple, {LocalizationManager::Get(r.textKey) + " +" + std::to_string(amount)});
        break;
    }
    // Outside the loop, so a prize whose id is not in the table still counts toward the end of the
    // ride, though it books nothing.
    ++prizesClaimCount;
    UpdateUiPrizesCount();
}

// --- pause and the end --------------------------------------------------------------------------

void FreeRideScreenController::PauseClick() { StartRoutine(PauseRoutine()); }

void FreeRideScreenController::OnApplicationPause(bool paused) {
    // The IsPaused test keeps a second pause dialog from opening over a pause already in force.
    if (paused && initialized_ && !ApplicationManager::IsPaused() && !isFinished) StartRoutine(PauseRoutine());
}

// Each yield can outlast the race controller, so its handle is read again at every step. The first
// wait covers a pause pressed before the race is ready.
engine::Routine FreeRideScreenController::PauseRoutine() {
    if (FreeRideRaceController* race = raceController.Get()) co_yield race->Wait();
    // The ride may have ended during the wait; pausing now would put a dialog over the rewards.
    if (isFinished) co_return;
    if (FreeRideRaceController* race = raceController.Get()) race->Pause();
    // Shared with the dialog, which outlives no local of this routine by it; the answer is read
    // once the wait is over.
    auto result = std::make_shared<std::any>();
    UiController* ui = UiController::Instance();
    if (auto* dialog = ui ? ui->ShowDialog<DialogController>(DialogNameConstants::PAUSE) : nullptr) co_yield dialog->Wait(result);
    if (FreeRideRaceController* race = raceController.Get()) race->Unpause();
    // Only an explicit true resumes. No answer, an answer of another type or a dialog that did not
    // open leaves a null pointer here and ends the ride.
    const bool* resume = std::any_cast<bool>(result.get());
    if ((!resume || !*resume) && !isFinished) Finish();
}

// The one way into EndRoutine, reached from the end check, the pause dialog and CancelRace. The
// flag is set before the routine starts, so the prizes are reserved only once.
void FreeRideScreenController::Finish() {
    if (isFinished) return;
    isFinished = true;
    ApplicationManager::ResetTimeDefaults();
    StartRoutine(EndRoutine());
}

engine::Routine FreeRideScreenController::EndRoutine() {
    // Added to what earlier rides left reserved, and saved at once: a quit before the map
    // credits them loses nothing.
    if (auto* profile = GlobalData::Profile()) {
        auto& reserved = profile->ReservedPrizes;
        // Adds to the entry instead of replacing it: 50 on top of 100 reserved gives 150.
        for (const auto& item : prizes) reserved[item.Id] += item.Amount;
    }
    EventManager::DispatchEvent("SAVE_GAME");
    // Not waited for, so the fade runs while the rewards dialog opens.
    StartRoutine(Blackout());
    UiController* ui = UiController::Instance();
    if (auto* rewards = ui ? ui->ShowDialog<RaceRewardsLeagueController>(DialogNameConstants::RACE_REWARDS_LEAGUE) : nullptr) {
        // The dialog receives its own copy of the list.
        rewards->Initialize(std::make_shared<std::vector<DataModel::Constants::ResourceItem>>(prizes), true);
        co_yield rewards->Wait();
    }
    // Brought up before the scenes are unloaded, so the player sees the splash and not the island
    // being taken down.
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    if (AudioController::IsInstantiated()) {
        AudioController::Instance()->StopAll();
        // Undoes the switch-off in SetUp, so the map has its listener back.
        AudioController::Instance()->AudioListenerSetActive(true);
    }
    co_yield UiController::UnloadScenes();
    if (UiController* ui = UiController::Instance()) ui->ShowScreen(ScreenType::Map, {}, false);
}

engine::Routine FreeRideScreenController::Blackout() {
    engine::ui::CanvasGroup* blackout = blackoutBg.Get();
    if (blackout) blackout->gameObject().SetActive(true);
    // Lets the current frame pass, so the fade starts counting with the next frame's time.
    co_yield nullptr;
    for (float t = 0; t < kBlackoutSeconds;) {
        t += engine::Time::DeltaTime();
        // Capped so the last step lands on exactly 1: 0.48 s plus a frame of 0.03 s gives 1.02
        // uncapped. At 0.25 s both panels stand at one half.
        const float share = std::min(t / kBlackoutSeconds, 1.0f);
        if (engine::ui::CanvasGroup* panel = uiPanel.Get()) panel->alpha = 1 - share;
        // Both handles are read again each frame, as the screen's objects may go while the fade
        // runs.
        if ((blackout = blackoutBg.Get())) blackout->alpha = share;
        co_yield nullptr;
    }
}
