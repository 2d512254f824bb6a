/** @file race_camera.cpp Following the player's car while the race runs. */
#include "race/screens/camera/race_camera.h"

#include "car/drive/car_control.h"
#include "car/drive/car_race.h"
#include "engine/game_object.h"

RaceCamera* RaceCamera::Instance() {
    static RaceCamera camera;
    return &camera;
}

void RaceCamera::Initialize(RaceType raceType) { raceType_ = raceType; }

void RaceCamera::Reset() {}

bool RaceCamera::IsFollowing() const {
    const ICarRace* race = ICarRace::Current();
    if (!race || race->Phase() != RacePhase::Go || !target) return false;
    const auto* control = target->GetComponent<CarControl>();
    return !control || !control->isFinished;
}
