/** @file player_car_control.cpp The player's input applied each physics step. */
#include "car/drive/player_car_control.h"

#include "car/drive/automatic_driver_module.h"
#include "car/drive/car_input.h"
#include "car/drive/car_race.h"
#include "car/drive/finish_player_first_car_modifier.h"
#include "car/drive/finish_player_second_lose_car_modifier.h"
#include "car/drive/finish_player_second_win_car_modifier.h"
#include "car/drive/nitro_car_modifier.h"
#include "car/drive/start_drag_player_car_modifier.h"
#include "car/drive/start_moving_player_car_modifier.h"
#include "car/drive/start_race_green_light_car_modifier.h"
#include "car/drive/start_standing_player_car_modifier.h"
#include "car/track/i_tutorial_trigger.h"
#include "core/event_dispatcher.h"
#include "core/event_manager.h"
#include "core/tags.h"
#include "engine/game_object.h"
#include "engine/time.h"

// Drives the player's car one physics step at a time. `FixedUpdate` lets the input refresh itself,
// copies its steering and requests into the control, runs `StepRaceCar` and hands the drift
// requests back. Distance and nitro totals grow only while the car is running, and `ResetParams`
// clears them for a new race.
void PlayerCarControl::InitModifiers() {
    // Starting from an empty list keeps a second call from doubling the modifiers; the new tank
    // starts empty, whatever the old one held.
    carModifiers.clear();
    carModifiers.push_back(
        std::make_unique<NitroCarModifier>(carParams().nitroMaxTime, carParams().nitroRestoreSpeed, carEvents));
    carModifiers.push_back(std::make_unique<StartStandingPlayerCarModifier>(*this));
    carModifiers.push_back(std::make_unique<StartMovingPlayerCarModifier>(*this));
    carModifiers.push_back(std::make_unique<StartRaceGreenLightCarModifier>(&gameObject()));
    carModifiers.push_back(std::make_unique<StartDragPlayerCarModifier>(&gameObject()));
    carModifiers.push_back(std::make_unique<FinishPlayerFirstCarModifier>(*this, FinishPlayerFirstCarModifier::DISTANCE));
    carModifiers.push_back(std::make_unique<FinishPlayerSecondWinCarModifier>(*this));
    carModifiers.push_back(std::make_unique<FinishPlayerSecondLoseCarModifier>(*this));
}

void PlayerCarControl::ResetParams() {
    CarControl::ResetParams();
    isCalcPhysics = true;
    if (auto* nitro = GetCarModifier<NitroCarModifier>()) nitro->ResetParams();
    totalNitroSeconds = totalNitroLenght = totalMeters = 0;
    jumpCount = 0;
}

void PlayerCarControl::Finish() {
    if (!IsRunning()) return;
    CarControl::Finish();
    if (auto* race = ICarRace::Current()) {
        // The times are settled before the phase changes, so code that reacts to `FinishStarted`
        // finds them ready.
        race->ValidateFinishTime();
        race->SetPhase(RacePhase::FinishStarted);
    }
}

void PlayerCarControl::OnEnable() {
    CarControl::OnEnable();
    EventManager::AddEventListener(kJammingHitEvent, Events::EventHandler::Bind(this, &PlayerCarControl::OnJammingHit));
    jamListening_ = true;
}

void PlayerCarControl::OnDisable() {
    CarControl::OnDisable();
    // The flag pairs each removal with an earlier registration, so a disable without an enable
    // leaves the event manager alone.
    if (!jamListening_) return;
    jamListening_ = false;
    EventManager::RemoveEventListener(kJammingHitEvent, Events::EventHandler::Bind(this, &PlayerCarControl::OnJammingHit));
}

void PlayerCarControl::OnJammingHit(Events::Event&) {
    // A hit at 50 m/s leaves 35; outside the running race the speed is untouched.
    if (IsRunning()) speed *= kJammingKeeps;
}

void PlayerCarControl::OnZone(engine::GameObject& zone, bool entered) {
    if (entered && zone.CompareTag(Tags::TUTORIAL)) {
        if (auto* step = zone.GetComponent<ITutorialTrigger>()) step->PlayerEntered();
        // An entered tutorial zone ends here even when it carries no trigger; leaving one still
        // reaches the base class.
        return;
    }
    CarControl::OnZone(zone, entered);
}

void PlayerCarControl::FixedUpdate() {
    const float seconds = engine::Time::FixedDeltaTime();
    TickModifiers(seconds);
    // The modifiers have already ticked, so they go on working with physics off, but the input is
    // not read and no totals are counted.
    if (!isCalcPhysics) {
        StepWheels(seconds, false);
        return;
    }
    bool wantsNitro = false;
    // Cleared each step, so a car without input, or one that is overrunning, does not keep the
    // last step's steering.
    steering = 0;
    if (input) {
        // A recorded run's automatic driver sees the road as a bot's does.
        if (auto* driver = dynamic_cast<AutomaticDriverModule*>(input->module()); driver && input->IsActive())
            FillDriverView(*driver);
        // Set before `UpdateInput`, so that the input works with this step's progress and not the
        // previous one.
        input->progress = trackProgressTime;
        input->UpdateInput();
        // A start modifier drives the car while it overruns: the driver's steering waits.
        if (!isOverrunning) steering = input->steering;
        wantsNitro = input->isNitro;
        // The request is taken once, so a single press is not carried into the next step.
        input->isNitro = false;
        driftLeftRequest = input->isDriftLeft;
        driftRightRequest = input->isDriftRight;
    }
    const bool wasBurning = nitroBurning;
    StepRaceCar(wantsNitro, seconds);
    // Unlike nitro, the drift requests go back as `StepRaceCar` left them, so one it keeps set
    // stays with the input.
    if (input) {
        input->isDriftLeft = driftLeftRequest;
        input->isDriftRight = driftRightRequest;
    }
    // Only the change from not burning to burning notifies, so a burn of many steps is announced
    // once.
    if (nitroBurning && !wasBurning)
        for (const auto& notify : NitroActivated)
            if (notify) notify();
    if (IsRunning()) {
        totalMeters += speed * seconds;
        if (nitroBurning) {
            totalNitroSeconds += seconds;
            totalNitroLenght += speed * seconds;
        }
    }
}
