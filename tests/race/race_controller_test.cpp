/** @file race_controller_test.cpp Race set-up, phases, the frame's counters, the jammer and the judged result, on the first built-in track. */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "car/drive/bot_car.h"
#include "car/drive/bot_car_control.h"
#include "car/drive/car_input.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/drive/player_car_damage_event.h"
#include "car/look/places/prerender_race_car_place_controller.h"
#include "car/track/trajectory.h"
#include "car/track/trajectory_controller.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/service_locator.h"
#include "engine/time.h"
#include "race/i_race_result_source.h"
#include "race/race_controller.h"
#include "race/race_fixture.h"
#include "race/race_setup_check.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/camera/race_camera_sequence.h"
#include "race/screens/minimap_controller.h"
#include "race/track/road_trigger_events.h"
#include "race/track/track_scenes.h"
#include "race/track/triggers_controller.h"
#include "state/game_settings.h"

namespace {

/// Counts an event by name while it lives.
class EventCount {
public:
    explicit EventCount(std::string name) : name_(std::move(name)) {
        EventManager::AddEventListener(name_, Events::EventHandler::Bind(this, &EventCount::On));
    }
    ~EventCount() { EventManager::RemoveEventListener(name_, Events::EventHandler::Bind(this, &EventCount::On)); }
    // The listener is bound to this object's address. A copy would never have been registered
    // itself, yet its destructor would still ask for a removal.
    EventCount(const EventCount&) = delete;
    EventCount& operator=(const EventCount&) = delete;
    int count = 0;
    float lastAt = -1;

private:
    void On(Events::Event&) {
        ++count;
        // Remembers the race clock at the latest event. Without a race the earlier value stays,
        // which is −1 if there has been none.
        if (auto* race = RaceController::Instance()) lastAt = race->ElapsedTime();
    }
    std::string name_;
};

// Loads a small track scene through the real scene registry and runs the RaceController found in
// it. A test makes a record, calls Init, often freezes the cars so that it can set their progress
// and times by hand, and then changes phase, runs frames or sends events. The track row, the
// templates and the scene are registered before the scene is loaded, since the set-up looks the
// track up in the configuration.
class RaceControllerTest : public race_test::RaceTest {
protected:
    RaceControllerTest() {
        engine::Time::SetFixedDeltaTime(0.02f);
        track.id = "docks";
        track.scene = "Track_docks";
        track.road = "road_docks";
        config->Tracks.push_back(track);
        Configurations::Optimize(*config);
        TrackScenes::RegisterTemplates({});
        TrackScenes::Register(engine(), {track});
        LoadScene();
    }

    // Also called in the middle of tests to get a fresh controller, because one that has been
    // initialised refuses a second Init. Car pointers taken from the former race must not be used
    // afterwards. The ASSERT macros need a void function and return only from this helper, not
    // from the test that called it.
    void LoadScene() {
        ASSERT_TRUE(engine().LoadScene("Track_docks_day"));
        Frames(1);
        race = RaceController::Instance();
        ASSERT_NE(race, nullptr);
    }

    std::shared_ptr<RaceMember> Member(RaceMemberType type, const char* lane) {
        auto member = std::make_shared<RaceMember>(Car(), type);
        member->TrajectoryId = lane;
        return member;
    }

    // Builds a record that passes the set-up check. Bots are dealt over the four lanes in turn, so
    // a fifth would be on lane_1 again, and the player shares lane_2 with the second bot. Each
    // member gets its own car record.
    std::shared_ptr<RaceData> Record(int bots, RaceType type = RaceType::Regular) {
        auto data = std::make_shared<RaceData>();
        data->Type = type;
        data->Track = std::make_shared<TrackData>();
        data->Track->Id = track.id;
        data->Track->Scene = track.scene;
        data->Track->Road = track.road;
        const char* lanes[] = {"lane_1", "lane_2", "lane_3", "lane_4"};
        for (int i = 0; i < bots; ++i) data->BotMembers.push_back(Member(RaceMemberType::Bot, lanes[i % 4]));
        data->PlayerMember = Member(RaceMemberType::Player, "lane_2");
        return data;
    }

    /// Every car stands where it is: the test moves them.
    void Freeze() {
        // Only finds cars after Init. Without it, driving would overwrite the progress, offsets
        // and times that a test writes into the controls.
        for (::Car* car : race->CarsList()) car->controlComp->isCalcPhysics = false;
    }

    CarControl& PlayerControl() { return *race->GetPlayerCar()->controlComp; }

    TrackConfig track;
    RaceController* race = nullptr;
};

// --- set-up ----------------------------------------------------------------------------------

TEST_F(RaceControllerTest, BotsLeftOutOfTheRaceGetNoCarAndTheOthersStayNumberedFromZero) {
    auto record = Record(3);
    // Leaving out the first of three bots makes two bots and the player, three cars in all.
    // Numbers are given to the cars that drive, not to the places in the record: member 1 becomes
    // id-0 and member 2 becomes id-1.
    record->BotMembers[0]->LoadInRace = false;
    race->Init(*record);
    ASSERT_EQ(race->CarsList().size(), 3u);
    EXPECT_EQ(race->CarsList()[0]->SceneObjectName, "[Bot] id-0");
    EXPECT_EQ(race->CarsList()[1]->SceneObjectName, "[Bot] id-1");
    EXPECT_EQ(race->BotCars()[1]->botControl()->id, "1");
    // The player's car is added after the bots, so before any sorting it is the last in the list.
    EXPECT_TRUE(dynamic_cast<PlayerCar*>(race->CarsList().back()));
    // Each car drives its member's record itself, so a result row or marker finds its member.
    EXPECT_EQ(race->BotCars()[0]->carData, record->BotMembers[1]->CarData());
    EXPECT_EQ(race->BotCars()[1]->carData, record->BotMembers[2]->CarData());
    EXPECT_EQ(race->GetPlayerCar()->carData, record->PlayerMember->CarData());
    for (BotCar* bot : race->BotCars()) {
        // The delay varies from bot to bot, so only its range of 0 to 0.5 s can be checked.
        EXPECT_GE(bot->botControl()->startDelay, 0.0f);
        EXPECT_LE(bot->botControl()->startDelay, 0.5f);
    }
    int botLines = 0, stopwatchLines = 0;
    for (const ConsoleLog& entry : Console::GetFullConsoleLog()) {
        // Adding a bool counts matches: 1 when both ends of the text fit, otherwise 0. Only the
        // start and the end are compared because the numbers between them change.
        botLines += entry.Text.starts_with("Bot1: cog(") && entry.Text.ends_with(") replay() offset(0)");
        stopwatchLines += entry.Channel == ConsoleChannelType::Stopwatch &&
                          entry.Text.starts_with("[RaceController] Init RaceController time: <b>") && entry.Text.ends_with("s.</b>");
    }
    EXPECT_EQ(botLines, 1);
    EXPECT_EQ(stopwatchLines, 1);
}

TEST_F(RaceControllerTest, LookGearsAndLaneChangesFollowTheRaceType) {
    struct Case {
        RaceType type;
        bool botLanes, playerLanes, manual;
    };
    // Each row gives, in order, whether the bot may change lanes, whether the player may, and
    // whether the player shifts gears by hand. Drag is the only one with manual gears and no lane
    // changes at all; in a brake race only the player may change lanes.
    for (const Case& c : {Case{RaceType::Regular, true, true, false}, Case{RaceType::Drift, true, true, false},
                          Case{RaceType::Drag, false, false, true}, Case{RaceType::Brake, false, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        LoadScene();
        race->Init(*Record(1, c.type));
        const BotCar& bot = *race->BotCars()[0];
        const PlayerCar& player = *race->GetPlayerCar();
        EXPECT_EQ(bot.botControl()->isCanDriveLeftRight, c.botLanes);
        EXPECT_EQ(player.playerControl()->isCanDriveLeftRight, c.playerLanes);
        EXPECT_EQ(player.playerControl()->isManualTransmissionControl, c.manual);
        // The look settings do not depend on the race type: bots get half the player's texture
        // resolution and no vinyl cache.
        EXPECT_EQ(bot.carDefaultSettings.bodyTextureResolution, 1024);
        EXPECT_FALSE(bot.carDefaultSettings.isCreateVinylCache);
        EXPECT_FLOAT_EQ(bot.carDefaultSettings.multiplerLightF, 0.5f);
        EXPECT_FLOAT_EQ(bot.carDefaultSettings.multiplerLightR, 0.3f);
        EXPECT_EQ(player.carDefaultSettings.bodyTextureResolution, 2048);
        EXPECT_TRUE(player.carDefaultSettings.isCreateVinylCache);
    }
}

// A retry uses the same record: the metre offsets and a time prize land in the controller's
// own copy, so the second run starts at the same place with the same limit.
TEST_F(RaceControllerTest, MetreOffsetsMoveBotsBackAndThePlayerForwardWithoutTouchingTheRecord) {
    auto record = Record(1);
    record->Goal.Type = RaceGoalType::TimeLimit;
    record->Goal.SetParameter(0, 60.0f);
    record->BotMembers[0]->MetersOffset = 50;
    record->PlayerMember->MetersOffset = 50;
    // Both cars are put on one lane so that a single length converts both offsets.
    record->PlayerMember->TrajectoryId = "lane_1";
    race->Init(*record);
    auto* lanes = Trajectories::TrajectoryController::Instance();
    const float length = lanes->GetLaneTrajectory("lane_1")->Distance;
    ASSERT_GT(length, 0);
    // Metres become a share of the lane's length, with opposite signs for the two kinds of member.
    // On a lane of 1000 m, 50 m would give +0.05 for the bot and −0.05 for the player.
    EXPECT_FLOAT_EQ(race->GetRaceData()->BotMembers[0]->TimeOffset, 50 / length);
    EXPECT_FLOAT_EQ(race->GetRaceData()->PlayerMember->TimeOffset, -50 / length);
    EXPECT_EQ(record->BotMembers[0]->TimeOffset, 0);
    EXPECT_EQ(record->PlayerMember->TimeOffset, 0);
    const float botStart = race->BotCars()[0]->botControl()->startTime;
    const float playerStart = PlayerControl().startTime;
    const float t0 = TriggersController::Instance()->triggersData.startRoadTrigger.time;
    // The offset is added to the start trigger's time on the central line first, and only the sum
    // is converted to the bot's own lane. Converting first and adding later would use the wrong
    // scale.
    EXPECT_NEAR(botStart, lanes->CentralToTrajectoryTime(t0 + 50 / length, *lanes->GetLaneTrajectory("lane_1")), 1e-6);
    EXPECT_LT(playerStart, botStart);

    PrizeObtainedEvent prize({std::string(RaceBonusPrize::TIME), 10});
    EventManager::DispatchEvent(prize);
    EXPECT_FLOAT_EQ(race->GetRaceData()->Goal.GetParameterAsFloat(0), 70);
    EXPECT_FLOAT_EQ(record->Goal.GetParameterAsFloat(0), 60);

    LoadScene();
    race->Init(*record);
    EXPECT_FLOAT_EQ(race->BotCars()[0]->botControl()->startTime, botStart);
    EXPECT_FLOAT_EQ(PlayerControl().startTime, playerStart);
    // If the prize had reached the record, this second run would begin with a limit of 70.
    EXPECT_FLOAT_EQ(race->GetRaceData()->Goal.GetParameterAsFloat(0), 60);
}

TEST_F(RaceControllerTest, DynamicCheckpointsSplitTheFirstBotsRunIntoQuarters) {
    auto record = Record(2);
    record->Goal.Type = RaceGoalType::CheckpointsDynamic;
    // The first parameter is the number of checkpoints; the second is how many of them the player
    // has to get.
    record->Goal.SetParameter(0, 4);
    record->Goal.SetParameter(1, 3);
    race->Init(*record);
    const BotCarControl& first = *race->BotCars()[0]->botControl();
    const float t0 = TriggersController::Instance()->triggersData.startRoadTrigger.time;
    const float quarter = (first.finishTime - first.startTime) / 4;
    ASSERT_EQ(first.checkpoints.size(), 4u);
    // The spacing comes from the first bot's own start and finish, but the row begins at the start
    // trigger. With a run from 0.1 to 0.9 a quarter is 0.2, so the checkpoints lie at t0, t0 +
    // 0.2, t0 + 0.4 and t0 + 0.6; the finish itself is not one.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(first.checkpoints[static_cast<std::size_t>(i)], t0 + quarter * static_cast<float>(i));
    EXPECT_TRUE(race->BotCars()[1]->botControl()->checkpoints.empty());

    // Passing its checkpoint times, the bot lays checkpoint zones; a restart takes them away.
    race->SetRacePhase(RacePhase::Go);
    Frames(120, 0.1f);
    EXPECT_GE(race->DroppedCheckpointCount(), 1);
    race->Restart();
    EXPECT_EQ(race->DroppedCheckpointCount(), 0);
}

TEST_F(RaceControllerTest, ASecondInitIsRefusedAndBuildsNoSecondSetOfCars) {
    race->Init(*Record(2));
    // The refusal is quiet, without an exception. The first race stays as it was: two bots and the
    // player, both in the list and in the scene.
    race->Init(*Record(3));
    EXPECT_EQ(race->CarsList().size(), 3u);
    EXPECT_EQ(engine().FindObjectsOfType<CarControl>().size(), 3u);
}

TEST_F(RaceControllerTest, AFailureWhileBuildingLeavesNoCarBehind) {
    // The traffic cars have no templates: the traffic fails after every car is built.
    std::ifstream in(testing_support::AssetsFolder() / "Configs/Tables/Traffic.json");
    // The traffic rows have to exist so that the record gets past the check and the failure comes
    // late, while the traffic itself is being built.
    for (const auto& row : nlohmann::json::parse(in)) config->Traffic.push_back({row["id"], row["prefab"]});
    auto record = Record(2);
    record->Track->TrafficSet = "opposite_in_lanes_12";
    record->Track->TrafficLanesData["lane_1"] = 1;
    EXPECT_THROW(race->Init(*record), RaceSetupError);
    // The search for cars is made only after a frame, which gives the destroyed objects time to
    // leave the scene.
    Frames(1);
    EXPECT_TRUE(race->CarsList().empty());
    EXPECT_TRUE(engine().FindObjectsOfType<CarControl>().empty());
    EXPECT_FALSE(race->IsInitialised());

    // A record the check refuses builds nothing at all.
    LoadScene();
    record = Record(2);
    record->PlayerMember->TrajectoryId = "lane_9";
    EXPECT_THROW(race->Init(*record), RaceSetupError);
    // No frame is needed here: the check runs before anything is built, so no car is waiting to be
    // destroyed.
    EXPECT_TRUE(engine().FindObjectsOfType<CarControl>().empty());
}

TEST_F(RaceControllerTest, ItIsTheCarsRaceAndTheResultSourceWhileItLives) {
    race->Init(*Record(1));
    EXPECT_EQ(ICarRace::Current(), race);
    EXPECT_EQ(ServiceLocator::Resolve<IRaceResultSource>(), race);
    // From here on the race pointer must not be followed. The checks ask the global access points,
    // each of which has to forget the controller when it goes.
    engine().Destroy(race->gameObject());
    Frames(1);
    EXPECT_EQ(ICarRace::Current(), nullptr);
    EXPECT_EQ(ServiceLocator::Resolve<IRaceResultSource>(), nullptr);
    EXPECT_EQ(RaceController::Instance(), nullptr);
    EXPECT_TRUE(engine().FindObjectsOfType<CarControl>().empty());
}

TEST_F(RaceControllerTest, ThePrerenderedPictureClearsTheCarsThroughItsHook) {
    race->Init(*Record(2));
    ASSERT_TRUE(PrerenderRaceCarPlaceController::hooks.clearCars);
    EXPECT_FLOAT_EQ(PrerenderRaceCarPlaceController::hooks.getStartTime(), race->GetStartTime());
    PrerenderRaceCarPlaceController::hooks.clearCars();
    Frames(1);
    EXPECT_TRUE(race->CarsList().empty());
    // Clearing empties the list of all cars but not the list of bots, which still has its two
    // entries although their objects are gone. Only its size may be read now.
    EXPECT_EQ(race->BotCars().size(), 2u);
    EXPECT_TRUE(engine().FindObjectsOfType<CarControl>().empty());
    engine().Destroy(race->gameObject());
    Frames(1);
    // The hooks are static and outlive the race, so the controller has to take them back; a later
    // call would otherwise reach a destroyed object.
    EXPECT_FALSE(PrerenderRaceCarPlaceController::hooks.clearCars);
}

// --- phases and the frame ---------------------------------------------------------------------

TEST_F(RaceControllerTest, APhaseWrittenTwiceIsAnnouncedOnceAndGoSetsTheStartTime) {
    race->Init(*Record(1));
    EventCount changes(RacePhaseChangedEvent::RACE_PHASE_CHANGED);
    race->SetRacePhase(RacePhase::StartAnimation);
    race->SetRacePhase(RacePhase::StartAnimation);
    EXPECT_EQ(changes.count, 1);
    // Thirty frames of 0.1 s bring the clock to 3 s. Go notes that moment as the start, so the
    // track time, counted from it, is 0 while the elapsed time is 3.
    Frames(30, 0.1f);
    race->SetRacePhase(RacePhase::Go);
    EXPECT_EQ(changes.count, 2);
    EXPECT_NEAR(race->StartTime(), 3.0f, 1e-3);
    EXPECT_NEAR(race->TrackTime(), 0, 1e-6);
    // The phase alone switches no camera shot: the cutscenes do, here the camera's own sequence.
    EXPECT_FALSE(RaceCamera::Instance()->IsFollowing());
    RaceCameraSequence::OnPhase(*RaceCamera::Instance(), RacePhase::Go);
    EXPECT_TRUE(RaceCamera::Instance()->IsFollowing());
}

TEST_F(RaceControllerTest, TheMinimapIsUpExactlyWhileTheCarsRace) {
    engine::GameObject& map = engine().CreateObject("Minimap");
    map.AddComponent<MinimapController>();
    race->Init(*Record(1));
    EXPECT_FALSE(map.activeSelf()) << "hidden from the set-up on";
    // No frame runs between a phase change and its check: the map is switched inside SetRacePhase
    // itself.
    race->SetRacePhase(RacePhase::StartAnimation);
    EXPECT_FALSE(map.activeSelf());
    race->SetRacePhase(RacePhase::Go);
    EXPECT_TRUE(map.activeSelf());
    race->SetRacePhase(RacePhase::FinishStarted);
    EXPECT_FALSE(map.activeSelf());
}

TEST_F(RaceControllerTest, ThreeBotsAheadAndOneLevelGivePlaceFour) {
    race->Init(*Record(4));
    Freeze();
    race->SetRacePhase(RacePhase::Go);
    // Three bots are ahead of the player's 0.4 and the fourth is level with it. A place is one
    // more than the number of cars strictly ahead, so it is 1 + 3 = 4; counting the level bot as
    // well would give 5.
    const float progress[] = {0.5f, 0.6f, 0.7f, 0.4f};
    for (std::size_t i = 0; i < 4; ++i) race->BotCars()[i]->botControl()->trackProgressTime = progress[i];
    PlayerControl().trackProgressTime = 0.4f;
    Frames(1);
    EXPECT_EQ(race->PlayerPlace(), 4);
    EXPECT_FLOAT_EQ(race->PlayerFinishedTrackProgress(), 0.4f);

    // A restart keeps the place until the next frame of Go.
    race->Restart();
    EXPECT_EQ(race->PlayerPlace(), 4);
    EXPECT_EQ(race->ElapsedTime(), 0);
}

TEST_F(RaceControllerTest, ATimePrizeLengthensTheLimitAndAFinishBelowItWins) {
    auto record = Record(1);
    record->Goal.Type = RaceGoalType::TimeLimit;
    record->Goal.SetParameter(0, 60.0f);
    race->Init(*record);
    Freeze();
    race->SetRacePhase(RacePhase::Go);
    PrizeObtainedEvent prize({std::string(RaceBonusPrize::TIME), 10});
    EventManager::DispatchEvent(prize);
    EXPECT_FLOAT_EQ(race->BonusTime(), 10);
    int frames = 0;
    // The race leaves Go by itself when the limit is reached. The cap of 1000 frames, or 100 s,
    // keeps the test from running for ever if it does not.
    while (race->GetRacePhase() == RacePhase::Go && frames < 1000) {
        Frames(1, 0.1f);
        ++frames;
    }
    EXPECT_GE(race->TrackTime(), 70 - 1e-3);
    // The clock moves in steps of 0.1 s, so the limit of 70 may be passed by less than one step.
    EXPECT_LT(race->TrackTime(), 70.1);
    EXPECT_FALSE(race->CheckRaceResult());
    EXPECT_FALSE(race->IsPlayerFinishedRace());

    // A time of 65 s misses the original limit of 60 and only wins because the prize has raised it
    // to 70.
    PlayerControl().finishElapsedTime = 65;
    EXPECT_TRUE(race->CheckRaceResult());
    EXPECT_TRUE(race->IsPlayerFinishedRace());
}

TEST_F(RaceControllerTest, CountersFollowTheirEventsByGoal) {
    struct Case {
        RaceGoalType goal;
        const char* event;
        int goalCounter;
    };
    // Each event is sent under the goal that counts it and under one that does not. The goal
    // counter must rise only for the matching goal, or a race would be won by things it did not
    // ask for.
    for (const Case& c : {Case{RaceGoalType::SlalomScore, "SlalomObtainedEvent", 1}, Case{RaceGoalType::FinishFirst, "SlalomObtainedEvent", 0},
                          Case{RaceGoalType::CheckpointsStatic, "CheckpointObtained", 1}, Case{RaceGoalType::FinishFirst, "CheckpointObtained", 0},
                          Case{RaceGoalType::DestroyRivals, "BOT_CAR_DAMAGE", 1}, Case{RaceGoalType::LimitDamage, "BOT_CAR_DAMAGE", 0}}) {
        SCOPED_TRACE(c.event);
        LoadScene();
        auto record = Record(1);
        record->Goal.Type = c.goal;
        race->Init(*record);
        EventManager::DispatchEvent(std::string(c.event));
        EXPECT_EQ(race->Goal(), c.goalCounter);
    }
    // The last case had its own fresh controller and no slalom event, so nothing from the earlier
    // cases may show here.
    EXPECT_EQ(race->Slalom(), 0);
}

TEST_F(RaceControllerTest, DamageCountsAndVibratesWhenTheSettingsAsk) {
    auto record = Record(1);
    record->Goal.Type = RaceGoalType::LimitDamage;
    race->Init(*record);
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    GlobalData::GameSettings->Vibration = true;
    PlayerCarDamageEvent hit(3);
    EventManager::DispatchEvent(hit);
    GlobalData::GameSettings->Vibration = false;
    EventManager::DispatchEvent(hit);
    // The event carries the value 3, yet two of them count as 2: the number of hits is counted,
    // not that value. The goal counter follows because this goal limits damage.
    EXPECT_EQ(race->PlayerDamage(), 2);
    EXPECT_EQ(race->Goal(), 2);
    // The setting is read at each hit, so turning it off between the two leaves one vibration; the
    // hit is counted either way.
    EXPECT_EQ(engine().device().vibrationCount, 1);
}

TEST_F(RaceControllerTest, PauseStopsTheClockAndTheListener) {
    race->Init(*Record(1));
    race->Pause();
    EXPECT_TRUE(race->IsPaused());
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(engine().audio().listenerPaused);
    // Frames still run during a pause, but with a time scale of 0 they add nothing to the race
    // clock. After Unpause the same ten frames add 1 s.
    Frames(10, 0.1f);
    EXPECT_EQ(race->ElapsedTime(), 0);
    race->Unpause();
    EXPECT_FALSE(engine().audio().listenerPaused);
    Frames(10, 0.1f);
    EXPECT_NEAR(race->ElapsedTime(), 1, 1e-3);
    race->Cancel();
    EXPECT_EQ(race->GetRacePhase(), RacePhase::FinishStarted);
}

// --- the jammer ------------------------------------------------------------------------------

TEST_F(RaceControllerTest, AJammerChargesWhileThePlayerHoldsTheLaneAndHitsOnce) {
    auto record = Record(1);
    record->Track->Jammer = true;
    // At 0.3 a second a full charge of 1 takes about 3.33 s. Switched on at 5 s, the jammer
    // therefore hits at about 8.33 s.
    record->Track->JammerChargeSpeed = 0.3f;
    race->Init(*record);
    Freeze();
    EventCount hits(RaceController::kJammingHitEvent);
    race->SetRacePhase(RacePhase::Go);
    // The jammer counts while the camera follows, which the start cutscene would switch on.
    RaceCameraSequence::OnPhase(*RaceCamera::Instance(), RacePhase::Go);
    // The frames stop just short of the switch at 4.9 s, and the next two go past it to 5.1 s.
    Frames(49, 0.1f);
    EXPECT_FALSE(race->IsJammerEnabled());  // first on at 5 s
    Frames(2, 0.1f);
    EXPECT_TRUE(race->IsJammerEnabled());
    // This runs on to 9.1 s, past the hit but well before the jammer could come on again, so
    // exactly one hit is counted.
    Frames(40, 0.1f);
    EXPECT_EQ(hits.count, 1);
    EXPECT_NEAR(hits.lastAt, 5 + 1 / 0.3f, 0.25f);
    EXPECT_FALSE(race->IsJammerEnabled());
    EXPECT_EQ(race->JammerCharge(), 0);
    // Off for 5 s after the hit.
    const float offSince = hits.lastAt;
    while (!race->IsJammerEnabled() && race->ElapsedTime() < offSince + 6) Frames(1, 0.1f);
    EXPECT_NEAR(race->ElapsedTime() - offSince, 5, 0.15f);

    // 3 m off the held offset the charge falls at 1.5 per second.
    Frames(10, 0.1f);
    const float charged = race->JammerCharge();
    // The charge must be above the 0.15 it is about to lose, or stopping at zero could hide the
    // rate of the fall.
    ASSERT_GT(charged, 0.2f);
    PlayerControl().currentTrajectoryOffset = race->jammerOffset + 3;
    Frames(1, 0.1f);
    // One frame of 0.1 s at 1.5 a second takes off 0.15.
    EXPECT_NEAR(race->JammerCharge(), charged - 0.15f, 1e-3);
}

// --- the result ------------------------------------------------------------------------------

TEST_F(RaceControllerTest, FinishTimesOfTheCarsStillRunningFollowThePlayers) {
    race->Init(*Record(2));
    Freeze();
    CarControl& player = PlayerControl();
    CarControl& early = *race->BotCars()[0]->botControl();
    CarControl& late = *race->BotCars()[1]->botControl();
    early.isFinished = true;
    early.finishElapsedTime = 48;
    late.trackProgressTime = 0.9f;
    player.trackProgressTime = 1.0f;
    player.finishElapsedTime = 50;
    player.isFinished = true;
    // Gives a finish time to cars still on the road when the player is done. The late bot lacks a
    // tenth of the track, and its 55 s is the player's 50 s plus a tenth of that. The bot that has
    // already finished keeps its 48 s, since a real time must not be replaced by an estimate.
    race->ValidateFinishTime();
    EXPECT_FLOAT_EQ(late.finishElapsedTime, 55);
    EXPECT_TRUE(late.isFinished);
    EXPECT_FLOAT_EQ(early.finishElapsedTime, 48);
}

TEST_F(RaceControllerTest, TimesEqualAtThreeDecimalsGoToThePlayerAndTheListStaysSorted) {
    race->Init(*Record(2));
    Freeze();
    CarControl& player = PlayerControl();
    // This bot is faster by 0.0003 s, but both times read 62.333 at three decimals, and such a tie
    // goes to the player.
    race->BotCars()[0]->botControl()->finishElapsedTime = 62.3331f;
    race->BotCars()[1]->botControl()->finishElapsedTime = 70;
    player.finishElapsedTime = 62.3334f;
    player.isFinished = true;
    EXPECT_TRUE(race->CheckRaceResult());
    // CheckRaceResult also puts the list of cars in finishing order, so the order is checked only
    // after the call.
    EXPECT_TRUE(dynamic_cast<PlayerCar*>(race->CarsList()[0]));
    EXPECT_EQ(race->CarsList()[1], race->BotCars()[0]);
    EXPECT_EQ(race->CarsList()[2], race->BotCars()[1]);

    // Now the third decimal differs, the bot's 62.333 stands ahead and the same call sorts the
    // list again.
    player.finishElapsedTime = 62.3346f;
    EXPECT_FALSE(race->CheckRaceResult());
    EXPECT_EQ(race->CarsList()[0], race->BotCars()[0]);
    // A false start outweighs the time: even 1 s, far ahead of both bots, neither wins nor counts
    // as finishing.
    player.isFalseStart = true;
    player.finishElapsedTime = 1;
    EXPECT_FALSE(race->CheckRaceResult());
    EXPECT_FALSE(race->IsPlayerFinishedRace());
}

TEST_F(RaceControllerTest, TheGoalTableJudgesEveryGoal) {
    struct Case {
        RaceGoalType goal;
        float p0, p1;
        int counter;
        float finish;
        bool won;
    };
    // The rows come in pairs around each limit. A time limit is strict, so 59.9 wins and 60 loses,
    // and damage must stay below its limit, so 2 of 3 wins and 3 loses. Slalom and checkpoint
    // goals are met on reaching the number. Dynamic checkpoints are judged by the second
    // parameter: 3 of 4 are enough when 3 are asked for.
    const Case cases[] = {
        {RaceGoalType::TimeLimit, 60, 0, 0, 59.9f, true},       {RaceGoalType::TimeLimit, 60, 0, 0, 60, false},
        {RaceGoalType::SlalomScore, 3, 0, 3, 80, true},         {RaceGoalType::SlalomScore, 3, 0, 2, 80, false},
        {RaceGoalType::CheckpointsStatic, 2, 0, 2, 80, true},   {RaceGoalType::DestroyRivals, 2, 0, 1, 80, false},
        {RaceGoalType::LimitDamage, 3, 0, 2, 80, true},         {RaceGoalType::LimitDamage, 3, 0, 3, 80, false},
        {RaceGoalType::CheckpointsDynamic, 4, 3, 3, 80, true},  {RaceGoalType::CheckpointsDynamic, 4, 3, 2, 80, false},
        {RaceGoalType::DriftZigZag, 1, 0, 0, 80, false},        {RaceGoalType::DriftPoints, 0, 0, 0, 80, true},
        {RaceGoalType::FinishFirst, 0, 0, 0, 20, true},         {RaceGoalType::FinishFirst, 0, 0, 0, 90, false},
        {RaceGoalType::Autorace, 0, 0, 0, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ConvertUtils::ConvertToString(c.goal) + " counter " + std::to_string(c.counter));
        LoadScene();
        auto record = Record(1);
        record->Goal.Type = c.goal;
        // This goal gets its parameter as an int, the others as a float.
        if (c.goal == RaceGoalType::DriftPoints) {
            record->Goal.SetParameter(0, 0);
        } else {
            record->Goal.SetParameter(0, c.p0);
        }
        record->Goal.SetParameter(1, c.p1);
        race->Init(*record);
        Freeze();
        // The counter is written directly, so that judging is tested apart from the events that
        // raise it.
        race->goalCounter = c.counter;
        // The bot's 50 s decides the finish-first rows: 20 wins and 90 loses.
        race->BotCars()[0]->botControl()->finishElapsedTime = 50;
        PlayerControl().finishElapsedTime = c.finish;
        // A good time and a full counter are not enough: until the car is marked as finished, each
        // row is lost.
        EXPECT_FALSE(race->CheckRaceResult());  // not finished yet
        PlayerControl().isFinished = true;
        EXPECT_EQ(race->CheckRaceResult(), c.won);
    }
}

// --- the record check ------------------------------------------------------------------------

TEST_F(RaceControllerTest, TheRecordCheckNamesTheFieldAndTheValue) {
    struct Case {
        const char* what;
        std::function<void(RaceData&)> spoil;
        const char* expected;
    };
    const Case cases[] = {
        {"no player", [](RaceData& r) { r.PlayerMember.reset(); }, "my.race: PlayerMember: missing"},
        {"no track", [](RaceData& r) { r.Track.reset(); }, "my.race: Track: missing"},
        {"no row", [](RaceData& r) { r.Track->Id = "moon"; }, "my.race: Track.Id: the configuration has no Tracks row for it (value \"moon\")"},
        {"no lane file", [](RaceData& r) { r.BotMembers[0]->TrajectoryId = "lane_7"; }, "Trajectories/Track_docks/road_docks/lane_7"},
        {"unknown model", [](RaceData& r) { r.PlayerMember->CarData()->Model = "car_zz"; },
         "my.race: PlayerMember.CarData.Model: unknown car model (value \"car_zz\")"},
        {"dynamic checkpoints without a bot",
         [](RaceData& r) {
             r.Goal.Type = RaceGoalType::CheckpointsDynamic;
             // The checkpoint times are taken from the first driving bot's run. With the record's
             // only bot left out there is none to take them from, so the goal itself is named as
             // the fault.
             r.BotMembers[0]->LoadInRace = false;
         },
         "my.race: Goal.Type: a CheckpointsDynamic goal needs a bot that drives"},
        {"replay separator", [](RaceData& r) { r.BotMembers[0]->Replay = "../x"; },
         "my.race: BotMembers[0].Replay: a replay name holds a path separator (value \"../x\")"},
    };
    // The untouched record must pass. Each fault below then comes from the single change its case
    // makes to a fresh record.
    EXPECT_FALSE(RaceSetupCheck::Check(*Record(1), "my.race"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto record = Record(1);
        c.spoil(*record);
        const auto fault = RaceSetupCheck::Check(*record, "my.race");
        ASSERT_TRUE(fault);
        // Only a part of the message is compared, because the lane file case gives just the path
        // and leaves the words around it open.
        EXPECT_NE(fault->find(c.expected), std::string::npos) << *fault;
    }
}

}  // namespace
