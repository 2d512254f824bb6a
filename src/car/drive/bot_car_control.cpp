/** @file bot_car_control.cpp The bot's start delay and what its driver sees. */
#include "car/drive/bot_car_control.h"

#include <cmath>

#include "car/drive/car_input.h"
#include "car/drive/car_race.h"
#include "car/drive/nitro_car_modifier.h"
#include "car/track/bot_nicht_trigger.h"
#include "car/track/trajectory.h"
#include "core/tags.h"
#include "engine/game_object.h"
#include "engine/time.h"

// Runs a bot from a delayed start along its lane, with wishes that come from a replay input or
// from the automatic driver. Each fixed step ticks the modifiers, counts down the delay, asks the
// driver, and hands steering, nitro and drift wishes to `StepRaceCar`. Checkpoints come last, so
// they are judged by the place just reached.
void BotCarControl::InitModifiers() {
    carModifiers.clear();
    carModifiers.push_back(
        std::make_unique<NitroCarModifier>(carParams().nitroMaxTime, carParams().nitroRestoreSpeed, carEvents));
}

void BotCarControl::ResetParams() {
    CarControl::ResetParams();
    if (auto* nitro = GetCarModifier<NitroCarModifier>()) nitro->ResetParams();
    isCalcPhysics = true;
    waiting_ = false;
    delayLeft_ = 0;
    nextCheckpoint_ = 0;
}

void BotCarControl::StartRace() {
    // A second call while the delay runs must not begin the delay again.
    if (isStarted || waiting_) return;
    // An infinite or NaN delay counts as none, and so does a negative one, because `waiting_`
    // needs a value above 0.
    delayLeft_ = std::isfinite(startDelay) ? startDelay : 0;
    waiting_ = delayLeft_ > 0;
    if (!waiting_) isStarted = true;
}

void BotCarControl::FixedUpdate() {
    const float seconds = engine::Time::FixedDeltaTime();
    TickModifiers(seconds);
    if (!isCalcPhysics) {
        StepWheels(seconds, false);
        return;
    }
    if (waiting_) {
        // A delay of 0.05 with steps of 0.02 leaves 0.03, 0.01 and then -0.01, so the bot starts
        // on the third step and already drives in it.
        delayLeft_ -= seconds;
        if (delayLeft_ <= 0) {
            waiting_ = false;
            isStarted = true;
        }
    }
    bool wantsNitro = false;
    if (input) {
        input->progress = trackProgressTime;
        input->UpdateInput();
        steering = input->steering;
        wantsNitro = input->isNitro;
        // The wish is taken once; left standing it would ask for nitro again on the next step.
        input->isNitro = false;
        driftLeftRequest = input->isDriftLeft;
        driftRightRequest = input->isDriftRight;
    } else {
        FillDriverView(driver);
        driver.Update();
        steering = driver.steering;
        wantsNitro = driver.isNitro;
        driver.isNitro = false;
    }
    StepRaceCar(wantsNitro, seconds);
    // `StepDrift` rewrites the requests to the drift that really runs, so a refused or ended drift
    // is also cleared in the input.
    if (input) {
        input->isDriftLeft = driftLeftRequest;
        input->isDriftRight = driftRightRequest;
    }
    DropCheckpoints();
}

void BotCarControl::DropCheckpoints() {
    if (!isStarted) return;
    // One step can pass several marks: at 0.25 both 0.1 and 0.2 are dropped. The times must
    // ascend, since the loop stops at the first one not yet reached.
    while (nextCheckpoint_ < checkpoints.size() && trajectoryTime >= checkpoints[nextCheckpoint_]) {
        if (auto* race = ICarRace::Current()) race->DropCheckpoint(*this, checkpoints[nextCheckpoint_]);
        ++nextCheckpoint_;
    }
}

void BotCarControl::OnZone(engine::GameObject& zone, bool entered) {
    if (zone.CompareTag(Tags::NICHT)) {
        const auto* nicht = zone.GetComponent<BotNichtTrigger>();
        const auto* race = ICarRace::Current();
        if (!entered || !nicht || std::to_string(nicht->botId) != id || (race && race->Type() == RaceType::Drag)) return;
        const float p = nicht->parametersDifference, w = nicht->weightDifferece;
        // One difference serves power, nitro, grip and gearbox alike; the weight has its own.
        RecalculateParams(p, p, p, p, w);
        return;
    }
    CarControl::OnZone(zone, entered);
}
