/** @file sponsored_reward_test.cpp The sponsor silver: whole hours up to twelve, the tier pay per car, the timer moved by the whole hours. */
#include <gtest/gtest.h>

#include "campaign/tasks/sponsored_reward_dialog.h"
#include "campaign/tasks/tasks_fixture.h"
#include "profile/profile_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "ui/dialog_name_constants.h"

namespace {

using namespace tasks_test;

class SponsoredRewardTest : public TasksTest {
protected:
    // One frame runs after the dialog is shown, so its checks see a dialog that has been through
    // an update. The pointer can be null, which is why callers assert it before reading anything.
    SponsoredRewardDialog* Open() {
        auto* dialog = ui->ShowDialog<SponsoredRewardDialog>(DialogNameConstants::CAR_SPONSORED_REWARD);
        Frames(1);
        return dialog;
    }
};

TEST_F(SponsoredRewardTest, PaysWholeHoursUpToTwelveAndMovesTheTimerByTheWholeHours) {
    // 2.5 silver an hour for tier 1 (car_0 has no racing points).
    const struct {
        // How long before the clock the timer is set. Thirty hours are cut to twelve, 12 * 2.5 =
        // 30, and the surplus is dropped. 160 minutes hold two whole hours, so 5 silver is paid
        // and 40 minutes stay on the timer. At 59 minutes nothing is paid and the timer stays put.
        // A timer three hours in the future pays nothing and is brought back to the present.
        TimeSpan since;
        int silver;
        TimeSpan left;
    } cases[] = {{TimeSpan::FromHours(30), 30, TimeSpan{}},
                 {TimeSpan::FromSeconds(160 * 60), 5, TimeSpan::FromSeconds(40 * 60)},
                 {TimeSpan::FromSeconds(59 * 60), 0, TimeSpan::FromSeconds(59 * 60)},
                 {-TimeSpan::FromHours(3), 0, TimeSpan{}}};
    for (const auto& k : cases) {
        const DateTime now = At(10, 12);
        SetNow(now);
        Profile().PassiveCarRewardTimer = now - k.since;
        // Read before the dialog opens, because opening it is what pays; the balance also carries
        // over from one round to the next.
        const int silver = UserProfileExtensions::GetResource(*user, "silver");
        auto* dialog = Open();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(UserProfileExtensions::GetResource(*user, "silver"), silver + k.silver) << k.since.Ticks;
        EXPECT_EQ(dialog->total, k.silver);
        // Both sides are divided down to whole minutes, so a few ticks more on the clock do not
        // fail the comparison.
        EXPECT_EQ((GameDateTime::UtcNow() - Profile().PassiveCarRewardTimer).Ticks / TimeSpan::TicksPerMinute,
                  k.left.Ticks / TimeSpan::TicksPerMinute)
            << k.since.Ticks;
        // Comes after the balance checks, which shows that the silver does not depend on this
        // call.
        dialog->ReceivePrize();
        Frames(1);
    }
}

TEST_F(SponsoredRewardTest, EachCarEarnsItsTierRoundedUpAndTheBestPaidComesFirst) {
    // The fixture's clock stands at 12:00 on the same day, hence five hours.
    Profile().PassiveCarRewardTimer = At(10, 7);  // five hours
    user->Cars.front()->FinishCount = 0;           // tier 1: 12.5 -> 13
    Own("car_1")->FinishCount = 60;                // tier 3: 37.5 -> 38
    // Ten points is exactly the lower bound of tier 2, so the bound itself belongs to the tier.
    Own("car_2")->FinishCount = 10;                // tier 2: 25
    Own("car_3")->FinishCount = 20;                // tier 2: 25, after car_2
    auto* dialog = Open();
    ASSERT_TRUE(dialog);
    std::vector<std::pair<std::string, int>> listed;
    for (const auto& item : dialog->items) listed.emplace_back(item.model, item.reward);
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, int>>{{"car_1", 38}, {"car_2", 25}, {"car_3", 25}, {"car_0", 13}}));
    // The total adds the rounded rewards, 38 + 25 + 25 + 13. Rounding the sum instead would give
    // 100.
    EXPECT_EQ(dialog->total, 101);
}

TEST_F(SponsoredRewardTest, TheRewardIsTheExactCeilingOfTheConstantAsWritten) {
    // A float 0.1 times 30 tier hours is above 3; the player is paid what the constant says.
    const struct {
        // Text, because the configuration holds its constants as strings and the reward is worked
        // out from the decimal as written. "0.15" for two hours is 0.3 and pays 1, and "1e1" shows
        // that exponent notation is read too.
        const char* perHour;
        int hours, silver;
    } cases[] = {{"0.1", 10, 1}, {"1.1", 10, 11}, {"0.3", 10, 3}, {"2.5", 5, 13}, {"2.5", 4, 10},
                 {"120.0", 12, 1440}, {"0.7", 10, 7}, {"0.15", 2, 1}, {"1e1", 3, 30}};
    for (const auto& k : cases) {
        // A fresh document each round, so one round's rate cannot carry into the next.
        nlohmann::json doc = BaseDocument();
        for (auto& constant : doc["Constants"])
            if (constant["id"] == "sponsoredRewardPerHour") constant["value"] = k.perHour;
        Use(doc);
        // Has to follow Use, which resets the clock; the timer below is then counted back from
        // this time.
        SetNow(At(10, 12));
        Profile().PassiveCarRewardTimer = GameDateTime::UtcNow() - TimeSpan::FromHours(k.hours);
        const int silver = UserProfileExtensions::GetResource(*user, "silver");
        auto* dialog = Open();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->total, k.silver) << k.perHour << " for " << k.hours << " hours";
        EXPECT_EQ(UserProfileExtensions::GetResource(*user, "silver"), silver + k.silver) << k.perHour;
        dialog->ReceivePrize();
        Frames(1);
    }
}

}  // namespace
