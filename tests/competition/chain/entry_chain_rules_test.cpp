/** @file entry_chain_rules_test.cpp The entry chain's car lists, cog rules, card order, splashes and time texts. */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "competition/chain/entry_chain_rules.h"
#include "config/configurations.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

using EntryChainRules::OfferedCar;

// An empty id falls back to the model, so a test that holds a single car per model need not name
// one; a test with two cars of the same model must pass ids to tell them apart.
std::shared_ptr<DataModel::CarData> Car(const std::string& model, int stars, const std::string& id = "") {
    auto car = std::make_shared<DataModel::CarData>();
    car->Model = model;
    car->Id = id.empty() ? model : id;
    car->IsActive = true;
    car->Stars = stars;
    return car;
}

DataModel::CarCardData Card(const std::string& id, int level) {
    DataModel::CarCardData card;
    card.Id = id;
    card.Level = level;
    return card;
}

// Each entry reads "model/id", for example "hatch_gt/a", so a comparison also tells which of two
// cars of the same model was taken. A car without an id gives its model alone.
std::vector<std::string> Models(const std::vector<OfferedCar>& cars) {
    std::vector<std::string> models;
    for (const auto& offered : cars) models.push_back(offered.car->Model.value_or("") + (offered.car->Id.empty() ? "" : "/" + offered.car->Id));
    return models;
}

// These tests run on the loaded game configuration rather than on rows made up here, so they
// depend on facts in it, such as which models are active. The profile in `user` is the same object
// that GlobalData holds; the destructor takes it out again so that the next test does not start
// with this one's cars and cards.
class EntryChainRulesTest : public testing_support::GlobalsTest {
protected:
    EntryChainRulesTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        user = std::make_shared<UserData>();
        GlobalData::UserProfile = user;
    }
    ~EntryChainRulesTest() override { GlobalData::UserProfile.reset(); }
    const Configurations& Configs() const { return *GlobalData::Configurations; }

    std::shared_ptr<UserData> user;
};

TEST_F(EntryChainRulesTest, StarsMinAdmitsOwnedCarsOfExactlyThoseStarsAndUnownedCarsWhateverTheirStars) {
    // Stars of 3, 2 and 4 put one car on the wanted value, one below and one above, so a test for
    // "at least 3" would return two cars and fail.
    for (const auto& [model, stars] : {std::pair{"hatch_gt", 3}, {"compact_rs", 2}, {"coupe_84", 4}}) user->Cars.push_back(Car(model, stars));
    ChampionshipConfig event;
    event.starsMin = 3;
    const auto owned = EntryChainRules::OwnedCars(Configs(), event, *user);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].car->Model, "hatch_gt");
    EXPECT_TRUE(owned[0].owned);
    const auto others = EntryChainRules::OtherCars(Configs(), event, *user);
    int active = 0;
    for (const auto& row : Configs().Cars) active += row.active >= 1 ? 1 : 0;
    // Subtracting 3 holds only while all three owned models are active rows. Switching one of them
    // off in the configuration breaks this count without any change in the rules.
    EXPECT_EQ(static_cast<int>(others.size()), active - 3) << "every active car not owned, whatever its stars";
    for (const auto& other : others) {
        EXPECT_FALSE(other.owned);
        EXPECT_NE(other.car->Model, "compact_rs") << "an owned car of the wrong stars is not offered as not owned";
        EXPECT_NE(other.car->Stars, 3) << "the stars test is not what lets it in";
    }
}

TEST_F(EntryChainRulesTest, NoConditionsListEveryOwnedModelOnceByItsFirstCarAndEveryActiveCarNotOwned) {
    // The second hatch_gt has more stars than the first, yet "a" must be the one listed: the first
    // car in profile order stands for its model, not the best one.
    user->Cars = {Car("hatch_gt", 1, "a"), Car("compact_rs", 1, "b"), Car("hatch_gt", 5, "c")};
    const ChampionshipConfig event;
    EXPECT_EQ(Models(EntryChainRules::OwnedCars(Configs(), event, *user)), (std::vector<std::string>{"hatch_gt/a", "compact_rs/b"}));
    const auto others = EntryChainRules::OtherCars(Configs(), event, *user);
    std::vector<std::string> expected;
    // The expected models are gathered in table order and compared as a sequence, so this also
    // fixes the order in which the cars not owned are returned, before any sorting.
    for (const auto& row : Configs().Cars)
        if (row.active >= 1 && row.id != "hatch_gt" && row.id != "compact_rs") expected.push_back(row.id);
    std::vector<std::string> got;
    for (const auto& other : others) got.push_back(*other.car->Model);
    EXPECT_EQ(got, expected);
    for (const auto& other : others) EXPECT_EQ(other.cogBase, EntryChainRules::BaseCog(Configs(), *other.car));
}

TEST_F(EntryChainRulesTest, TheListRisesByBaseCogKeepingTiesAndSelectsTheLastOwnedCar) {
    auto offered = [](const std::string& id, int cog, bool owned) { return OfferedCar{Car("m_" + id, 1, id), cog, owned}; };
    std::vector<OfferedCar> cars{offered("a", 300, true), offered("b", 450, true), offered("c", 450, true), offered("d", 500, false)};
    // The dearest car is moved to the front while b stays ahead of c. The sort has to carry d from
    // first to last and leave the two 450 cars in their given order, which an unstable sort need
    // not do.
    std::vector<OfferedCar> shuffled{cars[3], cars[0], cars[1], cars[2]};
    EntryChainRules::SortForList(shuffled);
    EXPECT_EQ(Models(shuffled), Models(cars));
    // The result is an index into the sorted list, so the list must be sorted first. Here d at
    // index 3 is not owned, which leaves c at index 2. With no owned car the choice is 0, and an
    // empty list gives -1, which must not be used as an index.
    EXPECT_EQ(EntryChainRules::ListSelection(shuffled), 2) << "the second 450 car";
    EXPECT_EQ(EntryChainRules::ListSelection({offered("x", 10, false), offered("y", 20, false)}), 0);
    EXPECT_EQ(EntryChainRules::ListSelection({}), -1);
}

TEST_F(EntryChainRulesTest, AnEventNamingOnlyInactiveCarsNotOwnedOffersNothing) {
    user->Cars = {Car("hatch_gt", 1)};
    ChampionshipConfig event;
    event.carModels = {"d_c"};
    // Both checks guard the meaning of the empty list below: the model has to exist and be
    // inactive, as an unknown name would also offer nothing. The owned hatch_gt drops out because
    // the event does not name it.
    ASSERT_NE(Configs().Cars_dic.find("d_c"), Configs().Cars_dic.end());
    ASSERT_EQ(Configs().Cars_dic.find("d_c")->second->active, 0);
    EXPECT_TRUE(EntryChainRules::ListOrder(Configs(), event, *user).empty());
}

TEST_F(EntryChainRulesTest, TheCogRuleHoldsBothBoundsInclusivelyAndNoBoundAllowsAny) {
    ChampionshipConfig bounded;
    bounded.cogMin = 400;
    bounded.cogMax = 600;
    // With bounds of 400 and 600 the two bounds themselves may start, and one point outside either
    // of them may not.
    for (const auto& [cog, can] : {std::pair{399, false}, {400, true}, {600, true}, {601, false}})
        EXPECT_EQ(EntryChainRules::ChampionshipCanStart(bounded, cog), can) << cog;
    EXPECT_EQ(EntryChainRules::MinText(bounded), "MIN 400");
    EXPECT_EQ(EntryChainRules::MaxText(bounded), "MAX 600");
    // A default event has neither bound, so every tried cog passes, 0 included, and both texts
    // come out empty instead of showing a number.
    const ChampionshipConfig open;
    for (int cog : {0, 1, 100000}) EXPECT_TRUE(EntryChainRules::ChampionshipCanStart(open, cog));
    EXPECT_EQ(EntryChainRules::MinText(open), "");
    EXPECT_EQ(EntryChainRules::MaxText(open), "");
}

TEST_F(EntryChainRulesTest, CardsOfASlotComeByShownLevelThenRarerThenLowerBrandIndexAndTheInstalledOneLeads) {
    auto& cards = user->UserProfileData->CarUpgradeCards;
    // Shown levels: a common card has 5 steps (level 1 shows 5), a rare one 6 (level 1 shows 4).
    cards = {Card("uc_engine_common_vortex", 2), Card("uc_engine_rare_kinetic", 3), Card("uc_nitro_rare_vortex", 5),
             Card("uc_engine_rare_vortex", 3), Card("uc_engine_common_kinetic", 1), Card("no_such_card", 9)};
    auto slot = EntryChainRules::CardsForSlot(*user->UserProfileData, 0, nullptr);
    auto ids = [](const std::vector<DataModel::CarCardData*>& list) {
        std::vector<std::string> out;
        for (const auto* card : list) out.push_back(*card->Id);
        return out;
    };
    EXPECT_EQ(ids(slot), (std::vector<std::string>{"uc_engine_common_vortex", "uc_engine_rare_kinetic", "uc_engine_rare_vortex",
                                                    "uc_engine_common_kinetic"}))
        << "the engine cards a row knows, in profile order";
    // Of the three cards showing 6, the two rare ones go before the common one, and between those
    // two vortex precedes kinetic. The common kinetic card shows 5 and comes last.
    EntryChainRules::OrderCards(slot, std::nullopt);
    EXPECT_EQ(ids(slot), (std::vector<std::string>{"uc_engine_rare_vortex", "uc_engine_rare_kinetic", "uc_engine_common_vortex",
                                                    "uc_engine_common_kinetic"}));
    // The installed card leads although it shows the lowest level of the four, so being installed
    // outranks the whole ordering above.
    EntryChainRules::OrderCards(slot, std::string("uc_engine_common_kinetic"));
    EXPECT_EQ(ids(slot).front(), "uc_engine_common_kinetic");

    ChampionshipConfig event;
    event.partRarity = {"common"};
    event.partBrands = {"kinetic"};
    // Rarity and brand must both match. The common vortex card passes on rarity alone and the rare
    // kinetic card on brand alone, and both are left out.
    EXPECT_EQ(ids(EntryChainRules::CardsForSlot(*user->UserProfileData, 0, &event)),
              (std::vector<std::string>{"uc_engine_common_kinetic"}));
    EXPECT_EQ(ids(EntryChainRules::CardsForSlot(*user->UserProfileData, 1, nullptr)), (std::vector<std::string>{"uc_nitro_rare_vortex"}));
}

TEST(EntryChainSplashes, ByRaceType) {
    using T = SplashScreenType;
    // Only the two crowd types lead to the crowd splash; the other values tried, the empty one
    // included, end at the drag splash.
    for (const auto& [type, splash] : {std::pair{"crowdrace", T::RACE_CROWD_SERIES}, {"dragnrace", T::RACE_CROWD_SERIES},
                                       {"drag", T::RACE_DRAG_SERIES}, {"race", T::RACE_DRAG_SERIES}, {"", T::RACE_DRAG_SERIES}})
        EXPECT_EQ(EntryChainRules::ChampionshipSplash(type), splash) << type;
    // The fallback differs from the championship one: a missing, empty or unknown type gives the
    // ghost race splash. "CrowdRaces" falls there too, so it has no splash of its own here.
    for (const auto& [type, splash] : {std::pair{std::optional<std::string>{}, T::RACE_GHOSTRACE_SERIES},
                                       {std::optional<std::string>{""}, T::RACE_GHOSTRACE_SERIES},
                                       {std::optional<std::string>{"DragNRace"}, T::RACE_DRAGNRACE_SERIES},
                                       {std::optional<std::string>{"DragRacers"}, T::RACE_DRAG_SERIES},
                                       {std::optional<std::string>{"CrowdRaces"}, T::RACE_GHOSTRACE_SERIES},
                                       {std::optional<std::string>{"nonsense"}, T::RACE_GHOSTRACE_SERIES}})
        EXPECT_EQ(EntryChainRules::PvpSplash(type), splash) << type.value_or("none");
}

TEST(EntryChainTimes, TotalSecondsWithTheSignOfTheDifference) {
    EXPECT_EQ(EntryChainRules::TimeText(61.2, "s"), "61.200 s") << "whole minutes stay in the seconds";
    EXPECT_EQ(EntryChainRules::TimeText(12.25, "s"), "12.250 s");
    EXPECT_EQ(EntryChainRules::TimeText(std::nan(""), "s"), "00.000 s");
    // 12.25 and 12.5 are exact in binary, so the difference is exactly a quarter of a second and
    // rounding cannot blur the expected text. A difference of zero takes the minus sign, so only a
    // positive one shows a plus.
    EXPECT_EQ(EntryChainRules::DeltaText(12.25 - 12.5, "s"), "-00.250 s");
    EXPECT_EQ(EntryChainRules::DeltaText(12.5 - 12.25, "s"), "+00.250 s");
    EXPECT_EQ(EntryChainRules::DeltaText(0, "s"), "-00.000 s");
    EXPECT_EQ(EntryChainRules::DeltaText(-61.5, "s"), "-61.500 s");
}

}  // namespace
