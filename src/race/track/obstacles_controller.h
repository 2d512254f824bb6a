/** @file obstacles_controller.h The track scene's obstacles: the race's set placed thinned by its density. */
#pragma once

#include <vector>

#include "engine/component.h"
#include "race/track/obstacles_data.h"

struct RaceData;
class ObstacleControl;

/// One per track scene; registers itself in the service locator while it lives.
class ObstaclesController : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/TrackObjects/{0}";

    /// No set or no "obstacles" file: nothing. Throws `TrackFileError` for an unreadable file
    /// or a point naming no template.
    void Init(const RaceData& raceData);
    /// Every obstacle standing at its place again, on this object, its collider hittable: for
    /// each (re)start.
    void Reset();
    /// Takes every knocked-over obstacle off the car it rides on, back under this object and
    /// hidden until `Reset`. Call it before the race cars are destroyed, so none goes with them.
    void TakeBackFromCars();

    ObstaclesData obstaclesData;
    std::vector<ObstacleControl*> obstacleList;

protected:
    void Awake() override;
    void OnDestroy() override;
};
