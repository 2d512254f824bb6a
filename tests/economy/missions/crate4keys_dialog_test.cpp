/** @file crate4keys_dialog_test.cpp The four-keys crates: tiles paid in keys, the cumulative crate and its count. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/crate4keys_dialog.h"
#include "economy/crate4keys_item.h"
#include "economy/crate4keys_loot_controller.h"
#include "economy/crate_chance_info_dialog_controller.h"
#include "economy/crate_opening_dialog_controller.h"
#include "engine/game_object.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/ui_controller.h"

namespace {

// Works on two separate numbers: the keys held, a resource, and KeysSpent in the profile, which
// fills the cumulative crate. Paying for a tile lowers the first and raises the second by the same
// amount.
class Crate4KeysDialogTest : public testing_support::GlobalsTest {
protected:
    Crate4KeysDialogTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
    }
    ~Crate4KeysDialogTest() override { GlobalData::UserProfile.reset(); }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    int Held(const std::string& id) { return UserProfileExtensions::GetResource(*GlobalData::UserProfile, id); }
    // Adds the difference to what is held, which may be negative: with 5 held and 2 wanted it adds
    // -2. KeysSpent does not move, so setting up a purse does not count as spending.
    void SetKeys(int keys) {
        UserProfileExtensions::AddResource(*GlobalData::UserProfile, "key_for_crate", keys - Held("key_for_crate"), "test", "na");
    }
    Crate4KeysDialog* Open() {
        auto* dialog = UiController::Instance()->ShowDialog<Crate4KeysDialog>(DialogNameConstants::CRATE4_KEYS);
        Frames(1);
        return dialog;
    }
    // Crate windows stay open until something closes them, so tests compare this count with an
    // earlier one where others may still be open.
    int OpenedCrates() {
        int n = 0;
        for (auto* d : engine().FindObjectsOfType<CrateOpeningDialogController>()) n += d->IsOpened();
        return n;
    }
    // Joins where the crate came from and how it was paid, as in "crate/keys" for a bought tile
    // and "crate/free" for the cumulative crate.
    std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (auto* d : engine().FindObjectsOfType<CrateOpeningDialogController>())
            if (d->IsOpened()) labels.push_back(d->eventFrom + "/" + d->eventPrice);
        return labels;
    }
    // Finds a dialog by the name of its game object, so a window can be checked without knowing
    // its class.
    bool Opened(const std::string& name) {
        for (auto* d : engine().FindObjectsOfType<DialogController>())
            if (d->IsOpened() && d->gameObject().name() == name) return true;
        return false;
    }
    // A null handle reads as hidden, the same as an inactive object.
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return o && o->activeSelf(); }
};

// The count goes 7, then 12 after tiles of 2 and 3 keys, then 2 after the cumulative crate takes
// its 10. The progress bar stops at 1.0 although 12 of 10 would be 1.2.
TEST_F(Crate4KeysDialogTest, KeysSpentFillTheCumulativeCrateWhichOpensOnlyWhenFullAndKeepsTheRest) {
    Profile().KeysSpent = 7;  // of 10
    SetKeys(5);
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FLOAT_EQ(dialog->crate4Progress->percent, 0.7f);
    EXPECT_FALSE(Shown(dialog->canOpenSpecialCrate));
    EXPECT_TRUE(Shown(dialog->canNotOpenSpecialCrate));
    // At 7 of 10 the claim must be refused by the handler itself, since it is called here directly
    // and not through a button that could be hidden.
    dialog->OpenKeysSpendCrate();
    EXPECT_EQ(Profile().KeysSpent, 7) << "the count never goes below what was spent";
    EXPECT_EQ(OpenedCrates(), 0);

    dialog->crate2->OpenCrate();  // 2 keys
    dialog->crate3->OpenCrate();  // 3 keys
    Frames(1);
    EXPECT_EQ(Profile().KeysSpent, 12);
    EXPECT_EQ(Held("key_for_crate"), 0);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"crate/keys", "crate/keys"}));
    EXPECT_FLOAT_EQ(dialog->crate4Progress->percent, 1.0f);
    EXPECT_TRUE(Shown(dialog->canOpenSpecialCrate));
    EXPECT_FALSE(Shown(dialog->canNotOpenSpecialCrate));
    // The two crates bought above are still open, so the cumulative one has to show as one more.
    const int before = OpenedCrates();
    dialog->OpenKeysSpendCrate();
    Frames(1);
    EXPECT_EQ(Profile().KeysSpent, 2);
    EXPECT_EQ(OpenedCrates(), before + 1);
    EXPECT_EQ(Labels().back(), "crate/free");
    EXPECT_TRUE(Shown(dialog->canNotOpenSpecialCrate));
}

TEST_F(Crate4KeysDialogTest, ATilesInfoShowsTheChancesOfItsOwnCrate) {
    auto* dialog = Open();
    dialog->crate1->InfoCrate();
    Frames(1);
    CrateChanceInfoDialogController* chances = nullptr;
    // Picks the chances window out of the scene; if several were open, the last one found would be
    // taken.
    for (auto* d : engine().FindObjectsOfType<CrateChanceInfoDialogController>())
        if (d->IsOpened()) chances = d;
    ASSERT_NE(chances, nullptr);
    EXPECT_EQ(chances->titleText->text,
              "Key crate (Rookie)");
    // The key crates hold part cards only: their rows share the whole.
    double sum = 0;
    // Hidden rows are left out of the sum because their texts do not belong to this crate.
    // std::stod reads the number and stops at the percent sign. The texts have two decimals, so
    // four rounded rows can miss 100 by about 0.02, which the tolerance of 0.03 covers.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(chances->carsItems[i]->activeSelf());
        if (chances->partsItems[i]->activeSelf()) sum += std::stod(chances->partsPercentTexts[i]->text);
    }
    EXPECT_NEAR(sum, 100, 0.03);
    EXPECT_TRUE(chances->partsItems[0]->activeSelf());
    EXPECT_NE(chances->partsPercentTexts[0]->text, "0.00%");
}

// The third tile costs 3 keys and 2 are held. The purchase is all or nothing: no keys leave, no
// spending is counted, and the key shop opens instead.
TEST_F(Crate4KeysDialogTest, ATileThePlayerCannotPayOpensTheKeyShopAndSpendsNothing) {
    SetKeys(2);
    auto* dialog = Open();
    dialog->crate3->OpenCrate();
    Frames(1);
    EXPECT_EQ(Held("key_for_crate"), 2);
    EXPECT_EQ(Profile().KeysSpent, 0);
    EXPECT_EQ(OpenedCrates(), 0);
    EXPECT_TRUE(Opened(DialogNameConstants::BUT_CRATE_KEYS));
}

// An empty price and an unreadable one are different cases: the first gives the crate away, the
// second refuses it. In both the 3 keys stay and KeysSpent remains 0, so a free crate does not
// fill the cumulative one.
TEST_F(Crate4KeysDialogTest, AnEmptyPriceOpensTheCrateForNothingAndAnUnreadableOneSellsNothing) {
    auto& config = const_cast<Configurations&>(*GlobalData::Configurations);
    SetKeys(3);
    for (const auto& [price, opens] : {std::pair<const char*, bool>{"", true}, {"key_for_crate:many", false}}) {
        auto resource = config.Resources_dic.at("crate_for_keys1");
        // The price is changed before Open, so the dialog is built from a row that already holds
        // it.
        const_cast<ResourceConfig&>(*resource).price = price;
        auto* dialog = Open();
        // The crate opened in the first round is still there in the second, so the count is taken
        // anew each time.
        const int before = OpenedCrates();
        dialog->crate1->OpenCrate();
        Frames(1);
        EXPECT_EQ(Held("key_for_crate"), 3) << price;
        EXPECT_EQ(Profile().KeysSpent, 0) << price;
        EXPECT_EQ(OpenedCrates(), before + (opens ? 1 : 0)) << price;
        dialog->Close(false);
        Frames(1);
    }
}

TEST_F(Crate4KeysDialogTest, TheLootViewOnlyEmptiesItsHolder) {
    // The view is built by hand with one old child in its holder; no dialog is needed to
    // initialize it.
    auto& object = engine().CreateObject("Loot");
    auto& loot = object.AddComponent<Crate4KeysLootController>();
    auto& holder = engine().CreateObject("Items", &object);
    engine().CreateObject("Old", &holder);
    loot.itemsParent = holder.GetHandle();
    loot.Initialize(*Crate4KeysItem::CrateRow("crate_for_keys1"));
    // The frame gives a deferred destruction time to finish before the children are counted.
    Frames(1);
    EXPECT_TRUE(holder.children().empty());
}

}  // namespace
