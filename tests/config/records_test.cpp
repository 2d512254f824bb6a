/** @file records_test.cpp Members that configuration records compute. */
#include "config_test_support.h"

using nlohmann::json;

// Fills configuration records in memory, field by field, and checks the values that their helper
// functions compute from those fields. No test here loads a configuration set, so the expected
// values follow from what is set a few lines above them. Unusable input, such as a wheel list that
// is too short or an upgrade item with no value, must give an empty or zero result, and in those
// two cases one logged error as well.
TEST_F(ConfigTest, CarSkillsAndWheels) {
    CarConfig car;
    car.id = "a";
    car.power = {1, 2};
    car.maxNitroPower = {3};
    car.gearboxTime = {4};
    EXPECT_EQ(car.GetSkillInfo("skill_power"), (std::vector<float>{1, 2}));
    EXPECT_EQ(car.GetSkillInfo("skill_nitro"), (std::vector<float>{3}));
    EXPECT_EQ(car.GetSkillInfo("skill_gearbox"), (std::vector<float>{4}));
    EXPECT_TRUE(car.GetSkillInfo("skill_speed").empty());

    // The items are read by position: 0 is the disk, 2 the spoke colour, 3 the stance and 4 the
    // size as text. White and Black differ so that a mix-up of positions 1 and 2 would show.
    car.wheels = {"disk_001", "White", "Black", "sport", "18.5"};
    auto info = car.GetWheelInfo();
    EXPECT_EQ(info.diskId, "disk_001");
    EXPECT_EQ(info.spokeColor, "Black");
    EXPECT_EQ(info.stanceId, "sport");
    EXPECT_FLOAT_EQ(info.wheelSize, 18.5f);
    // A size that is not a number reads as 0 and does not throw.
    car.wheels[4] = "big";
    EXPECT_EQ(car.GetWheelInfo().wheelSize, 0.f);

    car.wheels.resize(4);  // too short: an empty record and an error, not a crash
    EXPECT_TRUE(car.GetWheelInfo().diskId.empty());
    EXPECT_EQ(Count(ConsoleLogType::Error, "car \"a\" has 4 wheel items"), 1);
}

TEST_F(ConfigTest, UpgradeParametersAndStageItems) {
    CarUpgradeConfig up;
    up.item1 = {0.1f};
    up.item6 = {0.6f, 0.7f};
    EXPECT_FLOAT_EQ(up.GetParameter(0, 0), 0.1f);
    // The first argument counts items from zero, so 5 is item6. An index of 7 also gives the value
    // of item6.
    EXPECT_FLOAT_EQ(up.GetParameter(7, 0), 0.6f);
    EXPECT_FLOAT_EQ(up.GetParameter(5, 1), 0.7f);
    EXPECT_EQ(up.GetParameter(1, 0), 0.f);  // item 2 is empty
    EXPECT_EQ(Count(ConsoleLogType::Error, "has no parameter 0"), 1);

    CarUpgradeStagesConfig stage{1, 3, "a", "i1", "i2", "i3", "i4", "i5", "i6"};
    EXPECT_EQ(stage.GetItems(), (std::vector<std::string>{"i1", "i2", "i3"}));
    // The amount says how many of the six items are returned, from the front. Outside that range,
    // as with 7 or -1, the list comes back empty and is not cut to fit.
    stage.amount = 6;
    EXPECT_EQ(stage.GetItems().back(), "i6");
    stage.amount = 7;
    EXPECT_TRUE(stage.GetItems().empty());
    stage.amount = -1;
    EXPECT_TRUE(stage.GetItems().empty());
}

TEST_F(ConfigTest, SlotsSkillMaximaRivalsAndCrateCopies) {
    EXPECT_EQ(CarUpgradeCardsConfig::GetSlotIndex("special"), 5);
    // An unknown slot name gives 0, while an index of 6 or -1 gives an empty name.
    EXPECT_EQ(CarUpgradeCardsConfig::GetSlotIndex("turbo"), 0);
    EXPECT_EQ(CarUpgradeCardsConfig::GetSlotType(2), "gearbox");
    EXPECT_EQ(CarUpgradeCardsConfig::GetSlotType(6), "");
    EXPECT_EQ(CarUpgradeCardsConfig::GetSlotType(-1), "");

    CarLevelConfig level;
    level.weightSkillLevelMax = 4;
    EXPECT_EQ(level.GetSkillLevelMax("skill_weight"), 4);
    EXPECT_EQ(level.GetSkillLevelMax("other"), 0);

    CareerConfig career;
    career.rival2 = "bot_2";
    career.rival2Start = 0.5f;
    career.rival2Params = {1.1f};
    career.rival3 = "bot_3";
    auto rivals = career.GetAllRivalsConfig();
    // rival1 is never set, so the list is packed: rival2 moves to index 0 and rival3 to index 1.
    ASSERT_EQ(rivals.size(), 2u);
    EXPECT_EQ(rivals[0].botId, "bot_2");
    EXPECT_FLOAT_EQ(rivals[0].startTime, 0.5f);
    EXPECT_EQ(rivals[0].parameters, std::vector<float>{1.1f});
    EXPECT_EQ(rivals[1].botId, "bot_3");

    LeagueCratesConfig crate;
    crate.id = "crate_gold";
    crate.cupsToOpen = 40;
    crate.loot = {"silver:10"};
    auto copy = LeagueCratesConfig::Copy(crate);
    EXPECT_EQ(copy.id, "crate_gold");
    EXPECT_EQ(copy.loot, crate.loot);
    // The copy does not take over the cups, which stay at 0 although the source holds 40.
    EXPECT_EQ(copy.cupsToOpen, 0);
}

TEST_F(ConfigTest, RecordsWriteTheirFieldNames) {
    StanceConfig stance;
    stance.modelId = "m";
    stance.wheelAngleR = 1.5f;
    json j = stance;
    EXPECT_EQ(j.at("modelId"), "m");
    EXPECT_EQ(j.at("wheelAngleR"), 1.5);
    // Two fields were set but 13 keys are written, so unset fields are saved too. A field added to
    // the record changes this number.
    EXPECT_EQ(j.size(), 13u);
    EXPECT_EQ(j.get<StanceConfig>().wheelAngleR, 1.5f);
}
