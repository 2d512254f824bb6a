/** @file triggers_controller.h The track scene's zones: reads the track's "data" and builds every zone, prize and nitro lane. */
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "race/track/triggers_data.h"

struct RaceData;
namespace engine {
class GameObject;
}

/// One per track scene. `Init` once per race, before the cars; `Reset` for every (re)start.
class TriggersController : public engine::Component {
public:
    static constexpr const char* kDataFile = "data";
    static constexpr const char* kFinishTemplate = "Prefabs/TrackObjects/{0}";

    /// The remembered instance, else the scene's one.
    static TriggersController* Instance();

    /// Throws `TrackFileError` for a missing or unreadable "data", and when the "Finish" or
    /// "FinishBarrel" template is missing.
    void Init(const RaceData& raceData);
    /// Shows every zone, prize and checkpoint that hid itself when used.
    void Reset();

    TriggersData triggersData;
    std::vector<engine::Handle<engine::GameObject>> triggersList;

private:
    engine::GameObject& NewZone(const std::string& name, const char* tag, const RoadTrigger& zone);
};
