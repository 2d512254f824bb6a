/** @file cards_inventory_test.cpp The cards inventory: sections, the ready card's selection, the pace of the build, and home. */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_info_panel.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_templates.h"
#include "garage/screens/cards_inventory_dialog_controller.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/lists/selectable_item_container.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Drives the real inventory dialog over a small in-memory profile. Each test adds cards, opens the
// dialog, runs frames until the incremental build is done, and then reads the section contents,
// selection flags and recorded events. The profile and the event listeners are global, so the
// fixture sets them up and takes them down around every test.
class CardsInventory : public testing_support::GlobalsTest {
protected:
    // Settings, configurations and the profile come first, then the templates, and the
    // UiController last, so that whatever it shows finds its data and template in place. The
    // splash screen is hidden after the first frame; otherwise the home test could not tell an
    // overlay raised by OnHome from the one present at start.
    CardsInventory() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        Profile().Resources["silver"] = 5000;
        Profile().Resources["xp"] = 1000;
        engine::ui::RegisterTemplate("Ui/Screens/Map", [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<ScreenController>();
        });
        CardTemplates::Register();
        CardsInventoryDialogController::RegisterTemplate();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        SplashScreenController::Instance()->HideImmidiately();
        EventManager::AddEventListener("CLOSE_ALL_DIALOGS", Handler());
    }
    // Handler() returns a new value on each call, so removal has to match by bound object and
    // method. The listener holds a pointer to this fixture and must not outlive it.
    ~CardsInventory() override {
        EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS", Handler());
        GlobalData::UserProfile.reset();
    }

    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    // A card lives in two places: its level in the profile's card list and its spare copies in
    // Resources under the same id. Readiness to upgrade depends on both.
    void Card(const std::string& id, int level, int duplicates) {
        DataModel::CarCardData card;
        card.Id = id;
        card.Level = level;
        card.LastLevel = level;
        Profile().CarUpgradeCards.push_back(card);
        Profile().Resources[id] = duplicates;
    }
    CardsInventoryDialogController* Open() {
        dialog = ui->ShowDialog<CardsInventoryDialogController>("CardsInventory");
        Built();
        return dialog;
    }
    // Runs one frame to start the build and then at most 60 more. The cap turns a build that never
    // finishes into a failed expectation instead of an endless loop.
    void Built() {
        Frames(1);
        for (int i = 0; i < 60 && dialog->IsBuilding(); ++i) Frames(1);
    }
    /// The items of a section, as (card id, selected).
    std::vector<std::pair<std::string, bool>> In(const CardsInventoryDialogController::Section& section) {
        std::vector<std::pair<std::string, bool>> out;
        for (engine::GameObject* child : section.parent->gameObject().children()) {
            // A rebuild may leave old items in the hierarchy until their destruction is carried
            // out; counting them would list cards twice.
            if (child->IsPendingDestroy()) continue;
            auto* card = child->GetComponentInChildren<CardPartContainer>();
            auto* item = child->GetComponent<SelectableItemContainer>();
            // An item without a card or configuration gives an empty id, so a broken item shows up
            // as a mismatch instead of being skipped.
            out.emplace_back(card && card->cardConfig ? card->cardConfig->id : "", item && item->IsSelected());
        }
        return out;
    }
    bool Shown(const CardsInventoryDialogController::Section& section) { return section.block->gameObject().activeSelf(); }
    void OnEvent(Events::Event& e) { events.push_back(e.Type()); }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &CardsInventory::OnEvent); }

    UiController* ui = nullptr;
    CardsInventoryDialogController* dialog = nullptr;
    std::vector<std::string> events;
};

TEST_F(CardsInventory, AReadyCardIsListedTwiceAndSelectedInTheReadySectionAcrossRebuilds) {
    Card("uc_nitro_common_vortex", 1, 0);
    Card("uc_engine_common_vortex", 1, 2);   // ready: the first level takes 2
    Card("uc_engine_rare_vortex", 6, 99);    // at its last level: never ready
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Shown(dialog->upgrade));
    EXPECT_EQ(In(dialog->upgrade), (std::vector<std::pair<std::string, bool>>{{"uc_engine_common_vortex", true}}));
    EXPECT_EQ(In(dialog->engine), (std::vector<std::pair<std::string, bool>>{{"uc_engine_rare_vortex", false},
                                                                          {"uc_engine_common_vortex", false}}))
        << "the higher level first; the ready card is not selected again";
    EXPECT_EQ(In(dialog->nitro).size(), 1u);
    EXPECT_FALSE(Shown(dialog->gearbox));
    EXPECT_EQ(dialog->selectedUpgradedCard, "uc_engine_common_vortex");
    EXPECT_EQ(dialog->infoPanel->cardId, "uc_engine_common_vortex");

    // A rebuild without any change must keep the selection where it was, in the ready section.
    dialog->UpdateInventory();
    Built();
    EXPECT_EQ(In(dialog->upgrade), (std::vector<std::pair<std::string, bool>>{{"uc_engine_common_vortex", true}}));

    // No longer ready: selected in its type section.
    Profile().Resources["uc_engine_common_vortex"] = 1;
    // With one copy left and two needed, the card drops out of the ready section, which is then
    // hidden. Index 1 is its place in the engine section, behind the level 6 card.
    dialog->UpdateInventory();
    Built();
    EXPECT_FALSE(Shown(dialog->upgrade));
    EXPECT_EQ(In(dialog->engine)[1], (std::pair<std::string, bool>{"uc_engine_common_vortex", true}));
    float sum = 0;
    // The scroll height must equal the heights of the visible blocks alone, so a hidden section
    // may not leave a gap. The check that the sum is above zero keeps 0 == 0 from passing.
    for (const auto* section : {&dialog->upgrade, &dialog->engine, &dialog->nitro, &dialog->gearbox, &dialog->tyre,
                                &dialog->steering, &dialog->special})
        if (Shown(*section)) sum += section->block->sizeDelta().y;
    EXPECT_FLOAT_EQ(dialog->scrollerTransform->sizeDelta().y, sum);
    EXPECT_GT(sum, 0);
}

TEST_F(CardsInventory, TheFirstFrameMakesOneCardThenSixAFrameAndNoCountStallsIt) {
    for (const char* id : {"uc_engine_common_vortex", "uc_engine_common_kinetic", "uc_engine_rare_vortex", "uc_engine_rare_kinetic",
                           "uc_engine_epic_vortex", "uc_engine_epic_kinetic", "uc_engine_legend_vortex", "uc_engine_legend_kinetic"})
        Card(id, 1, 0);
    // No card has spare copies, so each of the eight is listed once and allItems ends at 8.
    for (int perFrame : {6, 0}) {
        dialog = ui->ShowDialog<CardsInventoryDialogController>("CardsInventory");
        // Set after the dialog is shown but before its first frame. Open() is not used here
        // because it would run the build to its end before the pace could be observed.
        dialog->cardsPerFrame = perFrame;
        std::vector<std::size_t> counts;
        for (int i = 0; i < 12; ++i) {
            Frames(1);
            // Records a count only when it changes. With six per frame the sizes go 1, then 1 + 6
            // = 7, then the one remaining card makes 8.
            if (counts.empty() || counts.back() != dialog->allItems.size()) counts.push_back(dialog->allItems.size());
        }
        if (perFrame == 6)
            EXPECT_EQ(counts, (std::vector<std::size_t>{1, 7, 8}));
        else
            EXPECT_EQ(counts.back(), 8u) << "a count below one builds a card a frame";
        EXPECT_FALSE(dialog->IsBuilding());
        // The dialog is closed and given a frame to go, so the next pace starts from a new build.
        dialog->Close(false);
        Frames(1);
    }
}

TEST_F(CardsInventory, HomeOnTheHubOnlyClosesTheDialogsAndElsewhereGoesThroughTheBlackOverlay) {
    Card("uc_engine_common_vortex", 1, 0);
    // With the map already on top there is nothing to open, so the event arrives within the call
    // itself and no overlay is raised.
    ui->ShowScreen(ScreenType::Map, {}, false);
    Frames(1);
    Open()->OnHome();
    EXPECT_EQ(events, std::vector<std::string>{"CLOSE_ALL_DIALOGS"});
    EXPECT_FALSE(SplashScreenController::Instance()->IsActive());
    Frames(1);
    // Without a current screen OnHome has to open the map, and takes the route through the
    // overlay.
    ui->CloseAllScreens();
    events.clear();
    Open()->OnHome();
    Frames(1);
    EXPECT_TRUE(SplashScreenController::Instance()->IsActive());
    EXPECT_TRUE(events.empty()) << "the map opens once the overlay is up";
    // 60 steps of 0.05 advance the clock by 3, enough for the overlay to come up and the delayed
    // step behind it to run.
    Frames(60, 0.05f);
    EXPECT_EQ(events, std::vector<std::string>{"CLOSE_ALL_DIALOGS"});
    ASSERT_TRUE(ui->GetCurrentScreen());
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Map);
}

}  // namespace
