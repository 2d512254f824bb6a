/** @file race_camera_sequence.cpp The follow and finish switches of a race without cutscenes. */
#include "race/screens/camera/race_camera_sequence.h"

#include <algorithm>

#include "car/drive/car_control.h"
#include "engine/time.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_module_during_drag_race.h"
#include "race/screens/camera/race_camera_module_during_race.h"
#include "race/screens/camera/race_camera_module_finish1.h"
#include "race/screens/camera/race_camera_module_finish2.h"
#include "race/screens/camera/race_camera_module_shaking_hands.h"

namespace {

engine::Routine FinishShots(RaceCamera& camera) {
    camera.SetActiveModule<RaceCameraModuleFinish1>();
    const CarControl* car = camera.target;
    const float speed = car ? car->speed : 0;
    const float first = speed > 0 ? std::min(RaceCameraSequence::kFinishDistance / speed, RaceCameraSequence::kLongestFirstShot)
                                  : RaceCameraSequence::kLongestFirstShot;
    for (float t = 0; t < first; t += engine::Time::DeltaTime()) co_yield nullptr;
    camera.SetActiveModule<RaceCameraModuleFinish2>();
    for (float t = 0; t < RaceCameraSequence::kLongestSecondShot && camera.target && camera.target->speed > 0.1f;
         t += engine::Time::DeltaTime())
        co_yield nullptr;
    camera.SetActiveModule<RaceCameraModuleShakingHands>();
}

}  // namespace

void RaceCameraSequence::OnPhase(RaceCamera& camera, RacePhase phase) {
    if (phase == RacePhase::Ready && camera.raceType == RaceType::Drag) {
        // The drag view starts at Ready so that it sees Steady and hands over when the car runs.
        camera.SetActiveModule<RaceCameraModuleDuringDragRace>();
    } else if (phase == RacePhase::Go) {
        // The drag view is already current from its ready shot; switching would restart it.
        auto* during = camera.GetModule<RaceCameraModuleDuringRace>();
        if (during && camera.CurrentModule() != during) camera.SetActiveModule<RaceCameraModuleDuringRace>();
    } else if (phase == RacePhase::FinishStarted) {
        camera.StartRoutine(FinishShots(camera));
    }
}
