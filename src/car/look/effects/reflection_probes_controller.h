/** @file reflection_probes_controller.h The reflection probes of a race's track, set up when the race starts. */
#pragma once

#include <optional>

#include "engine/component.h"
#include "race/race_data.h"
#include "race/track_data.h"

/// Registers itself as the scene's service when it wakes; the race controller finds it through
/// `ServiceLocator` and hands it the race's track.
class ReflectionProbesController : public engine::Component {
public:
    /// The time of day the probes were set up for; none before `Init`.
    std::optional<TimesOfDayTypes> timesOfDay;
    void Init(const TrackData& track) { timesOfDay = track.TimesOfDay; }
    /// The race's track; a race without one leaves the probes as they are.
    void Init(const RaceData& race) {
        if (race.Track) Init(*race.Track);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};
