/** @file race_camera.h The race camera as the race sees it: what it follows and whether it follows yet. */
#pragma once

#include "race/race_type.h"

namespace engine {
class GameObject;
}

/// Follows from `Go` until the player's car finishes.
class RaceCamera {
public:
    static RaceCamera* Instance();

    /// The followed car's scene object.
    engine::GameObject* target = nullptr;

    void Initialize(RaceType raceType);
    /// Back to the start of a race: not following.
    void Reset();
    bool IsFollowing() const;

    RaceCamera(const RaceCamera&) = delete;
    RaceCamera& operator=(const RaceCamera&) = delete;

private:
    RaceCamera() = default;
    RaceType raceType_ = RaceType::Regular;
};
