/** @file donuts_car_control.cpp The donuts car's needle, speed, turn and pose. */
#include "car/drive/donuts_car_control.h"

#include <algorithm>
#include <cmath>

#include "car/drive/donuts_finish_car_modifier.h"
#include "car/drive/donuts_input.h"
#include "car/drive/donuts_minigame.h"
#include "car/drive/donuts_start_car_modifier.h"
#include "car/look/car.h"
#include "engine/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/time.h"

namespace {
// Runs the donuts car from the game's phase, once per physics step. A phase change starts the
// matching animation modifier, the modifiers tick, and then the needle, speed and pose are
// updated. In the one-point game the needle drives the speed, the speed drives the yaw, and the
// yaw fixes the pose; in the two-point game the pose comes from the running game. With no game
// running, the car reads a one-point game in its Init phase. SetEpicenterAndRotation has to supply
// the centre and the frame that the poses are measured from.
const engine::Vector3 kOnePointStartOffset{-8, 0, -3};
}

DonutsType DonutsCarControl::GameType() const {
    const IDonutsMinigame* game = IDonutsMinigame::Current();
    return game ? game->GameType() : DonutsType::OnePoint;
}

RacePhase DonutsCarControl::Phase() const {
    const IDonutsMinigame* game = IDonutsMinigame::Current();
    return game ? game->Phase() : RacePhase::Init;
}

bool DonutsCarControl::AnyKey() const {
    return input && input->anyKey();
}

void DonutsCarControl::InitModifiers() {
    // Clearing first keeps a repeated call from stacking a second pair of modifiers.
    carModifiers.clear();
    carModifiers.push_back(std::make_unique<DonutsStartCarModifier>(*this));
    carModifiers.push_back(std::make_unique<DonutsFinishCarModifier>(*this));
}

void DonutsCarControl::ResetParams() {
    CarControl::ResetParams();
    tachometerAngle = TACHOMETER_ANGLE_MIN;
    yaw = kOnePointStartYaw;
    noInput_ = 0;
    // After a reset, the next physics step treats a phase other than Init as new, so a start or
    // finish animation due in that phase is asked to start again.
    seenPhase_ = RacePhase::Init;
}

engine::Vector3 DonutsCarControl::CentrePosition() const {
    engine::GameObject* centre = centre_.Get();
    // Without a centre object, poses are measured from the origin.
    return centre ? centre->transform().localPosition : engine::Vector3{};
}

engine::Vector3 DonutsCarControl::OnePointStartPosition() const {
    return CentrePosition() + rotation_ * kOnePointStartOffset;
}

void DonutsCarControl::OnePointPose(float atYaw, engine::Vector3& position,
                                    engine::Quaternion& rotation) const {
    // Heading and position come from the same angle, so the car keeps the same side towards the
    // centre at a constant distance of 1.5 as the yaw changes.
    rotation = engine::Quaternion::Product(rotation_, engine::Quaternion::Euler(0, atYaw, 0));
    // The centre is on the car's left: a falling yaw turns it round the centre.
    position = CentrePosition() + rotation * engine::Vector3{DISTANCE_MIN_ONE_POINT, 0, 0};
}

void DonutsCarControl::SetEpicenterAndRotation(engine::GameObject& centre,
                                               const engine::Quaternion& rotation) {
    centre_ = centre.GetHandle();
    rotation_ = rotation;
    if (GameType() == DonutsType::OnePoint) {
        yaw = kOnePointStartYaw;
        // This pose lies about 8.5 from the centre, well off the circle of radius 1.5 that
        // OnePointPose describes. FixedUpdate leaves it in place during Init and Steady.
        ApplyPose(OnePointStartPosition(),
                  engine::Quaternion::Product(rotation_,
                                              engine::Quaternion::Euler(0, kOnePointStartYaw, 0)));
    } else {
        PlaceOnFigure();
    }
}

void DonutsCarControl::PlaceOnFigure() {
    if (GameType() == DonutsType::OnePoint) {
        engine::Vector3 position;
        engine::Quaternion rotation;
        OnePointPose(yaw, position, rotation);
        ApplyPose(position, rotation);
        return;
    }
    const IDonutsMinigame* game = IDonutsMinigame::Current();
    if (!game) return;
    const auto rotation =
        engine::Quaternion::Euler(0, game->GetAngleOffset() + game->GetCarAngle(), 0);
    // The game's coefficient scales the base distance of 4, so 1.5 puts the car 6 from the centre.
    const float distance = DISTANCE_MIN_TWO_POINTS * game->GetCarDistanceCoeff();
    ApplyPose(CentrePosition() + rotation * engine::Vector3{distance, 0, 0}, rotation);
    if (carLook && carLook->body())
        carLook->body()->transform().localRotation =
            engine::Quaternion::Euler(game->GetCarBodyXRotate(), 0, game->GetCarBodyZRotate());
}

void DonutsCarControl::ApplyPose(const engine::Vector3& position,
                                 const engine::Quaternion& rotation) {
    mainPositionFinal = position;
    mainRotation = trajectoryRotation = rotation;
    // The pose is still recorded in the fields above, but the game object is not touched once the
    // component is destroyed.
    if (IsDestroyed()) return;
    if (auto* body = gameObject().GetComponent<engine::Rigidbody>(); body && body->isKinematic)
        body->SetPose(position, rotation);
    auto& t = gameObject().transform();
    t.localPosition = position;
    t.localRotation = rotation;
}

float DonutsCarControl::DonutProgress() const {
    const RacePhase phase = Phase();
    if (phase == RacePhase::StartAnimation) return 0;
    if (GameType() == DonutsType::TwoPoints) {
        const IDonutsMinigame* game = IDonutsMinigame::Current();
        return game ? game->GetTimeForCurve() : 0;
    }
    // fmod keeps the sign of the yaw, which turns negative as the car goes round, hence the
    // absolute value: -450 leaves -90 and gives 0.25.
    return std::fabs(std::fmod(yaw, 360.0f)) / 360.0f;
}

void DonutsCarControl::StepGo(float seconds) {
    const bool held = AnyKey();
    // At 150 degrees per second, a needle at its minimum of 30 takes one second of holding to
    // reach the default increase band at 180.
    tachometerAngle = std::clamp(tachometerAngle + (held ? kNeedleRate : -kNeedleRate) * seconds,
                                 TACHOMETER_ANGLE_MIN, TACHOMETER_ANGLE_MAX);
    noInput_ = held ? 0 : noInput_ + seconds;
    const bool inIncrease =
        tachometerAngle >= speedRangeIncrease[0] && tachometerAngle <= speedRangeIncrease[1];
    // Between the two cases the speed stays as it is. With the default bands a needle at 200 gains
    // speed, one at 120 or 270 keeps it, and one at 60 loses it.
    if (inIncrease) {
        speed = std::min(kSpeedMax, speed + kSpeedRise * seconds);
    } else if (tachometerAngle < speedRangeStable[0]) {
        // From a speed of 100 with the needle kept below the band, the failing speed of 40 is
        // reached after 1.5 seconds.
        speed = std::max(0.0f, speed - kSpeedFall * seconds);
    }
    if (IDonutsCamera* camera = IDonutsCamera::Current()) {
        if (inIncrease) {
            camera->VibroStart();
        } else {
            camera->VibroStop();
        }
    }

    // A band that has closed (or turned inside out) can never be held: the game is lost.
    const bool failed = speed <= kFailSpeed || !(speedRangeIncrease[1] > speedRangeIncrease[0]) ||
                        noInput_ >= kNoInputTime;
    if (!failed) return;
    IDonutsMinigame* game = IDonutsMinigame::Current();
    if (game && game->DontFailed()) {
        // The test runs again each step, so the speed is lifted back to the limit for as long as
        // the game refuses the failure.
        speed = std::max(speed, kFailSpeed);
    } else if (game) {
        // The finish animation is not started here; FixedUpdate does that when it next sees the
        // phase change.
        game->SetPhase(RacePhase::AfterFinish);
    }
}

void DonutsCarControl::FixedUpdate() {
    const float seconds = engine::Time::FixedDeltaTime();
    // A step of zero, a negative one or NaN changes nothing, not even the remembered phase.
    if (!(seconds > 0)) return;
    RacePhase phase = Phase();
    if (phase != seenPhase_) {
        // Remembering the phase makes each block below run once on entering it, not on every step.
        seenPhase_ = phase;
        if (phase == RacePhase::StartAnimation) {
            if (auto* start = GetCarModifier<DonutsStartCarModifier>()) start->Start();
        } else if (phase == RacePhase::Go) {
            tachometerAngle = TACHOMETER_ANGLE_MIN;
            noInput_ = 0;
        } else if (phase == RacePhase::AfterFinish) {
            if (auto* finish = GetCarModifier<DonutsFinishCarModifier>()) finish->Start();
        }
    }
    // Ticking comes after the phase handling, so a modifier started above gets its first tick in
    // this same step.
    for (auto& m : carModifiers) m->Tick(seconds);
    phase = Phase();  // the start animation's end moves the game on

    if (phase == RacePhase::Go) {
        StepGo(seconds);
    } else {
        // Outside Go the needle sinks to its minimum whatever keys are held.
        tachometerAngle = std::max(TACHOMETER_ANGLE_MIN, tachometerAngle - kNeedleRate * seconds);
        if (IDonutsCamera* camera = IDonutsCamera::Current();
            camera && phase == RacePhase::AfterFinish)
            camera->VibroStop();
    }
    const auto* start = GetCarModifier<DonutsStartCarModifier>();
    // Read after the tick, so once the start modifier has ended, the car can be placed on its
    // circle in the same step. While it runs in the one-point game, PlaceOnFigure must not
    // overwrite the pose.
    const bool startPoses = start && start->Enabled() && GameType() == DonutsType::OnePoint;
    // The car goes on turning after the finish at whatever speed it still has. At a speed of 100,
    // a step of 0.02 seconds lowers the yaw by 2 degrees.
    if (GameType() == DonutsType::OnePoint &&
        (phase == RacePhase::Go || phase == RacePhase::AfterFinish))
        yaw -= speed * seconds;
    if (!startPoses && phase != RacePhase::Init && phase != RacePhase::Steady) PlaceOnFigure();
}
