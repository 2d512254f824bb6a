/** @file triggers_data.h A track's zone records: start, finish, hint, brake, bot, prize, checkpoint, traffic and tutorial zones. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "car/track/sides.h"
#include "engine/vector3.h"

enum class TriggerProducer { any = 0, player = 1, bot = 2 };

/// One zone: a box across the road, centred on the centre line at `time`.
struct RoadTrigger {
    float time = 0;
    engine::Vector3 size{35, 25, 5};  ///< metres: x across the road, y up, z along it
};

struct StartRoadTrigger : RoadTrigger {
    StartRoadTrigger() {
        time = 0.065f;
        size = {35, 1, 1};
    }
};
struct FinishRoadTrigger : RoadTrigger {
    FinishRoadTrigger() { time = 0.95f; }
};
struct HomeStretchRoadTrigger : RoadTrigger {};
struct BotNichtRoadTrigger : RoadTrigger {
    int botId = 0;
    float weightDifferece = 1;
    float parametersDifference = 1;
};
struct BrakeCarRoadTrigger : RoadTrigger {
    float resultSpeed = 0;
};
struct PlayerNitroRoadTrigger : RoadTrigger {};
struct PlayerDriftRoadTrigger : RoadTrigger {
    Sides TrackDirection = Sides::left;
};
struct PrizeRoadTrigger : RoadTrigger {
    engine::Vector3 offsetPos;  ///< in the line's frame: x right, y up, z ahead
};
struct CheckpointRoadTrigger : RoadTrigger {
    engine::Vector3 offsetPos;  ///< in world axes
    std::string prefabName = "Checkpoint";
    int variant = 0;
};
struct TrafficRoadTrigger : RoadTrigger {
    TriggerProducer producer = TriggerProducer::any;
};
struct TutorialRoadTrigger : RoadTrigger {
    int id = 0;
};
struct BotNitroRoadTrigger : RoadTrigger {
    int botId = 0;
};

struct CheckpointVariant {
    std::string name;
};

/// The "data" file of a track ("Trajectories/{scene}/{road}/data").
struct TriggersData {
    static constexpr std::string_view DEFAULT_NAME = "Variant 1";

    StartRoadTrigger startRoadTrigger;
    FinishRoadTrigger finishRoadTrigger;
    std::vector<BotNichtRoadTrigger> botNichtRoadTriggers;
    std::vector<BrakeCarRoadTrigger> brakeCarRoadTriggers;
    std::vector<PlayerNitroRoadTrigger> playerNitroRoadTriggers;
    std::vector<PlayerDriftRoadTrigger> playerDriftRoadTriggers;
    std::vector<PrizeRoadTrigger> prizeRoadTriggers;
    std::vector<CheckpointVariant> checkpointVariants;
    std::vector<CheckpointRoadTrigger> checkpointRoadTriggers;
    std::vector<TrafficRoadTrigger> trafficRoadTriggers;
    std::vector<TutorialRoadTrigger> tutorialRoadTriggers;

    /// Reads the file's text; `file` names it in errors. Throws `TrackFileError` for a file that
    /// is not an object of these keys, a wrong type, a time outside 0..1, a size of 0 or below,
    /// a direction other than -1 or 1, a negative speed or a model name that leaves its folder.
    static TriggersData Read(std::string_view text, const std::string& file);
};
