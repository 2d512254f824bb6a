/** @file car_audio_race_hooks.h What a race car's sounds read of the race around them. */
#pragma once

#include <functional>
#include <optional>

/// The race controller, the brake race controller and the race camera each set their part when
/// one of them is made; a part left unset reads as none of them in the scene.
struct CarAudioRaceHooks {
    /// How far a car's sources carry, from the race camera's race settings.
    struct Distances {
        float minDistance = 0;
        float maxDistance = 0;
    };

    /// A race controller is found.
    std::function<bool()> raceFound;
    /// A race controller is found and its race starts standing.
    std::function<bool()> standingStart;
    /// A brake race controller is bound.
    std::function<bool()> brakeRace;
    /// The bound race camera's distances; none while it has no race settings.
    std::function<std::optional<Distances>()> raceCameraDistances;

    static CarAudioRaceHooks& Get() {
        static CarAudioRaceHooks hooks;
        return hooks;
    }
};
