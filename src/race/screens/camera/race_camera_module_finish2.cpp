/** @file race_camera_module_finish2.cpp The camera beyond the finish line, or ahead of a losing car. */
#include "race/screens/camera/race_camera_module_finish2.h"

#include <algorithm>

#include "car/drive/car_control.h"
#include "car/track/trajectory.h"
#include "race/screens/camera/camera_shot_math.h"
#include "race/screens/camera/camera_target.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_race.h"

// Places a fixed camera over the centre line once, at a spot chosen by the race result, and then
// only turns it to follow the car. Start must run Prepare before LateStep aims, because the aim is
// computed from the position set there.
void RaceCameraModuleFinish2::Start() {
    if (isActive) return;
    isActive = true;
    AdoptParameters();
    Prepare();
}

void RaceCameraModuleFinish2::Stop() { isActive = false; }

void RaceCameraModuleFinish2::Prepare() {
    fov = 28;
    const IRaceCameraRace* race = IRaceCameraRace::Current();
    const bool won = race && race->CheckRaceResult();
    const auto central = race ? race->CentralTrajectory() : nullptr;
    CarControl* car = Target();
    // Without a centre line or a car the adopted position stays and only the field of view
    // changes.
    if (!central || !car) return;
    const float finish = race->FinishTime();
    const float perMetre = central->Distance > 0 ? 1 / central->Distance : 0;
    // Both sides of the comparison are centre-line times.
    const float s = won || car->trackProgressTime >= finish ? std::min(finish + 70 * perMetre, 1.0f)
                                                            : std::clamp(car->trackProgressTime + 35 * perMetre, 0.0f, 1.0f);
    const engine::Vector3 base = central->GetPointByIndex(central->GetIndexAtTime(s));
    position = CameraShotMath::BesidePoint(*central, s, base, {0, 1, 0});
}

void RaceCameraModuleFinish2::LateStep() {
    if (CarControl* car = Target()) rotation = CameraShotMath::LookPose(position, CameraTarget::ObjectPoint(*car, lookAt), zAngle);
}
