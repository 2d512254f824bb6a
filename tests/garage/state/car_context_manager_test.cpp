/** @file car_context_manager_test.cpp The car state list built and refreshed over frames. */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/console_capture.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "garage/state/car_context_manager.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

using json = nlohmann::json;

// Every row shares the blueprint id bp, so a single resource count in the profile feeds all the
// cars.
json Car(const std::string& id, int active = 1) {
    return {{"id", id}, {"active", active}, {"blueprintId", "bp"}, {"starsDefault", 1}, {"starsMax", 5},
            {"enginePower", {100, 200}}, {"blueprintsPerStar", {10, 20, 40, 60, 90}}};
}

// Holds a CarContextManager whose list is not built yet; each test starts the build or refresh it
// needs and then advances frames by hand. Five of the six rows are active, so a full list is a to
// e in row order.
class SpreadCarList : public testing_support::GlobalsTest {
protected:
    SpreadCarList() {
        // Six rows, the second switched off: with three rows a frame the off row still counts.
        GlobalData::Configurations =
            Configurations::Load(json{{"Cars", {Car("a"), Car("off", 0), Car("b"), Car("c"), Car("d"), Car("e")}},
                                      {"Resources", {{{"id", "bp"}, {"type", "blueprint"}}}}}
                                     .dump());
        GlobalData::UserProfile = std::make_shared<UserData>();
        manager = &engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
    }
    ~SpreadCarList() override { GlobalData::UserProfile.reset(); }

    std::vector<std::string> Models() const {
        std::vector<std::string> models;
        for (const auto& car : manager->cars) models.push_back(car->Model);
        return models;
    }
    // Reads the count stored in each state, not the one in the profile, so the result shows which
    // states a refresh has already reached.
    std::vector<int> Blueprints() const {
        std::vector<int> held;
        for (const auto& car : manager->cars) held.push_back(car->BlueprintsHave);
        return held;
    }
    // Writes straight into the profile's map; the states keep their old count until a refresh gets
    // to them.
    void Hold(int blueprints) { GlobalData::UserProfile->UserProfileData->Resources["bp"] = blueprints; }

    // As a member it is constructed before the constructor body runs, so it is already capturing
    // when the configuration loads.
    testing_support::ConsoleCapture console;
    CarContextManager* manager = nullptr;
};

TEST_F(SpreadCarList, TheBuildTakesCarsPerFrameRowsAFrameAndCompletesAtTheEnd) {
    // Set by hand to show that finishing the build clears it.
    manager->isNeedUpdate = true;
    // StartRoutine runs the first step at once, which is why two cars are listed before any frame
    // has passed.
    manager->StartRoutine(manager->CreateListCarsAsync());
    EXPECT_EQ(Models(), (std::vector<std::string>{"a", "b"})) << "three rows, one of them off";
    EXPECT_FALSE(manager->isComplete);

    // While the build runs, refreshes wait and say why.
    manager->UpdatePropertiesAllCars();
    EXPECT_TRUE(manager->isNeedUpdate) << "the full refresh is left for later";
    EXPECT_NE(console.AllText().find("построение списка не закончено"), std::string::npos);
    // Car a is already in the list at this point, yet its refresh is refused, because the build as
    // a whole is not complete.
    manager->UpdatePropertiesCar("a");
    EXPECT_NE(console.AllText().find("список не построен или пуст"), std::string::npos);

    // This step takes the rows c, d and e. Only the step after it finds no rows left and marks the
    // list complete.
    Frames(1);
    EXPECT_EQ(Models(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_FALSE(manager->isComplete) << "the build has one more step to take";
    Frames(1);
    EXPECT_TRUE(manager->isComplete);
    EXPECT_FALSE(manager->isNeedUpdate);
    EXPECT_EQ(manager->cars.size(), CarContextManager::CountListedCars());
    EXPECT_NE(console.AllText().find("CarContextManager:CreateListCars() -> машинок за кадр: 3"), std::string::npos);
}

TEST_F(SpreadCarList, ABuildLeftBehindByAnotherAddsNoCars) {
    manager->StartRoutine(manager->CreateListCarsAsync());
    // Builds the whole list in one call while the routine still has three rows to go. If the
    // routine carried on, c, d and e would be listed twice; three frames are more than it would
    // need to do so.
    manager->CreateListCars();
    Frames(3);
    EXPECT_EQ(Models(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

    manager->StartRoutine(manager->CreateListCarsAsync());
    manager->ClearCars();
    EXPECT_TRUE(manager->isComplete) << "a cleared list waits for no build";
    Frames(3);
    EXPECT_TRUE(manager->cars.empty());

    // A model asked for ahead of the build is not listed twice.
    manager->StartRoutine(manager->CreateListCarsAsync());
    // The first step has listed a and b, so d is created here before the build reaches its row,
    // and the build must then skip it. The count is checked and the order is not.
    ASSERT_TRUE(manager->GetCarGlobal("d"));
    Frames(3);
    EXPECT_EQ(manager->cars.size(), CarContextManager::CountListedCars());
    EXPECT_TRUE(manager->isComplete);
}

TEST_F(SpreadCarList, TheSpreadRefreshUpdatesCarsPerFrameStatesAFrame) {
    manager->CreateListCars();
    // Set after the list was built in one go, so it affects just the refresh: five states take
    // steps of 2, 2 and 1.
    manager->carsPerFrame = 2;
    Hold(7);
    manager->UpdatePropertiesAllCarsAsync();
    EXPECT_EQ(Blueprints(), (std::vector<int>{0, 0, 0, 0, 0})) << "an unmarked list is not refreshed";

    manager->isNeedUpdate = true;
    // The first step runs within the call, so two states change before any frame.
    manager->UpdatePropertiesAllCarsAsync();
    EXPECT_NE(console.AllText().find("Start UpdatePropertiesAllCars()"), std::string::npos);
    EXPECT_EQ(Blueprints(), (std::vector<int>{7, 7, 0, 0, 0}));
    EXPECT_TRUE(manager->isNeedUpdate);
    Frames(1);
    EXPECT_EQ(Blueprints(), (std::vector<int>{7, 7, 7, 7, 0}));

    // A new refresh replaces the one in progress and starts from the first car.
    Hold(9);
    manager->UpdatePropertiesAllCarsAsync();
    EXPECT_EQ(Blueprints(), (std::vector<int>{9, 9, 7, 7, 0}));
    // The last state tells the two refreshes apart: the replaced one was due to handle it in this
    // frame, so a 9 there would mean it was still running.
    Frames(1);
    EXPECT_EQ(Blueprints(), (std::vector<int>{9, 9, 9, 9, 0})) << "the replaced refresh took no step";
    EXPECT_TRUE(manager->isNeedUpdate);
    // Unlike the build, the refresh needs no extra step: the flag is cleared in the same frame
    // that updates the last state.
    Frames(1);
    EXPECT_EQ(Blueprints(), (std::vector<int>{9, 9, 9, 9, 9}));
    EXPECT_FALSE(manager->isNeedUpdate);
}

TEST_F(SpreadCarList, TheSpreadRefreshNeedsABuiltList) {
    manager->isNeedUpdate = true;
    manager->UpdatePropertiesAllCarsAsync();
    EXPECT_NE(console.AllText().find("CarContextManager:UpdatePropertiesAllCars() -> выполнение остановлено: список не построен или пуст"),
              std::string::npos);
    EXPECT_TRUE(manager->cars.empty());
    // The refused refresh leaves the mark in place, so the request is not lost.
    EXPECT_TRUE(manager->isNeedUpdate);

    // Nor does it stop a build in progress.
    manager->StartRoutine(manager->CreateListCarsAsync());
    // A refresh replaces one already in progress, so it has to be refused before it stops
    // anything; otherwise the build would halt after two cars and never complete.
    manager->UpdatePropertiesAllCarsAsync();
    Frames(2);
    EXPECT_TRUE(manager->isComplete);
    EXPECT_EQ(manager->cars.size(), CarContextManager::CountListedCars());
}

}  // namespace
