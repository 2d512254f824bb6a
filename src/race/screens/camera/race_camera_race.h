/** @file race_camera_race.h What the race camera asks of the running race. */
#pragma once

#include <memory>
#include <vector>

#include "car/look/car_visual_mode.h"

class CarControl;
namespace Trajectories {
class Trajectory;
}

/// The race controller (or the brake race) answers it while its race runs and clears itself
/// when it goes; with none registered the camera sees a race without bots, centre line or result.
class IRaceCameraRace {
public:
    struct Bot {
        CarControl* control = nullptr;
        CarVisualMode visualMode = CarVisualMode::DEFAULT;
        float timeOffset = 0;  ///< the bot member's `TimeOffset`
    };

    virtual ~IRaceCameraRace() = default;
    /// In the race controller's bot order, read anew on every call.
    virtual std::vector<Bot> Bots() const = 0;
    virtual float PlayerTimeOffset() const = 0;
    virtual std::shared_ptr<const Trajectories::Trajectory> CentralTrajectory() const = 0;
    /// The finish trigger's time on the centre line.
    virtual float FinishTime() const = 0;
    /// `CheckRaceResult` of the registered result source; false when there is none.
    virtual bool CheckRaceResult() const = 0;

    static IRaceCameraRace* Current() { return current_; }
    static void SetCurrent(IRaceCameraRace* race) { current_ = race; }

    /// At least one bot, each at the player's time offset.
    static bool IsLinedUpStart(const IRaceCameraRace* race);

private:
    static inline IRaceCameraRace* current_ = nullptr;
};

inline bool IRaceCameraRace::IsLinedUpStart(const IRaceCameraRace* race) {
    if (!race) return false;
    const auto bots = race->Bots();
    if (bots.empty()) return false;
    for (const auto& bot : bots)
        if (bot.timeOffset != race->PlayerTimeOffset()) return false;
    return true;
}
