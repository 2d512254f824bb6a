/** @file crate_slots_utils_test.cpp League crate averages and their per-cent gain over the first league, on a table and on the built-in crates. */
#include <gtest/gtest.h>

#include <fstream>

#include "common/engine_fixture.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "economy/crate_slots_utils.h"

namespace {

class CrateSlotsUtilsTest : public testing_support::GlobalsTest {
protected:
    static nlohmann::json Crate(int league, int cards, int money) {
        return {{"leagueIndex", league}, {"type", "silver"}, {"id", "crate_silver"}, {"cardsTotalAmount", cards}, {"money", money}};
    }
    void Use(const nlohmann::json& crates) { GlobalData::Configurations = Configurations::Load(nlohmann::json{{"LeagueCrates", crates}}.dump()); }
};

TEST_F(CrateSlotsUtilsTest, AveragesAreIntegerMeansAndGainsTruncateTowardsZero) {
    // League 1: cards 12, silver (100 + 101) / 2 = 100. League 2: cards 18, silver 150.
    // League 3: cards (10 + 11) / 2 = 10, below the first. League 4 has no crates.
    Use({Crate(1, 12, 100), Crate(1, 12, 101), Crate(2, 18, 150), Crate(3, 10, 99), Crate(3, 11, 100)});
    EXPECT_EQ(CrateSlotsUtils::GetAverageCardsToLeague(1), 12);
    EXPECT_EQ(CrateSlotsUtils::GetAverageCoinsToLeague(1), 100);
    EXPECT_EQ(CrateSlotsUtils::GetAverageCardsToLeague(3), 10);
    EXPECT_EQ(CrateSlotsUtils::GetAverageCardsToLeague(4), 0);
    const struct {
        int league, cards, coins;
    } cases[] = {{1, 0, 0}, {2, 50, 50}, {3, -16, -1}, {4, -100, -100}};
    for (const auto& c : cases) {
        EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCardsToLeague(c.league), c.cards) << "league " << c.league;
        EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCoinsToLeague(c.league), c.coins) << "league " << c.league;
    }
}

TEST_F(CrateSlotsUtilsTest, AFirstLeagueWithoutCardsOrSilverGivesNoGain) {
    Use({Crate(1, 0, 0), Crate(2, 18, 150)});
    EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCardsToLeague(2), 0);
    EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCoinsToLeague(2), 0);
    Use(nlohmann::json::array());
    EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCardsToLeague(2), 0);
}

TEST_F(CrateSlotsUtilsTest, TheBuiltInSecondLeagueHoldsTenPerCentMoreCardsAndTwiceTheSilver) {
    // The crates' loot names the built-in resources.
    nlohmann::json doc;
    for (const char* table : {"LeagueCrates", "Resources"}) {
        std::ifstream file(testing_support::AssetsFolder() / "Configs" / "Tables" / (std::string(table) + ".json"));
        ASSERT_TRUE(file) << "the built-in table " << table << " is missing";
        doc[table] = nlohmann::json::parse(file);
    }
    GlobalData::Configurations = Configurations::Load(doc.dump());
    EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCardsToLeague(2), 10);
    EXPECT_EQ(CrateSlotsUtils::GetAdditionalPercentsOfCoinsToLeague(2), 100);
}

}  // namespace
