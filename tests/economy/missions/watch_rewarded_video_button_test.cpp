/** @file watch_rewarded_video_button_test.cpp The hub's ads-quest button: its lock, its timer and its scale. */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/utils/time_utils.h"
#include "economy/missions/watch_rewarded_video_button.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace {

// These tests build the hub's button against a profile, a ladder of rewards and a clock that they
// control. A test sets AdsQuestCounter first, then calls Add(), which runs one frame before
// handing the button back. Later changes to the profile or the clock show on the button once its
// own quarter-second refresh has run, so the tests move frames forward between a change and its
// check.
class WatchRewardedVideoButtonTest : public testing_support::GlobalsTest {
protected:
    WatchRewardedVideoButtonTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        engine().CreateObject("UiController").AddComponent<UiController>();
        // The blanks stand before, after and on neither side of a comma, so the ids match only if
        // both ends are trimmed. It is written after LoadConfigurations, which supplies the object
        // changed here.
        const_cast<Configurations&>(*GlobalData::Configurations).Constants_dic["adsQuestRewards"] =
            "ads_quest_1, ads_quest_2,ads_quest_3 ,ads_quest_4,ads_quest_5";
        GameDateTime::Initialize(start);
    }
    ~WatchRewardedVideoButtonTest() override { GlobalData::UserProfile.reset(); }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    WatchRewardedVideoButton& Add() {
        auto& button = WatchRewardedVideoButton::AddTo(engine().CreateObject("Hub"));
        Frames(1);
        return button;
    }
    static std::string ResetTimer() {
        return Utils::TimeUtils::ToTimerString(GameDateTime::GetNextDayResetTimer(), Utils::TimerFormat::HMS);
    }

    // Default member initializers run before the constructor body, so the clock can be set from
    // this although it is declared last.
    const DateTime start = DateTime::FromParts(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc).value();
};

TEST_F(WatchRewardedVideoButtonTest, TheLadderOfFiveLocksTheButtonAtItsFifthReward) {
    Profile().AdsQuestCounter = 4;
    auto& button = Add();
    EXPECT_EQ(button.MaxRewards(), 5) << "blanks removed, split at commas";
    EXPECT_EQ(button.rewards[2], "ads_quest_3");
    EXPECT_FALSE(button.lockedLayout->activeSelf());
    EXPECT_EQ(button.gameObject().transform().localScale, (engine::Vector3{0, 0, 0}));
    Profile().AdsQuestCounter = 5;
    // Ten frames of 0.05 s make 0.5 s, enough for the quarter-second refresh to see the counter at
    // 5.
    Frames(10, 0.05f);
    EXPECT_TRUE(button.lockedLayout->activeSelf()) << "the timer's refresh locks it";
}

TEST_F(WatchRewardedVideoButtonTest, TheTimerReadsTheTimeToTheDailyResetEveryQuarterSecond) {
    Profile().AdsQuestCounter = 5;
    auto& button = Add();
    EXPECT_EQ(button.timerLabel->text, ResetTimer());
    const std::string first = button.timerLabel->text;
    // Moving the clock alone must not change the label: 0.2 s of frames is short of the refresh,
    // 0.4 s is past it.
    GameDateTime::Initialize(start + TimeSpan::FromSeconds(30));
    Frames(2, 0.1f);
    EXPECT_EQ(button.timerLabel->text, first) << "not before a quarter second";
    Frames(2, 0.1f);
    EXPECT_EQ(button.timerLabel->text, ResetTimer());
    EXPECT_NE(button.timerLabel->text, first);
}

}  // namespace
