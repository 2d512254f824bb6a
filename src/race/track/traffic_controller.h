/** @file traffic_controller.h The track scene's traffic: the race's set spawned thinned by lane density, reused on restart. */
#pragma once

#include <vector>

#include "engine/component.h"
#include "race/track/traffic_data.h"

struct RaceData;
class TrafficCarControl;

/// One per track scene; registers itself in the service locator while it lives. Its cars are
/// made once in `Init` and reused for every restart.
class TrafficController : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Traffic/{0}";

    /// Throws `TrackFileError` when the race names a set and the track's "traffic" is missing
    /// or unreadable, and for a missing template; an empty traffic table outside debug mode
    /// spawns nothing and logs the set.
    void Init(const RaceData& raceData);
    /// Every car back at its start, on this object, unhit and hittable, gates as configured,
    /// waiting for `Go` or its zone: at the end of the set-up and for each restart.
    void Reset();
    /// Hides every car (crashed ones back under this object first): the finish sequence.
    void HideAllTraffic();
    /// Takes every crashed car off the car it rides on, back under this object and hidden until
    /// `Reset`. Call it before the race cars are destroyed, so none goes with them.
    void TakeBackFromCars();

    TrafficData trafficData;
    std::vector<TrafficCarControl*> trafficList;

protected:
    void Awake() override;
    void OnDestroy() override;
};
