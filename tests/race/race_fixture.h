/** @file race_fixture.h A small configuration (one car model, cards, levels, avatars, tracks) and a loaded profile for the race tests. */
#pragma once

#include <memory>
#include <string>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/random.h"
#include "profile/user_data.h"

namespace race_test {

// Builds a new configuration on each call, so a test may edit its own freely. The expected numbers
// in the tests are worked out from these values; changing one here means recalculating them.
inline std::shared_ptr<Configurations> MakeConfiguration() {
    auto config = std::make_shared<Configurations>();
    CarConfig car;
    car.id = "car_a";
    car.active = 1;
    car.enginePower = {100, 300};
    car.nitroPower = {10, 30};
    car.mass = {1000, 1200};
    car.traction = {1, 2};
    // This range falls: its better end is the smaller number.
    car.gearbox = {0.5f, 0.3f};
    car.control = {1, 1.5f};
    car.maxSpeed = {200, 260};
    car.nitroTimeMax = {3, 5};
    car.nitroGeneration = {0.1f, 0.2f};
    car.collision = {1, 2};
    // Percent by star count, starting at one star: none at 1 star, 10 % at 2.
    car.skillsMultPerStar = {0, 10};
    car.starsDefault = 2;
    car.mainGear = 3.5f;
    car.gear1 = 3;
    car.gear7 = 0.7f;
    car.maxSteering = 30;
    car.maxBreaking = 12;
    car.stepBreaking = 2;
    car.wheelRadius = 0.33f;
    config->Cars.push_back(car);
    // Copied once the first car is complete, so the two differ only in id and in being inactive.
    CarConfig idle = car;
    idle.id = "car_idle";
    idle.active = 0;
    config->Cars.push_back(idle);

    CarUpgradeCardsConfig card;
    card.id = "uc_power";
    card.brand = "ROCKET";
    card.type = "engine";
    card.power = 50;
    // Factor by card level, starting at level 1, so level 2 gives 50 * 1.2 = 60.
    card.multPerLevel = {1.0f, 1.2f};
    config->CarUpgradeCards.push_back(card);
    CarUpgradeCardsConfig grip = card;
    grip.id = "uc_grip";
    grip.power = 0;
    // Large enough to exceed the full range, which the clamping test relies on.
    grip.grip = 400;
    config->CarUpgradeCards.push_back(grip);

    for (int i = 1; i <= 5; ++i) {
        PlayerLevelConfig level;
        level.index = i;
        // The levels start at 0, 100, 200, 300 and 400 experience.
        level.minExp = (i - 1) * 100;
        config->Levels.push_back(level);
    }
    // Flags and avatars share one list and are told apart by the second field.
    for (const char* flag : {"RU", "UA", "XX"}) config->Avatars.push_back({flag, "flag", {}});
    for (const char* avatar : {"a1", "a2", "a3"}) config->Avatars.push_back({avatar, "avatar", {}});

    // Scene, road and decor names follow from the id, so a record naming only t3 must come back
    // with Track_t3 and road_t3.
    auto track = [&](const char* id, int race) {
        TrackConfig t;
        t.id = id;
        t.scene = std::string("Track_") + id;
        t.road = std::string("road_") + id;
        t.decor = std::string("decor_") + id;
        t.race = race;
        config->Tracks.push_back(t);
    };
    track("t1", 2);
    track("t2", 1);
    track("t3", 3);
    track("t4", 0);
    // Runs once all lists are filled. Entries a test adds later do not pass through it.
    Configurations::Optimize(*config);
    return config;
}

/// Configuration and profile in `GlobalData`, a fixed seed.
class RaceTest : public testing_support::GlobalsTest {
protected:
    RaceTest() {
        // Seeded for every test, so draws do not depend on which tests ran before.
        engine::Random::Seed(16);
        config = MakeConfiguration();
        GlobalData::Configurations = config;
        user = std::make_shared<UserData>();
        GlobalData::UserProfile = user;
    }
    ~RaceTest() override { GlobalData::UserProfile.reset(); }

    // A new car on each call, without upgrade cards. The default two stars bring the 10 % bonus,
    // hence a power of 110.
    std::shared_ptr<DataModel::CarData> Car(int stars = 2) const {
        auto car = std::make_shared<DataModel::CarData>();
        car->Model = "car_a";
        car->Stars = stars;
        return car;
    }

    std::shared_ptr<Configurations> config;
    std::shared_ptr<UserData> user;
};

}  // namespace race_test
