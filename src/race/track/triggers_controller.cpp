/** @file triggers_controller.cpp Building a track's zones from its data file. */
#include "race/track/triggers_controller.h"

#include <algorithm>

#include "car/track/bot_nicht_trigger.h"
#include "car/track/brake_trigger.h"
#include "car/track/player_hint_trigger.h"
#include "car/track/trajectory_controller.h"
#include "core/layers.h"
#include "core/resources_manager.h"
#include "core/tags.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/pose_math.h"
#include "engine/random.h"
#include "race/race_data.h"
#include "race/track/checkpoint_trigger.h"
#include "race/track/nitro_lane_trigger.h"
#include "race/track/prize_trigger.h"
#include "race/track/track_file_reader.h"
#include "race/track/traffic_trigger.h"
#include "race/track/tutorial_trigger.h"

using Trajectories::Trajectory;
using Trajectories::TrajectoryController;

namespace {

// A step in line time used to find a heading: the point this far ahead minus the point at the time
// itself gives the direction. Zone times run from 0 to 1, so it is one ten-thousandth of that
// range.
constexpr float kLookAhead = 0.0001f;

// Scans the table for an exact id match and returns a string literal, so the pointer stays valid
// for the whole run. An unknown id gives null, which `Init` handles like a missing template: it
// logs the prize and goes on.
const char* PrizeModel(const std::string& id) {
    static constexpr std::pair<std::string_view, const char*> kModels[] = {
        {RaceBonusPrize::SILVER, "prize_silver"}, {RaceBonusPrize::GOLD, "prize_gold"},
        {RaceBonusPrize::NITRO, "prize_nitro"},   {RaceBonusPrize::TIME, "prize_time"},
        {RaceBonusPrize::CHIP, "prize_chip"},     {RaceBonusPrize::CUPS, "prize_cups"},
        {RaceBonusPrize::XP, "prize_xp"},         {RaceBonusPrize::RAMP, "prize_ramp"},
        {RaceBonusPrize::RAMP_L, "prize_ramp_l"}, {RaceBonusPrize::RAMP_R, "prize_ramp_r"},
    };
    for (const auto& [prize, model] : kModels)
        if (prize == id) return model;
    return nullptr;
}

/// At the line's point at the time, facing along the line.
void PlaceOnLine(engine::GameObject& object, const Trajectory& line, float time) {
    const engine::Vector3 at = line.GetPointAtTime(time);
    const engine::Vector3 ahead = line.GetPointAtTime(time + kLookAhead) - at;
    // Two points that coincide give no direction to look along, so the object then takes the
    // default quaternion rather than a rotation built from a zero vector.
    engine::PoseMath::Place(object, at,
                            ahead.Magnitude() > 0 ? engine::Quaternion::LookRotation(ahead) : engine::Quaternion{});
}

engine::BoxCollider& AddVolume(engine::GameObject& object, const engine::Vector3& size) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return box;
}

// The static inside the function is built on the first call, so start-up order between source
// files does not matter. Returning a reference lets `Instance` both read and replace the handle.
engine::Handle<TriggersController>& Remembered() {
    static engine::Handle<TriggersController> remembered;
    return remembered;
}

}  // namespace

// A handle that still resolves is returned at once; otherwise the scene is searched and the result
// remembered. Keeping a handle instead of a pointer lets a controller that went with its scene
// read as null, so the next scene's one is looked up. Finding nothing stores an empty handle, and
// the next call searches again. Callers get null when there is no engine or no controller.
TriggersController* TriggersController::Instance() {
    auto& remembered = Remembered();
    if (TriggersController* live = remembered.Get()) return live;
    if (!engine::Engine::Exists()) return nullptr;
    TriggersController* found = engine::Engine::Current().FindObjectOfType<TriggersController>();
    remembered = found ? found->GetHandle<TriggersController>() : engine::Handle<TriggersController>();
    return found;
}

// Builds what the box zones share; the caller adds the behaviour component. It does not record the
// zone, so the caller must also pass the result to `list`, or `Reset` will not show it again. The
// trajectory controller and its centre line must exist before the call.
engine::GameObject& TriggersController::NewZone(const std::string& name, const char* tag, const RoadTrigger& zone) {
    auto& engine = engine::Engine::Current();
    engine::GameObject& object = engine.CreateObject(name, &gameObject());
    object.SetTag(tag);
    object.SetLayer(Layers::TRIGGERS);
    PlaceOnLine(object, *TrajectoryController::Instance()->CentralTrajectory(), zone.time);
    AddVolume(object, zone.size);
    return object;
}

// The data file is read and checked before any object is created, so a bad record throws while the
// scene is still untouched. `raceData.Track` must be set, and the trajectory controller must
// already have its centre line, because almost everything here is placed by a time on that line.
void TriggersController::Init(const RaceData& raceData) {
    const TrackData& track = *raceData.Track;
    const std::string file = ResourcesManager::ToPath(Trajectory::kPathPattern, {track.Scene, track.Road, kDataFile});
    const auto asset = ResourcesManager::Load<engine::TextAsset>(Trajectory::kPathPattern, {track.Scene, track.Road, kDataFile});
    if (!asset) throw TrackFileError(file + ": the track has no such file");
    triggersData = TriggersData::Read(asset->text, file);
    triggersList.clear();

    auto* trajectories = TrajectoryController::Instance();
    // Sharing ownership keeps this line alive through the `LoadTrajectories` call further down,
    // whatever that does to the controller's own references.
    const std::shared_ptr<Trajectory> center = trajectories->CentralTrajectory();
    auto& engine = engine::Engine::Current();
    // Records what a restart has to show again. Objects not passed here, such as the finish zone
    // and its barrels, are left as they are by `Reset`.
    const auto list = [this](engine::GameObject& object) { triggersList.push_back(object.GetHandle()); };

    // Finish line, its model and its barrels.
    const FinishRoadTrigger& finish = triggersData.finishRoadTrigger;
    engine::GameObject& finishObject = engine.CreateObject("PositionFinishTrigger", &gameObject());
    finishObject.SetTag(Tags::FINISH_POINT);
    finishObject.SetLayer(Layers::TRIGGERS);
    PlaceOnLine(finishObject, *center, finish.time);
    AddVolume(finishObject, finish.size);
    engine::GameObject* model = ResourcesManager::InstantiateTemplate(&finishObject, kFinishTemplate, {"Finish"});
    if (!model) throw TrackFileError("The finish model \"Prefabs/TrackObjects/Finish\" is missing");
    PlaceOnLine(*model, *center, finish.time);
    // Only the height is reduced: the default 35 x 25 x 5 zone gives a scale of 35 x 16.25 x 5.
    // The trigger box keeps its full size because it sits on the parent, not on the model.
    model->transform().localScale = {finish.size.x, finish.size.y * 0.65f, finish.size.z};
    list(*model);
    // The factors are halves of the finish width to either side of the centre line: a width of 35
    // puts the barrels at -17.5 and 17.5.
    for (const auto& [name, side] : {std::pair{"BarrelLeft", -0.5f}, std::pair{"BarrelRight", 0.5f}}) {
        engine::GameObject* barrel = ResourcesManager::InstantiateTemplate(&finishObject, kFinishTemplate, {"FinishBarrel"});
        if (!barrel) throw TrackFileError("The finish barrel \"Prefabs/TrackObjects/FinishBarrel\" is missing");
        barrel->SetName(name);
        // Only the position comes from the line. `Place` takes a rotation too, so the barrel's
        // current one is read and handed back.
        engine::PoseMath::Place(*barrel, center->GetPointWithOffsetByTime(finish.time, finish.size.x * side),
                                engine::PoseMath::Of(*barrel).rotation);
    }

    // The switch only affects building: the records were already read and checked, so a bad bot
    // zone stops the load even with the switch off.
    if (track.BotParametersTrigger) {
        for (std::size_t i = 0; i < triggersData.botNichtRoadTriggers.size(); ++i) {
            const auto& zone = triggersData.botNichtRoadTriggers[i];
            auto& object = NewZone("BotNichtTrigger_" + std::to_string(i), Tags::NICHT, zone);
            auto& c = object.AddComponent<BotNichtTrigger>();
            c.botId = zone.botId;
            c.parametersDifference = zone.parametersDifference;
            c.weightDifferece = zone.weightDifferece;
            list(object);
        }
    }
    for (std::size_t i = 0; i < triggersData.brakeCarRoadTriggers.size(); ++i) {
        const auto& zone = triggersData.brakeCarRoadTriggers[i];
        auto& object = NewZone("BrakeTrigger_" + std::to_string(i), Tags::UNTAGGED, zone);
        object.AddComponent<BrakeTrigger>().resultSpeed = zone.resultSpeed;
        list(object);
    }
    for (std::size_t i = 0; i < triggersData.playerNitroRoadTriggers.size(); ++i) {
        auto& object = NewZone("PlayerNitroTrigger_" + std::to_string(i), Tags::NITRO, triggersData.playerNitroRoadTriggers[i]);
        // Nitro and drift zones share this component; their tags differ, and only drift zones set
        // `TrackDirection`.
        object.AddComponent<PlayerHintTrigger>();
        list(object);
    }
    for (std::size_t i = 0; i < triggersData.playerDriftRoadTriggers.size(); ++i) {
        const auto& zone = triggersData.playerDriftRoadTriggers[i];
        auto& object = NewZone("PlayerDriftTrigger_" + std::to_string(i), Tags::DRIFT, zone);
        object.AddComponent<PlayerHintTrigger>().TrackDirection = zone.TrackDirection;
        list(object);
    }

    // Prizes fill consecutive slots from a random first one; surplus prizes or slots are dropped.
    const auto& slots = triggersData.prizeRoadTriggers;
    // `r` indexes `slots` directly, so it must stay below the size. With no slots the draw is
    // skipped and the loop does not run, so the modulo never divides by zero. With 4 slots, a draw
    // of 3 and 2 prizes, slots 3 and 0 are filled.
    int r = slots.empty() ? 0 : engine::Random::Range(0, static_cast<int>(slots.size()));
    for (std::size_t k = 0; k < slots.size() && k < raceData.BonusPrizes.size(); ++k) {
        const RaceBonusPrize& prize = raceData.BonusPrizes[k];
        const char* name = PrizeModel(prize.id);
        engine::GameObject* object =
            name ? ResourcesManager::InstantiateTemplate(&gameObject(), std::string("Prefabs/Prizes/") + name) : nullptr;
        // The slot index moves on after a failure too, so the next prize takes the next slot, not
        // this one.
        if (!object) {
            engine::Log::Error("No prize model for the bonus prize \"" + prize.id + "\"; its slot stays empty");
        } else {
            // Numbered by slot, not by prize, so the name leads back to the record in the data
            // file.
            object->SetName("PrizeTrigger_" + std::to_string(r));
            const PrizeRoadTrigger& slot = slots[static_cast<std::size_t>(r)];
            const engine::Vector3 at = center->TransformOffset(slot.time, slot.offsetPos);
            // Subtracting the farther point from the nearer one points back down the line, so the
            // prize faces approaching cars, the reverse of `PlaceOnLine`. Both points carry the
            // same offset, so the heading follows the shifted path.
            const engine::Vector3 back = at - center->TransformOffset(slot.time + kLookAhead, slot.offsetPos);
            engine::PoseMath::Place(*object, at,
                                    back.Magnitude() > 0 ? engine::Quaternion::LookRotation(back) : engine::Quaternion{});
            list(*object);
            if (auto* trigger = object->GetComponentInChildren<PrizeTrigger>()) {
                trigger->prize = prize;
                // A pick-up below the model hides itself alone; the restart shows it again.
                if (&trigger->gameObject() != object) list(trigger->gameObject());
            }
        }
        r = (r + 1) % static_cast<int>(slots.size());
    }

    // The lanes are read right after this, so the load comes first. A track without lanes falls
    // back to the centre line, which keeps `lanes` non-empty for the clamp below.
    trajectories->LoadTrajectories();
    std::vector<std::shared_ptr<Trajectory>> lanes = trajectories->LaneTrajectories();
    if (lanes.empty()) lanes.push_back(center);
    const float start = triggersData.startRoadTrigger.time;
    for (std::size_t l = 0; l < raceData.NitroLaneItems.size(); ++l) {
        const NitroLane& item = raceData.NitroLaneItems[l];
        // The row's centre is a share of the stretch from start to finish; each item then goes
        // back half a row and forward by its own index. With start 0.065, finish 0.95, share 0.5,
        // distance 0.01 and 4 points, the centre is 0.5075 and the items stand at 0.4875, 0.4975,
        // 0.5075 and 0.5175.
        const float t = start + (finish.time - start) * std::clamp(item.timeCenterLane, 0.0f, 1.0f) +
                        item.distance * (static_cast<float>(item.pointsInLane) * -0.5f) +
                        item.distance * static_cast<float>(item.indexInLane);
        // Drops items at or past the finish. The negated form also drops a time that is not a
        // number, since any comparison with it is false.
        if (!(t < finish.time)) continue;
        engine::GameObject* object = ResourcesManager::InstantiateTemplate(&gameObject(), "Prefabs/Prizes/prize_nitro_lane");
        if (!object) throw TrackFileError("The nitro lane model \"Prefabs/Prizes/prize_nitro_lane\" is missing");
        object->SetName("NitroLaneTrigger_" + std::to_string(l));
        // A lane outside the list goes to the nearest one: with 3 lanes, 5 becomes 2 and -1
        // becomes 0.
        const int lane = std::clamp(item.lane, 0, static_cast<int>(lanes.size()) - 1);
        PlaceOnLine(*object, *lanes[static_cast<std::size_t>(lane)], t);
        auto* trigger = object->GetComponentInChildren<NitroLaneTrigger>();
        // A model that brings no trigger gets one on its root, so there is a component to receive
        // the item either way.
        if (!trigger) trigger = &object->AddComponent<NitroLaneTrigger>();
        trigger->nitroLane = item;
    }

    // The first variant with the track's set name wins. With no match this stays -1, and zones
    // with a variant of 0 or above are all skipped.
    int set = -1;
    for (std::size_t i = 0; i < triggersData.checkpointVariants.size(); ++i)
        if (triggersData.checkpointVariants[i].name == track.CheckpointSet) {
            set = static_cast<int>(i);
            break;
        }
    int numbered = 0;
    for (const auto& zone : triggersData.checkpointRoadTriggers) {
        if (zone.variant != set) continue;
        // The counter moves only for zones that are kept: variants 0, 1, 0 with set 0 give names
        // ending in 0 and 1.
        auto& object = NewZone("CheckpointTrigger_" + std::to_string(numbered++), Tags::CHECKPOINT, zone);
        // The offset is in world axes, not turned with the road.
        object.transform().localPosition = object.transform().localPosition + zone.offsetPos;
        object.AddComponent<CheckpointTrigger>().Init();
        list(object);
    }

    for (std::size_t i = 0; i < triggersData.trafficRoadTriggers.size(); ++i) {
        const auto& zone = triggersData.trafficRoadTriggers[i];
        auto& object = NewZone("TrafficTrigger_" + std::to_string(i), Tags::TRAFFIC, zone);
        auto& c = object.AddComponent<TrafficTrigger>();
        // The position in the file is the id that the zone's events carry and that
        // `TrafficPoint::triggerId` refers to, so reordering these zones means renumbering the
        // traffic points.
        c.id = static_cast<int>(i);
        c.producer = zone.producer;
        list(object);
    }

    // Only the raced road keeps its borders, inactive ones included.
    const std::string borders[] = {track.Road + "_colliderL", track.Road + "_colliderR", track.Road + "_hitcolliderL",
                                   track.Road + "_hitcolliderR"};
    // Searches the whole scene, not just this object's children. The tag selects the borders and
    // the full name decides, so a border whose name differs at all from these four is switched
    // off.
    for (engine::GameObject* object : engine.AllObjects()) {
        if (!object->CompareTag(Tags::ROAD_BORDER_LEFT) && !object->CompareTag(Tags::ROAD_BORDER_RIGHT)) continue;
        object->SetActive(std::find(std::begin(borders), std::end(borders), object->name()) != std::end(borders));
    }

    if (raceData.IsTutorialEnabled) {
        for (std::size_t i = 0; i < triggersData.tutorialRoadTriggers.size(); ++i) {
            const auto& zone = triggersData.tutorialRoadTriggers[i];
            auto& object = NewZone("TutorialTrigger_" + std::to_string(i), Tags::TUTORIAL, zone);
            // Unlike a traffic zone's, this id comes from the record, so tutorial zones can be
            // reordered freely.
            object.AddComponent<TutorialTrigger>().id = zone.id;
            list(object);
        }
    }
}

void TriggersController::Reset() {
    // Objects destroyed since `Init` give null and are skipped. Only the active state is set here;
    // a component's own enabled flag stays as it was.
    for (auto& handle : triggersList)
        if (engine::GameObject* object = handle.Get()) object->SetActive(true);
}
