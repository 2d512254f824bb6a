/** @file change_time_zone_controller_test.cpp The time-zone choice: the profile's hours preselected, a chosen offset applied, bad options refused. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "services/change_time_zone_controller.h"
#include "state/global_data.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Each test writes an offset into the profile, opens the dialog over the map screen and reads back
// the preselected option or the applied offset.
class ChangeTimeZoneControllerTest : public testing_support::GlobalsTest {
protected:
    ChangeTimeZoneControllerTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        SplashScreenController::Instance()->HideImmidiately();
        ui->ShowScreen(ScreenType::Map, {}, false);
        Frames(2);
    }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    UiController* ui = nullptr;
};

// Offsets are matched to whole hours by cutting towards zero: 330 minutes is 5.5 hours and selects
// "+5", and -210 is -3.5 and selects "-3", not "-4". Zero carries no sign.
TEST_F(ChangeTimeZoneControllerTest, TimeZoneChoicePreselectsTheProfilesHoursAndAppliesTheChosenOne) {
    struct Case { long long offsetMinutes; std::string selected; };
    for (const Case& c : std::vector<Case>{{180, "+3"}, {330, "+5"}, {-210, "-3"}, {0, "0"}}) {
        // Set before the dialog opens, because the checks read the selection straight after
        // opening.
        Profile().UtcOffset = TimeSpan{c.offsetMinutes * TimeSpan::TicksPerMinute};
        auto* dialog = ui->ShowDialog<ChangeTimeZoneController>("ChangeTimeZone");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->context->Selected.Get(), c.selected) << c.offsetMinutes;
        EXPECT_NE(dialog->context->Description.Get().find("20"), std::string::npos);
        // Closes without applying and lets a frame pass, so the next case starts with a dialog of
        // its own.
        dialog->Close(false);
        Frames(1);
    }
    // The last case left the offset at 0, so this dialog opens on "0" and is stepped one option at
    // a time until "-5" is selected.
    auto* dialog = ui->ShowDialog<ChangeTimeZoneController>("ChangeTimeZone");
    while (dialog->context->Selected.Get() != "-5") dialog->Step(-1);
    dialog->OnApplyGMTBtnHandler();
    EXPECT_EQ(Profile().UtcOffset, TimeSpan::FromHours(-5));
    EXPECT_FALSE(dialog->IsOpened());
    // any_cast throws if the result holds anything but a bool, so this checks the type as well as
    // the value.
    EXPECT_EQ(std::any_cast<bool>(dialog->Result()), true);
    EXPECT_EQ(GameDateTime::GMToffset(), TimeSpan::FromHours(-5)) << "the day now turns in UTC-5";
}

// A refused choice must leave both the dialog open and the profile at the two hours set
// beforehand.
TEST_F(ChangeTimeZoneControllerTest, TimeZonesOutsideTheRangeOrUnreadableAreRefused) {
    for (const char* bad : {"+15", "-13", "three", "", "+"}) {
        Profile().UtcOffset = TimeSpan::FromHours(2);
        auto* dialog = ui->ShowDialog<ChangeTimeZoneController>("ChangeTimeZone");
        // Replaces the whole list with the one bad text, so index 0 is certain to select it.
        dialog->dropdown.options = {bad};
        dialog->dropdown.value = 0;
        dialog->OnApplyGMTBtnHandler();
        EXPECT_TRUE(dialog->IsOpened()) << bad;
        EXPECT_EQ(Profile().UtcOffset, TimeSpan::FromHours(2)) << bad;
        // With a single option, index 7 points at nothing. Applying must check the index before it
        // reads the list.
        dialog->dropdown.value = 7;  // past the list
        dialog->OnApplyGMTBtnHandler();
        EXPECT_TRUE(dialog->IsOpened());
        dialog->Close(false);
        Frames(1);
    }
    EXPECT_EQ(ChangeTimeZoneController::ReadHours("+3"), 3);
    EXPECT_EQ(ChangeTimeZoneController::ReadHours("-11"), -11);
}

}  // namespace
