/** @file crates_utils_roll_test.cpp The crate loot roll: card count, pool order, stacks, guarantees, spread, new cars and amounts. */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/console.h"
#include "economy/crates_utils.h"
#include "engine/random.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

using DataModel::Constants::ResourceItem;

// Seeds tried where a rule must hold for any roll. The failure messages name the seed, so a
// failing roll can be repeated on its own.
constexpr int kSeeds = 200;

// Cars "new" (two stars of 10 and 20 blueprints), "new2", "owned" (stars 6, 20, 30; the player
// has it at one star), "off" (inactive) and "market"; part cards of every rarity, two common.
class CrateRollTest : public testing_support::GlobalsTest {
protected:
    // Sets the game clock before anything else, because ActivateCardsBooster stamps its booster
    // with the current game time. The tables are then built as JSON and loaded, and the profile
    // with its one car comes last.
    CrateRollTest() {
        GameDateTime::Initialize(*DateTime::FromParts(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc));
        nlohmann::json resources = nlohmann::json::array(), cars = nlohmann::json::array(), cards = nlohmann::json::array();
        // The first entry spells out the tuple type and the braced ones after it take that type,
        // so a new car needs just its three values.
        for (const auto& [car, rarity, active] : {std::tuple{"new", "common", 1}, {"new2", "rare", 1}, {"owned", "common", 1},
                                                  {"off", "common", 0}, {"market", "common", 1}}) {
            // The "bp_" name ties the two rows together: it is the id of the Resources row and the
            // blueprintId of the Cars row. Rarity stands on the resource, activity on the car.
            const std::string bp = std::string("bp_") + car;
            resources.push_back({{"id", bp}, {"type", "blueprint"}, {"rarity", rarity}, {"chance", 10}});
            cars.push_back({{"id", car}, {"blueprintId", bp}, {"active", active}, {"starsMax", 3},
                            {"blueprintsPerStar", std::string(car) == "owned" ? nlohmann::json{6, 20, 30} : nlohmann::json{10, 20}}});
        }
        // The rarity is written to both the resource and the card row. The equal chance of 10
        // keeps one card from being favoured over another of its rarity by this table. In
        // cardsPerLevel a card at level 1 needs 2 copies, at level 2 needs 4 and at level 3 needs
        // 10.
        for (const auto& [card, rarity] : {std::pair{"uc_c1", "common"}, {"uc_c2", "common"}, {"uc_r", "rare"}, {"uc_e", "epic"},
                                           {"uc_l1", "legend"}, {"uc_l2", "legend"}, {"uc_l3", "legend"}}) {
            resources.push_back({{"id", card}, {"type", "ucard"}, {"rarity", rarity}, {"chance", 10}});
            cards.push_back({{"id", card}, {"rarity", rarity}, {"cardsPerLevel", {2, 4, 10}}});
        }
        for (const char* id : {"silver", "gold"}) resources.push_back({{"id", id}, {"type", "currency"}});
        // These limits feed the expected numbers below: a booster factor of 1.5, one new car a
        // day, and first-time maximums of 3, 2, 1 and 1 from common to legend.
        doc = {{"Resources", resources}, {"Cars", cars}, {"CarUpgradeCards", cards},
               {"Boosters", {{{"id", "booster_crate_cards"}, {"duration", 7200}, {"value", 1.5}}}},
               {"Constants", {{{"id", "newCarsFromCratesPerDay"}, {"value", "1"}}, {{"id", "common_card_first_time_max"}, {"value", "3"}},
                              {{"id", "rare_card_first_time_max"}, {"value", "2"}}, {{"id", "epic_card_first_time_max"}, {"value", "1"}},
                              {{"id", "legend_card_first_time_max"}, {"value", "1"}}}}};
        GlobalData::Configurations = Configurations::Load(doc.dump());
        GlobalData::UserProfile = std::make_shared<UserData>();
        // One star makes the second entry of 6, 20, 30 the next goal, so this car's blueprint
        // amounts are measured against 20.
        auto owned = std::make_shared<DataModel::CarData>();
        owned->Model = "owned";
        owned->Stars = 1;
        GlobalData::UserProfile->Cars.push_back(owned);
    }
    static DataModel::ProfileData& Profile() { return *GlobalData::Profile(); }
    // Leaves money and gold unset, so a roll holds no currency entries unless the test sets them.
    // A guarantee is written as rarity, dash, count, such as "rare-2".
    static LeagueCratesConfig Crate(int cards, int slots, std::vector<std::string> blueprints, std::vector<std::string> parts,
                                    std::vector<std::string> guarantees = {}) {
        LeagueCratesConfig crate;
        crate.id = "crate_test_1";
        crate.cardsTotalAmount = cards;
        crate.maxSlots = slots;
        crate.blueprintsPool = std::move(blueprints);
        crate.partsPool = std::move(parts);
        crate.cardsGuaranty = std::move(guarantees);
        return crate;
    }
    // Sets the level alone. The copies held towards the next level are kept apart, in
    // Profile().Resources under the same id, and tests set them there.
    static void OwnCard(const std::string& id, int level) {
        DataModel::CarCardData card;
        card.Id = id;
        card.Level = level;
        Profile().CarUpgradeCards.push_back(card);
    }
    // Started and LastUpdate get the same moment, so none of the booster's 7200 has run off when
    // the roll looks at it.
    static void ActivateCardsBooster() {
        DataModel::BoosterData booster;
        booster.Id = "booster_crate_cards";
        booster.Started = booster.LastUpdate = GameDateTime::UtcNow();
        Profile().Boosters.push_back(booster);
    }
    // Adds up the amounts and leaves out currency: gold 5, uc_c1 3 and bp_new 2 make 5 cards.
    static int Cards(const std::vector<ResourceItem>& prizes) {
        int sum = 0;
        for (const auto& item : prizes)
            if (item.Id != "silver" && item.Id != "gold") sum += item.Amount;
        return sum;
    }
    // Counts entries, not amounts: the same gold 5, uc_c1 3 and bp_new 2 make 2 stacks.
    static int Stacks(const std::vector<ResourceItem>& prizes) {
        return static_cast<int>(std::count_if(prizes.begin(), prizes.end(),
                                              [](const ResourceItem& i) { return i.Id != "silver" && i.Id != "gold"; }));
    }
    // Counts warnings containing the text. Callers include the quotation marks around an id, so
    // that a longer id starting the same way does not match.
    static int Warnings(const std::string& part) {
        int found = 0;
        for (const auto& entry : Console::GetFullConsoleLog())
            found += entry.LogType == ConsoleLogType::Warning && entry.Text.find(part) != std::string::npos;
        return found;
    }

    nlohmann::json doc;
};

// The pool has no blueprints, so the daily limit on new cars can't change the result between
// seeds, and the total has to be exact for each one.
TEST_F(CrateRollTest, TheCardCountIsTheCratesTimesAnActiveCardsBoosterRoundedUp) {
    const auto crate = Crate(15, 4, {}, {"uc_c1", "uc_c2", "uc_r", "uc_e"});
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        EXPECT_EQ(Cards(CratesUtils::GenerateRandomPrizes(crate)), 15) << "seed " << seed;
    }
    // The same crate now gives 15 * 1.5 = 22.5, which becomes 23. Cutting the fraction off would
    // give 22.
    ActivateCardsBooster();
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        EXPECT_EQ(Cards(CratesUtils::GenerateRandomPrizes(crate)), 23) << "seed " << seed;
    }
}

// The seed alone does not fix a roll. The profile is an input too, so both have to be the same
// before the second run.
TEST_F(CrateRollTest, AFixedSeedReplaysARoll) {
    const auto crate = Crate(12, 4, {"bp_new", "bp_owned", "bp_new2"}, {"uc_c1", "uc_c2", "uc_r", "uc_e", "uc_l1"}, {"rare-2"});
    engine::Random::Seed(7);
    const auto first = CratesUtils::GenerateRandomPrizes(crate);
    // The first roll may have counted a new car. With a limit of one a day, the second roll would
    // then draw from a pool without new cars and differ.
    Profile().NewCarsPerDayReceived = 0;
    engine::Random::Seed(7);
    EXPECT_EQ(CratesUtils::GenerateRandomPrizes(crate), first);
}

// Parts go first, then the lists take turns, and when one runs out the rest of the other follows
// in its own order. That is how two parts and three blueprints end with bp_new2 and bp_owned side
// by side.
TEST_F(CrateRollTest, BlueprintsAndPartsAlternateFromTheFrontAndUnfitBlueprintsAreLeftOut) {
    const struct {
        std::vector<std::string> blueprints, parts, pool;
    } cases[] = {
        {{"bp_new", "bp_new2", "bp_owned"}, {"uc_c1", "uc_c2"}, {"uc_c1", "bp_new", "uc_c2", "bp_new2", "bp_owned"}},
        {{"bp_new"}, {"uc_c1", "uc_c2", "uc_r"}, {"uc_c1", "bp_new", "uc_c2", "uc_r"}},
        {{}, {"uc_c1", "uc_r"}, {"uc_c1", "uc_r"}},
        {{"bp_off", "bp_new", "bp_market"}, {}, {"bp_new"}},
        {{"bp_nothing", "uc_c1", "bp_new"}, {"uc_nothing", "uc_r"}, {"uc_r", "bp_new"}},
    };
    // Needed for the fourth case: bp_off falls out because its car is inactive and bp_market
    // because the league market has it as its new car, which leaves bp_new alone. The other cases
    // don't use bp_market.
    Profile().LeagueMarket.NewCarBlueprintId = "bp_market";
    for (const auto& c : cases)
        EXPECT_EQ(CratesUtils::GetPrizePool(Crate(5, 4, c.blueprints, c.parts)), c.pool) << testing::PrintToString(c.pool);
    // Told once per faulty entry, not at every roll.
    CratesUtils::GetPrizePool(Crate(5, 4, {"bp_nothing"}, {"uc_nothing"}));
    // "bp_nothing" was met twice, in the last case and in the extra call, so a count of 1 shows
    // that the second meeting stayed silent.
    EXPECT_EQ(Warnings("\"bp_nothing\""), 1);
    EXPECT_EQ(Warnings("\"uc_nothing\""), 1);
    // The longer text matters here: uc_c1 is a proper part card in several cases and is reported
    // just for standing in a blueprint list.
    EXPECT_EQ(Warnings("\"uc_c1\" is of no car"), 1);
}

// The guarantees are part of this check: with three slots, "rare-1" and "epic-1" must be met
// within the three stacks and may not open a fourth.
TEST_F(CrateRollTest, TheMainLoopFillsNoMoreStacksThanTheCrateHasSlots) {
    const auto crate = Crate(30, 3, {"bp_owned", "bp_new"}, {"uc_c1", "uc_c2", "uc_r", "uc_e", "uc_l1"}, {"rare-1", "epic-1"});
    for (int seed = 1; seed <= kSeeds; ++seed) {
        engine::Random::Seed(seed);
        // A new car received under one seed would use up the day's limit and keep bp_new out of
        // later rolls, so the counter starts from zero for each seed.
        Profile().NewCarsPerDayReceived = 0;
        const auto prizes = CratesUtils::GenerateRandomPrizes(crate);
        EXPECT_LE(Stacks(prizes), 3) << "seed " << seed;
        // An id has to appear once with its full amount. insert() reports false for an id already
        // in the set, which exposes a card split over two entries.
        std::set<std::string> ids;
        for (const auto& item : prizes) {
            EXPECT_GE(item.Amount, 1) << item.Id << ", seed " << seed;
            EXPECT_TRUE(ids.insert(item.Id).second) << item.Id << " twice, seed " << seed;
        }
    }
}

// The two guarantees need 4 of the 10 cards and the pool holds both rarities, so nothing excuses a
// roll that falls short.
TEST_F(CrateRollTest, GuaranteesAreMetWhereThePoolHasTheRarity) {
    const auto crate = Crate(10, 4, {"bp_new2"}, {"uc_c1", "uc_c2", "uc_r", "uc_e"}, {"rare-3", "epic-1"});
    for (int seed = 1; seed <= kSeeds; ++seed) {
        engine::Random::Seed(seed);
        Profile().NewCarsPerDayReceived = 0;
        int rare = 0, epic = 0;
        for (const auto& item : CratesUtils::GenerateRandomPrizes(crate)) {
            // bp_new2 counts here as well, since its resource row is rare. A guarantee goes by
            // rarity and may be met by a blueprint just as by a part card.
            rare += item.Id == "uc_r" || item.Id == "bp_new2" ? item.Amount : 0;
            epic += item.Id == "uc_e" ? item.Amount : 0;
        }
        // At least, not exactly: the ordinary draw may add more cards of the rarity to what is
        // guaranteed.
        EXPECT_GE(rare, 3) << "seed " << seed;
        EXPECT_GE(epic, 1) << "seed " << seed;
    }
}

// Two kinds of entry are mixed. The first three don't read as a known rarity with a number, while
// "legend-2" finds no card of its rarity and "common-9" asks for more than the crate's three
// cards.
TEST_F(CrateRollTest, GuaranteesThatDoNotReadOrCannotBeMetAreSkipped) {
    // No legend card in the pool; guarantees beyond the cards take nothing back from a stack.
    const auto crate = Crate(3, 4, {}, {"uc_c1", "uc_r"}, {"card_rare:1", "mythic-1", "rare-x", "legend-2", "common-9"});
    for (int seed = 1; seed <= 50; ++seed) {
        engine::Random::Seed(seed);
        const auto prizes = CratesUtils::GenerateRandomPrizes(crate);
        // An empty result would let the loop over the amounts pass without checking anything.
        ASSERT_FALSE(prizes.empty()) << "seed " << seed;
        for (const auto& item : prizes) EXPECT_GE(item.Amount, 1) << item.Id << ", seed " << seed;
    }
    // 50 rolls met each of these entries, yet one warning apiece is expected. "legend-2" and
    // "common-9" are well formed and are not among the entries checked here.
    for (const char* entry : {"card_rare:1", "mythic-1", "rare-x"}) EXPECT_EQ(Warnings(std::string("\"") + entry + "\""), 1) << entry;
}

// Once one new car is drawn, the other has to leave the pool, even though the crate still has
// cards and free slots.
TEST_F(CrateRollTest, ACrateHandsOutOneNewCarAndCountsItOnce) {
    const auto crate = Crate(20, 4, {"bp_new", "bp_new2"}, {"uc_c1", "uc_c2"});
    for (int seed = 1; seed <= kSeeds; ++seed) {
        engine::Random::Seed(seed);
        Profile().NewCarsPerDayReceived = 0;
        const auto prizes = CratesUtils::GenerateRandomPrizes(crate);
        const auto newCars = std::count_if(prizes.begin(), prizes.end(),
                                           [](const ResourceItem& i) { return i.Id == "bp_new" || i.Id == "bp_new2"; });
        ASSERT_LE(newCars, 1) << "seed " << seed;
        // The counter began at zero, so it must equal the number of new-car stacks. A roll without
        // one leaves it at 0, and a stack of ten blueprints still counts as 1.
        EXPECT_EQ(Profile().NewCarsPerDayReceived, newCars) << "seed " << seed;
    }
    // A pool of new cars only always gives one.
    Profile().NewCarsPerDayReceived = 0;
    // No part card can fill the other slots here, so 20 cards and four slots still end in a single
    // stack.
    EXPECT_EQ(Stacks(CratesUtils::GenerateRandomPrizes(Crate(20, 4, {"bp_new", "bp_new2"}, {}))), 1);
    EXPECT_EQ(Profile().NewCarsPerDayReceived, 1);
}

TEST_F(CrateRollTest, AtTheDayLimitNewCarsStayOutUnlessThePoolHoldsNothingElse) {
    // Equals newCarsFromCratesPerDay in the test tables, so the limit is reached before the first
    // roll.
    Profile().NewCarsPerDayReceived = 1;
    const auto mixed = Crate(20, 4, {"bp_new", "bp_new2"}, {"uc_c1", "uc_c2"});
    // With no other entry in the pool, leaving the new cars out would give an empty crate, so they
    // are handed out despite the limit.
    const auto carsOnly = Crate(20, 4, {"bp_new", "bp_new2"}, {});
    for (int seed = 1; seed <= 50; ++seed) {
        engine::Random::Seed(seed);
        for (const auto& item : CratesUtils::GenerateRandomPrizes(mixed))
            EXPECT_TRUE(item.Id == "uc_c1" || item.Id == "uc_c2") << item.Id << ", seed " << seed;
        EXPECT_GE(Stacks(CratesUtils::GenerateRandomPrizes(carsOnly)), 1) << "seed " << seed;
        // Checked after both rolls: the car from the cars-only crate must not raise the counter
        // beyond the limit.
        EXPECT_EQ(Profile().NewCarsPerDayReceived, 1) << "seed " << seed;
    }
}

// The part after the slots are full is the subject here: the stacks take 3 of the 8 cards, and the
// other 5 still have to be handed out to the last one.
TEST_F(CrateRollTest, CardsLeftWithNoRarityTargetGoOneAtATimeInListOrder) {
    // Three legend stacks of one card each (the player lacks one of a level's two), five cards
    // left once the slots are full; 1/211 of 8 rounds to no target at all.
    for (const char* card : {"uc_l1", "uc_l2", "uc_l3"}) {
        OwnCard(card, 1);
        // Level 1 needs 2 copies and 1 is held, so 1 is missing and the stack starts with a single
        // card.
        Profile().Resources[card] = 1;
    }
    const auto crate = Crate(8, 3, {}, {"uc_l1", "uc_l2", "uc_l3"});
    for (int seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        const auto prizes = CratesUtils::GenerateRandomPrizes(crate);
        // Three entries are the three card stacks alone, since the crate has no gold or money.
        ASSERT_EQ(prizes.size(), 3u) << "seed " << seed;
        // From 1, 1, 1 the five cards left go round as first, second, third, first, second, which
        // makes 3, 3, 2 and uses up all 8.
        EXPECT_EQ(prizes[0].Amount, 3);
        EXPECT_EQ(prizes[1].Amount, 3);
        EXPECT_EQ(prizes[2].Amount, 2);
    }
}

// The order of the money entries is fixed, so the list can be compared by index and, when no cards
// are drawn, as a whole.
TEST_F(CrateRollTest, GoldThenSilverLeadAndACrateWithoutCardsOrSlotsHoldsMoneyOnly) {
    auto crate = Crate(6, 4, {}, {"uc_c1", "uc_r"});
    crate.money = 300;
    crate.gold = 5;
    const auto prizes = CratesUtils::GenerateRandomPrizes(crate);
    // Gold, silver and at least one card stack. It asserts so that the indexes below stay within
    // the list.
    ASSERT_GE(prizes.size(), 3u);
    EXPECT_EQ(prizes[0], ResourceItem("gold", 5));
    EXPECT_EQ(prizes[1], ResourceItem("silver", 300));
    // Either zero is enough to stop the cards: no cards for four slots, or six cards with no slot
    // to put them in. The money stays the same in both.
    for (const auto& [cards, slots] : {std::pair{0, 4}, {6, 0}}) {
        crate.cardsTotalAmount = cards;
        crate.maxSlots = slots;
        // A guarantee must not bring cards into a crate that has no cards or no slots.
        crate.cardsGuaranty = {"rare-2"};
        EXPECT_EQ(CratesUtils::GenerateRandomPrizes(crate), (std::vector<ResourceItem>{{"gold", 5}, {"silver", 300}}))
            << cards << " cards, " << slots << " slots";
    }
}

// For a car already owned the goal is the next star, less what is held. With 17 of 20 held that
// leaves 3, and with 25 held the result would be negative, so it is raised to 1.
TEST_F(CrateRollTest, BlueprintAmountsFollowTheCarsStars) {
    const struct {
        const char* id;
        int held, maxCount, amount;
    } cases[] = {
        {"bp_new", 0, 50, 10},   // a new car: its first star's blueprints
        {"bp_new", 0, 4, 4},     // no more than asked
        {"bp_owned", 0, 50, 5},  // next star 20: min(20, 50, 7, 5)
        {"bp_owned", 17, 50, 3}, // 3 still missing
        {"bp_owned", 25, 50, 1}, // more than enough held: still one
        {"bp_owned", 0, 2, 2},
    };
    for (const auto& c : cases) {
        // Written for each case because several share an id, and the count of the case before
        // would otherwise carry over.
        Profile().Resources[c.id] = c.held;
        EXPECT_EQ(CratesUtils::GenerateRandomPrizeAmount(c.id, c.maxCount), ResourceItem(c.id, c.amount))
            << c.id << " held " << c.held << " max " << c.maxCount;
    }
}

// At level 3 the next step needs 10 copies. With none held the answer is 7, not 10, with 5 held it
// is the missing 5, and with 12 held it stays at 1. A level beyond the list has no goal and also
// gives 1.
TEST_F(CrateRollTest, PartCardAmountsFollowTheCardsLevel) {
    OwnCard("uc_c1", 3);  // 10 cards to the next level
    OwnCard("uc_c2", 9);  // beyond its list
    const struct {
        const char* id;
        int held, maxCount, amount;
    } cases[] = {{"uc_c1", 0, 50, 7}, {"uc_c1", 5, 50, 5}, {"uc_c1", 0, 3, 3}, {"uc_c1", 12, 50, 1}, {"uc_c2", 0, 50, 1}};
    for (const auto& c : cases) {
        Profile().Resources[c.id] = c.held;
        EXPECT_EQ(CratesUtils::GenerateRandomPrizeAmount(c.id, c.maxCount), ResourceItem(c.id, c.amount))
            << c.id << " held " << c.held << " max " << c.maxCount;
    }
    // A card never had: 1 up to its rarity's first-time maximum and the count asked.
    const struct {
        const char* id;
        int maxCount;
        // The full set of amounts expected, not just a range: a rare card has to show both 1 and 2
        // over the seeds.
        std::set<int> seen;
    } first[] = {{"uc_r", 50, {1, 2}}, {"uc_e", 50, {1}}, {"uc_r", 1, {1}}, {"uc_r", 0, {1}}};
    // Comparing whole sets catches an amount that should not occur as well as one that never comes
    // up. The last case asks for 0 and still gets 1.
    for (const auto& c : first) {
        std::set<int> seen;
        for (int seed = 1; seed <= 100; ++seed) {
            engine::Random::Seed(seed);
            seen.insert(CratesUtils::GenerateRandomPrizeAmount(c.id, c.maxCount).Amount);
        }
        EXPECT_EQ(seen, c.seen) << c.id << " max " << c.maxCount;
    }
    // Currency and an id without a resource row both give an empty item, so a caller can tell them
    // from a card, which has an amount of at least 1.
    EXPECT_EQ(CratesUtils::GenerateRandomPrizeAmount("silver", 10), ResourceItem());
    EXPECT_EQ(CratesUtils::GenerateRandomPrizeAmount("nothing", 10), ResourceItem());
}

// The answer depends on the prize just drawn: only a new car's blueprint triggers the clearing,
// which changes the passed pool in place.
TEST_F(CrateRollTest, ClearingNewCarsLeavesOwnedCarsAndParts) {
    std::vector<std::string> pool{"bp_new", "uc_c1", "bp_owned", "bp_new2", "uc_r"};
    std::vector<std::string> same = pool;
    EXPECT_FALSE(CratesUtils::CheckClearAllNewCars("uc_c1", same));
    EXPECT_FALSE(CratesUtils::CheckClearAllNewCars("bp_owned", same));
    EXPECT_EQ(same, pool);
    // The drawn blueprint goes out together with the other new car's, and what stays keeps its
    // order. The two calls before left the pool as it was, so this one starts from all five
    // entries.
    EXPECT_TRUE(CratesUtils::CheckClearAllNewCars("bp_new2", same));
    EXPECT_EQ(same, (std::vector<std::string>{"uc_c1", "bp_owned", "uc_r"}));
}

}  // namespace
