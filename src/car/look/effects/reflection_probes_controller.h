/** @file reflection_probes_controller.h The reflection probes of a race's track, set up when the race starts. */
#pragma once

#include <optional>

#include "car/track/track_data.h"
#include "engine/component.h"

/// Registers itself as the scene's service when it wakes; the race controller finds it through
/// `ServiceLocator` and hands it the race's track.
class ReflectionProbesController : public engine::Component {
public:
    /// The time of day the probes were set up for; none before `Init`.
    std::optional<TimesOfDayTypes> timesOfDay;
    void Init(const TrackData& track) { timesOfDay = track.TimesOfDay; }

protected:
    void Awake() override;
    void OnDestroy() override;
};
