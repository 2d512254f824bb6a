/** @file tarvo_notification_manager_test.cpp When each channel's notification is due, its texts and the plug-in's arguments. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../common/engine_fixture.h"
#include "config/configurations.h"
#include "engine/game_object.h"
#include "platform/local_notifications.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "services/tarvo_notification_manager.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

using Channel = TarvoNotificationManager::NotificationChannelEnum;

// Runs the notification manager against a fixed moment, a profile with no progress and
// configuration values that each test edits. Most tests ask CheckAllNotifications for one
// channel's delay through Of(), without creating a manager. The later ones create the component
// and read what it handed to the LocalNotifications singleton, or look at the texts GetParams
// fills in. Configuration, profile, booster hook and scheduled list are all global, so the
// constructor sets them up and the destructor clears them.
class NotificationsTest : public testing_support::EngineTest {
protected:
    NotificationsTest() {
        GlobalData::LoadConfigurations(false, true);
        // GlobalData exposes the configuration as const, but the tests have to change it. The
        // destructor drops the whole object, so these edits end with the test.
        config = const_cast<Configurations*>(GlobalData::Configurations.get());
        GlobalData::UserProfile = std::make_shared<UserData>();
        GlobalData::UserProfile->UserProfileData = std::make_shared<DataModel::ProfileData>();
        // now has a default member initializer, so it is already set when this body runs.
        GameDateTime::Initialize(now);
        // This is a copy taken before the unlock time is changed, so crate.timeToUnlock keeps the
        // configured value. The tests use the copy for its id and name.
        crate = config->LeagueCrates.at(0);
        config->LeagueCrates.at(0).timeToUnlock = 3600;
        for (auto& booster : config->Boosters)
            if (booster.id == "booster_crate_time") booster.value = 2;
        // The hook is static and captures this, which is why the destructor sets it back to null.
        TarvoNotificationManager::IsBoosterActive = [this](std::string_view id) { return boosterActive && id == "booster_crate_time"; };
        platform::LocalNotifications::Instance().CancelAllScheduledNotifications();
    }
    ~NotificationsTest() override {
        TarvoNotificationManager::IsBoosterActive = nullptr;
        platform::LocalNotifications::Instance().CancelAllScheduledNotifications();
        GlobalData::UserProfile = nullptr;
        GlobalData::Configurations = nullptr;
    }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    void Unlocking(int slotIndex, int startedSecondsAgo) {
        DataModel::CrateSlotData slot;
        slot.Id = crate.id;
        slot.IsProcess = true;
        slot.slotIndex = slotIndex;
        // A start in the past stands for elapsed time: with 600, the crate began ten minutes
        // before now.
        slot.StartTime = now - TimeSpan::FromSeconds(startedSecondsAgo);
        Profile().CrateSlots.push_back(slot);
    }
    std::optional<TarvoNotificationManager::ChannelDelay> Of(Channel channel) const {
        // Returns the first entry for the channel; an empty result means that the channel has
        // nothing to announce.
        for (const auto& found : TarvoNotificationManager::CheckAllNotifications(now))
            if (found.channel == channel) return found;
        return std::nullopt;
    }
    static const std::vector<platform::LocalNotifications::SetNotification>& Scheduled() {
        return platform::LocalNotifications::Instance().scheduled();
    }

    const DateTime now = DateTime::FromParts(2026, 5, 1, 12, 0, 0, DateTimeKind::Utc).value();
    Configurations* config = nullptr;
    LeagueCratesConfig crate;
    bool boosterActive = true;
};

TEST_F(NotificationsTest, TheFirstUnlockingCrateIsAnnouncedWhenItsBoostedTimeRunsOut) {
    // The opened crate comes first in the list to show that it is passed over. Of the two still
    // unlocking, the earlier entry counts: 3600 / 2 - 600 = 1200 s, whereas the second would give
    // 1800 s.
    DataModel::CrateSlotData open;
    open.Id = crate.id;
    open.SetIsOpen(true);
    Profile().CrateSlots.push_back(open);
    Unlocking(1, 600);
    Unlocking(2, 0);
    const auto found = Of(Channel::CrateOpened);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->delay.Ticks, TimeSpan::FromSeconds(1200).Ticks) << "3600 s halved, 600 s of it gone";
    EXPECT_EQ(found->details, LocalizationManager::Get(crate.name));
}

TEST_F(NotificationsTest, ACrateTimeBoosterOfNoValueOrNotRunningCountsAsNone) {
    Unlocking(0, 600);
    // A booster value of 0 can't serve as a divisor, so the unlock time stays whole: 3600 - 600 =
    // 3000 s. The second half reaches the same figure with a valid value of 2 but an inactive
    // booster.
    for (auto& booster : config->Boosters)
        if (booster.id == "booster_crate_time") booster.value = 0;
    EXPECT_EQ(Of(Channel::CrateOpened)->delay.Ticks, TimeSpan::FromSeconds(3000).Ticks);
    for (auto& booster : config->Boosters)
        if (booster.id == "booster_crate_time") booster.value = 2;
    boosterActive = false;
    EXPECT_EQ(Of(Channel::CrateOpened)->delay.Ticks, TimeSpan::FromSeconds(3000).Ticks);
}

TEST_F(NotificationsTest, NoUnlockingCrateOrAnUnknownOneHasNoCrateNotification) {
    EXPECT_FALSE(Of(Channel::CrateOpened));
    Unlocking(0, 0);
    // The slot is still unlocking, but its id matches no configured crate, so there is no unlock
    // time to work from.
    Profile().CrateSlots[0].Id = "no_such_crate";
    EXPECT_FALSE(Of(Channel::CrateOpened));
}

TEST_F(NotificationsTest, CupsAreAnnouncedWhenFullAgainAndNotAtTheMaximum) {
    config->Constants_dic["raceLeagueCupsMaxAmount"] = "10";
    config->Constants_dic["raceLeagueCupsRecoveryCount"] = "5";
    config->Constants_dic["raceLeagueCupsRecoveryTime"] = "30";
    Profile().raceLeagueCupsLastRefreshTime = now - TimeSpan{10 * TimeSpan::TicksPerMinute};
    struct Case {
        int cups;
        std::optional<int> minutes;
    };
    // Cups come back five at a time every 30 minutes, and ten minutes of the current wait are
    // gone. From 5 one step is enough: 30 - 10 = 20. From 4 the gap of 6 needs two steps: 60 - 10
    // = 50. At 10 or above there is nothing to wait for.
    for (const Case c : {Case{5, 20}, Case{4, 50}, Case{10, std::nullopt}, Case{12, std::nullopt}}) {
        Profile().raceLeagueCupsValue = c.cups;
        const auto found = Of(Channel::RaceLeagueCup);
        ASSERT_EQ(found.has_value(), c.minutes.has_value()) << c.cups;
        if (c.minutes) {
            EXPECT_EQ(found->delay.Ticks, *c.minutes * TimeSpan::TicksPerMinute) << c.cups;
        }
    }
    Profile().raceLeagueCupsValue = 5;
    config->Constants_dic.erase("raceLeagueCupsRecoveryCount");
    EXPECT_FALSE(Of(Channel::RaceLeagueCup)) << "a missing constant leaves the channel out";
}

TEST_F(NotificationsTest, TheMarketChannelIsAFullDayAwayExactlyAtItsRefreshMoment) {
    // The fixed moment is 12:00 UTC and the player's offset is zero, so the constant compares
    // directly with hour 12. An equal hour counts as already passed and gives 24 hours, not 0.
    // Hour 14 is two hours ahead, and hour 11 comes round again in 23.
    config->Constants_dic["market_lc_refresh_time"] = "12";
    Profile().UtcOffset = TimeSpan{};
    EXPECT_EQ(Of(Channel::MarketFreeItem)->delay.Ticks, TimeSpan::TicksPerDay);
    config->Constants_dic["market_lc_refresh_time"] = "14";
    EXPECT_EQ(Of(Channel::MarketFreeItem)->delay.Ticks, 2 * TimeSpan::TicksPerHour);
    config->Constants_dic["market_lc_refresh_time"] = "11";
    EXPECT_EQ(Of(Channel::MarketFreeItem)->delay.Ticks, 23 * TimeSpan::TicksPerHour);
    config->Constants_dic.erase("market_lc_refresh_time");
    EXPECT_FALSE(Of(Channel::MarketFreeItem));
}

TEST_F(NotificationsTest, ChampionshipRewardsOnlyAfterARecordedTime) {
    EXPECT_FALSE(Of(Channel::TournamentReward));
    // The entry with a time is what switches the channel on; with an empty ChampionshipSave it
    // stays silent.
    Profile().ChampionshipSave["c1"].time = 12.5f;
    EXPECT_TRUE(Of(Channel::TournamentReward));
}

TEST_F(NotificationsTest, NothingIsSentBeforeTheManagerStartsAndEachPauseSchedulesAfresh) {
    Unlocking(0, 600);
    auto& manager = engine().CreateObject("Notifications").AddComponent<TarvoNotificationManager>();
    // The component has been added but no frame has run, so it isn't initialized yet and SendAll
    // schedules nothing.
    manager.SendAll();
    EXPECT_TRUE(Scheduled().empty());
    Frames(1);
    ASSERT_TRUE(manager.IsInitialized);
    manager.SendAll();
    // Taken by value: Scheduled() returns a reference to the live list, which the second SendAll
    // makes longer.
    const auto first = Scheduled();
    ASSERT_FALSE(first.empty());
    const auto crateCall = std::find_if(first.begin(), first.end(), [](const auto& c) { return c.smallIcon == "anp_clock"; });
    ASSERT_NE(crateCall, first.end());
    // 1200 s from the moment the crate was looked at; the game clock ran on for a frame since.
    const std::int64_t ran = (GameDateTime::UtcNow() - now).Ticks / 10'000;
    EXPECT_LE(std::abs(crateCall->delayMilliseconds - (1'200'000 - ran)), 1) << crateCall->delayMilliseconds;
    EXPECT_NE(crateCall->title.find(LocalizationManager::Get(crate.name)), std::string::npos) << crateCall->title;
    EXPECT_EQ(crateCall->ticker, "Ticker");
    EXPECT_EQ(crateCall->largeIcon, "app_icon");
    // Adding the three flags checks them together: counted as 0 or 1, they reach 3 when all are
    // set.
    EXPECT_EQ(crateCall->sound + crateCall->vibrate + crateCall->light, 3);
    EXPECT_EQ(crateCall->color, 0x808080);
    manager.SendAll();
    ASSERT_EQ(Scheduled().size(), 2 * first.size()) << "a second pause schedules every channel again";
    // The second batch is appended, so index first.size() is its first entry. Its id has to differ
    // from that of the matching entry in the first batch.
    EXPECT_NE(Scheduled()[first.size()].id, first[0].id);
    manager.CancelAll();
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(NotificationsTest, EachChannelHasItsTextsAndIcon) {
    struct Case {
        Channel channel;
        const char* key;
        const char* icon;
    };
    // CrateOpened isn't in this table because its title includes the crate's name; the test above
    // covers it.
    const Case cases[] = {
        {Channel::TournamentReward, "tournament_reward", "anp_star"}, {Channel::SeasonReward, "season_reward", "anp_star"},
        {Channel::LuckyCarNew, "lucky_car_new", "anp_bell"},          {Channel::MarketFreeItem, "ads_free_crate", "anp_clock"},
        {Channel::AdsQuest, "ads_quest", "anp_clock"},                {Channel::RaceLeagueCup, "race_league_cup", "anp_bell"},
    };
    for (const Case& c : cases) {
        Quillmere::Tarvo::Notifications::NotificationParams params;
        TarvoNotificationManager::GetParams(params, c.channel, "");
        EXPECT_EQ(params.Title, LocalizationManager::Get(std::string("notif_title_") + c.key)) << c.key;
        // The equality above would also hold if both sides returned the same untranslated key.
        // rfind with position 0 tests the prefix alone, giving 0 when the title starts with
        // "notif_".
        EXPECT_NE(params.Title->rfind("notif_", 0), 0u) << "a text of the game, not its key: " << *params.Title;
        EXPECT_EQ(params.Message, LocalizationManager::Get(std::string("notif_message_") + c.key)) << c.key;
        EXPECT_EQ(Quillmere::Tarvo::Notifications::SmallIconName(params.SmallIcon), c.icon) << c.key;
    }
}

}  // namespace
