/** @file parameter_bars_test.cpp The parameter bars' comparisons, the card parameter rows, the rating strip and the car information panel. */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "garage/cards/card_templates.h"
#include "garage/panels/car_cog_panel.h"
#include "garage/panels/car_info_panel_controller.h"
#include "garage/panels/car_parameter_dynamic_controller.h"
#include "garage/panels/panel_templates.h"
#include "garage/panels/parameter_progress_item_context.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/screen_controller.h"
#include "ui/widgets/progress_bar.h"

namespace {

using json = nlohmann::json;

// Builds a single parameter row by hand: a value text, a main bar and an overlay bar. The
// constants give each parameter's range as "min,max", and a fill is the value's place in it. The
// controller gets both the new and the old parameters and picks the text colour and the two fills
// from their comparison.
class ParameterBars : public testing_support::GlobalsTest {
protected:
    ParameterBars() {
        Load(json::array({{{"id", "params_gearbox"}, {"value", "150,600"}},
                          {{"id", "params_max_speed"}, {"value", "40,95"}},
                          {{"id", "params_grip"}, {"value", "0.6,1.4"}}}));
        auto& object = engine().CreateObject("Row");
        bar = &object.AddComponent<CarParameterDynamicController>();
        bar->value = engine().CreateObject("Value").AddComponent<engine::ui::Text>().GetHandle<engine::ui::Text>();
        auto& main = engine().CreateObject("Main").AddComponent<ProgressBarRadial>();
        auto& overlay = engine().CreateObject("Overlay").AddComponent<ProgressBarRadial>();
        // The controller holds its bars through the base type, so the radial ones are passed as
        // ProgressBar handles.
        bar->progress = main.GetHandle<ProgressBar>();
        bar->progressAdd = overlay.GetHandle<ProgressBar>();
    }
    // Replaces the whole configuration, so ranges loaded earlier are gone; one test uses this to
    // take them away.
    void Load(json constants) {
        GlobalData::Configurations = Configurations::Load(json{{"Constants", constants}}.dump());
    }
    float Main() const { return bar->progress->percent; }
    float Overlay() const { return bar->progressAdd->percent; }
    engine::ui::Color TextColor() const { return bar->value->color; }

    CarParameterDynamicController* bar = nullptr;
};

TEST_F(ParameterBars, AShorterGearShiftIsBetterAndALongerWorse) {
    CarParams oldCar, newCar;
    oldCar.gearboxTime = 0.35f;
    newCar.gearboxTime = 0.30f;
    // The record holds seconds and the range milliseconds: 0.35 s becomes 350 and fills 200/450,
    // or about 0.44, while 0.30 s fills 150/450, or about 0.33. The new car comes first in the
    // arguments, and the text shows its value.
    bar->UpdateGearbox(newCar, oldCar, nullptr);
    EXPECT_EQ(TextColor(), bar->colorPositive);
    EXPECT_EQ(bar->value->text, "0.3");
    EXPECT_NEAR(Main(), (350.0f - 150) / 450, 1e-5) << "the main bar to the larger fill";
    EXPECT_NEAR(Overlay(), (300.0f - 150) / 450, 1e-5);
    // With the records swapped the new time is the longer one. For this parameter a larger number
    // is worse, so the colour turns negative.
    bar->UpdateGearbox(oldCar, newCar, nullptr);
    EXPECT_EQ(TextColor(), bar->colorNegative);
}

TEST_F(ParameterBars, UnderHalfAKilometrePerHourIsNoChangeAndEqualRecordsShowTheOldValue) {
    CarParams oldCar, newCar;
    oldCar.speedMax = 50.0f;
    newCar.speedMax = 50.1f;  // 180 and 180.36 km/h
    // The text is in km/h but the range is in m/s. The difference of 0.36 km/h is under half a
    // unit, so it is treated as none.
    bar->UpdateMaxSpeed(newCar, oldCar, nullptr);
    EXPECT_EQ(bar->value->text, "180");
    EXPECT_EQ(TextColor(), bar->colorProgressDefault);
    // The old 50 fills 10/55 and the new 50.1 would fill 10.1/55. They differ by about 0.0018, far
    // more than the tolerance, so the check does tell which value was used.
    EXPECT_NEAR(Main(), 10.0f / 55, 1e-5) << "the old value";
    EXPECT_FLOAT_EQ(Overlay(), 0);
    bar->UpdateGrip(oldCar, oldCar, nullptr);
    EXPECT_EQ(TextColor(), bar->colorProgressDefault);
    EXPECT_FLOAT_EQ(Overlay(), 0);
}

TEST_F(ParameterBars, AMissingRangeGivesAnEmptyBar) {
    // Without the range there is nothing to scale by, so both fills fall to 0, while the text
    // comes from the record and is still written.
    Load(json::array());
    CarParams oldCar, newCar;
    newCar.gearboxTime = 0.3f;
    bar->UpdateGearbox(newCar, oldCar, nullptr);
    EXPECT_FLOAT_EQ(Main(), 0);
    EXPECT_FLOAT_EQ(Overlay(), 0);
    EXPECT_EQ(bar->value->text, "0.3");
}

TEST_F(ParameterBars, ARowShowsTheCurrentValueAndTheNextLevelsGain) {
    // The base of 100 is multiplied by each factor: 100 × 1.2 = 120 now and 100 × 1.5 = 150 at the
    // next level, a gain of 30.
    EXPECT_EQ(ParameterProgressItemContext("card_power", 100, 1.2f, 1.5f).Value.Get(), "120 <color=#88AE00>+30</color>");
    // A next factor of 0 stands for no further level, so the gain is left out instead of being
    // shown as -120.
    EXPECT_EQ(ParameterProgressItemContext("card_power", 100, 1.2f, 0).Value.Get(), "120");
}

// Puts one car, owned and active, behind an information panel. The tests set the car's FinishCount
// and its claimed ranks, then call UpdateContext and read the resulting context.
class InfoPanels : public testing_support::GlobalsTest {
protected:
    InfoPanels() {
        json cars = {{{"id", "car"}, {"active", 1}, {"carClass", "D"}, {"blueprintId", "bp_car"}, {"starsMax", 5},
                      {"enginePower", {100, 200}}, {"nitroPower", {40, 50}}, {"mass", {1400, 1360}},
                      {"traction", {0.8, 0.83}}, {"gearbox", {0.5, 0.46}}, {"tourPrizes", {"silver:800"}}}};
        json ranks = json::array();
        // Ranks 1 to 5 start at 0, 50, 100, 150 and 300 points. A car has the highest rank whose
        // start it has reached, so 120 points is rank 3 and 160 is rank 4.
        for (auto [index, points] : {std::pair{1, 0}, {2, 50}, {3, 100}, {4, 150}, {5, 300}})
            ranks.push_back({{"index", index}, {"racingPointsMin", points}});
        GlobalData::Configurations = Configurations::Load(
            json{{"Cars", cars},
                 {"CarClasses", {{{"id", "D"}, {"name", "class_d"}, {"icon", "class_d"}}}},
                 {"CarRacingRewards", ranks},
                 {"CarTechLevels", {{{"index", 1}, {"cogMin", 0}}, {{"index", 2}, {"cogMin", 1000}}}},
                 {"Resources", {{{"id", "bp_car"}, {"type", "blueprint"}, {"rarity", "common"}},
                                {{"id", "silver"}, {"type", "currency"}}}}}
                .dump());
        GlobalData::UserProfile = std::make_shared<UserData>();
        car = std::make_shared<DataModel::CarData>();
        car->Model = "car";
        car->IsActive = true;
        GlobalData::UserProfile->Cars.push_back(car);
        GlobalData::UserProfile->UserProfileData->ActiveCarModel = "car";
        // prevFlags is static and keeps the points of the previous test, so it is reset before the
        // panel is built.
        CarInfoPanelController::prevFlags = -1;
        panel = &PanelTemplates::BuildCarInfoPanel(engine().CreateObject("Info"));
        // Keeps the panel from refreshing itself, so that its changes come from the tests' own
        // UpdateContext calls.
        panel->autoUpdate = false;
        Frames(1);
    }
    ~InfoPanels() override { GlobalData::UserProfile.reset(); }
    // Replaces all reward records with one for this car. An empty list still leaves a record, just
    // with nothing claimed.
    void Claimed(std::vector<int> ranks) {
        DataModel::SeriesCarRewardData record;
        record.CarModel = "car";
        record.ClaimedRewards = std::move(ranks);
        GlobalData::UserProfile->UserProfileData->SeriesCarRewards = {record};
    }
    std::string MarkerLabel() { return panel->CurRunkPoints->GetComponentInChildren<engine::ui::Text>()->text; }

    std::shared_ptr<DataModel::CarData> car;
    CarInfoPanelController* panel = nullptr;
};

TEST_F(InfoPanels, TheRewardMarkerCountsUnclaimedRanksAndNeverShowsAtRankOne) {
    // At rank 4 the ranks 2, 3 and 4 carry rewards; with 2 and 3 claimed, one is left for the
    // marker.
    Claimed({2, 3});
    car->FinishCount = 160;  // rank 4
    panel->UpdateContext(car, false);
    EXPECT_EQ(panel->context->RankText.Get(), "4");
    EXPECT_TRUE(panel->context->IsMarkerRank.Get());
    EXPECT_EQ(MarkerLabel(), "1");
    // Ten points is rank 1, which has no reward of its own, so the marker stays hidden even though
    // nothing has been claimed.
    car->FinishCount = 10;
    Claimed({});
    panel->UpdateContext(car, false);
    EXPECT_EQ(panel->context->RankText.Get(), "1");
    EXPECT_FALSE(panel->context->IsMarkerRank.Get());
}

TEST_F(InfoPanels, TheRankAnimationChangesTheRankInTheFrameThatShowsTheThreshold) {
    Claimed({});
    car->FinishCount = 120;
    // An update without animation sets the starting value of 120 from which the next one counts.
    panel->UpdateContext(car, false);
    ASSERT_EQ(panel->context->RankCurrentPoints.Get(), 120);
    car->FinishCount = 180;
    // The 60 points from 120 to 180 take 0.6 s, so frames of 0.1 s move by 10 and land exactly on
    // 150, where rank 4 begins.
    panel->animationTime = 0.6f;  // ten points a frame at 0.1 s
    panel->UpdateContext(car, true);
    // The static already holds the final points while the display is still counting up.
    EXPECT_EQ(CarInfoPanelController::prevFlags, 180) << "from its first frame";
    bool sawThreshold = false;
    // Six frames are enough; the limit of 12 ends the loop if the animation never finishes.
    for (int frame = 0; frame < 12 && panel->RankAni; ++frame) {
        Frames(1, 0.1f);
        const int points = panel->context->RankCurrentPoints.Get();
        EXPECT_EQ(panel->context->RankText.Get(), points >= 150 ? "4" : "3") << points;
        sawThreshold = sawThreshold || points == 150;
    }
    EXPECT_TRUE(sawThreshold);
    EXPECT_EQ(panel->context->RankCurrentPoints.Get(), 180);
    EXPECT_FALSE(panel->RankAni);
}

TEST_F(InfoPanels, TheRatingStripShowsARatingOverTheCapInTheNegativeColour) {
    auto& strip = engine().CreateObject("Strip").AddComponent<CarCogPanel>();
    strip.CogField = engine().CreateObject("Cog").AddComponent<engine::ui::Text>().GetHandle<engine::ui::Text>();
    // The last argument is the cap, and 0 means there is none: a positive rating keeps the normal
    // colour.
    strip.UpdateContext(*car, nullptr, 0);
    const int rating = std::stoi(strip.Cog());
    EXPECT_EQ(strip.CogColor(), (engine::ui::Color{1, 1, 1, 1}));
    strip.UpdateContext(*car, nullptr, rating - 1);
    EXPECT_EQ(strip.CogColor(), strip.colorNegative);
    // A rating equal to the cap is still allowed; only one above it turns negative.
    strip.UpdateContext(*car, nullptr, rating);
    EXPECT_EQ(strip.CogColor(), (engine::ui::Color{1, 1, 1, 1}));
}

}  // namespace
