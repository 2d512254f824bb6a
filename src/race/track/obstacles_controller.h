/** @file obstacles_controller.h The track scene's obstacles: the race's set placed thinned by its density. */
#pragma once

#include <vector>

#include "engine/component.h"
#include "race/track/obstacles_data.h"

struct RaceData;
class ObstacleControl;

class ObstaclesController : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/TrackObjects/{0}";

    /// No set or no "obstacles" file: nothing. Throws `TrackFileError` for an unreadable file
    /// or a point naming no template.
    void Init(const RaceData& raceData);
    void Reset();

    ObstaclesData obstaclesData;
    std::vector<ObstacleControl*> obstacleList;

protected:
    void Awake() override;
    void OnDestroy() override;
};
