/** @file traffic_controller.h The track scene's traffic: the race's set spawned thinned by lane density, reused on restart. */
#pragma once

#include <vector>

#include "engine/component.h"
#include "race/track/traffic_data.h"

struct RaceData;
class TrafficCarControl;

class TrafficController : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Traffic/{0}";

    /// Throws `TrackFileError` when the race names a set and the track's "traffic" is missing
    /// or unreadable, and for a missing template; an empty traffic table outside debug mode
    /// spawns nothing and logs the set.
    void Init(const RaceData& raceData);
    /// Every car back at its start, on this object, unhit and hittable, gates as configured.
    void Reset();
    void HideAllTraffic();

    TrafficData trafficData;
    std::vector<TrafficCarControl*> trafficList;

protected:
    void Awake() override;
    void OnDestroy() override;
};
