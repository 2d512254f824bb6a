/** @file track_triggers_test.cpp Track data files read with their defaults and refusals, zones built from them, thinning and braking. */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "car/track/bot_nicht_trigger.h"
#include "car/track/brake_trigger.h"
#include "car/track/trajectory_controller.h"
#include "car/track/trajectory_serializer.h"
#include "common/engine_fixture.h"
#include "core/event_manager.h"
#include "core/tags.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/pose_math.h"
#include "engine/random.h"
#include "race/race_data.h"
#include "race/track/checkpoint_trigger.h"
#include "race/track/nitro_lane_trigger.h"
#include "race/track/obstacles_data.h"
#include "race/track/prize_trigger.h"
#include "race/track/road_trigger_events.h"
#include "race/track/spawn_thinning.h"
#include "race/track/track_file_reader.h"
#include "race/track/traffic_data.h"
#include "race/track/traffic_trigger.h"
#include "race/track/triggers_controller.h"
#include "race/track/tutorial_trigger.h"

using engine::Vector3;
using Trajectories::TrajectoryController;

namespace {

// Absent keys leave the members' defaults in place, at the top level and inside array elements
// alike. The expected numbers pin those defaults, so a track file that omits a key depends on
// them.
TEST(TrackFiles, EmptyObjectsKeepEveryDefault) {
    const TriggersData d = TriggersData::Read("{}", "data");
    EXPECT_FLOAT_EQ(d.startRoadTrigger.time, 0.065f);
    EXPECT_EQ(d.startRoadTrigger.size, (Vector3{35, 1, 1}));
    EXPECT_FLOAT_EQ(d.finishRoadTrigger.time, 0.95f);
    EXPECT_EQ(d.finishRoadTrigger.size, (Vector3{35, 25, 5}));
    // Arrays that are missing from the file read as empty, not as one default zone. Only the start
    // and finish exist without being listed.
    EXPECT_TRUE(d.prizeRoadTriggers.empty() && d.checkpointRoadTriggers.empty() && d.trafficRoadTriggers.empty());

    // An empty object inside the array still counts as one point, filled entirely from defaults.
    const TrafficData t = TrafficData::Read(R"({"trafficPoints":[{}]})", "traffic");
    ASSERT_EQ(t.trafficPoints.size(), 1u);
    const TrafficPoint& p = t.trafficPoints[0];
    EXPECT_EQ(p.triggerId, -1);
    EXPECT_EQ(p.trajectoryId, "lane_1");
    EXPECT_EQ(p.direction, TrafficDirection::Passing);
    EXPECT_FLOAT_EQ(p.speed, 10);
    // By default a traffic point gives prizes at its sides but not at its front or rear.
    EXPECT_FALSE(p.frontPrize || p.rearPrize);
    EXPECT_TRUE(p.leftPrize && p.rightPrize);

    const ObstaclesData o = ObstaclesData::Read(R"({"obstaclePoints":[{"obstacleId":"cone"}]})", "obstacles");
    ASSERT_EQ(o.obstaclePoints.size(), 1u);
    EXPECT_EQ(o.obstaclePoints[0].angles, (Vector3{0, 180, 0}));
    EXPECT_EQ(o.obstaclePoints[0].type, ObstacleType::Type1);
}

// Enumerations are stored as plain numbers, so reordering or renumbering the enumerators would
// change what existing track files mean. Here 1 reads as Sides::right and 2 as
// TriggerProducer::bot.
TEST(TrackFiles, ZonesReadTheirKeysAndEnumerationsByNumber) {
    const TriggersData d = TriggersData::Read(R"({
        "brakeCarRoadTriggers": [{"time": 0.5, "resultSpeed": 12, "size": {"x": 30, "y": 20, "z": 40}}],
        "playerDriftRoadTriggers": [{"time": 0.2, "TrackDirection": 1}],
        "botNichtRoadTriggers": [{"botId": 2, "weightDifferece": 1.2}],
        "checkpointRoadTriggers": [{"time": 0.3, "variant": -1, "offsetPos": {"x": 1, "y": 2, "z": 3}}],
        "trafficRoadTriggers": [{"producer": 2}]})",
                                              "data");
    ASSERT_EQ(d.brakeCarRoadTriggers.size(), 1u);
    EXPECT_FLOAT_EQ(d.brakeCarRoadTriggers[0].resultSpeed, 12);
    EXPECT_EQ(d.brakeCarRoadTriggers[0].size, (Vector3{30, 20, 40}));
    EXPECT_EQ(d.playerDriftRoadTriggers[0].TrackDirection, Sides::right);
    EXPECT_EQ(d.botNichtRoadTriggers[0].botId, 2);
    // The object holds "weightDifferece": 1.2 but no "parametersDifference". An unknown key is
    // neither an error nor a substitute, so the field stays at 1.
    EXPECT_FLOAT_EQ(d.botNichtRoadTriggers[0].parametersDifference, 1);
    EXPECT_EQ(d.checkpointRoadTriggers[0].variant, -1);
    // The default name matters to the zone tests below: it is the last part of the path
    // Prefabs/Checkpoints/Checkpoint, which the fixture registers.
    EXPECT_EQ(d.checkpointRoadTriggers[0].prefabName, "Checkpoint");
    EXPECT_EQ(d.checkpointRoadTriggers[0].offsetPos, (Vector3{1, 2, 3}));
    EXPECT_EQ(d.trafficRoadTriggers[0].producer, TriggerProducer::bot);
}

// A refusal has to be usable by whoever edits the track file: the message starts with the file's
// name, then gives the full key path, with the array index where there is one, and in most cases
// the value.
TEST(TrackFiles, BadInputNamesTheFileKeyAndValue) {
    struct Case {
        // Also the index into the files array below, so both must keep the same order.
        int reader;  // 0 data, 1 traffic, 2 obstacles
        const char* text;
        const char* mentions;  // the key path and the value, as the message shows them
    };
    // The rows cover wrong JSON types, times outside 0 to 1, a number too large for a float
    // (1e300), a size with a zero side, negative speeds, a fraction where a whole number is
    // needed, and numbers outside an enumeration. TrackDirection and direction refuse 0, so a
    // zeroed field is not taken for a valid choice. Names with a slash, a backslash or ".." are
    // refused because names become parts of resource paths. Values are matched in compact JSON, so
    // {"time": 0.2} in the input appears as {"time":0.2} in the message.
    const Case cases[] = {
        {0, "[]", "not a JSON object"},
        {0, "{\"a\":", "not JSON"},
        {0, R"({"prizeRoadTriggers": {"time": 0.2}})", "\"prizeRoadTriggers\" holds {\"time\":0.2}"},
        {0, R"({"prizeRoadTriggers": [3]})", "\"prizeRoadTriggers[0]\" holds 3"},
        {0, R"({"finishRoadTrigger": {"time": 1.5}})", "\"finishRoadTrigger.time\" holds 1.5"},
        {0, R"({"finishRoadTrigger": {"time": -0.1}})", "\"finishRoadTrigger.time\" holds -0.1"},
        {0, R"({"startRoadTrigger": {"time": "0.1"}})", "\"startRoadTrigger.time\" holds \"0.1\""},
        {0, R"({"startRoadTrigger": {"time": 1e300}})", "\"startRoadTrigger.time\""},
        {0, R"({"brakeCarRoadTriggers": [{}, {"size": {"x": 35, "y": 0, "z": 5}}]})", "\"brakeCarRoadTriggers[1].size\""},
        {0, R"({"brakeCarRoadTriggers": [{"resultSpeed": -1}]})", "\"brakeCarRoadTriggers[0].resultSpeed\" holds -1"},
        {0, R"({"playerDriftRoadTriggers": [{"TrackDirection": 0}]})", "\"playerDriftRoadTriggers[0].TrackDirection\" holds 0"},
        {0, R"({"checkpointRoadTriggers": [{"prefabName": "../x"}]})", "\"checkpointRoadTriggers[0].prefabName\" holds \"../x\""},
        {0, R"({"tutorialRoadTriggers": [{"id": 1.5}]})", "\"tutorialRoadTriggers[0].id\" holds 1.5"},
        {0, R"({"trafficRoadTriggers": [{"producer": 3}]})", "\"trafficRoadTriggers[0].producer\" holds 3"},
        {1, R"({"trafficPoints": [{"direction": 0}]})", "\"trafficPoints[0].direction\" holds 0"},
        {1, R"({"trafficPoints": [{"speed": -2}]})", "\"trafficPoints[0].speed\" holds -2"},
        {1, R"({"trafficPoints": [{"trajectoryId": "lanes/lane_1"}]})", "\"trafficPoints[0].trajectoryId\" holds \"lanes/lane_1\""},
        {1, R"({"trafficPoints": [{"leftPrize": 1}]})", "\"trafficPoints[0].leftPrize\" holds 1"},
        {1, R"({"trafficVariants": "all"})", "\"trafficVariants\" holds \"all\""},
        {2, R"({"obstaclePoints": [{"obstacleId": "..\\cone"}]})", "\"obstaclePoints[0].obstacleId\""},
        {2, R"({"obstaclePoints": [{"type": 4}]})", "\"obstaclePoints[0].type\" holds 4"},
        {2, R"({"obstaclePoints": [{"angles": {"x": 0, "y": "a"}}]})", "\"obstaclePoints[0].angles.y\" holds \"a\""},
    };
    const char* files[] = {"Trajectories/S/r/data", "Trajectories/S/r/traffic", "Trajectories/S/r/obstacles"};
    for (const Case& c : cases) {
        // Adds the input text to failures reported inside this iteration, since the assertions
        // themselves are the same for each row.
        SCOPED_TRACE(c.text);
        try {
            if (c.reader == 0) TriggersData::Read(c.text, files[0]);
            if (c.reader == 1) TrafficData::Read(c.text, files[1]);
            if (c.reader == 2) ObstaclesData::Read(c.text, files[2]);
            // Reached only when the reader returned normally. The failure is non-fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "read without an error";
        } catch (const TrackFileError& e) {
            const std::string message = e.what();
            // rfind with start position 0 can match only at the beginning, so this is a "starts
            // with" test.
            EXPECT_EQ(message.rfind(files[c.reader], 0), 0u) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
    }
}

TEST(SpawnThinning, StepIsTheInverseDensityRoundedHalfToEven) {
    const std::pair<float, int> cases[] = {{1, 1}, {0.5f, 2}, {0.25f, 4}, {0.4f, 2}, {0.6f, 2}, {1.5f, 1},
                                           {0.3f, 3}, {2, 0},    {2.5f, 0},  {0, 0},    {-1, 0},   {0.2f, 5}};
    for (const auto& [density, step] : cases) EXPECT_EQ(SpawnThinning::Step(density), step) << density;
}

// The phase is added to the index: a point spawns when index + phase is a multiple of the step.
// With step 4 and phase 3, index 1 gives 4 and index 5 gives 8, while the next match, 9, is past
// the loop.
TEST(SpawnThinning, EveryStepthPointFromThePhase) {
    std::vector<int> picked;
    for (int i = 0; i < 9; ++i)
        if (SpawnThinning::Spawns(i, 4, 3)) picked.push_back(i);
    EXPECT_EQ(picked, (std::vector<int>{1, 5}));
    // Step 0 has to be handled before any remainder is taken, since a remainder by zero is
    // undefined.
    EXPECT_FALSE(SpawnThinning::Spawns(0, 0, 0));
}

// Builds a small track in memory, with its lines, prefabs and the two controllers on one object.
// The constructor registers no data file, so a test calls PutData before Init, and changes to race
// or to the resources must also come before Init to have an effect.
class Track : public testing_support::EngineTest {
protected:
    Track() {
        race.Track = std::make_shared<TrackData>();
        race.Track->Scene = "TestScene";
        race.Track->Road = "road";
        // A straight road along +z, 1 m per point; the lanes lie 3 m apart.
        std::vector<Vector3> center;
        // A point's index equals its z. A zone's time is a share of the 1000 points, so time 0.95
        // lands at z = 950, and not at 949.05 as a share of the 999 m length would give.
        for (int i = 0; i < 1000; ++i) center.push_back({0, 0, static_cast<float>(i)});
        PutLine("center", center);
        PutLine("jitter", center);
        for (int lane = 1; lane <= 4; ++lane) {
            std::vector<Vector3> points;
            // lane_1 lies at x = 3 and lane_4 at x = 12, while the centre line stays at x = 0. A
            // test can therefore tell from x alone which line a zone was placed on.
            for (const Vector3& p : center) points.push_back({static_cast<float>(lane) * 3, 0, p.z});
            PutLine("lane_" + std::to_string(lane), points);
        }
        auto& resources = engine().resources();
        resources.RegisterTemplate("Prefabs/TrackObjects/Finish", [](engine::GameObject& o) { o.SetName("Finish"); });
        // This template sets no name, so the names BarrelLeft and BarrelRight expected later must
        // be given during set up.
        resources.RegisterTemplate("Prefabs/TrackObjects/FinishBarrel", [](engine::GameObject&) {});
        resources.RegisterTemplate("Prefabs/Checkpoints/Checkpoint", [](engine::GameObject& o) { o.SetName("CheckpointModel"); });
        // These names are the lower-case forms of the prize ids SILVER, GOLD, NITRO and TIME used
        // in the tests. An id without a prefab here, such as MYSTERY, stands for an unknown prize.
        for (const char* name : {"prize_silver", "prize_gold", "prize_nitro", "prize_time"})
            resources.RegisterTemplate(std::string("Prefabs/Prizes/") + name,
                                       [](engine::GameObject& o) { o.AddComponent<PrizeTrigger>(); });
        resources.RegisterTemplate("Prefabs/Prizes/prize_nitro_lane", [](engine::GameObject& o) {
            o.AddComponent<engine::BoxCollider>().isTrigger = true;
            o.AddComponent<NitroLaneTrigger>();
        });
        auto& object = engine().CreateObject("Track");
        trajectories = &object.AddComponent<TrajectoryController>();
        controller = &object.AddComponent<TriggersController>();
    }

    // Writes the points with the project's own serializer, so the lines pass through the same text
    // form that the controller later reads. The path has to match the Scene and Road set in the
    // constructor.
    void PutLine(const std::string& id, const std::vector<Vector3>& points) {
        auto asset = std::make_shared<engine::TextAsset>();
        asset->text = Trajectories::TrajectorySerializer::WriteTrajectory(points);
        engine().resources().Register("Trajectories/TestScene/road/" + id, asset);
    }
    // Calling it again registers the new text under the same path, which lets one test go from a
    // broken file to a valid one.
    void PutData(const std::string& text) {
        auto asset = std::make_shared<engine::TextAsset>();
        asset->text = text;
        engine().resources().Register("Trajectories/TestScene/road/data", asset);
    }
    // The lines are loaded first because the zones are placed along them. Some tests call this
    // repeatedly and destroy the earlier zones beforehand.
    void Init() {
        trajectories->Init(*race.Track);
        controller->Init(race);
    }
    // Looks at direct children only and keeps their order, so objects inside a zone, such as the
    // finish barrels, are not found. The pointers go stale once the zones are destroyed, so call
    // it again after a new Init.
    std::vector<engine::GameObject*> Named(const std::string& prefix) const {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* child : controller->gameObject().children())
            if (child->name().rfind(prefix, 0) == 0) found.push_back(child);
        return found;
    }

    RaceData race;
    // Both pointers refer to components of the "Track" object. The fixture does not own or delete
    // them.
    TrajectoryController* trajectories = nullptr;
    TriggersController* controller = nullptr;
};

TEST_F(Track, AnEmptyFileGivesOnlyTheFinishLine) {
    PutData("{}");
    // The race offers a prize but the file lists no slot for it, so no prize zone may appear.
    race.BonusPrizes = {{"SILVER", 10}};
    Init();
    const auto children = controller->gameObject().children();
    ASSERT_EQ(children.size(), 1u);
    engine::GameObject& finish = *children[0];
    EXPECT_EQ(finish.name(), "PositionFinishTrigger");
    EXPECT_EQ(finish.tag(), "FinishPoint");
    EXPECT_NEAR(engine::PoseMath::Of(finish).position.z, 950, 1e-3);
    auto* box = finish.GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->size, (Vector3{35, 25, 5}));
    std::set<std::string> inside;
    for (auto* c : finish.children()) inside.insert(c->name());
    EXPECT_EQ(inside, (std::set<std::string>{"Finish", "BarrelLeft", "BarrelRight"}));
    // The barrels stand half the zone's width to either side of the centre line: 35 / 2 = 17.5.
    EXPECT_NEAR(engine::PoseMath::Of(*engine().Find("BarrelLeft")).position.x, -17.5f, 1e-3);
    EXPECT_NEAR(engine::PoseMath::Of(*engine().Find("BarrelRight")).position.x, 17.5f, 1e-3);
    // The start zone is kept as data only; the single child counted above shows that no object is
    // made for it.
    EXPECT_FLOAT_EQ(controller->triggersData.startRoadTrigger.time, 0.065f);
}

TEST_F(Track, MissingFilesAndFinishModelsStopTheSetUp) {
    // The fixture has registered the lines but no data file, so this is the missing file case. The
    // second call fails on its content and the third on a missing model.
    EXPECT_THROW(Init(), TrackFileError);
    PutData("{\"prizeRoadTriggers\": 3}");
    EXPECT_THROW(Init(), TrackFileError);
    PutData("{}");
    engine().resources().Unregister("Prefabs/TrackObjects/FinishBarrel");
    try {
        Init();
        ADD_FAILURE();
    } catch (const TrackFileError& e) {
        // The data is valid by now, so the message must name the prefab that could not be found.
        EXPECT_NE(std::string(e.what()).find("FinishBarrel"), std::string::npos);
    }
}

// A random slot takes the first prize and the following prizes take the following slots, wrapping
// round. If the first slot is 2, the three prizes go to slots 2, 0 and 1, at z = 600, 200 and 400.
TEST_F(Track, PrizesFillConsecutiveSlotsFromARandomFirst) {
    PutData(R"({"prizeRoadTriggers": [{"time": 0.2}, {"time": 0.4}, {"time": 0.6}]})");
    // Four prizes meet three slots, so the last one, TIME, gets no zone.
    race.BonusPrizes = {{"SILVER", 1}, {"GOLD", 2}, {"NITRO", 3}, {"TIME", 4}};
    std::set<int> firsts;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // Removes the zones of the previous seed, so that the count below covers one Init only.
        for (auto* c : controller->gameObject().children()) engine().DestroyImmediate(*c);
        engine::Random::Seed(seed);
        Init();
        const auto prizes = Named("PrizeTrigger_");
        ASSERT_EQ(prizes.size(), 3u);
        // Reads the slot from the last character of the name, which works while slot numbers have
        // one digit.
        const int r = prizes[0]->name().back() - '0';
        firsts.insert(r);
        for (int k = 0; k < 3; ++k) {
            const int slot = (r + k) % 3;
            EXPECT_EQ(prizes[k]->name(), "PrizeTrigger_" + std::to_string(slot));
            // Slot 0 has time 0.2 and each later slot adds 0.2, which is 200 points along z.
            EXPECT_NEAR(engine::PoseMath::Of(*prizes[k]).position.z, 200.0f * (slot + 1), 1e-2);
            EXPECT_EQ(prizes[k]->GetComponent<PrizeTrigger>()->prize, race.BonusPrizes[k]);
        }
    }
    // A fixed first slot would pass the checks in the loop; this one demands that the seeds lead
    // to at least two different ones.
    EXPECT_GT(firsts.size(), 1u);
}

TEST_F(Track, AnUnknownPrizeLeavesItsSlotEmptyAndTheNextTakesTheNext) {
    PutData(R"({"prizeRoadTriggers": [{"time": 0.2}, {"time": 0.4}, {"time": 0.6}]})");
    race.BonusPrizes = {{"MYSTERY", 1}, {"GOLD", 2}};
    // Must exist before Init, because the message about the unknown prize is written during set
    // up.
    testing_support::LogCapture log;
    Init();
    const auto prizes = Named("PrizeTrigger_");
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_EQ(prizes[0]->GetComponent<PrizeTrigger>()->prize.id, "GOLD");
    bool logged = false;
    for (const auto& e : log.entries) logged |= e.text.find("MYSTERY") != std::string::npos;
    // An unknown prize is reported and skipped, unlike a missing finish model, which stops the set
    // up with an exception.
    EXPECT_TRUE(logged);
}

// An item's time is the lane's centre, moved back by 0.1 and then on by indexInLane * distance. An
// item that ends up past the finish at 0.9 gets no zone, while a lane number out of range is
// pulled to the nearest lane instead of being dropped.
TEST_F(Track, NitroLanesStopBeforeTheFinishAndClampTheirLane) {
    PutData(R"({"startRoadTrigger": {"time": 0.1}, "finishRoadTrigger": {"time": 0.9}})");
    NitroLane base;
    base.amount = 25;
    base.timeCenterLane = 0.5f;  // 0.5 on the centre line
    base.pointsInLane = 2;
    base.distance = 0.1f;
    NitroLane high = base, low = base, past = base;
    high.lane = 7;
    high.indexInLane = 1;  // 0.5 - 0.1 + 0.1
    low.lane = -1;         // 0.4
    past.timeCenterLane = 2;  // clamped to the finish, then moved back 0.1 and on 0.4: 1.2
    past.indexInLane = 4;
    race.NitroLaneItems = {high, low, past};
    Init();
    const auto items = Named("NitroLaneTrigger_");
    // The item past the finish, at 1.2, is the one left out.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->name(), "NitroLaneTrigger_0");
    EXPECT_NEAR(engine::PoseMath::Of(*items[0]).position.x, 12, 1e-3);  // lane_4
    EXPECT_NEAR(engine::PoseMath::Of(*items[0]).position.z, 500, 1e-2);
    EXPECT_NEAR(engine::PoseMath::Of(*items[1]).position.x, 3, 1e-3);  // lane_1
    EXPECT_NEAR(engine::PoseMath::Of(*items[1]).position.z, 400, 1e-2);
    EXPECT_FLOAT_EQ(items[0]->GetComponent<NitroLaneTrigger>()->nitroLane.amount, 25);
}

// Tutorial and bot zones depend on a flag of the race or the track as well as on the file. Brake,
// nitro and drift zones are built from the file alone.
TEST_F(Track, TutorialAndBotZonesOnlyWhereTheRaceAsks) {
    PutData(R"({"tutorialRoadTriggers": [{"time": 0.3, "id": 4}],
                "botNichtRoadTriggers": [{"time": 0.4, "botId": 1, "parametersDifference": 0.8}],
                "brakeCarRoadTriggers": [{"time": 0.5, "resultSpeed": 10}],
                "playerNitroRoadTriggers": [{"time": 0.6}], "playerDriftRoadTriggers": [{"time": 0.7}]})");
    Init();
    EXPECT_TRUE(Named("TutorialTrigger_").empty());
    EXPECT_TRUE(Named("BotNichtTrigger_").empty());
    ASSERT_EQ(Named("BrakeTrigger_").size(), 1u);
    // Brake zones keep the engine's default tag, whereas nitro and drift zones carry a tag of
    // their own.
    EXPECT_EQ(Named("BrakeTrigger_")[0]->tag(), "Untagged");
    EXPECT_EQ(Named("PlayerNitroTrigger_0")[0]->tag(), "Nitro");
    EXPECT_EQ(Named("PlayerDriftTrigger_0")[0]->tag(), "Drift");

    for (auto* c : controller->gameObject().children()) engine().DestroyImmediate(*c);
    // The flags are read during Init, so the same file gives the two extra kinds of zone on the
    // second run.
    race.IsTutorialEnabled = true;
    race.Track->BotParametersTrigger = true;
    Init();
    ASSERT_EQ(Named("TutorialTrigger_").size(), 1u);
    EXPECT_EQ(Named("TutorialTrigger_")[0]->GetComponent<TutorialTrigger>()->id, 4);
    EXPECT_EQ(Named("TutorialTrigger_")[0]->tag(), "Tutorial");
    ASSERT_EQ(Named("BotNichtTrigger_").size(), 1u);
    EXPECT_FLOAT_EQ(Named("BotNichtTrigger_")[0]->GetComponent<BotNichtTrigger>()->parametersDifference, 0.8f);
}

// The set's name is looked up in checkpointVariants and its index selects the zones: "Variant 2"
// is index 1, which matches the times 0.3 and 0.5. Without a match the index is -1, which selects
// the zones marked with variant -1.
TEST_F(Track, CheckpointSetIsPickedByExactName) {
    PutData(R"({"checkpointVariants": [{"name": "Variant 1"}, {"name": "Variant 2"}],
                "checkpointRoadTriggers": [{"time": 0.2, "variant": 0}, {"time": 0.3, "variant": 1},
                                           {"time": 0.4, "variant": -1, "offsetPos": {"x": 2, "y": 0, "z": 0}},
                                           {"time": 0.5, "variant": 1}]})");
    race.Track->CheckpointSet = "Variant 2";
    Init();
    auto set = Named("CheckpointTrigger_");
    ASSERT_EQ(set.size(), 2u);
    // Zones are numbered among those built, not by their place in the file: the fourth entry
    // becomes number 1.
    EXPECT_EQ(set[1]->name(), "CheckpointTrigger_1");
    EXPECT_NEAR(engine::PoseMath::Of(*set[1]).position.z, 500, 1e-2);
    auto* checkpoint = set[0]->GetComponent<CheckpointTrigger>();
    ASSERT_TRUE(checkpoint && checkpoint->prizeObject);
    // The model hangs 1.1 above the zone's own origin.
    EXPECT_EQ(checkpoint->prizeObject->transform().localPosition, (Vector3{0, 1.1f, 0}));

    for (auto* c : controller->gameObject().children()) engine().DestroyImmediate(*c);
    // The comparison is case-sensitive, so this falls back to the variant -1 zone at time 0.4,
    // whose offset puts it at x = 2.
    race.Track->CheckpointSet = "variant 2";  // not the same name
    engine().resources().Unregister("Prefabs/Checkpoints/Checkpoint");
    Init();
    set = Named("CheckpointTrigger_");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_NEAR(engine::PoseMath::Of(*set[0]).position.x, 2, 1e-3);
    // A missing checkpoint model is tolerated: the zone is still built, only without an object to
    // show.
    EXPECT_EQ(set[0]->GetComponent<CheckpointTrigger>()->prizeObject, nullptr);
}

TEST_F(Track, ResetShowsWhatHidItselfAndOnlyTheRacedRoadKeepsItsBorders) {
    PutData(R"({"prizeRoadTriggers": [{"time": 0.2}], "checkpointRoadTriggers": [{"time": 0.3, "variant": -1}],
                "trafficRoadTriggers": [{"time": 0.4}]})");
    race.BonusPrizes = {{"SILVER", 1}};
    auto border = [&](const std::string& name, const char* tag, bool active) {
        auto& o = engine().CreateObject(name);
        o.SetTag(tag);
        o.SetActive(active);
        return &o;
    };
    // The borders start in the opposite state to the one expected, so the checks below fail unless
    // Init really switches them.
    auto* own = border("road_colliderL", Tags::ROAD_BORDER_LEFT, false);
    auto* ownHit = border("road_hitcolliderR", Tags::ROAD_BORDER_RIGHT, false);
    // "road2" also begins with "road", so matching on the bare road name would wrongly keep this
    // border.
    auto* other = border("road2_colliderL", Tags::ROAD_BORDER_LEFT, true);
    Init();
    EXPECT_TRUE(own->activeSelf() && ownHit->activeSelf());
    EXPECT_FALSE(other->activeSelf());

    std::vector<engine::GameObject*> used;
    for (const char* name : {"PrizeTrigger_", "CheckpointTrigger_0", "TrafficTrigger_0"}) {
        const auto found = Named(name);
        ASSERT_EQ(found.size(), 1u) << name;
        used.push_back(found[0]);
    }
    // Stands in for zones that hid themselves when used during a race. Reset must show the same
    // objects again without a new Init.
    for (auto* o : used) o->SetActive(false);
    controller->Reset();
    for (auto* o : used) EXPECT_TRUE(o->activeSelf()) << o->name();
}

// An event carries the zone's index in trafficRoadTriggers, which is how a listener knows which
// traffic to start or remove.
TEST_F(Track, TrafficZonesRaiseRunOrRemoveWithTheirIndexAndHide) {
    PutData(R"({"trafficRoadTriggers": [{"time": 0.4}, {"time": 0.5, "producer": 1}]})");
    Init();
    std::vector<std::pair<std::string, int>> heard;
    const auto handler = Events::EventHandler::Keyed(this, 0, [&](Events::Event& e) {
        // The cast relies on the handler being registered for the two TrafficTriggerEvent types
        // only.
        heard.emplace_back(e.Type(), static_cast<TrafficTriggerEvent&>(e).Id());
    });
    EventManager::AddEventListener(TrafficTriggerEvent::RUN, handler);
    EventManager::AddEventListener(TrafficTriggerEvent::REMOVE, handler);
    auto zones = Named("TrafficTrigger_");
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[1]->GetComponent<TrafficTrigger>()->producer, TriggerProducer::player);
    zones[1]->GetComponent<TrafficTrigger>()->HandlerActivate();
    zones[0]->GetComponent<TrafficTrigger>()->HandlerDestroy();
    // The handler holds a reference to the local list, so it has to be unregistered before the
    // test returns.
    EventManager::RemoveEventListener(TrafficTriggerEvent::RUN, handler);
    EventManager::RemoveEventListener(TrafficTriggerEvent::REMOVE, handler);
    // Zone 1 was activated first, so the order shows the calls and not the zones' positions. The
    // two type strings differ in case and are compared exactly.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"run", 1}, {"REMOVE", 0}}));
    EXPECT_FALSE(zones[0]->activeSelf() || zones[1]->activeSelf());
}

TEST_F(Track, BrakingReachesTheZoneSpeedOverItsDepth) {
    PutData(R"({"brakeCarRoadTriggers": [{"time": 0.5, "resultSpeed": 10, "size": {"x": 35, "y": 25, "z": 20}}]})");
    Init();
    auto* brake = Named("BrakeTrigger_0")[0]->GetComponent<BrakeTrigger>();
    ASSERT_TRUE(brake);
    EXPECT_FLOAT_EQ(brake->resultSpeed, 10);
    // Slowing evenly from 30 to 10 over the zone's depth of 20 takes (900 - 100) / (2 * 20) = 20.
    EXPECT_FLOAT_EQ(brake->CalculateBrakingByCurrentSpeed(30), 20);
    // At or below the zone's speed the braking is 0 and never negative, which would speed the car
    // up.
    EXPECT_FLOAT_EQ(brake->CalculateBrakingByCurrentSpeed(9), 0);
    EXPECT_FLOAT_EQ(brake->CalculateBrakingByCurrentSpeed(10), 0);
}

}  // namespace
