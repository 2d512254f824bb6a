/** @file market_test.cpp League market: crate layouts, the generation index, offers for the player's cars, purchases and their refusals. */
#include <gtest/gtest.h>

#include "config/configurations_extensions_cars.h"
#include "economy/data_model_utils_market.h"
#include "profile/user_profile_extensions_resources.h"
#include "rules_fixture.h"

using namespace rules_test;

namespace {

// Generates the league market and buys from it, comparing the items and held amounts with values
// worked out from BaseConfig. The generation cases prepare the profile, call DataModelUtils::Reset
// and read M().Items. A normal reset gives six entries, crates at 0 to 2 and offers for the
// player's cars at 3 to 5, and the checks rely on those positions. The purchase cases pass an
// item, generated or built by hand, to TryBuy and look at what was charged, delivered and marked
// as sold.
class Market : public RulesTest {
protected:
    DataModel::MarketData& M() { return P().LeagueMarket; }
    // An item without a resource id yields an empty string, so positions here match those in
    // Items.
    std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& i : M().Items) ids.push_back(i.ResourceId.value_or(""));
        return ids;
    }
    void Own(const std::string& model, int stars) {
        auto car = std::make_shared<DataModel::CarData>();
        car->Id = model + "_1";
        car->Model = model;
        car->Stars = stars;
        user->Cars.push_back(car);
    }
};

TEST_F(Market, CrateLayoutsCycleWithTheGenerationIndex) {
    // "market_lc_refresh_time" 4: six layouts.
    struct Case {
        int index;
        std::vector<std::string> crates;
        int next;
    };
    // Six layouts make the choice index modulo 6: 7 and 199 both leave 1 and expect the same
    // crates, while 200 leaves 2. After 200 the index continues at 101, not at 201.
    const Case cases[] = {
        {0, {"crate_silver", "crate_gold", "crate_market2"}, 1},
        {7, {"crate_gold", "crate_crown", "crate_magic"}, 8},
        {5, {"crate_gold", "crate_giant", "crate_magic"}, 6},
        {199, {"crate_gold", "crate_crown", "crate_magic"}, 200},
        {200, {"crate_silver", "crate_magic", "crate_market1"}, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        M().ItemsGenerationIndex = c.index;
        DataModelUtils::Reset(M());
        ASSERT_EQ(M().Items.size(), 6u);
        const auto ids = Ids();
        EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 3), c.crates);
        EXPECT_EQ(M().ItemsGenerationIndex, c.next);
        EXPECT_EQ(M().Items[0].PriceFinal(), 0);
        // Holds for each layout because the fixture prices its eight crates alike, at gold:120.
        EXPECT_EQ(M().Items[1].PriceFinal(), 90) << "120 less a quarter";
    }
}

TEST_F(Market, ARefreshTimeOutsideItsRangeOffersNoCratesAndIsLogged) {
    for (const char* value : {"0", "30"}) {
        auto doc = BaseConfig();
        for (auto& c : doc["Constants"])
            if (c["id"] == "market_lc_refresh_time") c["value"] = value;
        Use(doc);
        DataModelUtils::Reset(M());
        // The three car offers do not depend on the refresh time, so they remain when the crates
        // are left out.
        EXPECT_EQ(M().Items.size(), 3u) << value;
        EXPECT_TRUE(Logged("market_lc_refresh_time"));
    }
}

TEST_F(Market, OffersServeThePlayersCars) {
    // A new player sees the first car's blueprint only when it is in its slot's group; here the
    // groups hold none of the fixture's cars, so the slots offer upgrade cards.
    DataModelUtils::Reset(M());
    const auto ids = Ids();
    EXPECT_EQ(ids[3], "uc_engine_common");
    EXPECT_EQ(ids[4], "uc_nitro_rare");
    EXPECT_EQ(ids[5], "uc_tyre_epic");
    EXPECT_EQ(M().Items[3].ResourceAmount, 2) << "the card record's first step";
    EXPECT_EQ(M().Items[3].PriceAmount, 100) << "unit price times amount";
    EXPECT_EQ(M().NewCarBlueprintId, "bp_c") << "the first class not represented: D is the first car's";

    // An owned card of the slot's rarity: the cards to its next level, bounded.
    DataModel::CarCardData card;
    card.Id = "uc_nitro_rare";
    // Level 3 reads the third entry of cardsPerLevel {3, 6, 9, ...}, the 9 used in the checks
    // below.
    card.Level = 3;
    P().CarUpgradeCards.push_back(card);
    P().Resources["uc_nitro_rare"] = 2;
    DataModelUtils::Reset(M());
    EXPECT_EQ(M().Items[4].ResourceAmount, 7) << "9 needed, 2 held";
    P().Resources["uc_nitro_rare"] = 50;
    DataModelUtils::Reset(M());
    EXPECT_EQ(M().Items[4].ResourceAmount, 1) << "a need below 1 is offered as 1";
}

TEST_F(Market, AGroupBlueprintOfAnOwnedCarIsOfferedWithItsNeedBoundedToFive) {
    auto doc = BaseConfig();
    // The base configuration has blueprint_c_c as a resource but no car that uses it; this row
    // supplies the car.
    doc["Cars"].push_back({{"id", "car_cc"}, {"carClass", "C"}, {"active", 1}, {"blueprintId", "blueprint_c_c"},
                           {"starsMax", 3}, {"blueprintsPerStar", {10, 20, 40}}});
    Use(doc);
    Own("car_cc", 1);
    P().Resources["blueprint_c_c"] = 17;
    DataModelUtils::Reset(M());
    EXPECT_EQ(Ids()[4], "blueprint_c_c");
    // From one star the next costs 20, the second entry, so 20 - 17 = 3. With none held, the need
    // of 20 is cut to 5.
    EXPECT_EQ(M().Items[4].ResourceAmount, 3);
    P().Resources["blueprint_c_c"] = 0;
    DataModelUtils::Reset(M());
    EXPECT_EQ(M().Items[4].ResourceAmount, 5);
}

TEST_F(Market, TheSameSeedGivesTheSameMarket) {
    const auto generate = [this] {
        engine::Random::Seed(99);
        // Emptying the market also puts the generation index back, so both runs share their
        // starting state as well as their seed.
        M() = {};
        DataModelUtils::Reset(M());
        return M().Items;
    };
    EXPECT_EQ(generate(), generate());
}

TEST_F(Market, PurchasesChargeTheFinalPriceOnlyWhenTheGoodsCanBeDelivered) {
    DataModelUtils::Reset(M());
    P().Resources["gold"] = 100;
    P().Resources["silver"] = 0;

    EXPECT_FALSE(DataModelUtils::TryBuy(M().Items[3])) << "100 silver needed, none held";
    EXPECT_FALSE(M().Items[3].IsSold);
    EXPECT_EQ(Held("uc_engine_common"), 0);

    const int gold = Held("gold");
    EXPECT_TRUE(DataModelUtils::TryBuy(M().Items[0])) << "the free crate";
    EXPECT_EQ(Held("gold"), gold);
    EXPECT_TRUE(M().Items[0].IsSold);
    EXPECT_FALSE(DataModelUtils::TryBuy(M().Items[0])) << "sold once";

    EXPECT_TRUE(DataModelUtils::TryBuy(M().Items[1]));
    EXPECT_EQ(Held("gold"), gold - 90);

    // The entry refused above is still unsold, so it can be bought once the silver is there: 2
    // cards at 50 take the full 100.
    P().Resources["silver"] = 100;
    EXPECT_TRUE(DataModelUtils::TryBuy(M().Items[3]));
    EXPECT_EQ(Held("silver"), 0);
    EXPECT_EQ(Held("uc_engine_common"), 2);
}

TEST_F(Market, GoodsThatCannotBeDeliveredCostNothing) {
    P().Resources["gold"] = 500;
    DataModel::MarketItem crate;
    crate.ResourceId = "crate_crown";  // no crown crate in the league's crates
    crate.ResourceAmount = 1;
    crate.PriceId = "gold";
    crate.PriceAmount = 120;
    EXPECT_FALSE(DataModelUtils::TryBuy(crate));
    EXPECT_FALSE(crate.IsSold);
    EXPECT_EQ(Held("gold"), 500);

    DataModel::MarketItem booster;
    booster.ResourceId = "booster_silver";
    booster.ResourceAmount = 1;
    booster.PriceId = "gold";
    booster.PriceAmount = 30;
    EXPECT_TRUE(DataModelUtils::TryBuy(booster));
    EXPECT_EQ(Held("gold"), 470);
    // With the flag cleared, the running booster is what causes the refusal; a sold item would be
    // turned down anyway. The clock has not moved, so its 3600 seconds are not over.
    booster.IsSold = false;
    EXPECT_FALSE(DataModelUtils::TryBuy(booster)) << "the booster is still running";
    EXPECT_EQ(Held("gold"), 470);
}

TEST_F(Market, ABlueprintCardGivesAnUnownedCarsBlueprintFirst) {
    DataModel::MarketItem card;
    card.ResourceId = "card_blueprint_rare";
    card.ResourceAmount = 1;
    card.PriceId = "gold";
    card.PriceAmount = 0;
    // bp_c, bp_b and blueprint_c_c are rare, but no car of the base configuration uses the last,
    // so owning car_c leaves bp_b as the blueprint of a missing car.
    Own("car_c", 0);
    EXPECT_TRUE(DataModelUtils::TryBuy(card));
    EXPECT_EQ(Held("bp_b"), 1) << "car_b is not owned; car_c is";
    EXPECT_EQ(Held("bp_c"), 0);
}

}  // namespace
