/** @file rigidbody.cpp Moving bodies by step and showing them between steps. */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/engine.h"

namespace engine {

// Moves a body step by step and shows its object between steps. Advance computes the new pose from
// the previous one, and Write places the object and remembers in written_ where it landed. The
// next Advance compares the object with written_ to notice a transform changed from outside, so
// code here that places the object must refresh written_ too.
void Rigidbody::OnEnable() {
    const PhysicsPose pose = PoseMath::Of(gameObject());
    position_ = previousPosition_ = pose.position;
    rotation_ = previousRotation_ = pose.rotation;
    written_ = pose;
    hasWritten_ = true;
    Engine::Current().physics().Add(*this);
}

void Rigidbody::OnDisable() { Engine::Current().physics().Remove(*this); }

void Rigidbody::MovePosition(const Vector3& target) {
    moveTarget_ = target;
    movePending_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& target) {
    rotateTarget_ = target;
    rotatePending_ = true;
}

void Rigidbody::SetPose(const Vector3& position, const Quaternion& rotation) {
    position_ = previousPosition_ = position;
    rotation_ = previousRotation_ = rotation;
    movePending_ = rotatePending_ = false;
    teleported_ = true;
    Write();
}

void Rigidbody::Write() {
    PoseMath::Place(gameObject(), position_, rotation_);
    // Read back rather than copied from position_, so rounding in Place is not taken for an
    // outside move.
    written_ = PoseMath::Of(gameObject());
    hasWritten_ = true;
}

void Rigidbody::Advance(float seconds) {
    previousPosition_ = position_;
    previousRotation_ = rotation_;
    const PhysicsPose shown = PoseMath::Of(gameObject());
    if (hasWritten_ && (shown.position != written_.position || shown.rotation != written_.rotation)) {
        // Both poses take the new place before a pending move applies, so the jump adds nothing to
        // a kinematic velocity. A moved parent counts too, as world poses are compared.
        position_ = previousPosition_ = shown.position;
        rotation_ = previousRotation_ = shown.rotation;
        teleported_ = true;
    }
    if (isKinematic) {
        if (movePending_) position_ = moveTarget_;
        if (rotatePending_) rotation_ = PoseMath::Normalized(rotateTarget_);
        // A move of 0.5 in 0.02 s reads as 25 per second; with no pending move it is zero.
        velocity = seconds > 0 ? (position_ - previousPosition_) * (1.0f / seconds) : Vector3{};
    } else {
        position_ = position_ + velocity * seconds;
        const float angle = angularVelocity.Magnitude() * seconds;
        if (angle > 0) {
            const Vector3 axis = angularVelocity * (1.0f / angularVelocity.Magnitude());
            const float s = std::sin(angle * 0.5f);
            // The turn multiplies from the left, which makes it about world axes. At 2 rad/s for
            // 0.02 s the angle is 0.04, and the quaternion uses half, 0.02.
            rotation_ = PoseMath::Normalized(
                PoseMath::Multiply({axis.x * s, axis.y * s, axis.z * s, std::cos(angle * 0.5f)}, rotation_));
        }
    }
    movePending_ = rotatePending_ = false;
    Write();
}

void Rigidbody::ShowInterpolated(float fraction) {
    if (!interpolate) return;
    PoseMath::Place(gameObject(), PoseMath::Lerp(previousPosition_, position_, fraction),
                    PoseMath::Nlerp(previousRotation_, rotation_, fraction));
    // Without this the next Advance would take the blended pose for a teleport.
    written_ = PoseMath::Of(gameObject());
}

}  // namespace engine
