/** @file car_collider_test.cpp What a race car's contacts cost and which events they raise. */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "car/drive/bot_car.h"
#include "car/drive/bot_car_control.h"
#include "car/drive/car_collider.h"
#include "car/drive/player_car.h"
#include "car/drive/player_car_control.h"
#include "car/drive/player_car_damage_event.h"
#include "car/drive/race_track_fixture.h"
#include "car/track/trajectory_controller.h"
#include "core/event_manager.h"
#include "engine/physics/box_collider.h"
#include "engine/time.h"
#include "profile/user_data.h"
#include "race/race_data.h"
#include "state/global_data.h"

using Trajectories::Trajectory;
using Trajectories::TrajectoryController;

namespace {

// Drives real cars down lane trajectories into tagged boxes, a bot and a ghost, then checks how
// much speed each contact takes and which events it raises. The fixture collects the damage events
// of the EventManager bus for the whole test, while single tests add listeners on the car itself.
// A test places its cars, puts things some metres ahead on the same lane, starts the race and runs
// frames until the car must have passed them. The last test reads the outcome from the quest
// progress in the global profile instead.
class Obstacle : public engine::Component, public IObstacleControl {
public:
    int type = 1;
    int crashes = 0, force = 0;
    int ObstacleType() const override { return type; }
    void Crash(int f, engine::Transform&) override {
        ++crashes;
        force = f;
    }
};

class TrafficCar : public engine::Component, public ITrafficCarControl {
public:
    int type = 1;
    int TrafficType() const override { return type; }
};

class CarColliderTest : public car_drive_testing::RaceTrackTest {
protected:
    // Both handlers capture this and hang on a bus that outlives the fixture. The key, made of
    // this and a number, is what the destructor later uses to find them.
    CarColliderTest() {
        EventManager::AddEventListener(PlayerCarDamageEvent::ID, Events::EventHandler::Keyed(this, 0, [this](Events::Event& e) {
            busForces.push_back(static_cast<PlayerCarDamageEvent&>(e).Force);
        }));
        EventManager::AddEventListener(CarCollider::kBotCarDamage,
                                       Events::EventHandler::Keyed(this, 1, [this](Events::Event&) { ++botDamages; }));
    }
    // Removal passes no callback, so a handler is matched by its key alone. The numbers 0 and 1
    // must stay the same as in the constructor, or a handler would go on writing to a destroyed
    // fixture.
    ~CarColliderTest() override {
        EventManager::RemoveEventListener(PlayerCarDamageEvent::ID, Events::EventHandler::Keyed(this, 0, nullptr));
        EventManager::RemoveEventListener(CarCollider::kBotCarDamage, Events::EventHandler::Keyed(this, 1, nullptr));
    }

    // Every car of these tests is a copy of the first configured car under another Id, so all
    // share one model and its values. The configuration must hold at least one car.
    DataModel::CarData CarRecord(const std::string& id) const {
        auto car = Record(GlobalData::Configurations->Cars.front().id);
        car.Id = id;
        return car;
    }
    // Turns metres into lane time by dividing by the lane's length and adds them to the start at
    // 0.02. On a lane of 1000 m, 40 metres give 0.02 + 0.04 = 0.06. The track is set first, so the
    // reset already works on the chosen lane.
    void Place(CarControl& c, int lane, float metresIn) {
        c.SetTrack(central, lanes, lane);
        c.ResetPositionAndRotation(0.02f + metresIn / lanes[static_cast<std::size_t>(lane)]->Distance);
    }
    /// A box on lane 1, `metres` in from the cars' start.
    engine::GameObject& Thing(const std::string& tag, float metres, bool trigger) {
        auto& object = engine().CreateObject(tag);
        object.SetTag(tag);
        // Uses the same 0.02 start as Place, so the metres of a thing and of a car on lane 1 can
        // be compared directly.
        object.transform().localPosition = lanes[1]->GetPointAtTime(0.02f + metres / lanes[1]->Distance);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.isTrigger = trigger;
        box.size = {1.5f, 1.5f, 0.4f};
        return object;
    }

    // Holds one Force per player damage event in order of arrival, so its size is also the number
    // of hits.
    std::vector<float> busForces;
    int botDamages = 0;
};

TEST_F(CarColliderTest, ObstaclesAndTrafficCostTheirTypesDamageOncePerThing) {
    struct Case {
        const char* tag;
        int type;
        bool trigger;
    };
    for (const Case& c : {Case{"Obstacles", 1, true}, Case{"Obstacles", 3, false}, Case{"Traffic", 2, false}}) {
        SCOPED_TRACE(std::string(c.tag) + " type " + std::to_string(c.type));
        // The list belongs to the fixture and would carry the hits of the previous case into this
        // one.
        busForces.clear();
        PlayerCar player(CarRecord("player"));
        player.Compile();
        auto& p = *player.playerControl();
        auto* collider = player.gameObject()->GetComponent<CarCollider>();
        ASSERT_NE(collider, nullptr);
        std::vector<float> carForces;
        player.AddListener(PlayerCarDamageEvent::ID, Events::EventHandler::Keyed(&carForces, 0, [&](Events::Event& e) {
            carForces.push_back(static_cast<PlayerCarDamageEvent&>(e).Force);
        }));
        // Stays at -1 until a hit is reported.
        float speedAtHit = -1;
        // Takes the speed while the event is being dispatched, because the car pulls away again
        // afterwards. A key of its own keeps this handler apart from the one above on the same
        // event.
        player.AddListener(PlayerCarDamageEvent::ID, Events::EventHandler::Keyed(&speedAtHit, 0, [&](Events::Event&) {
            speedAtHit = p.speed;
        }));
        Place(p, 1, 0);
        auto& thing = Thing(c.tag, 60, c.trigger);
        Obstacle* obstacle = nullptr;
        if (std::string(c.tag) == "Obstacles") {
            obstacle = &thing.AddComponent<Obstacle>();
            obstacle->type = c.type;
        } else {
            thing.AddComponent<TrafficCar>().type = c.type;
        }
        p.StartRace();
        Frames(150);
        // The thing stands 60 m in, so 80 m proves that the car went through it and did not merely
        // fall short of it.
        ASSERT_GT(p.trackProgressTime * central->Distance, 80) << "the car drove past";

        ASSERT_EQ(busForces.size(), 1u) << "one event per hit on the bus";
        ASSERT_EQ(carForces.size(), 1u) << "and on the car";
        EXPECT_FLOAT_EQ(carForces[0], busForces[0]);
        // Types count from 1 and the table from 0, so type 3 reads entry 2. Obstacles and traffic
        // share the table.
        const float d = collider->damageTrash[c.type - 1];
        // Force is the speed the hit took, so adding it back gives the speed before the hit: 30
        // left with a Force of 10 means 40 before.
        const float before = speedAtHit + busForces[0];
        EXPECT_NEAR(speedAtHit, CarControl::SpeedAfterHit(before, d, p.carParams().collision), 1e-3f);
        // The damage comes from the configuration and may be 0, in which case no loss is demanded.
        if (d > 0) {
            EXPECT_GT(busForces[0], 0);
        }
        if (obstacle) {
            EXPECT_EQ(obstacle->crashes, 1);
            EXPECT_EQ(obstacle->force, 1);
        }
        // The next case puts its own thing at the same spot, and a leftover one would be hit as
        // well.
        engine().Destroy(thing);
        Frames(1);
    }
}

TEST_F(CarColliderTest, PlayerRunningIntoABotHurtsThePlayerAndTellsTheBus) {
    PlayerCar player(CarRecord("player"));
    player.Compile();
    BotCar bot(CarRecord("bot"), true);
    bot.Compile();
    CarVisualSettings ghostLook;
    ghostLook.visualMode = CarVisualMode::WHITE_GHOST;
    BotCar ghost(CarRecord("ghost"), true, ghostLook);
    ghost.Compile();
    EXPECT_EQ(ghost.gameObject()->GetComponent<CarCollider>(), nullptr) << "a ghost has no collider";
    EXPECT_EQ(ghost.gameObject()->GetComponent<engine::BoxCollider>(), nullptr);

    Place(*player.controlComp, 1, 0);
    Place(*bot.controlComp, 1, 40);  // standing in the player's lane
    Place(*ghost.controlComp, 1, 20);
    // With lane changes switched off on both cars neither can dodge, so the contact is certain to
    // happen.
    bot.botControl()->isCanDriveLeftRight = false;
    player.controlComp->isCanDriveLeftRight = false;
    player.controlComp->StartRace();
    Frames(120);
    // Being ahead of the bot shows that the player passed through it and did not stop short.
    EXPECT_GT(player.controlComp->trackProgressTime, bot.controlComp->trackProgressTime);
    EXPECT_EQ(botDamages, 1);
    // The ghost stands 20 m in, before the bot at 40 m, so a contact with it would have added a
    // second entry.
    ASSERT_EQ(busForces.size(), 1u) << "the ghost touched nothing";
    const float d = player.gameObject()->GetComponent<CarCollider>()->damageOpponent;
    if (d > 0) {
        EXPECT_GT(busForces[0], 0);
    }
}

TEST_F(CarColliderTest, OnlyThePlayersCarHittingTrafficAdvancesTheTrafficTasksOfItsCar) {
    // The configuration is handed out as const, and the cast lets the test append its own quest
    // rows.
    auto& config = const_cast<Configurations&>(*GlobalData::Configurations);
    GlobalData::UserProfile = std::make_shared<UserData>();
    // A reference into the profile's list, not to be used once the profile is reset at the end.
    auto& quests = GlobalData::UserProfile->UserProfileData->CrateQuest.Quests;
    const DataModel::CarData record = CarRecord("player");
    const std::string carClass = ConfigurationsExtensions::GetClassConfiguration(record)->id;
    const std::string rarity = GlobalData::Configurations->Resources_dic.at(
                                   ConfigurationsExtensions::GetStockConfiguration(record)->blueprintId)->rarity;
    ASSERT_FALSE(carClass.empty());
    ASSERT_FALSE(rarity.empty());
    // The first three tasks fit the car by class, by rarity and by the wildcard. The fourth names
    // a wrong class and the fifth a wrong action, so both must stay at 0.
    const std::vector<std::pair<std::string, std::string>> tasks{{"kill_traffic", "car:" + carClass},
                                                                 {"kill_traffic", "car:" + rarity},
                                                                 {"kill_traffic", "car:any"},
                                                                 {"kill_traffic", "car:no_such_class"},
                                                                 {"win", "car:any"}};
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        QuestsConfig row;
        row.id = 9001 + static_cast<int>(i);
        row.action = tasks[i].first;
        row.subject = tasks[i].second;
        // Above the two hits to come, so no task reaches its limit and the plain count can be
        // compared.
        row.counterMax = 5;
        config.Quests.push_back(row);
        // The profile entry carries the id of its configuration row, which ties the progress to
        // the task.
        quests.push_back({row.id, 0});
    }
    const auto progress = [&] {
        std::vector<float> p;
        for (const auto& q : quests) p.push_back(q.Progress);
        return p;
    };

    // A bot running through two traffic cars counts nothing.
    BotCar bot(CarRecord("bot"), true);
    bot.Compile();
    Place(*bot.controlComp, 1, 0);
    bot.botControl()->isCanDriveLeftRight = false;
    Thing("Traffic", 40, false).AddComponent<TrafficCar>();
    Thing("Traffic", 60, false).AddComponent<TrafficCar>();
    bot.controlComp->StartRace();
    Frames(150);
    ASSERT_GT(bot.controlComp->trackProgressTime * central->Distance, 80) << "the bot drove past";
    EXPECT_EQ(progress(), (std::vector<float>{0, 0, 0, 0, 0}));

    // The player's car through the same two: each hit once under its class, its rarity and any car.
    PlayerCar player(CarRecord("player"));
    player.Compile();
    Place(*player.controlComp, 1, 0);
    player.controlComp->isCanDriveLeftRight = false;
    player.controlComp->StartRace();
    Frames(150);
    ASSERT_GT(player.controlComp->trackProgressTime * central->Distance, 80) << "the player drove past";
    // Two traffic cars hit once each give 2 for every task that fits.
    EXPECT_EQ(progress(), (std::vector<float>{2, 2, 2, 0, 0}));
    GlobalData::UserProfile.reset();
}

}  // namespace
