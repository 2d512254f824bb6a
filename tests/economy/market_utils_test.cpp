/** @file market_utils_test.cpp The market's rules: old prices, the free-item lock, the refresh, packs, crates, bundles. */
#include <gtest/gtest.h>

#include <memory>

#include "config/configurations.h"
#include "economy/market/market_utils.h"
#include "profile/market_data.h"
#include "state/global_data.h"

namespace {

// The month is fixed so that cases differ by day and hour alone. The result of FromParts is
// dereferenced unchecked, so the parts must form a real moment.
DateTime At(int day, int hour, int minute = 0) {
    return *DateTime::FromParts(2026, 3, day, hour, minute, 0, DateTimeKind::Utc);
}

// Two cases hide the old price for different reasons. 10 at 0.03 comes to 9.7, which rounds back
// to 10, so nothing was taken off. 40 at 1 comes to 0: the item is free, and no old price shows
// although the amounts differ.
TEST(MarketUtilsTest, PriceFinalAndOldPrice) {
    struct Case {
        int amount;
        float discount;
        int final;
        bool old;
    } cases[] = {{100, 0.25f, 75, true}, {10, 0.03f, 10, false}, {100, 0, 100, false}, {40, 1, 0, false}};
    for (const auto& c : cases) {
        DataModel::MarketItem item;
        item.PriceAmount = c.amount;
        item.PriceDiscount = c.discount;
        EXPECT_EQ(item.PriceFinal(), c.final) << c.amount << " at " << c.discount;
        EXPECT_EQ(MarketUtils::ShowsOldPrice(c.amount, item.PriceFinal()), c.old) << c.amount << " at " << c.discount;
    }
}

// The arguments are the time of taking, the present time and the wait in hours. The lock ends
// exactly on the wait: 23 hours in it holds, at 24 it is gone. A default DateTime as the time of
// taking does not lock.
TEST(MarketUtilsTest, FreeItemCooldownIsSharedAndEnds) {
    EXPECT_TRUE(MarketUtils::IsFreeItemLocked(At(1, 0), At(1, 23), 24));
    EXPECT_FALSE(MarketUtils::IsFreeItemLocked(At(1, 0), At(2, 0), 24));
    EXPECT_FALSE(MarketUtils::IsFreeItemLocked(DateTime{}, At(1, 0), 24));
}

// The fields now and next are UTC, while hour is on the player's clock, zone ahead of UTC. The
// result lies strictly after now, so standing exactly on the refresh hour gives the following day.
TEST(MarketUtilsTest, RefreshTimerByThePlayersHour) {
    struct Case {
        DateTime now;
        TimeSpan zone;
        int hour;
        DateTime next;
    } cases[] = {
        {At(1, 5, 59), {}, 6, At(1, 6)},
        {At(1, 6), {}, 6, At(2, 6)},
        {At(1, 3, 59), {}, 4, At(1, 4)},
        // Three hours east: 06:00 there is 03:00 here.
        {At(1, 2, 59), TimeSpan::FromHours(3), 6, At(1, 3)},
        {At(1, 3), TimeSpan::FromHours(3), 6, At(2, 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarketUtils::NextMarketRefresh(c.now, c.zone, c.hour), c.next) << c.now.ToJsonText();
}

TEST(MarketUtilsTest, PacksAreTwoWholeNumbers) {
    EXPECT_EQ(MarketUtils::ParsePack({"1000", "10"}), (std::pair{1000, 10}));
    // The bad lists cover a missing number, a word, a fraction, a third entry, a zero and an empty
    // list. The failure text prints just the size, which three of them share.
    for (const std::vector<std::string>& bad :
         std::vector<std::vector<std::string>>{{"1000"}, {"1000", "ten"}, {"1000.5", "10"}, {"1000", "10", "1"}, {"0", "10"}, {}})
        EXPECT_FALSE(MarketUtils::ParsePack(bad)) << bad.size();
}

TEST(MarketUtilsTest, FreeSilverTimerText) {
    EXPECT_EQ(MarketUtils::ShortTimer(65), "1:05");
    EXPECT_EQ(MarketUtils::ShortTimer(9), "0:09");
    // 89.6 seconds must read as 90, hence 1:30; cutting the fraction off would give 1:29.
    EXPECT_EQ(MarketUtils::ShortTimer(89.6f), "1:30");
}

TEST(MarketUtilsTest, CrateCardsAndGuarantees) {
    EXPECT_EQ(MarketUtils::CrateCards(10, 1), 10);
    EXPECT_EQ(MarketUtils::CrateCards(10, 1.5f), 15);
    // 5 x 1.5 is 7.5, and the half goes up to 8.
    EXPECT_EQ(MarketUtils::CrateCards(5, 1.5f), 8);
    EXPECT_TRUE(MarketUtils::Guarantees({"common-3"}).empty());
    // Two of the four entries give rows: "common-3" is left out here as it is alone, and "broken"
    // has no count to split off. Spaces around the name and the count are trimmed, and the count
    // stays text.
    const auto rows = MarketUtils::Guarantees({"common-3", " rare - 2", "epic-1", "broken"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rarity, "rare");
    EXPECT_EQ(rows[0].count, "2");
    EXPECT_EQ(rows[1].rarity, "epic");
}

TEST(MarketUtilsTest, BundleValueCountsGoodsAndTheCarCard) {
    auto shared = std::make_shared<Configurations>();
    Configurations& config = *shared;
    ResourceConfig card;
    card.id = "card_blueprint_rare";
    // The offer names just a rarity; this row, whose id ends in the same word, gives the car card
    // its price.
    card.price = "gold:50";
    config.Resources.push_back(card);
    for (const char* id : {"gold", "silver"}) {
        ResourceConfig row;
        row.id = id;
        config.Resources.push_back(row);
    }
    Configurations::Optimize(config);
    GlobalData::Configurations = shared;
    OfferConfig offer;
    offer.carRarity = "rare";
    offer.prize = {"gold:100", "silver:320"};
    EXPECT_EQ(MarketUtils::BundleValue(config, offer), (std::pair{169, 320}));
    // The comparison above is an EXPECT, so this reset is reached even when the value is wrong and
    // the small configuration does not stay global.
    GlobalData::Configurations.reset();
}

// With a wait of 24 hours, a crate taken 23 hours ago is next due an hour from now, and one taken
// 25 hours ago was due an hour ago.
TEST(MarketUtilsTest, FreeDailyCrateWaits) {
    const DateTime now = At(2, 12);
    EXPECT_FALSE(MarketUtils::NextFreeDailyCrate(now - TimeSpan::FromHours(23), 24) < now);
    EXPECT_TRUE(MarketUtils::NextFreeDailyCrate(now - TimeSpan::FromHours(25), 24) < now);
}

}  // namespace
