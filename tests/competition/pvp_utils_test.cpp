/** @file pvp_utils_test.cpp PvP rivals' points, levels, stakes, race kinds, brands and cards, and the race against a slot. */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "competition/pvp_utils.h"
#include "config/configurations_extensions_cars.h"
#include "profile/car_data_extensions_params.h"
#include "race/generation/race_generators.h"
#include "race/race_fixture.h"
#include "race/race_record.h"

namespace {

// Checks the generators behind a PvP rival and the race built from a saved slot. Results are
// random, so tests gather many draws and compare the set of values seen, or check that each draw
// lies within its bounds. The generators read the player's resources, wins, cards and stored slots
// from the profile, so a test steers them by changing those.
class PvpUtilsTest : public race_test::RaceTest {
protected:
    // Every upgrade card belongs to brand "b1" and has eight levels. The level shown in a rival's
    // card text is the stored level plus 9 minus that count, so here it is one higher than the
    // stored one.
    PvpUtilsTest() {
        config->Brands = {{"b1", "", 1}, {"b2", "", 2}, {"b3", "", 3}, {"b4", "", 4}};
        for (auto& card : config->CarUpgradeCards) {
            card.brand = "b1";
            card.rarity = "common";
            card.cardsPerLevel = {1, 2, 3, 4, 5, 6, 7, 8};
        }
        user->Cars.push_back(Car(3));
    }
    DataModel::ProfileData& profile() { return *user->UserProfileData; }

    // A slot with only a stake and a race kind, enough to influence the generators. The default
    // kind is one that is never drawn, so it does not get in the way of the kinds that are.
    PvpSlot Saved(const std::string& rate, const std::string& kind = "GhostRaces") const {
        PvpSlot slot;
        slot.rate = {rate, 10};
        slot.raceType = kind;
        return slot;
    }

    // Returns the distinct results of many draws. The number of draws has to be large enough for
    // every expected value to turn up.
    template <typename F>
    std::set<int> Draws(F draw, int times = 300) {
        std::set<int> seen;
        for (int i = 0; i < times; ++i) seen.insert(draw());
        return seen;
    }
};

TEST_F(PvpUtilsTest, RivalPointsAreNearThePlayersInStepsOfFiveAndNeverBelowTen) {
    auto points = [] { return PvpUtils::GetPvpRival(PvpSlotEnum::Slot01).pvp_points; };
    // A player without points would give rivals around zero; the lower bound turns every draw into
    // 10.
    EXPECT_EQ(Draws(points, 30), (std::set<int>{10}));
    // At 100 points the draws spread by a fifth either way, from 80 to 120.
    profile().Resources["pvp_points"] = 100;
    // 120 needs the very top of the draw; the rest all turn up.
    const std::set<int> seen = Draws(points);
    const std::set<int> steps{80, 85, 90, 95, 100, 105, 110, 115, 120};
    EXPECT_TRUE(std::includes(steps.begin(), steps.end(), seen.begin(), seen.end()));
    // Eight of the nine steps are asked for, because the topmost may not turn up.
    EXPECT_GE(seen.size(), 8u);
}

TEST_F(PvpUtilsTest, RivalLevelsAreWithinOneOfThePlayersAndAtLeastOne) {
    auto level = [] { return PvpUtils::GetPvpRival(PvpSlotEnum::Slot02).level; };
    // The player is at level 1, so one below would be 0; it is raised to 1, which leaves only 1
    // and 2.
    EXPECT_EQ(Draws(level, 60), (std::set<int>{1, 2}));
    profile().Resources["xp"] = 250;  // level index 3
    EXPECT_EQ(Draws(level, 60), (std::set<int>{2, 3, 4}));
    const PvpSlot rival = PvpUtils::GetPvpRival(PvpSlotEnum::Slot03);
    EXPECT_EQ(rival.slot, PvpSlotEnum::Slot03);
    EXPECT_EQ(rival.playerID, "");
    EXPECT_TRUE(rival.name && !rival.name->empty());
    EXPECT_TRUE(rival.avatar && rival.avatar->rfind('a', 0) == 0);
    EXPECT_TRUE(rival.flag == "RU" || rival.flag == "UA");  // "XX" is no allowed bot flag
    ASSERT_TRUE(rival.carData);
    EXPECT_EQ(rival.carData->Model, "car_a");
    EXPECT_EQ(rival.carData->Stars, 3);
}

// The stakes already stored decide the currency: two silver ones leave only gold, and one gold one
// leaves only silver. The amount of a silver stake then depends on the player's silver and wins.
TEST_F(PvpUtilsTest, StakesAvoidASecondGoldAndAThirdSilver) {
    profile().PvpSlots = {Saved("silver"), Saved("silver")};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(PvpUtils::GenerateRate().Id, "gold");
    profile().PvpSlots = {Saved("gold")};
    profile().Resources["silver"] = 20000;
    profile().PvpWins = 3;
    // 200 x (0.8..1.2) x 80 is 12800..19200, above the cap.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(PvpUtils::GenerateRate(), (DataModel::Constants::ResourceItem{"silver", 10000}));
    profile().Resources["silver"] = 1000;
    profile().PvpWins = 0;
    for (int i = 0; i < 20; ++i) {
        const int amount = PvpUtils::GenerateRate().Amount;  // 10 x (0.8..1.2) x 50, at least 100
        EXPECT_TRUE(amount >= 400 && amount <= 600 && amount % 10 == 0) << amount;
    }
    // Two values do not make a usable rate. The generator has to report that as exactly one error
    // and still return.
    config->Constants_dic["pvpSilverRate"] = "100,50";
    testing_support::ErrorEvents errors;
    PvpUtils::GenerateRate();
    EXPECT_EQ(errors.entries.size(), 1u);
}

// A ghost run, which its ghost always wins, is never drawn; a kind a saved slot holds gives way
// to the other.
TEST_F(PvpUtilsTest, NoGhostRunIsDrawnAndAKindASlotHoldsGivesWayToTheOther) {
    // A hundred draws of two kinds make it practically certain that both turn up.
    std::set<std::string> kinds;
    for (int i = 0; i < 100; ++i) kinds.insert(PvpUtils::GenerateRaceType());
    EXPECT_EQ(kinds, (std::set<std::string>{"DragRacers", "DragNRace"}));
    profile().PvpSlots = {Saved("gold", "DragRacers")};
    kinds.clear();
    for (int i = 0; i < 100; ++i) kinds.insert(PvpUtils::GenerateRaceType());
    EXPECT_EQ(kinds, (std::set<std::string>{"DragNRace"}));
}

TEST_F(PvpUtilsTest, BrandAveragesRoundToTheNearerBrandPastHalfTheGap) {
    // An average that equals a brand's number gives that brand, and one above the highest gives
    // the highest: 9 becomes 4.
    EXPECT_EQ(PvpUtils::GetRoundBrand(2), 2);
    EXPECT_EQ(PvpUtils::GetRoundBrand(9), 4);
    config->Brands = {{"low", "", 1}, {"high", "", 5}};
    EXPECT_EQ(PvpUtils::GetRoundBrand(3), 1);  // 2 is not past half the gap of 4
    // 4 is 3 above the low brand, past half the gap of 4, so it goes up to 5.
    EXPECT_EQ(PvpUtils::GetRoundBrand(4), 5);
}

TEST_F(PvpUtilsTest, CardsFollowThePlayersCardsAndLeaveOtherTypesEmpty) {
    DataModel::CarCardData card;
    card.Id = "uc_power";
    card.Level = 3;  // shown as 4 with eight levels
    profile().CarUpgradeCards = {card};
    const auto averages = PvpUtils::GetAvgCards(false);
    // The player's only card is of one type, so there is one average, and its level and minimum
    // level are the same.
    ASSERT_EQ(averages.size(), 1u);
    EXPECT_EQ(averages[0].type, "engine");
    EXPECT_EQ(averages[0].level, 4);
    EXPECT_EQ(averages[0].minLevel, 4);
    EXPECT_EQ(averages[0].rarity, 1);
    const auto cards = PvpUtils::GenerateCards(PvpSlotEnum::Slot01);
    // The brand is drawn from every brand row: only "b1" has cards here.
    EXPECT_TRUE(!cards[0] || *cards[0] == "uc_power:4") << cards[0].value_or("");
    // The other positions belong to card types of which the player has none.
    for (std::size_t i = 1; i < cards.size(); ++i) EXPECT_FALSE(cards[i]) << i;
}

TEST_F(PvpUtilsTest, TheRaceAgainstASlotPlacesByItsKindAndDropsCardsItCannotRead) {
    PvpSlot slot = Saved("silver", "DragNRace");
    slot.carData = Car(2);
    // Two of the six entries can be read: "uc_power:5" and the "uc_grip" with the lowest int. The
    // others lack a colon, a number, a known card or any text. Lowering that lowest int by one
    // would leave the range of int, so the lower bound has to hold without overflowing.
    slot.carData->UpgradeCards = {"uc_power:5", "nocolon", "uc_grip:x", "unknown:3", "uc_grip:-2147483648", std::nullopt};
    slot.level = 3;
    slot.pvp_points = 55;
    slot.name = "Rival";
    profile().Resources["pvp_points"] = 42;
    auto race = RaceGenerators::GeneratePvpRace(slot, Car(3));
    ASSERT_TRUE(race);
    EXPECT_EQ(race->Origin, RaceOrigin::PVP);
    EXPECT_EQ(race->PlayerMember->TrajectoryId, "lane_2");
    EXPECT_EQ(race->PlayerMember->Info->Rating, 42);
    ASSERT_EQ(race->BotMembers.size(), 1u);
    const RaceMember& rival = *race->BotMembers[0];
    EXPECT_EQ(rival.TrajectoryId, "lane_3");
    EXPECT_EQ(rival.Replay, "lane_3_race_01");
    EXPECT_EQ(race->prerenderSettings, "DriftTrains2F");
    EXPECT_EQ(rival.Info->Experience, 200);
    EXPECT_EQ(rival.Info->Rating, 55);
    EXPECT_EQ(rival.Info->Nickname, "Rival");
    ASSERT_EQ(rival.Info->UpgradeCards.size(), 2u);
    EXPECT_EQ(rival.Info->UpgradeCards[0].Id, "uc_power");
    EXPECT_EQ(rival.Info->UpgradeCards[0].Level, 4);  // 5 + 8 - 9
    EXPECT_EQ(rival.Info->UpgradeCards[1].Level, 1);  // never below 1, however low the save says
    // The race gets a car of its own that carries bare card ids, with the levels kept in Info. The
    // slot's car is shared with the save and must not be rewritten.
    EXPECT_EQ(rival.CarData()->UpgradeCards[0], "uc_power");
    EXPECT_FALSE(rival.CarData()->UpgradeCards[1]);
    EXPECT_EQ(slot.carData->UpgradeCards[0], "uc_power:5");  // the saved slot keeps its text
    // Writing the race and reading it back must work for a race built from a damaged slot too.
    EXPECT_NO_THROW(RaceRecord::Read(RaceRecord::Write(*race), "pvp"));

    // An empty or unknown kind is raced as a ghost run.
    for (const char* kind : {"", "Nonsense"}) {
        slot.raceType = kind;
        race = RaceGenerators::GeneratePvpRace(slot, Car(3));
        ASSERT_TRUE(race) << kind;
        EXPECT_EQ(race->BotMembers[0]->IsGhost, CarVisualMode::WHITE_GHOST) << kind;
        EXPECT_FLOAT_EQ(race->BotMembers[0]->TimeOffset, 0.0001f);
        EXPECT_EQ(race->prerenderSettings, "TimeTrials2");
    }
    slot.raceType = "DragRacers";
    race = RaceGenerators::GeneratePvpRace(slot, Car(3));
    EXPECT_EQ(race->Type, RaceType::Drag);
    EXPECT_EQ(race->BotMembers[0]->TrajectoryId, "lane_2");

    // An avatar name from the save goes through the resource layer's path checks.
    slot.avatar = "../../../etc/passwd";
    EXPECT_TRUE(RaceGenerators::GeneratePvpRace(slot, Car(3)));

    slot.carData->Model = "no_such_car";
    // Without a known car model there is no race at all, and the caller gets null.
    EXPECT_FALSE(RaceGenerators::GeneratePvpRace(slot, Car(3)));
}

}  // namespace

TEST_F(PvpUtilsTest, TheRivalsMaxCogRatesItsReadableCardsInTheirSlotsAndCapsTheirLevels) {
    PvpSlot slot;
    EXPECT_EQ(PvpUtils::GetRivalMaxCog(slot), 0);  // no car
    slot.carData = Car(2);
    // The value without any cards, against which the cases below are compared.
    const int stock = PvpUtils::GetRivalMaxCog(slot);
    EXPECT_GT(stock, 0);

    // The position in the list is the card's slot: "uc_power" comes first here and in the direct
    // calculation below.
    slot.carData->UpgradeCards = {"uc_power:2", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
    const int withPower = PvpUtils::GetRivalMaxCog(slot);
    DataModel::CarCardData power;
    power.Id = "uc_power";
    // A shown level of 2 is a stored level of 1.
    power.Level = power.LastLevel = 1;  // 2 + 8 - 9
    const auto* stockConfig = ConfigurationsExtensions::GetStockConfiguration(*slot.carData);
    ASSERT_TRUE(stockConfig);
    EXPECT_EQ(withPower, CarDataExtensions::CalculateCog(*stockConfig, 2, {&power, nullptr, nullptr, nullptr, nullptr, nullptr}));
    EXPECT_GT(withPower, stock);

    // Entries that do not read count as no card; a shown level past the card's levels is capped.
    slot.carData->UpgradeCards = {"nocolon", "uc_grip:x", "unknown:3", std::nullopt, std::nullopt, std::nullopt};
    EXPECT_EQ(PvpUtils::GetRivalMaxCog(slot), stock);
    // The largest int would overflow if 8 were added before the cap, so the level has to be
    // limited to the card's eight levels without that sum. The unreadable entries after it still
    // count as no card.
    slot.carData->UpgradeCards[0] = "uc_power:2147483647";
    power.Level = power.LastLevel = 8;
    EXPECT_EQ(PvpUtils::GetRivalMaxCog(slot),
              CarDataExtensions::CalculateCog(*stockConfig, 2, {&power, nullptr, nullptr, nullptr, nullptr, nullptr}));

    // An unknown model gives 0, the same as having no car.
    slot.carData->Model = "no_such_car";
    EXPECT_EQ(PvpUtils::GetRivalMaxCog(slot), 0);
}
