/** @file built_in_tracks_test.cpp Every built-in track's lines, as the build made them, load through the game's own path. */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "car/track/trajectory_controller.h"
#include "common/engine_fixture.h"
#include "config/configurations.h"
#include "config/race_records.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/pose_math.h"
#include "race/generation/street_race_names.h"
#include "race/race_data.h"
#include "race/track/obstacles_controller.h"
#include "race/track/obstacles_data.h"
#include "race/track/track_scenes.h"
#include "race/track/traffic_controller.h"
#include "race/track/traffic_data.h"
#include "race/track/triggers_controller.h"
#include "race/track/triggers_data.h"
#include "state/global_data.h"

using namespace Trajectories;

namespace {

using BuiltInTracks = testing_support::EngineTest;

// Feeds the files of each row in the track table through the controllers and readers that a race
// uses, so incomplete track data shows up as a failing row. The tests widen step by step: first
// the lines of a road, then its zone, traffic and obstacle files, then the set names in the race
// tables, and last whole scenes with a race set up on them. The scene test shares the global
// configuration and the registered templates with the controllers, so it fills both before it
// loads a scene and clears the configuration at the end.
TEST_F(BuiltInTracks, EveryTrackRowHasItsSixLines) {
    std::ifstream in(testing_support::AssetsFolder() / "Configs/Tables/Tracks.json");
    ASSERT_TRUE(in);
    const auto rows = nlohmann::json::parse(in);
    ASSERT_FALSE(rows.empty());
    // One controller serves all rows, so the count of six below also shows that loading a track
    // replaces the lines of the one before.
    auto& controller = engine().CreateObject("Track").AddComponent<TrajectoryController>();
    for (const auto& row : rows) {
        SCOPED_TRACE(row["id"].get<std::string>());
        RaceData race;
        race.Track = std::make_shared<TrackData>();
        race.Track->Scene = row["scene"];
        race.Track->Road = row["road"];
        // Init tells the controller which scene and road to use, so it has to come before
        // LoadTrajectories.
        ASSERT_NO_THROW(controller.Init(*race.Track));
        ASSERT_NO_THROW(controller.LoadTrajectories());
        // The centre line, the jitter line and four lanes.
        EXPECT_EQ(controller.Count(), 6);
        const auto center = controller.CentralTrajectory();
        EXPECT_GT(center->Count, 100);
        EXPECT_GT(center->Distance, 400);
        const auto& lanes = controller.LaneTrajectories();
        ASSERT_EQ(lanes.size(), 4u);
        // Lanes run beside the centre, numbered from the left, and map their start and finish
        // to the same ends of the road.
        for (std::size_t i = 0; i < lanes.size(); ++i) {
            EXPECT_EQ(lanes[i]->Count, center->Count);
            // Times are shares of the way along a line. A lane stored in the opposite direction
            // would map 0.01 to somewhere near 0.99 and fail here.
            EXPECT_LT(controller.CentralToTrajectoryTime(0.01f, *lanes[i]), 0.02f);
            EXPECT_GT(controller.CentralToTrajectoryTime(0.98f, *lanes[i]), 0.97f);
        }
        const engine::Vector3 start = center->GetPointByIndex(0);
        // A point offset by +1 from the centre, minus the centre itself, gives the direction to
        // the right. The sign of the dot product then tells the side: negative for lane 0 on the
        // left, positive for lane 3 on the right.
        const engine::Vector3 right = center->GetPointWithOffsetByIndex(0, 1) - start;
        EXPECT_LT(engine::Vector3::Dot(lanes[0]->GetPointByIndex(0) - start, right), 0);
        EXPECT_GT(engine::Vector3::Dot(lanes[3]->GetPointByIndex(0) - start, right), 0);
        const auto jitter = controller.JitterTrajectory();
        EXPECT_EQ(jitter->Count, center->Count);
    }
}

// The sets the race generators name, and the zones a street race and the tutorial use.
TEST_F(BuiltInTracks, EveryTrackHasItsZoneTrafficAndObstacleFiles) {
    std::ifstream in(testing_support::AssetsFolder() / "Configs/Tables/Tracks.json");
    ASSERT_TRUE(in);
    const auto rows = nlohmann::json::parse(in);
    for (const auto& row : rows) {
        SCOPED_TRACE(row["id"].get<std::string>());
        const std::string scene = row["scene"], road = row["road"];
        // An asset that is not found gives an empty text here, so the null pointer is never
        // dereferenced.
        auto text = [&](const char* file) {
            auto asset = ResourcesManager::Load<engine::TextAsset>("Trajectories/{0}/{1}/{2}", {scene, road, file});
            return asset ? asset->text : std::string();
        };
        TriggersData zones;
        // The variable is declared outside and assigned inside the macro, because the macro's
        // block would end the life of a variable declared in it.
        ASSERT_NO_THROW(zones = TriggersData::Read(text("data"), "data"));
        EXPECT_GE(zones.prizeRoadTriggers.size(), 6u);
        EXPECT_FALSE(zones.playerNitroRoadTriggers.empty() || zones.brakeCarRoadTriggers.empty() ||
                     zones.botNichtRoadTriggers.empty() || zones.trafficRoadTriggers.empty());
        EXPECT_GE(zones.checkpointVariants.size(), 2u);
        // The variant is an index into checkpointVariants, so with two variants the highest one
        // allowed is 1.
        for (const auto& z : zones.checkpointRoadTriggers) EXPECT_LT(z.variant, static_cast<int>(zones.checkpointVariants.size()));

        TrafficData traffic;
        ASSERT_NO_THROW(traffic = TrafficData::Read(text("traffic"), "traffic"));
        std::set<std::string> sets;
        // Collecting the names first lets each name from the generators be looked up, with the
        // missing one printed on failure.
        for (const auto& v : traffic.trafficVariants) sets.insert(v.name);
        for (const auto& kind : StreetRaceNames::All())
            for (std::string_view set : kind.trafficSets) EXPECT_TRUE(sets.contains(std::string(set))) << set;
        // The tutorial race's set, and the test drive's.
        EXPECT_TRUE(sets.contains("tutorial") && sets.contains("all_lanes_00"));
        // Both flags gather over all points, so one oncoming car and one car tied to an existing
        // zone are enough for a track.
        bool opposite = false, waiting = false;
        for (const auto& p : traffic.trafficPoints) {
            opposite |= p.direction == TrafficDirection::Opposite;
            // The lower bound matters: a negative triggerId is no index into the zones, and such a
            // car does not count as waiting for one.
            waiting |= p.triggerId >= 0 && p.triggerId < static_cast<int>(zones.trafficRoadTriggers.size());
            // Each car has to stand before the finish zone.
            EXPECT_LT(p.time, zones.finishRoadTrigger.time);
        }
        EXPECT_TRUE(opposite && waiting);

        ObstaclesData obstacles;
        ASSERT_NO_THROW(obstacles = ObstaclesData::Read(text("obstacles"), "obstacles"));
        std::set<std::string> obstacleSets;
        for (const auto& v : obstacles.obstacleVariants) obstacleSets.insert(v.name);
        for (const auto& kind : StreetRaceNames::All())
            for (std::string_view set : kind.obstacleSets) EXPECT_TRUE(obstacleSets.contains(std::string(set))) << set;
    }
}

// A configured race names one of the sets in its track's traffic file, never a traffic car row.
TEST_F(BuiltInTracks, EveryConfiguredTrafficSetIsASetOfTheTracks) {
    // The stream is not checked here, but json::parse throws when it gets no valid JSON, so an
    // absent table still fails the test.
    auto table = [](const char* name) {
        std::ifstream in(testing_support::AssetsFolder() / "Configs/Tables" / name);
        return nlohmann::json::parse(in);
    };
    // Names from all tracks go into one pool, so a configured name counts as known when at least
    // one track has it.
    std::set<std::string> sets;
    for (const auto& row : table("Tracks.json")) {
        const std::string scene = row["scene"], road = row["road"];
        auto asset = ResourcesManager::Load<engine::TextAsset>("Trajectories/{0}/{1}/{2}", {scene, road, "traffic"});
        ASSERT_TRUE(asset) << scene;
        for (const auto& v : TrafficData::Read(asset->text, "traffic").trafficVariants) sets.insert(v.name);
    }
    std::set<std::string> obstacleSets;
    for (const auto& row : table("Tracks.json")) {
        const std::string scene = row["scene"], road = row["road"];
        auto asset = ResourcesManager::Load<engine::TextAsset>("Trajectories/{0}/{1}/{2}", {scene, road, "obstacles"});
        ASSERT_TRUE(asset) << scene;
        for (const auto& v : ObstaclesData::Read(asset->text, "obstacles").obstacleVariants) obstacleSets.insert(v.name);
    }
    // Brings the two forms of a value to one list: "a" becomes {a}, and ["a", ""] becomes {a} as
    // well. A row without the key, or with an empty name, asks for no set and gives nothing to
    // check.
    const auto named = [](const nlohmann::json& row, const char* key) {
        std::vector<std::string> ids;
        if (!row.contains(key)) return ids;
        const auto& value = row.at(key);
        for (const auto& set : value.is_array() ? value : nlohmann::json::array({value}))
            if (!set.get<std::string>().empty()) ids.push_back(set.get<std::string>());
        return ids;
    };
    for (const char* name : {"Tour.json", "Career.json", "MonoSeries.json", "Championship.json"})
        for (const auto& row : table(name)) {
            for (const std::string& id : named(row, "trafficSet")) EXPECT_TRUE(sets.contains(id)) << name << ": " << id;
            for (const std::string& id : named(row, "obstaclesSet"))
                EXPECT_TRUE(obstacleSets.contains(id)) << name << ": " << id;
        }
}

// Each scene and time of day builds its controllers and borders, and a race sets up on it with
// every zone, prize, traffic car and obstacle its files give.
TEST_F(BuiltInTracks, EveryTrackSceneBuildsAndARaceSetsUpOnIt) {
    std::ifstream in(testing_support::AssetsFolder() / "Configs/Tables/Tracks.json");
    ASSERT_TRUE(in);
    const auto rows = nlohmann::json::parse(in);
    std::vector<TrackConfig> tracks;
    for (const auto& row : rows) {
        TrackConfig t;
        t.id = row["id"];
        t.scene = row["scene"];
        t.road = row["road"];
        tracks.push_back(t);
    }
    std::ifstream trafficIn(testing_support::AssetsFolder() / "Configs/Tables/Traffic.json");
    ASSERT_TRUE(trafficIn);
    std::vector<std::string> prefabs;
    auto config = std::make_shared<Configurations>();
    for (const auto& row : nlohmann::json::parse(trafficIn)) {
        prefabs.push_back(row["prefab"]);
        // The configuration gets the same prefabs that are registered as templates below, so a
        // traffic row picked during Init has a template to be built from.
        config->Traffic.push_back({row["id"], row["prefab"]});
    }
    GlobalData::Configurations = config;
    ASSERT_FALSE(prefabs.empty());
    TrackScenes::RegisterTemplates(prefabs);
    // Scenes are loaded below by name, scene plus "_" plus time of day, so they have to be
    // registered first.
    TrackScenes::Register(engine(), tracks);
    for (const TrackConfig& t : tracks) {
        for (const char* time : TrackScenes::kTimesOfDay) {
            SCOPED_TRACE(t.scene + "_" + time);
            ASSERT_TRUE(engine().LoadScene(t.scene + "_" + time));
            // The road's walls follow it on both sides, solid outside and hit volumes inside.
            for (const char* side : {"_colliderL", "_colliderR", "_hitcolliderL", "_hitcolliderR"}) {
                engine::GameObject* border = engine().Find(t.road + side);
                ASSERT_TRUE(border) << side;
                const auto segments = border->children();
                ASSERT_GT(segments.size(), 10u) << side;
                auto* box = segments.front()->GetComponent<engine::BoxCollider>();
                ASSERT_TRUE(box);
                // The second character tells the kinds apart: 'h' in "_hitcolliderL", 'c' in
                // "_colliderL". The hit volumes must be triggers and the walls must not.
                EXPECT_EQ(box->isTrigger, side[1] == 'h');
            }
            // Position of the first segment of a border. The borders are compared at this one
            // place along the road.
            const auto first = [&](const char* side) {
                return engine::PoseMath::Of(*engine().Find(t.road + side)->children().front()).position;
            };
            // Measured from the right wall, the left hit volume has to be nearer than the left
            // wall, which puts it on the inside.
            EXPECT_LT((first("_hitcolliderL") - first("_colliderR")).Magnitude(),
                      (first("_colliderL") - first("_colliderR")).Magnitude());
            // Looked up again after each load, since every scene builds its own controllers.
            auto* triggers = TriggersController::Instance();
            auto* traffic = engine().FindObjectOfType<TrafficController>();
            auto* obstacles = engine().FindObjectOfType<ObstaclesController>();
            ASSERT_TRUE(triggers && traffic && obstacles);
            RaceData race;
            race.Track = std::make_shared<TrackData>();
            race.Track->Scene = t.scene;
            race.Track->Road = t.road;
            race.Track->TrafficSet = "all_lanes_01";
            race.Track->TrafficLanesData = {{"lane_1", 1}, {"lane_2", 1}, {"lane_3", 1}, {"lane_4", 1}};
            race.Track->ObstaclesSet = "var1";
            race.Track->CheckpointSet = "Variant 1";
            // These two prizes make three entries in triggersList, because the ramp has a pick-up
            // besides.
            race.BonusPrizes = {{"SILVER", 100}, {"RAMP", 0}};
            // The lines come first: the zones, cars and obstacles set up below are placed by their
            // time along them.
            Trajectories::TrajectoryController::Instance()->Init(*race.Track);
            ASSERT_NO_THROW(triggers->Init(race));
            // finish, prizes (the ramp's pick-up besides), hints, brake, checkpoints, traffic zones
            EXPECT_EQ(triggers->triggersList.size(), 1u + 3 + 2 + 1 + 2 + 3 + 2);
            ASSERT_NO_THROW(traffic->Init(race));
            EXPECT_EQ(traffic->trafficList.size(), 8u * 4);
            ASSERT_NO_THROW(obstacles->Init(race));
            EXPECT_EQ(obstacles->obstacleList.size(), 10u);
        }
    }
    // The configuration is global and would otherwise stay in place for the tests that run after
    // this one.
    GlobalData::Configurations.reset();
}

}  // namespace
