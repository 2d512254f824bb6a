/** @file camera_trace_test.cpp The camera trace of a fixture race: one line a frame, the same twice. */
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "car/drive/race_phase_changed_event.h"
#include "core/event_manager.h"
#include "engine/random.h"
#include "race/screens/camera/camera_trace.h"
#include "race/screens/camera/race_camera_fixture.h"
#include "race/screens/camera/race_camera_module_during_drag_race.h"
#include "race/screens/camera/race_camera_sequence.h"

namespace {

using race_camera_testing::RaceCameraTest;

// Repeats the same short race within one engine, so anything the first run leaves active could
// leak into the second and make the traces differ.
class CameraTraceTest : public RaceCameraTest {
protected:
    // A short race on a camera of its own: following from Go, the finish shots from frame 60.
    std::string Run(std::uint64_t seed) {
        // The camera of the run before is stopped and switched off, so that it no longer works
        // alongside the new one. On the first run there is none.
        if (previous_) {
            previous_->StopCurrentModule();
            previous_->gameObject().SetActive(false);
        }
        // Seeded before the car and the camera are made, so random numbers drawn while they are
        // set up are repeated too.
        engine::Random::Seed(seed);
        NewCar();
        RaceCamera& camera = MakeCamera();
        previous_ = &camera;
        camera.Reset();
        RaceCameraSequence::OnPhase(camera, RacePhase::Go);
        std::ostringstream out;
        CameraTrace trace(out);
        car->speed = 40;
        for (int frame = 0; frame < 90; ++frame) {
            if (frame == 60) RaceCameraSequence::OnPhase(camera, RacePhase::FinishStarted);
            // One physics step a frame, so both runs step in the same phase.
            car->StepTrack(0.02f);
            Frames(1, 0.02f);
            trace.Write(frame, camera);
        }
        return out.str();
    }
    // Only refers to the camera of the last run and does not own it.
    RaceCamera* previous_ = nullptr;
};

TEST_F(CameraTraceTest, TwoRunsOfOneSeedWriteTheSameTrace) {
    const std::string first = Run(7);
    const std::string second = Run(7);
    EXPECT_EQ(first, second);
    std::istringstream lines(first);
    std::string line;
    int count = 0;
    std::string lastModule;
    while (std::getline(lines, line)) {
        const auto j = nlohmann::json::parse(line);
        // The frame numbers must run from 0 without a gap, so a skipped or doubled line is found
        // where it happens.
        EXPECT_EQ(j["frame"], count);
        ASSERT_EQ(j["position"].size(), 3u);
        ASSERT_EQ(j["rotation"].size(), 4u);
        EXPECT_TRUE(j["fov"].is_number());
        // Frame 10 lies well inside the following part, which lasts through frame 59.
        if (count == 10) { EXPECT_EQ(j["module"], "RaceCameraModuleDuringRegularRace"); }
        lastModule = j["module"];
        ++count;
    }
    EXPECT_EQ(count, 90);
    EXPECT_EQ(lastModule, "RaceCameraModuleFinish1");
}

TEST_F(RaceCameraTest, WithoutCutscenesADragRaceFollowsFromReadyThroughSteadyToTheRun) {
    // Set before the camera is made, so it never sees another phase of this race.
    race.phase = RacePhase::Ready;
    RaceCamera& camera = MakeCamera(nullptr, RaceType::Drag);
    RaceCameraSequence::OnPhase(camera, RacePhase::Ready);
    auto* drag = camera.GetModule<RaceCameraModuleDuringDragRace>();
    ASSERT_EQ(camera.CurrentModule(), drag);
    Frames(3);
    RacePhaseChangedEvent steady;
    // The race and the event get the same phase in one assignment, as code may look at either of
    // them while the event is handled.
    steady.Phase = race.phase = RacePhase::Steady;
    EventManager::DispatchEvent(steady);
    Frames(3);
    race.phase = RacePhase::Go;
    car->isStarted = true;
    RaceCameraSequence::OnPhase(camera, RacePhase::Go);
    Frames(2, 0.02f);
    // The same module must still be active, so that the view runs on through the start without a
    // jump.
    EXPECT_EQ(camera.CurrentModule(), drag) << "Go does not restart the drag view";
    EXPECT_TRUE(camera.IsFollowing());
}

}  // namespace
