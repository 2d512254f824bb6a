/** @file records_test.cpp Constructor defaults and the small rules the profile records keep themselves. */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <set>

#include "engine/device_clock.h"
#include "profile/car_data.h"
#include "profile/user_data.h"

namespace {

using namespace std::chrono;
using namespace DataModel;

// Builds each profile record in memory and checks the values its constructor leaves, then the
// rules its own methods enforce: which fields a copy or reset touches, how prices round, and how
// long history lists may grow. PinnedClock holds the process-wide device clock still for a test
// that compares creation stamps, and its destructor releases the clock at the end of that test.
// The other tests work on local records and need no set-up order.
struct PinnedClock {
    // The instant is given in UTC and the zone lies four hours behind it. The JSON text checked
    // below is therefore the instant, 12:00Z, and not the 08:00 a local wall clock would show.
    PinnedClock() { engine::DeviceClock::Pin(sys_days{2025y / 6 / 15} + 12h, hours(-4)); }
    ~PinnedClock() { engine::DeviceClock::Unpin(); }
};

TEST(ProfileDefaults, NewProfile) {
    // Must come before the profile, whose constructor reads the clock; declared after it, the
    // stamps would be those of the real run time.
    const PinnedClock clock;
    const ProfileData p;
    EXPECT_EQ(p.Nickname, "NewPlayer");
    EXPECT_EQ(p.TutorialProgress, TutorialStage::FIRST_RACE);
    EXPECT_EQ(p.raceLeagueCupsValue, -1);
    EXPECT_EQ(p.SettingsAutoLastRaceOriginIndex, -1);
    EXPECT_EQ(p.SettingsAutoLastComplexityIndex, -1);
    EXPECT_EQ(p.CurrentTournamentID, "");
    EXPECT_EQ(p.CrateQuest.QuestNextIndex, 1);
    // Starting amounts are not stored here. An entry appears when GetResource first asks for it.
    EXPECT_TRUE(p.Resources.empty());
    EXPECT_FALSE(p.IsIAPOffers.has_value());
    EXPECT_FALSE(p.IdRelease.has_value());
    EXPECT_TRUE(p.Updated.IsUnset());
    // Stamped with the device's local clock and zone.
    EXPECT_EQ(p.Created.Kind, DateTimeKind::Local);
    EXPECT_EQ(p.Created.ToJsonText(), "2025-06-15T12:00:00Z");
    EXPECT_EQ(p.UtcOffset.ToConstantText(), "-04:00:00");
}

TEST(CarDataRecord, NewCarHasFreshIdAndEmptySlots) {
    const CarData a, b;
    // The fixed 4 and the 8, 9, a or b mark a random (version 4) UUID in lower case.
    EXPECT_TRUE(std::regex_match(a.Id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << a.Id;
    EXPECT_NE(a.Id, b.Id);
    EXPECT_EQ(a.SlotLevels, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    for (const auto& card : a.UpgradeCards) EXPECT_FALSE(card.has_value());
    EXPECT_EQ(a.StanceId, "");
}

TEST(CarDataRecord, PreviewCopyKeepsIdentityButNotFuelOrSlotLevels) {
    CarData source;
    source.Model = "m1";
    source.Fuel = 9;
    // Fuel, its date and the slot levels all get values unlike the defaults, so a reset in the
    // copy can be told from a value carried over.
    source.LastFuelUpdate = *DateTime::FromParts(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    source.SlotLevels = {5, 5, 5, 5, 5, 5};
    source.Stars = 3;
    source.UpgradeCards[2] = "card";
    source.Vinyls.push_back({});
    source.Vinyls[0].Id = "flame";
    source.AddCacheValue("cog", 100);

    CarData copy = CarData::Copy(source);
    EXPECT_EQ(copy.Id, source.Id);
    EXPECT_EQ(copy.Model, "m1");
    EXPECT_EQ(copy.Stars, 3);
    EXPECT_EQ(copy.UpgradeCards[2], "card");
    EXPECT_EQ(copy.Fuel, 0);
    EXPECT_TRUE(copy.LastFuelUpdate.IsUnset());
    // The copy's slots go back to level 1, so the value cached while the source stood at level 5
    // must not come along either.
    EXPECT_EQ(copy.SlotLevels, (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(copy.GetCachedValue("cog"), nullptr);
    // The look is the copy's own.
    copy.Vinyls[0].Id = "stripe";
    EXPECT_EQ(source.Vinyls[0].Id, "flame");
}

TEST(MarketItemRecord, FinalPriceRoundsTiesToEvenWithTheDiscountKeptWithin0And1) {
    struct Case {
        int price;
        float discount;
        int expected;
    };
    // Ties go to the even number: 25 at half price is 12.5 and gives 12, while 35 gives 17.5 and
    // 18. A discount of -3 counts as 0 and 1.5 counts as 1. The largest int must come back
    // unchanged, though float cannot hold it and would round it up to 2147483648.
    for (const Case& c : {Case{25, 0.5f, 12}, Case{35, 0.5f, 18}, Case{100, 0.0f, 100}, Case{10, 0.25f, 8},
                          Case{0, 0.5f, 0}, Case{2147483647, -1.0f, 2147483647}, Case{25, -3.0f, 25},
                          Case{25, 1.5f, 0}}) {
        MarketItem item;
        item.PriceAmount = c.price;
        item.PriceDiscount = c.discount;
        EXPECT_EQ(item.PriceFinal(), c.expected) << c.price << " at " << c.discount;
    }
}

TEST(PersonalAnalyticsRecord, SavedResultsKeepTheNewest200) {
    PersonalAnalytics analytics;
    // One loss followed by 200 wins makes 201 results. The saved list drops its oldest entry, the
    // loss, while the session list still starts with it.
    analytics.AddResults(false);
    for (int i = 0; i < 200; ++i) analytics.AddResults(true);
    EXPECT_EQ(analytics.RaceResults.size(), 200u);
    EXPECT_TRUE(analytics.RaceResults.front());
    EXPECT_EQ(analytics.CurrentSessionRaceResults.size(), 201u);
    EXPECT_FALSE(analytics.CurrentSessionRaceResults.front());
}

TEST(PersonalAnalyticsRecord, CountersAndActiveCars) {
    PersonalAnalytics analytics;
    // Of m0 to m104 the first five are pushed out, which leaves m5 at the front.
    for (int i = 0; i < 105; ++i) analytics.AddActiveCar("m" + std::to_string(i));
    EXPECT_EQ(analytics.ActiveCars.size(), 100u);
    EXPECT_EQ(analytics.ActiveCars.front(), "m5");
    analytics.AddUsingResource("silver", 30);
    analytics.AddUsingResource("gold", 4);
    // Spending a resource other than silver or gold must leave both of those counters as they
    // were.
    analytics.AddUsingResource("fuel", 99);
    // Each call counts one upgrade and adds its price, so 250 and 50 give a count of 2 and a sum
    // of 300.
    analytics.AddCardUpgrade(250);
    analytics.AddCardUpgrade(50);
    EXPECT_EQ(analytics.SilverUsingCounter, 30);
    EXPECT_EQ(analytics.GoldUsingCounter, 4);
    EXPECT_EQ(analytics.CardPartUpgradeCounter, 2);
    EXPECT_EQ(analytics.CardPartUpgradeMoneyCounter, 300);
}

TEST(CrateSlotRecord, AnOpenSlotIsNeverOpening) {
    CrateSlotData slot;
    slot.IsProcess = true;
    // Closing leaves a running process alone; opening is what clears the flag.
    slot.SetIsOpen(false);
    EXPECT_TRUE(slot.IsProcess);
    slot.SetIsOpen(true);
    EXPECT_TRUE(slot.IsOpen());
    EXPECT_FALSE(slot.IsProcess);
}

TEST(TournamentRecord, ResetStartsOverButKeepsHistory) {
    TournamentData t;
    t.IsStarted = true;
    t.NeedRestart = true;
    t.Progress = 4;
    t.Lose = 2;
    t.UsedCars = {"m1"};
    t.UsedUCards["m1"] = {"card"};
    t.lastUCardsSet = CardSet{"card"};
    t.Reset();
    EXPECT_FALSE(t.IsStarted);
    EXPECT_EQ(t.Progress, 0);
    EXPECT_TRUE(t.UsedCars.empty());
    EXPECT_TRUE(t.UsedUCards.empty());
    // Reset leaves this flag set, so code that wants it cleared has to do that itself.
    EXPECT_TRUE(t.NeedRestart);
    EXPECT_EQ(t.Lose, 2);
    EXPECT_TRUE(t.lastUCardsSet.has_value());
}

TEST(CardRecords, FullCardFromItsBase) {
    CarCardDataBase base;
    base.Id = "card_x";
    base.Level = 4;
    const CarCardData card(base);
    EXPECT_EQ(card.Id, "card_x");
    EXPECT_EQ(card.Level, 4);
    // The previous level starts equal to the current one, so a new card shows no level change.
    EXPECT_EQ(card.LastLevel, 4);
    EXPECT_TRUE(card.CarModels.empty());
}

TEST(LookRecords, EqualityAndParameterNames) {
    MaterialData a(MaterialType::rim, PaintType::Chrome, {"p1", "p2"});
    MaterialData b = a;
    EXPECT_TRUE(a.Equals(b));
    // The same paints in another order make a different material.
    b.Paints = {"p2", "p1"};
    EXPECT_FALSE(a.Equals(b));
    VinylItem v;
    EXPECT_EQ(v.Scale, 1.0f);
    EXPECT_EQ(v.ColorPaint, (engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(v.WrapMode, engine::TextureWrapMode::Clamp);
    VinylItem w;
    // One step of alpha is enough to make two vinyls unequal.
    w.ColorPaint.a = 254;
    EXPECT_FALSE(v.Compare(w));
    v.Update(w);
    EXPECT_TRUE(v.Compare(w));
    EXPECT_STREQ(ToString(ExternalPartAddParamType::rimSpokeColor), "rimSpokeColor");
}

TEST(UserDataRecord, NewProfileInMemory) {
    const UserData user;
    ASSERT_NE(user.UserProfileData, nullptr);
    EXPECT_TRUE(user.Cars.empty());
    EXPECT_EQ(user.LastRaceData, nullptr);
    EXPECT_EQ(user.lastActiveCar, nullptr);
    EXPECT_EQ(user.AppPauseDate.Kind, DateTimeKind::Local);
    const UserSaveData save(user);
    // Compares pointers: the save shares the live profile, so later changes to the profile show in
    // the save too.
    EXPECT_EQ(save.UserProfileData, user.UserProfileData);
}

}  // namespace
