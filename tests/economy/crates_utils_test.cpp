/** @file crates_utils_test.cpp The prize entry: card and crate prizes open a crate, anything else is credited and shown. */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/league_records.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/crates_utils.h"
#include "economy/rewards_controller.h"
#include "engine/game_object.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace {

// Runs on the game's loaded configuration, not on tables built here, so expected values are read
// from its rows where they depend on them.
class CratePrizes : public testing_support::GlobalsTest {
protected:
    // Settings and configurations are loaded before the profile and the UI are created. The prize
    // calls need the UiController to show their dialogs, and one frame lets it come up before the
    // test starts.
    CratePrizes() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
    }
    ~CratePrizes() override { GlobalData::UserProfile.reset(); }
    // An id the profile has never been given reads as 0, so tests can ask for it without a check.
    int Amount(const std::string& id) { return GlobalData::UserProfile->UserProfileData->Resources[id]; }
    // Gives the first row with the id, or null. The pointer leads into the LeagueCrates list, so
    // it must not be used after rows are erased or replaced.
    const LeagueCratesConfig* Row(const std::string& id) {
        for (const auto& row : GlobalData::Configurations->LeagueCrates)
            if (row.id == id) return &row;
        return nullptr;
    }
    // Throws when the league does not exist, so the test stops with an error instead of passing an
    // invalid reference on.
    const LeagueConfig& League(int index) {
        for (const auto& league : GlobalData::Configurations->League)
            if (league.index == index) return league;
        throw std::runtime_error("no league");
    }
    // Cuts a pool entry at its colon, so "x:3" is looked up as "x" and an entry without a colon is
    // used whole. An unknown id gives an empty rarity, which fails a comparison with "epic".
    std::string Rarity(const std::string& entry) {
        const auto it = GlobalData::Configurations->Resources_dic.find(entry.substr(0, entry.find(':')));
        return it == GlobalData::Configurations->Resources_dic.end() ? "" : it->second->rarity;
    }
    /// The crate the last call opened, its dialog closed; none when no dialog opened.
    std::optional<LeagueCratesConfig> Opened() {
        std::optional<LeagueCratesConfig> crate;
        // Closing is part of the check: a dialog left open would be taken for the result of the
        // next prize call.
        for (auto* dialog : engine().FindObjectsOfType<CrateOpeningDialogController>())
            if (dialog->IsOpened()) {
                // Copied before the close, so the caller can look at the crate after its dialog is
                // gone.
                crate = dialog->leagueCrateConfig;
                dialog->OnClose();
            }
        Frames(1);
        return crate;
    }
};

TEST_F(CratePrizes, ACardPrizeOpensACopyOfTheCardCrateWithItsCountPoolsAndMoney) {
    const LeagueCratesConfig* cards = Row("crate_cards_0");
    ASSERT_NE(cards, nullptr);
    // A copy, not the pointer, because the end of the test compares the row with its state before
    // any prize was opened.
    const LeagueCratesConfig before = *cards;

    // The number after the colon sets the card count and is left out of the answer. The rarity
    // filters both pools, and the row's own guarantees are dropped.
    EXPECT_EQ(CratesUtils::GenerateCratePrizeAndShowDialog("card_epic:5", nullptr, "task", "free"), "card_epic");
    auto epic = Opened();
    ASSERT_TRUE(epic);
    EXPECT_EQ(epic->cardsTotalAmount, 5);
    EXPECT_TRUE(epic->cardsGuaranty.empty());
    // Without this, an empty pool would pass the rarity loop below unchecked.
    EXPECT_FALSE(epic->partsPool.empty());
    for (const auto* pool : {&epic->blueprintsPool, &epic->partsPool})
        for (const auto& entry : *pool) EXPECT_EQ(Rarity(entry), "epic") << entry;

    // Blueprint cards empty the parts pool and leave the blueprints whole. The last argument is an
    // extra on top of the row's own gold, here 10 more.
    EXPECT_EQ(CratesUtils::GenerateCratePrizeAndShowDialog("card_blueprint:3", nullptr, "task", "free", "gold:10"),
              "card_blueprint");
    auto blueprints = Opened();
    ASSERT_TRUE(blueprints);
    EXPECT_EQ(blueprints->cardsTotalAmount, 3);
    EXPECT_TRUE(blueprints->partsPool.empty());
    EXPECT_EQ(blueprints->blueprintsPool, before.blueprintsPool);
    EXPECT_EQ(blueprints->gold, before.gold + 10);

    // Two counts in a row show that neither the count nor the money of one opening carries over to
    // the next.
    for (int count : {4, 7}) {
        CratesUtils::GenerateCratePrizeAndShowDialog("card:" + std::to_string(count), nullptr, "task", "free");
        auto crate = Opened();
        ASSERT_TRUE(crate);
        EXPECT_EQ(crate->cardsTotalAmount, count);
        EXPECT_EQ(crate->money, before.money);
    }
    // Looks the row up again in the configurations: the filtered pools, the counts and the extra
    // gold must have stayed in the opened copies.
    const LeagueCratesConfig& after = *Row("crate_cards_0");
    EXPECT_EQ(after.cardsTotalAmount, before.cardsTotalAmount);
    EXPECT_EQ(after.blueprintsPool, before.blueprintsPool);
    EXPECT_EQ(after.partsPool, before.partsPool);
    EXPECT_EQ(after.gold, before.gold);
}

TEST_F(CratePrizes, ACratePrizeOpensItsTypesRowOfTheLeagueWithOnlyItsOwnExtraMoney) {
    // Run twice with different extras. If the first 100 stayed in the row, the second crate would
    // hold 350 more than the original instead of 250.
    for (int silver : {100, 250}) {
        const std::string id = CratesUtils::GenerateCratePrizeAndShowDialog("crate_gold", &League(2), "task", "free",
                                                                             "silver:" + std::to_string(silver));
        auto crate = Opened();
        ASSERT_TRUE(crate);
        EXPECT_EQ(crate->type, "gold");
        EXPECT_EQ(crate->leagueIndex, 2);
        EXPECT_EQ(id, crate->id);
        // Takes the first row that fits the type and league, and so works without knowing its id.
        const LeagueCratesConfig* row = nullptr;
        for (const auto& r : GlobalData::Configurations->LeagueCrates)
            if (r.type == "gold" && r.leagueIndex == 2 && !row) row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(crate->money, row->money + silver);
    }
    // A bare "crate" names no type, so the test fixes just the league and requires the answer to
    // be the id of whatever opened.
    const std::string any = CratesUtils::GenerateCratePrizeAndShowDialog("crate", &League(3), "task", "free");
    auto crate = Opened();
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->leagueIndex, 3);
    EXPECT_EQ(any, crate->id);
}

// The answer joins id and amount with an underscore: "silver:500" becomes "silver_500".
TEST_F(CratePrizes, AnyOtherPrizeIsCreditedAndShownAndWhatCannotOpenGrantsNothing) {
    const int silver = Amount("silver");
    EXPECT_EQ(CratesUtils::GenerateCratePrizeAndShowDialog("silver:500", nullptr, "pathToGloryCar", "free", "gold:9"),
              "silver_500");
    EXPECT_EQ(Amount("silver"), silver + 500);
    // The extra "gold:9" belongs to crates alone. For a prize credited directly it must be neither
    // paid nor shown.
    EXPECT_EQ(Amount("gold"), 0);
    Frames(1);
    auto* rewards = engine().FindObjectOfType<RewardsController>();
    ASSERT_TRUE(rewards);
    EXPECT_EQ(rewards->Items(), (std::vector<DataModel::Constants::ResourceItem>{{"silver", 500}}));
    EXPECT_FALSE(Opened());

    // No crate row of the type in the league: nothing opens, nothing is credited, and the answer
    // says so, which keeps a claimed step unpaid.
    EXPECT_EQ(CratesUtils::GenerateCratePrizeAndShowDialog("crate_cards", &League(1), "task", "free"), "");
    EXPECT_FALSE(Opened());
    // The prize must not fall through to the direct credit and end up in the profile as a resource
    // named like the crate.
    EXPECT_EQ(Amount("crate_cards"), 0);
    EXPECT_EQ(CratesUtils::GenerateCratePrizeAndShowDialog("no_such_prize:3", nullptr, "task", "free"), "");
    EXPECT_EQ(CratesUtils::GenerateCratePrizeAndShowDialog("", nullptr, "x", "free"), "");
    EXPECT_FALSE(Opened());
}

TEST_F(CratePrizes, NoCrateOpenedAnswersEmpty) {
    // Without the card crate's row a card prize opens nothing; without the dialog neither a card
    // nor a crate prize does. A prize credited at once still answers what it gave.
    auto& rows = const_cast<Configurations&>(*GlobalData::Configurations).LeagueCrates;
    // Keeps all rows so that they can be put back before the second half, which has to fail for
    // want of the dialog and not for want of a row.
    const std::vector<LeagueCratesConfig> all = rows;
    std::erase_if(rows, [](const LeagueCratesConfig& r) { return r.id == "crate_cards_0"; });
    EXPECT_EQ(CratesUtils::GenerateCratePrizeAndShowDialog("card_rare:2", nullptr, "task", "free"), "");
    EXPECT_FALSE(Opened());
    rows = all;

    // The destroyed object needs a frame to go away. Without it, the prize calls might still find
    // the controller.
    engine().Destroy(engine().FindObjectOfType<UiController>()->gameObject());
    Frames(1);
    const struct {
        const char* prize;
        const char* answer;
    } cases[] = {{"card_rare:2", ""}, {"crate_gold", ""}, {"crate", ""}, {"silver:500", "silver_500"}};
    const int silver = Amount("silver");
    // All four prizes run without a UI, and only the last is credited, so silver ends exactly 500
    // higher and its answer is not empty.
    for (const auto& k : cases) EXPECT_EQ(CratesUtils::GenerateCratePrizeAndShowDialog(k.prize, &League(1), "task", "free"), k.answer) << k.prize;
    EXPECT_EQ(Amount("silver"), silver + 500);
}

}  // namespace
