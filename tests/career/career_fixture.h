/** @file career_fixture.h A small configuration (five cars, a range car, leagues, tech levels, series bots) and a profile owning one car. */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/random.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace career_test {

// Builds the JSON rows, the configuration made from them and the base fixture for career tests.
// MakeConfiguration collects the rows of the small builders into one document and hands its text
// to the loader; CareerTest puts the result in GlobalData together with a profile. The fixture and
// GlobalData hold the same profile object, so a change made through either is seen by both.
// BusRecorder stands apart from these and notes bus events for as long as it lives.
inline nlohmann::json Car(const std::string& id, int active, float power) {
    return {{"id", id},
            {"active", active},
            {"carClass", "D"},
            {"enginePower", {power, power * 2}},
            {"nitroPower", {10, 30}},
            {"mass", {1000, 1200}},
            {"traction", {1, 2}},
            {"gearbox", {0.5, 0.3}},
            {"control", {1, 1.5}},
            {"maxSpeed", {200, 260}},
            {"nitroTimeMax", {3, 5}},
            {"nitroGeneration", {0.1, 0.2}},
            {"collision", {1, 2}},
            {"starsDefault", 1},
            {"starsMax", 5},
            {"blueprintId", "bp_" + id}};
}

// The pair is repeated five times in one flat list of ten numbers, low at the even places and high
// at the odd ones. The three rivals get equal lists.
inline nlohmann::json Bots(int id, float low, float high) {
    std::vector<float> pairs;
    for (int i = 0; i < 5; ++i) pairs.insert(pairs.end(), {low, high});
    return {{"id", id}, {"rival1", pairs}, {"rival2", pairs}, {"rival3", pairs}};
}

// Power rises with the index while mass falls: index 1 gives power 100 to 150 and mass 1150 to
// 1050, index 3 gives 300 to 450 and 1050 to 950.
inline nlohmann::json League(int index, int ratingMin) {
    const float k = static_cast<float>(index);
    return {{"index", index},
            {"ratingMin", ratingMin},
            {"name", "league_" + std::to_string(index)},
            {"enginePower", {100 * index, 150 * index}},
            {"nitroPower", {10, 20}},
            {"mass", {1200 - 50 * k, 1100 - 50 * k}},
            {"traction", {1, 1.5}},
            {"gearbox", {0.5, 0.4}},
            {"control", {1, 1.2}},
            {"collision", {1, 1}},
            {"maxSpeed", {200, 240}},
            {"nitroTimeMax", {3, 4}},
            {"nitroGeneration", {0.1, 0.2}}};
}

// The count covers active cars only. The inactive "d_c" comes on top, so the default yields six
// rows and a count of 0 still leaves one. Lower engine power climbs by 40 per car, from 100 for
// "car_0" to 260 for "car_4".
inline std::shared_ptr<Configurations> MakeConfiguration(int activeCars = 5) {
    nlohmann::json cars = nlohmann::json::array();
    for (int i = 0; i < activeCars; ++i) cars.push_back(Car("car_" + std::to_string(i), 1, 100.0f + 40.0f * i));
    cars.push_back(Car("d_c", 0, 100));
    nlohmann::json bots = nlohmann::json::array();
    // Low equals high in each row, so the range is a single number: 1.01 for id 1, 1.08 for id 8.
    for (int id = 1; id <= 8; ++id) bots.push_back(Bots(id, 1.0f + 0.01f * id, 1.0f + 0.01f * id));
    nlohmann::json doc{
        {"Cars", cars},
        {"CarClasses", {{{"id", "D"}, {"name", "class_d"}, {"icon", "class_d"}}}},
        {"League", {League(1, 0), League(2, 500), League(3, 1500)}},
        {"CarTechLevels",
         {{{"index", 1}, {"cogMin", 0}, {"cogImg", "cog1"}, {"color1", "FFFFFF"}, {"color2", "000000"}},
          {{"index", 2}, {"cogMin", 1000}, {"cogImg", "cog2"}, {"color1", "FF0000"}, {"color2", "00FF00"}}}},
        {"SeriesBots", bots},
        {"Levels", {{{"index", 1}, {"minExp", 0}}, {{"index", 2}, {"minExp", 100}}}},
        // The hub's race settings button shows the cups of the next win.
        {"Constants", {{{"id", "raceLeagueCupsWin"}, {"value", "10, 20, 30"}}}},
    };
    return Configurations::Load(doc.dump());
}

/// Configuration and a profile owning "car_0" (active) in `GlobalData`; a fixed seed.
class CareerTest : public testing_support::GlobalsTest {
protected:
    // UserProfileData must exist before Profile() is called, because Profile() dereferences it
    // unchecked.
    CareerTest() {
        engine::Random::Seed(27);
        GlobalData::Configurations = MakeConfiguration();
        user = std::make_shared<UserData>();
        user->UserProfileData = std::make_shared<DataModel::ProfileData>();
        GlobalData::UserProfile = user;
        Own("car_0");
        Profile().ActiveCarModel = "car_0";
    }
    ~CareerTest() override {
        GlobalData::UserProfile.reset();
        // A test may switch this global on; clearing it here keeps it from reaching the next test.
        GlobalData::IsDebug = false;
    }

    DataModel::ProfileData& Profile() { return *user->UserProfileData; }
    // The returned record is the one stored in the profile, so later edits through it change the
    // owned car. Owning the same model twice adds a second record.
    std::shared_ptr<DataModel::CarData> Own(const std::string& model, int stars = 1) {
        auto car = std::make_shared<DataModel::CarData>();
        car->Model = model;
        car->IsActive = true;
        car->Stars = stars;
        user->Cars.push_back(car);
        return car;
    }

    std::shared_ptr<UserData> user;
};

/// Records the names of the bus events it hears, in order.
class BusRecorder {
public:
    explicit BusRecorder(std::vector<std::string> names) : names_(std::move(names)), sink_(std::make_shared<Sink>()) {
        // Loops over the member, since the parameter has already been moved from.
        for (const auto& name : names_) EventManager::AddEventListener(name, Events::EventHandler::Bind(sink_, &Sink::On));
    }
    ~BusRecorder() {
        // Removal binds a new handler to the same sink and method, so the sink has to stay the
        // same object for the recorder's whole life.
        for (const auto& name : names_) EventManager::RemoveEventListener(name, Events::EventHandler::Bind(sink_, &Sink::On));
    }
    const std::vector<std::string>& heard() const { return sink_->heard; }
    void clear() { sink_->heard.clear(); }

private:
    struct Sink {
        std::vector<std::string> heard;
        void On(Events::Event& e) { heard.push_back(e.Type()); }
    };
    std::vector<std::string> names_;
    std::shared_ptr<Sink> sink_;
};

}  // namespace career_test
