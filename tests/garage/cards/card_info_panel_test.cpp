/** @file card_info_panel_test.cpp The card info panel: its figures, its upgrade with the two flights, its refusals and shop mode. */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "career/career_templates.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_utils.h"
#include "core/event_manager.h"
#include "economy/resource_particle_animation_controller.h"
#include "garage/cards/car_card_info_controller.h"
#include "garage/cards/card_generic_container.h"
#include "garage/cards/card_info_panel.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_templates.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/dialog_controller.h"
#include "ui/ui_controller.h"

namespace {

// The constructor and the destructor both loop over this list, so adding a name here keeps
// registration and removal in step.
constexpr const char* kEvents[] = {"SAVE_GAME", "CAR_TECH_UPDATED", "SILVER_UPDATED", "GOLD_UPDATED",
                                   "PLAYER_EXP_UPDATED_FOR_ANIMATION", "UPDATE_CARD_PART_UPGRADE_PRICE",
                                   "CARD_UPGRADE"};
constexpr const char* kCommon = "uc_engine_common_vortex";
constexpr const char* kRare = "uc_engine_rare_vortex";
constexpr const char* kLegend = "uc_engine_legend_vortex";

// Builds the real panel and a selected card widget over a new profile, then plays the part of the
// card list around them. Card stores a card with its duplicates, Select puts the panel on it, and
// UpgradeLevel is the button. Events and the list's rebuilds share one vector, so their relative
// order can be checked. Changes written straight to Resources reach the panel after
// ResourcesChanged or another Select.
class CardInfoPanelTest : public testing_support::GlobalsTest {
protected:
    CardInfoPanelTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        Profile().TutorialProgress = static_cast<TutorialStage>(100000);
        for (const char* name : kEvents) EventManager::AddEventListener(name, Handler());
        CareerTemplates::RegisterMenuScene(engine());
        CardTemplates::Register();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        // As a template is made: the bindings take their paths before they wake.
        engine().BeginBuild();
        panel = &CardTemplates::BuildInfoPanel(engine().CreateObject("InfoPanel"));
        engine().EndBuild();
        // Known, short times keep the flights inside the wait loop: together they make 1.0 s,
        // while 60 frames of 0.05 s allow 3 s.
        panel->pause = 0.2f;
        panel->cuTime = 0.3f;
        panel->xpTime = 0.5f;
        widget = &CardTemplates::BuildPart(engine().CreateObject("SelectedCard"));
        Frames(1);
    }
    ~CardInfoPanelTest() override {
        // The handlers point at this fixture and have to be gone before it is.
        for (const char* name : kEvents) EventManager::RemoveEventListener(name, Handler());
        GlobalData::UserProfile.reset();
    }

    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    // Returns a reference into the loaded configuration, not a copy, so a test can change a row in
    // place. An unknown id throws, which stops the test with the id in the message.
    static const CarUpgradeCardsConfig& Row(const std::string& id) {
        for (const auto& r : GlobalData::Configurations->CarUpgradeCards)
            if (r.id == id) return r;
        throw std::runtime_error("no card row " + id);
    }
    // An owned card lives in two places: its level in CarUpgradeCards and its duplicates in
    // Resources under the same id. An upgrade needs both. Use the returned reference before
    // another card is added, and look the card up with Find after that.
    DataModel::CarCardData& Card(const std::string& id, int level, int duplicates) {
        DataModel::CarCardData card;
        card.Id = id;
        card.Level = level;
        card.LastLevel = level;
        Profile().CarUpgradeCards.push_back(card);
        Profile().Resources[id] = duplicates;
        return Profile().CarUpgradeCards.back();
    }
    // Null means that the profile does not own the card, which the shop test uses as its check.
    DataModel::CarCardData* Find(const std::string& id) {
        for (auto& c : Profile().CarUpgradeCards)
            if (c.Id == id) return &c;
        return nullptr;
    }
    /// The panel on the profile's card, as a card list selects it.
    void Select(const std::string& id) {
        // Find's result is dereferenced, so the card has to be stored first.
        widget->UpdateWith(*Find(id));
        panel->Initialize([this] { Rebuilt(); }, widget, false, {});
    }
    void Rebuilt() {
        ++rebuilds;
        // The marker goes into the event list to show where in the sequence the callback ran.
        events.push_back("rebuild");
        // A card list empties the panel first and selects the card again.
        panel->Initialize({}, nullptr);
        // This happens inside the panel's own callback, in the middle of an upgrade, so the panel
        // must survive being emptied and initialized again at that point. The callback is passed
        // on once more so that later upgrades rebuild too.
        panel->Initialize([this] { Rebuilt(); }, widget, false, {});
    }
    // Matches part of the object's name: "Alert" finds any alert, "SilverAlert" only that for
    // silver.
    bool Opened(const std::string& part) {
        for (auto* dialog : engine().FindObjectsOfType<DialogController>())
            if (dialog->gameObject().name().find(part) != std::string::npos) return true;
        return false;
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
    // Leaves out an event that may repeat, so the order of the remaining ones can be compared
    // exactly.
    std::vector<std::string> Without(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e != name) out.push_back(e);
        return out;
    }
    /// The next level's factor of every row (0: no gain shown).
    std::vector<float> NextGains() const {
        std::vector<float> out;
        for (const auto& item : panel->context->Items) out.push_back(item->ProgressAdditional.Get());
        return out;
    }
    engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        for (engine::GameObject* c : parent.children())
            if (c->name() == name) return c;
        return nullptr;
    }
    // Changes nothing in the profile. Tests write Resources directly, and this event is what makes
    // the panel read them again; its amounts are placeholders.
    void ResourcesChanged() {
        ProfileResourcesChangedEvent e("silver", 0, 1, "na", "na");
        EventManager::DispatchEvent(e);
    }

    void OnEvent(Events::Event& e) { events.push_back(e.Type()); }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &CardInfoPanelTest::OnEvent); }

    UiController* ui = nullptr;
    CardInfoPanel* panel = nullptr;
    CardPartContainer* widget = nullptr;
    std::vector<std::string> events;
    int rebuilds = 0;
};

TEST_F(CardInfoPanelTest, AnUpgradeSpendsTheStepThenFliesThePriceAndTheExperience) {
    const auto& row = Row(kCommon);
    auto& card = Card(kCommon, 2, 5);
    card.CarModels = {"hatch_gt", "coupe_84"};
    // The row's lists are indexed by level - 1, so level 2 takes entry 1 for its price, duplicates
    // and experience.
    const auto price = ConfigurationsUtils::ParseResource(row.pricePerLevel[1]);
    ASSERT_EQ(price.Id, "silver");
    // The extra 3 is what must be left after paying.
    Profile().Resources["silver"] = price.Amount + 3;
    Profile().Resources["xp"] = 0;
    Select(kCommon);
    EXPECT_TRUE(panel->context->ShowContent.Get());
    EXPECT_TRUE(panel->context->IsReadyToUpgrade.Get());
    EXPECT_TRUE(panel->context->IsNotMaxLvl.Get());
    EXPECT_FALSE(panel->context->CanInstall.Get());
    EXPECT_TRUE(panel->context->ByInventory.Get());
    EXPECT_EQ(panel->context->Exp.Get(), std::to_string(row.xpPerLevel[1]));
    EXPECT_EQ(Count("UPDATE_CARD_PART_UPGRADE_PRICE"), 1);
    ASSERT_FALSE(panel->context->Items.empty());
    for (float gain : NextGains()) EXPECT_GT(gain, 0) << "the next level's gain shows";

    // Drops the events caused by selecting the card, so the sequence below starts with the
    // upgrade.
    events.clear();
    panel->UpgradeLevel();
    panel->UpgradeLevel();  // a second press while the first is being paid does nothing
    // No frame has run since the press: level, duplicates, silver and experience change at once,
    // and the flights merely show it. The second call must not pay twice, which the exact
    // remainders below confirm.
    EXPECT_EQ(Find(kCommon)->Level, 3);
    EXPECT_TRUE(Find(kCommon)->CarModels.empty()) << "every car sees the card as new again";
    EXPECT_EQ(Profile().Resources[kCommon], 5 - row.cardsPerLevel[1]);
    EXPECT_EQ(Profile().Resources["silver"], 3);
    EXPECT_EQ(Profile().Resources["xp"], row.xpPerLevel[1]);
    EXPECT_EQ(rebuilds, 1);
    // Runs until the experience event arrives; the four extra frames then let the animation finish
    // and clear its flag.
    for (int i = 0; i < 60 && Count("PLAYER_EXP_UPDATED_FOR_ANIMATION") == 0; ++i) Frames(1, 0.05f);
    Frames(4, 0.05f);
    EXPECT_FALSE(panel->animate);
    // The save and the rebuild come with the payment. The silver event follows, then the tech
    // update, and the experience event closes the sequence.
    EXPECT_EQ(Without("UPDATE_CARD_PART_UPGRADE_PRICE"),
              (std::vector<std::string>{"SAVE_GAME", "rebuild", "SILVER_UPDATED", "CAR_TECH_UPDATED",
                                        "PLAYER_EXP_UPDATED_FOR_ANIMATION"}));
    EXPECT_EQ(Count("CARD_UPGRADE"), 0) << "the dialog's event only";
    // The card is now at level 3, hence entry 2.
    EXPECT_EQ(panel->context->Exp.Get(), std::to_string(row.xpPerLevel[2])) << "the new level's experience";
    EXPECT_FALSE(panel->gameObject().GetComponentInChildren<ResourceParticleAnimationController>())
        << "both particles landed";
}

TEST_F(CardInfoPanelTest, RefusalsSpendNothingAndOnlyAPriceMissingAloneAlerts) {
    Profile().Resources["silver"] = 0;
    Profile().Resources["xp"] = 0;

    // Duplicates and price both missing: nothing at all.
    Card(kCommon, 1, 0);
    Select(kCommon);
    EXPECT_FALSE(panel->context->IsReadyToUpgrade.Get());
    // Silver is at 0 as well, yet only the duplicates flag is set: missing duplicates hide the
    // missing price.
    EXPECT_TRUE(panel->context->NotEnoughtCardsToUpgrade.Get());
    EXPECT_FALSE(panel->context->NotEnoughMoneyToUpgrade.Get());
    for (float gain : NextGains()) EXPECT_EQ(gain, 0) << "no next gain while duplicates are missing";
    events.clear();
    panel->UpgradeLevel();
    Frames(2);
    EXPECT_FALSE(Opened("Alert"));
    EXPECT_EQ(Find(kCommon)->Level, 1);
    EXPECT_EQ(Count("SAVE_GAME"), 0);

    // The price missing alone opens the currency's alert.
    Profile().Resources[kCommon] = 50;
    ResourcesChanged();
    EXPECT_TRUE(panel->context->IsReadyToUpgrade.Get()) << "the panel's readiness is the duplicates";
    EXPECT_TRUE(panel->context->NotEnoughMoneyToUpgrade.Get()) << "refreshed on a resource change";
    panel->UpgradeLevel();
    Frames(1);
    EXPECT_TRUE(Opened("SilverAlert"));
    EXPECT_EQ(Find(kCommon)->Level, 1);
    EXPECT_EQ(Profile().Resources[kCommon], 50);

    // The player's level blocks: that flag alone, and nothing spent.
    Profile().Resources["silver"] = 1000000;
    // 500 duplicates and a million silver rule out the other two reasons, leaving the player's
    // level as the obstacle.
    Card(kLegend, 8, 500);  // shown level 9
    Select(kLegend);
    EXPECT_TRUE(panel->context->NotEnoughtLvlToUpgrade.Get());
    EXPECT_FALSE(panel->context->NotEnoughtCardsToUpgrade.Get());
    EXPECT_FALSE(panel->context->NotEnoughMoneyToUpgrade.Get());
    panel->UpgradeLevel();
    Frames(2);
    EXPECT_EQ(Find(kLegend)->Level, 8);

    // The last level: no price, no experience, no next gain, and the button does nothing.
    const auto& rare = Row(kRare);
    // Each entry is one step up from level 1, so a row of n entries ends at level n + 1; with
    // three entries the last level is 4.
    Card(kRare, static_cast<int>(rare.cardsPerLevel.size()) + 1, 500);
    // Emptied by hand because the text of the previous card would otherwise remain; still empty
    // after Select means that nothing was written for the last level.
    panel->context->Exp = "";
    events.clear();
    Select(kRare);
    EXPECT_FALSE(panel->context->IsNotMaxLvl.Get());
    EXPECT_EQ(panel->context->Exp.Get(), "");
    EXPECT_EQ(Count("UPDATE_CARD_PART_UPGRADE_PRICE"), 0);
    for (float gain : NextGains()) EXPECT_EQ(gain, 0);
    panel->UpgradeLevel();
    Frames(2);
    EXPECT_EQ(Find(kRare)->Level, static_cast<int>(rare.cardsPerLevel.size()) + 1);
    EXPECT_EQ(Count("SAVE_GAME"), 0);
    // Covers the whole test: none of the refused upgrades called back to the list.
    EXPECT_EQ(rebuilds, 0);
}

TEST_F(CardInfoPanelTest, ALevelWhosePriceDoesNotReadIsNotSold) {
    // Entry 1 is the step from level 2. The row is altered in the loaded configuration itself, so
    // both the panel and the upgrade read the broken price.
    auto& row = const_cast<CarUpgradeCardsConfig&>(Row(kCommon));
    row.pricePerLevel[1] = "silver:much";
    auto& card = Card(kCommon, 2, 50);
    card.CarModels = {"hatch_gt"};
    // Duplicates and silver are plentiful, so the unreadable amount is the only thing that can
    // stop the upgrade.
    Profile().Resources["silver"] = 1000000;
    Profile().Resources["xp"] = 0;
    Select(kCommon);
    events.clear();
    panel->UpgradeLevel();
    Frames(2);
    EXPECT_EQ(Find(kCommon)->Level, 2);
    EXPECT_EQ(Profile().Resources[kCommon], 50);
    // An unreadable price must not be taken as zero, which would give the level away for free.
    EXPECT_EQ(Profile().Resources["silver"], 1000000);
    EXPECT_EQ(Count("SAVE_GAME"), 0);
}

TEST_F(CardInfoPanelTest, AHolderShowsAShopCardAtItsFirstLevelReadOnly) {
    Profile().Resources["silver"] = 1000000;
    auto& holder = CardTemplates::BuildGeneric(engine().CreateObject("ShopHolder"));
    holder.cardInfo = panel->GetHandle<CardInfoPanel>();
    // Empties the panel first, so the content that appears below comes from the holder.
    panel->Initialize({}, nullptr);
    EXPECT_FALSE(panel->context->ShowContent.Get());
    events.clear();
    // The holder gets just an id and drives the panel through its cardInfo handle; the level 1
    // card it shows is not in the profile.
    holder.UpdateWith(kRare);  // not owned
    EXPECT_TRUE(panel->context->ShowContent.Get());
    EXPECT_TRUE(panel->fromShopCall);
    EXPECT_EQ(panel->cardId, kRare);
    ASSERT_TRUE(panel->cardData());
    EXPECT_EQ(panel->cardData()->Level, 1);
    EXPECT_TRUE(panel->context->IsReadyToUpgrade.Get());
    EXPECT_EQ(panel->context->Exp.Get(), "");
    EXPECT_FALSE(panel->context->Items.empty());
    // The rows of figures are there, but without a next gain, as nothing can be upgraded from
    // here.
    for (float gain : NextGains()) EXPECT_EQ(gain, 0);
    EXPECT_EQ(Count("UPDATE_CARD_PART_UPGRADE_PRICE"), 0);
    // The panel reports ready and silver is plentiful, so it is shop mode that keeps this press
    // from paying.
    panel->UpgradeLevel();
    Frames(3);
    EXPECT_EQ(Find(kRare), nullptr) << "the shop's card is not stored";
    EXPECT_EQ(Profile().Resources["silver"], 1000000);
    EXPECT_TRUE(events.empty());
}

TEST_F(CardInfoPanelTest, AnEmptiedPanelIgnoresResourceChanges) {
    Card(kCommon, 1, 0);
    Select(kCommon);
    panel->Initialize({}, nullptr);
    EXPECT_FALSE(panel->context->ShowContent.Get());
    // Hiding has to reach the actual object, not just the ShowContent flag.
    ASSERT_TRUE(Child(panel->gameObject(), "Content"));
    EXPECT_FALSE(Child(panel->gameObject(), "Content")->activeSelf());
    events.clear();
    // A null widget leaves no card to price, so the change must not send a price update.
    ResourcesChanged();
    EXPECT_EQ(Count("UPDATE_CARD_PART_UPGRADE_PRICE"), 0);
}

}  // namespace

namespace {

/// The spending both card views share, on a configuration of one card and three quests.
class CardUpgradeSpend : public testing_support::GlobalsTest {
protected:
    CardUpgradeSpend() {
        // A small table whose numbers can be followed by hand. There are three entries for
        // duplicates and experience but two prices, so level 3 is not the last level and yet has
        // no price.
        const char* tables = R"({
            "Resources": [{"id": "silver", "type": "currency"}, {"id": "xp", "type": "currency"},
                          {"id": "uc_x", "type": "ucard", "rarity": "rare"}],
            "CarUpgradeCards": [{"id": "uc_x", "brand": "vortex", "type": "engine", "rarity": "rare",
                                 "cardsPerLevel": [2, 4, 6], "multPerLevel": [0.1, 0.2, 0.3, 0.4],
                                 "pricePerLevel": ["silver:100", "silver:200"], "xpPerLevel": [10, 20, 30], "power": 10}],
            "Quests": [{"id": 1, "action": "upgrade", "subject": "brand:vortex"},
                       {"id": 2, "action": "upgrade", "subject": "ucard:rare"},
                       {"id": 3, "action": "upgrade", "subject": "ucard:any"},
                       {"id": 4, "action": "upgrade", "subject": "ucard:epic"}]
        })";
        GlobalData::Configurations = Configurations::Load(tables);
        GlobalData::UserProfile = std::make_shared<UserData>();
        // Pairs of quest id and progress, all starting at 0.
        Profile().CrateQuest.Quests = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
        DataModel::CarCardData card;
        card.Id = "uc_x";
        // Level 2 reads entry 1 of the row: 4 duplicates, 200 silver and 20 experience, against 5
        // duplicates and 250 silver in the profile.
        card.Level = 2;
        card.CarModels = {"m"};
        Profile().CarUpgradeCards.push_back(card);
        Profile().Resources["uc_x"] = 5;
        Profile().Resources["silver"] = 250;
    }
    // This fixture adds no listeners, so the global profile is all it has to release.
    ~CardUpgradeSpend() override { GlobalData::UserProfile.reset(); }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
};

TEST_F(CardUpgradeSpend, AStepSpendsItsDuplicatesAndPriceAndAdvancesThreeQuests) {
    auto& card = Profile().CarUpgradeCards.front();
    // Spend takes the price already parsed. Duplicates go from 5 to 1, silver from 250 to 50, and
    // experience from nothing to 20.
    ASSERT_TRUE(CardUpgrade::Spend(card, ConfigurationsUtils::ParseResource("silver:200")));
    EXPECT_EQ(card.Level, 3);
    EXPECT_TRUE(card.CarModels.empty());
    EXPECT_EQ(Profile().Resources["uc_x"], 1);
    EXPECT_EQ(Profile().Resources["silver"], 50);
    EXPECT_EQ(Profile().Resources["xp"], 20);
    // A reference, so the checks after the second call see the live progress.
    const auto& quests = Profile().CrateQuest.Quests;
    EXPECT_EQ(quests[0].Progress, 1) << "the brand";
    EXPECT_EQ(quests[1].Progress, 1) << "the type and rarity";
    EXPECT_EQ(quests[2].Progress, 1) << "the type, any rarity";
    // The card is rare, so a quest for epic cards does not move.
    EXPECT_EQ(quests[3].Progress, 0);

    // Level 3 has no price in its row: nothing is spent.
    EXPECT_FALSE(CardUpgrade::Spend(card, ConfigurationsUtils::ParseResource("silver:0")));
    // A refusal leaves level, experience and quest progress exactly as the first step left them.
    EXPECT_EQ(card.Level, 3);
    EXPECT_EQ(Profile().Resources["xp"], 20);
    EXPECT_EQ(quests[0].Progress, 1);
}

}  // namespace
