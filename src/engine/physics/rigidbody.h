/** @file rigidbody.h A body the physics step moves: by its velocity, or kinematically by the game. */
#pragma once

#include "engine/component.h"
#include "engine/physics/pose_math.h"

namespace engine {

/// Each physics step moves the body (a kinematic one to where `MovePosition` asked, else by its
/// velocity), then places its object there. Moving the object's transform directly teleports
/// the body: its colliders do not sweep the way between. With `interpolate` the object shows,
/// each frame, the pose between the last two steps that the frame time reached.
class Rigidbody : public Component {
public:
    bool isKinematic = false;
    bool interpolate = false;
    Vector3 velocity;         ///< metres per second; a kinematic body's is read from its moves
    Vector3 angularVelocity;  ///< radians per second about each world axis

    /// The pose of the latest physics step.
    const Vector3& position() const { return position_; }
    const Quaternion& rotation() const { return rotation_; }
    /// A kinematic move, applied (and swept) at the next physics step.
    void MovePosition(const Vector3& target);
    void MoveRotation(const Quaternion& target);
    /// Puts the body there at once, without sweeping.
    void SetPose(const Vector3& position, const Quaternion& rotation);

    // Used by the physics step.
    void Advance(float seconds);
    void ShowInterpolated(float fraction);
    bool TeleportedThisStep() const { return teleported_; }
    void EndStep() { teleported_ = false; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Write();

    Vector3 position_;
    Quaternion rotation_;
    Vector3 previousPosition_;
    Quaternion previousRotation_;
    PhysicsPose written_;
    bool hasWritten_ = false;
    bool movePending_ = false, rotatePending_ = false, teleported_ = false;
    Vector3 moveTarget_;
    Quaternion rotateTarget_;
};

}  // namespace engine
