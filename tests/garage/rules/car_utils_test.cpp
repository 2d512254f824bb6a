/** @file car_utils_test.cpp The garage marker over the player's cars and the car contexts. */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "config/configurations.h"
#include "garage/rules/car_utils.h"
#include "garage/state/car_context_manager.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

// Checks when the garage marker lights up, from the player's own cars and from the states a
// CarContextManager keeps for the configured models. The constructor installs a four-row
// configuration and an empty profile as globals; tests then add cars with Own(), set blueprint
// amounts in Resources and ask CarUtils::GetGarageMarker(). A manager exists only in a test that
// calls Manager(), which separates the two sources of the marker.
class GarageMarker : public testing_support::EngineTest {
protected:
    GarageMarker() {
        GlobalData::Configurations = Configurations::Load(nlohmann::json{
            {"Cars",
             {{{"id", "hatch"}, {"active", 1}, {"blueprintId", "bp_hatch"}, {"blueprintsPerStar", {10, 20, 30}}, {"starsMax", 2}},
              {{"id", "coupe"}, {"active", 1}, {"blueprintId", "bp_coupe"}, {"blueprintsPerStar", {5}}, {"starsMax", 1}, {"starsDefault", 1}},
              {{"id", "van"}, {"active", 1}, {"blueprintsPerStar", {0, 0}}, {"starsMax", 2}},
              // A range source: no car of the game, so no context.
              {{"id", "d_c"}, {"active", 0}}}}}
                                                              .dump());
        GlobalData::UserProfile = std::make_shared<UserData>();
    }
    ~GarageMarker() override {
        // These globals outlive the fixture, so they are released here and the next test does not
        // inherit them.
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
    }
    UserData& User() { return *GlobalData::UserProfile; }
    // Stars and the active flag are set freely, with no check against the configuration, so a test
    // can build states such as three stars on a one-star model.
    void Own(const std::string& model, bool active, int stars) {
        auto car = std::make_shared<DataModel::CarData>();
        car->Model = model;
        car->IsActive = active;
        car->Stars = stars;
        User().Cars.push_back(car);
    }
    CarContextManager& Manager() {
        return engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
    }
};

TEST_F(GarageMarker, ACarShowsWhenItsBlueprintsReachItsNextStep) {
    struct Case {
        const char* name;
        std::string model;
        bool active;
        int stars;
        int blueprints;
        bool marker;
    };
    // An active car reads the blueprint table at its star count: hatch at 1 star needs entry 1,
    // which is 20. An inactive car reads one entry lower: hatch at 1 star needs entry 0, which is
    // 10, and at 0 stars there is no entry to read. Coupe at 3 stars points past its single entry.
    const std::vector<Case> cases{
        {"active, enough for the next star", "hatch", true, 1, 20, true},
        {"active, one short", "hatch", true, 1, 19, false},
        {"active, at its maximum stars", "hatch", true, 2, 999, false},
        {"active, no stars yet", "hatch", true, 0, 10, true},
        {"not active, enough for the entry below its star", "hatch", false, 1, 10, true},
        {"not active, one short", "hatch", false, 1, 9, false},
        {"not active, at no stars has no entry below", "hatch", false, 0, 999, false},
        {"star past the table", "coupe", false, 3, 999, false},
        {"unknown model", "ghost", true, 0, 999, false},
    };
    for (const Case& c : cases) {
        User().Cars.clear();
        // Both amounts are set, so a false result for coupe cannot come from a lack of blueprints.
        User().UserProfileData->Resources = {{"bp_hatch", c.blueprints}, {"bp_coupe", c.blueprints}};
        Own(c.model, c.active, c.stars);
        EXPECT_EQ(CarUtils::GetGarageMarker(), c.marker) << c.name;
    }
}

TEST_F(GarageMarker, AnyCarOfTheListCountsAndAModelWithoutBlueprintsAddsNoResource) {
    Own("van", true, 0);
    // Hatch is at its maximum and van has no blueprint id, so the marker rests on coupe alone: 5
    // held meets its entry of 5, and 4 does not.
    Own("hatch", true, 2);
    Own("coupe", true, 0);
    User().UserProfileData->Resources = {{"bp_coupe", 5}};
    EXPECT_TRUE(CarUtils::GetGarageMarker()) << "the third car can take its star";
    // Asking for the amount of a model with no blueprint id must not insert an entry into the
    // player's resources.
    EXPECT_EQ(User().UserProfileData->Resources.count(""), 0u);
    User().UserProfileData->Resources["bp_coupe"] = 4;
    EXPECT_FALSE(CarUtils::GetGarageMarker());
}

TEST_F(GarageMarker, StatesAreBuiltOnceAndAClaimableModelSetsTheMarker) {
    CarContextManager& manager = Manager();
    // This first call is also what fills the manager's list; the size is checked only after it.
    EXPECT_FALSE(CarUtils::GetGarageMarker()) << "no cars, no blueprints";
    ASSERT_EQ(manager.cars.size(), 3u) << "one state per active model";
    EXPECT_EQ(manager.cars[1]->Model, "coupe");

    User().UserProfileData->Resources = {{"bp_coupe", 5}};
    EXPECT_FALSE(CarUtils::GetGarageMarker()) << "the list is not stale: its states keep their values";
    // New resources alone do not reach states that are already built; this flag makes the next
    // call recompute them in place.
    manager.isNeedUpdate = true;
    EXPECT_TRUE(CarUtils::GetGarageMarker()) << "a stale list is refreshed";
    EXPECT_EQ(manager.cars.size(), 3u) << "not built twice";
    EXPECT_TRUE(manager.cars[1]->CanClaim);

    manager.ClearCars();
    EXPECT_TRUE(manager.cars.empty());
    CarUtils::GetGarageMarker();
    EXPECT_EQ(manager.cars.size(), 3u) << "built again after a clear";
}

// Manager() is not called here, so the lookup has to cope with no manager and still count the
// owned car.
TEST_F(GarageMarker, WithoutAManagerOnlyTheCarsCount) {
    Own("hatch", false, 1);
    User().UserProfileData->Resources = {{"bp_hatch", 10}};
    EXPECT_TRUE(CarUtils::GetGarageMarker());
}

}  // namespace
