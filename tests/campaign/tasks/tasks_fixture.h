/** @file tasks_fixture.h A configuration with time tasks, time-slot tasks, sponsor tiers and achievements, a clock set by hand and a UI controller. */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "career/career_fixture.h"
#include "config/configurations.h"
#include "core/date_time.h"
#include "engine/game_object.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/game_date_time.h"
#include "ui/ui_controller.h"

namespace tasks_test {

// A UTC time in March 2026. The result of FromParts is dereferenced directly, so callers must pass
// a day, hour and minute that exist.
inline DateTime At(int day, int hour, int minute = 0) {
    return *DateTime::FromParts(2026, 3, day, hour, minute, 0, DateTimeKind::Utc);
}

// Returned by value, so a test can change its own copy and hand it to Use. The sponsor tests rely
// on the rate of 2.5 and on the tier bounds 0, 10 and 50 below.
inline nlohmann::json BaseDocument() {
    nlohmann::json cars = nlohmann::json::array();
    // The last argument climbs by 40 a car, from 100 for car_0 to 300 for car_5, so no two cars
    // share a value.
    for (int i = 0; i < 6; ++i) cars.push_back(career_test::Car("car_" + std::to_string(i), 1, 100.0f + 40.0f * i));
    return {
        {"Cars", cars},
        {"CarClasses", {{{"id", "D"}, {"name", "class_d"}, {"icon", "class_d"}}}},
        {"League", {career_test::League(1, 0)}},
        {"CarTechLevels", {{{"index", 1}, {"cogMin", 0}, {"cogImg", "cog1"}, {"color1", "FFFFFF"}, {"color2", "000000"}}}},
        {"Levels", {{{"index", 1}, {"minExp", 0}}}},
        {"Resources",
         {{{"id", "silver"}, {"type", "currency"}, {"name", "silver"}},
          {{"id", "gold"}, {"type", "currency"}, {"name", "gold"}},
          {{"id", "fuel"}, {"type", "currency"}, {"name", "fuel"}}}},
        {"Constants",
         {{{"id", "timeTasksAllCarsMaxCog"}, {"value", "1000"}},
          {{"id", "sponsoredRewardPerHour"}, {"value", "2.5"}},
          {{"id", "dayStartHour"}, {"value", "5"}}}},
        {"TimeTasks", {{{"resource", "silver"}, {"min", 100}, {"max", 5000}, {"coefMin", 0.5}, {"coefMax", 0.5}, {"time", 8}, {"description", ""}},
                       {{"resource", "gold"}, {"min", 1}, {"max", 50}, {"coefMin", 0.5}, {"coefMax", 0.5}, {"time", 4}, {"description", ""}}}},
        {"TimeSlotsTasks",
         {{{"id", "city"}, {"image", "city"}, {"slotsPercent", 50}, {"maxSlots", 3}, {"prize", {"silver:100", "gold:5", "fuel:2"}}, {"time", 120}, {"description", "city_job"}},
          {{"id", "port"}, {"image", "port"}, {"slotsPercent", 50}, {"maxSlots", 3}, {"prize", {"silver:50"}}, {"time", 60}, {"description", "port_job"}}}},
        {"CarRacingRewards", {{{"index", 1}, {"racingPointsMin", 0}}, {{"index", 2}, {"racingPointsMin", 10}}, {{"index", 3}, {"racingPointsMin", 50}}}},
    };
}

/// The profile owns "car_0" (active); the clock stands where a test sets it.
class TasksTest : public career_test::CareerTest {
protected:
    // The configuration goes in before the clock is set, because Use resets the clock and would
    // discard a time set earlier.
    TasksTest() {
        Use(BaseDocument());
        GameDateTime::Reset();
        SetNow(At(10, 12));
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
    }
    // The clock is static state, so it is reset here to keep a test's time from reaching the next
    // test.
    ~TasksTest() override { GameDateTime::Reset(); }

    // The document is dumped to text and read back by Configurations::Load, so tests go through
    // the same parsing as a configuration given as text. The clock is reset as well: call SetNow
    // again after this.
    static void Use(const nlohmann::json& doc) {
        GlobalData::Configurations = Configurations::Load(doc.dump());
        GameDateTime::Reset();
    }
    static void SetNow(DateTime now) { GameDateTime::Initialize(now); }

    /// An owned car of `model` whose rating is `cog`.
    std::shared_ptr<DataModel::CarData> OwnRated(const std::string& model, int cog) {
        // The garage size goes into the Id to tell apart several cars of one model: with two cars
        // held, "car_1" becomes "car_1#2". The rating is written straight into the car's cache, so
        // a test can pick any number without building a car that reaches it.
        auto car = Own(model);
        car->Id = model + "#" + std::to_string(user->Cars.size());
        car->AddCacheValue(CarDataExtensions::kCogCacheKey, cog);
        return car;
    }

    // Not owned here: the component belongs to the engine object made in the constructor.
    UiController* ui = nullptr;
};

}  // namespace tasks_test
