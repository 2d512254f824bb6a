/** @file crates_utils_test.cpp A prize granted and shown: plain resources and crates that wait in the profile. */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "economy/crates_utils.h"
#include "economy/rewards_controller.h"
#include "engine/game_object.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

class CratePrizes : public testing_support::GlobalsTest {
protected:
    CratePrizes() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
    }
    ~CratePrizes() override { GlobalData::UserProfile.reset(); }
    int Amount(const std::string& id) { return GlobalData::UserProfile->UserProfileData->Resources[id]; }
};

TEST_F(CratePrizes, APlainResourceAndACrateAreCreditedAndShownAndNoCrateOpens) {
    const int silver = Amount("silver");
    EXPECT_EQ(CratesUtils::GenerateCratePrizeAndShowDialog("silver:500", nullptr, "pathToGloryCar", "free"), "silver_500");
    EXPECT_EQ(Amount("silver"), silver + 500);
    Frames(1);
    auto* rewards = engine().FindObjectOfType<RewardsController>();
    ASSERT_TRUE(rewards);
    rewards->Close(true);
    Frames(1);
    EXPECT_EQ(CratesUtils::GenerateCratePrizeAndShowDialog("crate_gold", nullptr, "pathToGloryCar", "free"), "crate_gold_1");
    EXPECT_EQ(Amount("crate_gold"), 1);
    EXPECT_EQ(CratesUtils::GenerateCratePrizeAndShowDialog("card_part_rare:2", nullptr, "pathToGloryCar", "free"), "card_part_rare_2");
    EXPECT_EQ(Amount("card_part_rare"), 2);
    Frames(1);
    EXPECT_TRUE(engine().FindObjectOfType<RewardsController>());
    for (engine::GameObject* object : engine().AllObjects()) EXPECT_NE(object->name(), "LeagueCrateOpeningDialog");
    EXPECT_EQ(CratesUtils::GenerateCratePrizeAndShowDialog("", nullptr, "x", "free"), "");
}

}  // namespace
