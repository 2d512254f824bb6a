/** @file car_upgrade_cards_test.cpp The upgrade screen: slots, the inventory, installing, slot levels, the card dialog and the level panel. */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_controller.h"
#include "career/career_templates.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "config/configurations_utils.h"
#include "core/event_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/car_card_info_controller.h"
#include "garage/cards/card_part_container.h"
#include "garage/cards/card_part_inventory_container.h"
#include "garage/cards/card_part_slot_container.h"
#include "garage/panels/car_upgrade_level_panel.h"
#include "garage/rules/card_slot_utils.h"
#include "garage/screens/car_upgrade_cards_controller.h"
#include "garage/screens/car_upgrade_cards_template.h"
#include "garage/screens/garage_templates.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/tuning_utils.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace {

using testing_support::FindNamed;

class CardsScreen : public ScreenController {};

// The event names that reach `events`. The constructor and destructor walk the same array, so
// additions and removals stay paired. An event that isn't listed is invisible to Count, Without
// and the checks for an empty list.
constexpr const char* kCardsEvents[] = {"SAVE_GAME", "CAR_TECH_UPDATED", "CARD_INSTALL", "CARD_UPGRADE", "CLOSE_ALL_DIALOGS",
                                        "UPDATE_CARD_PART_UPGRADE_PRICE"};
// Three engine cards of different rarity. They compete for slot 0, which lets the tests set shown
// level against rarity inside one inventory.
constexpr const char* kCommonCard = "uc_engine_common_vortex";
constexpr const char* kRareCard = "uc_engine_rare_vortex";
constexpr const char* kEpic = "uc_engine_epic_kinetic";

// Gives each test a fresh profile that owns one car, a registered upgrade screen and a log of the
// events above. Tests prepare the profile first, then call Open or OpenSlot, and clear `events`
// just before the action whose events they check.
class UpgradeCards : public testing_support::GlobalsTest {
protected:
    // The order matters: Own reads the loaded configurations and pushes into UserProfile, so both
    // must exist before it runs. The templates are registered before the UiController that will
    // show them is created.
    UpgradeCards() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        car = Own("hatch_gt");
        Profile().ActiveCarModel = "hatch_gt";
        // The tutorial test overwrites this with a real stage before it opens the screen.
        Profile().TutorialProgress = static_cast<TutorialStage>(100000);
        // The tuning track's record, which the screen would otherwise make (and save) on opening.
        Profile().CarTunings.push_back({std::string("hatch_gt"), 0});
        // The handler is bound to this fixture, so the destructor has to take it off again.
        for (const char* name : kCardsEvents) EventManager::AddEventListener(name, Handler());
        CareerTemplates::RegisterMenuScene(engine());
        GarageTemplates::Register();
        CarUpgradeCardsTemplate::Register();
        // The three destinations of Return and Map. Each gets a RectTransform and the blank
        // screen, which is enough for a screen change to finish.
        for (ScreenType type : {ScreenType::Map, ScreenType::Garage, ScreenType::CarClaim})
            engine::ui::RegisterTemplate("Ui/Screens/" + ToString(type), [](engine::GameObject& root) {
                root.AddComponent<engine::ui::RectTransform>();
                root.AddComponent<CardsScreen>();
            });
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
    }
    // The event manager and the global profile are reached statically and outlive the test. A
    // handler left behind would call into a destroyed fixture, and a profile left behind would
    // carry one test's cards and money into the next.
    ~UpgradeCards() override {
        for (const char* name : kCardsEvents) EventManager::RemoveEventListener(name, Handler());
        GlobalData::UserProfile.reset();
    }

    // Dereferences the global profile without a check, so it may be used only between the
    // constructor's make_shared and the destructor's reset.
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    // Adds a car built from its configuration to the profile. An unknown model throws from at().
    // The returned pointer shares ownership with the profile's list, so a test that edits `car`
    // edits the very object the profile holds.
    std::shared_ptr<DataModel::CarData> Own(const std::string& model) {
        auto owned = ConfigurationsExtensions::ToCarData(*GlobalData::Configurations->Cars_dic.at(model));
        owned->Stars = 1;
        GlobalData::UserProfile->Cars.push_back(owned);
        return owned;
    }
    // Adds an owned card and stores its duplicates under the card's id in Resources. The level is
    // the stored one; by the notes in the tests the shown level adds an offset for rarity: common
    // 1 shows 5, rare 2 shows 5, epic 1 shows 3. The reference points into a vector, so another
    // call to Card may invalidate it.
    DataModel::CarCardData& Card(const std::string& id, int level, int duplicates) {
        DataModel::CarCardData card;
        card.Id = id;
        card.Level = level;
        card.LastLevel = level;
        Profile().CarUpgradeCards.push_back(card);
        Profile().Resources[id] = duplicates;
        return Profile().CarUpgradeCards.back();
    }
    // Looks the card up again at each use, which avoids holding a reference across calls that may
    // grow the vector. Gives null for a card the profile lacks; the tests dereference the result
    // directly, so they ask for cards they have added.
    DataModel::CarCardData* Find(const std::string& id) {
        for (auto& c : Profile().CarUpgradeCards)
            if (c.Id == id) return &c;
        return nullptr;
    }
    // Shows the screen and runs three frames before handing it back, so the tests don't touch it
    // in the frame that created it.
    CarUpgradeCardsController* Open() {
        auto* screen = ui->ShowScreen<CarUpgradeCardsController>(ScreenType::CarUpgradeCards, {}, false);
        Frames(3);
        return screen;
    }
    /// Long enough for the inventory's fades and the loading overlays.
    void Settle() { Frames(40, 0.05f); }
    // Presses one slot and waits for the inventory. A press on the slot already selected closes
    // the inventory, so this relies on a newly opened screen with no slot selected. Index 0 is the
    // engine, 1 the nitro and 2 the gearbox.
    CarUpgradeCardsController* OpenSlot(int index) {
        CarUpgradeCardsController* screen = Open();
        screen->Slots()[static_cast<std::size_t>(index)]->OnClickFilter();
        Settle();
        return screen;
    }
    // Keeps the order of the list, so a comparison with the result checks sorting as well as
    // content.
    std::vector<std::string> ItemIds(CarUpgradeCardsController& screen) {
        std::vector<std::string> ids;
        for (auto& item : screen.inventoryItems) ids.push_back(item->CardId());
        return ids;
    }
    // The pointer is borrowed from the screen's list, and is null when the inventory doesn't show
    // that card.
    CardPartInventoryContainer* Item(CarUpgradeCardsController& screen, const std::string& id) {
        for (auto& item : screen.inventoryItems)
            if (item->CardId() == id) return item.Get();
        return nullptr;
    }
    /// A dialog whose object's name holds `part` is open.
    bool Opened(const std::string& part) {
        for (auto* dialog : engine().FindObjectsOfType<DialogController>())
            if (dialog->gameObject().name().find(part) != std::string::npos) return true;
        return false;
    }
    int Count(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
    /// The first of each in this order, each once for the last.
    void InOrder(const std::vector<std::string>& names) {
        std::size_t at = 0;
        for (const auto& name : names) {
            const auto it = std::find(events.begin() + static_cast<std::ptrdiff_t>(at), events.end(), name);
            ASSERT_NE(it, events.end()) << name;
            at = static_cast<std::size_t>(it - events.begin()) + 1;
        }
        EXPECT_EQ(Count(names.back()), 1);
    }
    // Leaves the order of the remaining events intact. The tests use it to drop the price update,
    // so that they can compare the rest as an exact sequence.
    std::vector<std::string> Without(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (e != name) out.push_back(e);
        return out;
    }

    // Keeps the type alone and appends it during the dispatch, so an event raised by a listener of
    // another one appears in the log in the order it was heard.
    void OnEvent(Events::Event& e) { events.push_back(e.Type()); }
    // Builds a new handler on each call, but with the same object and method, so the destructor
    // passes the binding that the constructor registered.
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &UpgradeCards::OnEvent); }

    UiController* ui = nullptr;
    // The same object as the entry in the profile's Cars, not a copy.
    std::shared_ptr<DataModel::CarData> car;
    std::vector<std::string> events;
};

// Shown level sorts first and rarity breaks ties: rare and common both show 5, so the rare one
// leads, and the epic at 3 comes last although it is the rarest.
TEST_F(UpgradeCards, TheInventoryListsBestFirstAndMarksItsCardsSeenOnce) {
    Card(kCommonCard, 1, 0);   // shown level 5
    Card(kEpic, 1, 0);     // shown level 3
    Card(kRareCard, 2, 0);     // shown level 5, rarer than the common
    Card("uc_nitro_common_vortex", 1, 0);
    CarUpgradeCardsController* screen = OpenSlot(0);
    ASSERT_TRUE(screen->IsInventoryOpen());
    EXPECT_EQ(ItemIds(*screen), (std::vector<std::string>{kRareCard, kCommonCard, kEpic}));
    // Three cards are marked as seen by this car, yet the profile is saved once for the whole
    // batch.
    EXPECT_EQ(Count("SAVE_GAME"), 1);
    for (const char* id : {kRareCard, kCommonCard, kEpic}) EXPECT_EQ(Find(id)->CarModels, std::vector<std::string>{"hatch_gt"});
    EXPECT_TRUE(Find("uc_nitro_common_vortex")->CarModels.empty()) << "another type is not seen";
    EXPECT_EQ(screen->SelectedCard(), Item(*screen, kRareCard)) << "an empty slot selects the first card";

    // Tapping the selected slot closes; opening again saves nothing more.
    screen->Slots()[0]->OnClickFilter();
    Settle();
    EXPECT_FALSE(screen->IsInventoryOpen());
    EXPECT_EQ(screen->SelectedSlot(), nullptr);
    // Drops the save from the first opening, so the count below covers the second opening alone.
    events.clear();
    screen->Slots()[0]->OnClickFilter();
    Settle();
    EXPECT_EQ(Count("SAVE_GAME"), 0);
}

// The same button does both jobs: OnClickInstall installs the selected card, or removes it when it
// is already in the slot.
TEST_F(UpgradeCards, InstallThenRemoveSaveAndAnnounceInOrder) {
    Card(kCommonCard, 1, 0);
    Card(kRareCard, 1, 0);
    CarUpgradeCardsController* screen = OpenSlot(0);
    screen->OnCardSelect(*Item(*screen, kRareCard));
    EXPECT_TRUE(screen->context->IsShowInventoryInstallButton.Get());
    events.clear();
    // Taken before the press, because the points granted are checked against the difference in
    // rating. The tuning record was seeded with 0, so its total afterwards must equal the rise.
    const int cogBefore = CarDataExtensions::GetCog(car.get(), true, true);
    screen->OnClickInstall();
    EXPECT_EQ(car->UpgradeCards[0], kRareCard);
    // The rating rose: the car's state grants that many tuning points to its tuning record,
    // saving once more while "CAR_TECH_UPDATED" is heard.
    const int rise = CarDataExtensions::GetCog(car.get(), true, true) - cogBefore;
    ASSERT_GT(rise, 0);
    EXPECT_EQ(TuningUtils::GetTuningPoints(Profile(), "hatch_gt"), rise);
    // The second save comes from granting the points inside the CAR_TECH_UPDATED dispatch, which
    // is why it lies between that event and CARD_INSTALL.
    EXPECT_EQ(Without("UPDATE_CARD_PART_UPGRADE_PRICE"),
              (std::vector<std::string>{"SAVE_GAME", "CAR_TECH_UPDATED", "SAVE_GAME", "CARD_INSTALL"}));
    Settle();
    EXPECT_FALSE(screen->IsInventoryOpen());

    // A filled slot opens on its card, which shows as installed with Remove offered.
    screen->Slots()[0]->OnClickFilter();
    Settle();
    ASSERT_TRUE(screen->SelectedCard());
    EXPECT_EQ(screen->SelectedCard()->CardId(), kRareCard);
    EXPECT_TRUE(screen->SelectedCard()->IsInstalled());
    // An installed card is already part of the rating, so there is no difference to show.
    EXPECT_TRUE(screen->SelectedCard()->CogAdditional().empty());
    EXPECT_TRUE(screen->context->IsShowInventoryUnintallButton.Get());
    EXPECT_FALSE(screen->context->IsShowInventoryInstallButton.Get());
    events.clear();
    screen->OnClickInstall();
    EXPECT_FALSE(car->UpgradeCards[0].has_value());
    EXPECT_EQ(screen->SelectedCard(), nullptr);
    // Removing lowers the rating, so no points are granted and the second save seen on installing
    // is absent.
    EXPECT_EQ(Without("UPDATE_CARD_PART_UPGRADE_PRICE"), (std::vector<std::string>{"SAVE_GAME", "CAR_TECH_UPDATED", "CARD_INSTALL"}));
    Settle();
    EXPECT_FALSE(screen->IsInventoryOpen());

    // Tutorial presses with nothing selected do nothing.
    events.clear();
    // The two tutorial events are not among the recorded names, so an empty log means that neither
    // of them caused a save, an install or a price update.
    EventManager::DispatchEvent("TUTORIAL_PART_INSTALL");
    EventManager::DispatchEvent("TUTORIAL_PART_UPGRADE_DIALOG");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(engine().FindObjectOfType<CarCardInfoController>(), nullptr);
}

TEST_F(UpgradeCards, ACardShowsTheRatingItWouldBringWithItsSign) {
    Card(kCommonCard, 1, 0);
    CarUpgradeCardsController* screen = OpenSlot(0);
    CardPartInventoryContainer* item = Item(*screen, kCommonCard);
    const int now = CarDataExtensions::GetCog(car.get(), false, true);
    // The expected rating is worked out on a copy, so the car on screen keeps its empty slot and
    // the card's figure remains a preview.
    DataModel::CarData copy = DataModel::CarData::Copy(*car);
    copy.UpgradeCards[0] = kCommonCard;
    const int with = CarDataExtensions::GetCog(&copy, false, true);
    ASSERT_GT(with, now);
    EXPECT_EQ(item->CogAdditional(), "+" + std::to_string(with - now));
    EXPECT_EQ(screen->context->CogText.Get(), std::to_string(with)) << "the selected card is previewed";
    EXPECT_EQ(screen->context->ColorCog.Get().r, screen->colorPositive.r);
}

TEST_F(UpgradeCards, SlotMarkersCountCardsToInstallAndBetterUnseenOnes) {
    // Three gearbox cards for an empty gearbox slot, which gives the count of 3 to install on slot
    // 2.
    for (const char* id : {"uc_gearbox_common_vortex", "uc_gearbox_common_kinetic", "uc_gearbox_rare_vortex"}) Card(id, 1, 0);
    Card(kCommonCard, 1, 0);
    Card(kRareCard, 2, 0);    // shown level 5, as the common: rarer
    Card(kEpic, 3, 0);    // shown level 5, rarer still
    car->UpgradeCards[0] = kCommonCard;
    // Marks the installed card as already seen by this car, leaving the rare and the epic as the
    // unseen ones.
    Find(kCommonCard)->CarModels.push_back("hatch_gt");
    CarUpgradeCardsController* screen = Open();
    auto slots = screen->Slots();
    EXPECT_EQ(slots[2]->context->MarkerCount.Get(), "3");
    EXPECT_TRUE(slots[2]->context->IsMarkerCanInstall.Get());
    // The marker's text is not the length of newCardsList: it reads 1 while the list holds two
    // cards.
    EXPECT_EQ(slots[0]->context->MarkerCount.Get(), "1");
    EXPECT_EQ(slots[0]->context->newCardsList, (std::vector<std::string>{kRareCard, kEpic}));
    EXPECT_TRUE(slots[0]->context->IsMarkerNewPart.Get());
    EXPECT_FALSE(slots[0]->context->IsMarkerCanUpgrade.Get());

    // Once the type's inventory is opened the better cards count as seen; the installed card's
    // duplicates alone then raise the upgrade marker.
    slots[0]->OnClickFilter();
    Settle();
    // The second press closes the inventory again; by then the first has marked the engine cards
    // as seen.
    slots[0]->OnClickFilter();
    Settle();
    EXPECT_FALSE(slots[0]->context->IsMarkerNewPart.Get());
    EXPECT_FALSE(slots[0]->context->IsMarkerCanUpgrade.Get());
    // Two duplicates are exactly the first step of a common card, which is at level 1 here. Silver
    // is set to 0 to show that the marker looks at duplicates alone.
    Profile().Resources[kCommonCard] = 2;
    Profile().Resources["silver"] = 0;
    // The resources were written straight into the map, so the slots are refreshed by hand.
    screen->RefreshSlots(false);
    EXPECT_TRUE(slots[0]->context->IsMarkerCanUpgrade.Get()) << "money plays no part";
}

TEST_F(UpgradeCards, TheGearboxTutorialEventPressesTheGearboxSlotAlone) {
    Card("uc_gearbox_common_vortex", 1, 0);
    CarUpgradeCardsController* screen = Open();
    // Each slot reports its own index here, so a press that reached a second slot would lengthen
    // the list and fail the comparison. The event's 03 counts from one and the index from zero,
    // hence 2.
    std::vector<int> pressed;
    for (CardPartSlotContainer* slot : screen->Slots())
        slot->OnClickFilterAction.push_back([&pressed](CardPartSlotContainer& s) { pressed.push_back(s.slotIndex); });
    EventManager::DispatchEvent("TUTORIAL_PART_SLOT_03");
    EXPECT_EQ(pressed, std::vector<int>{2});
    Settle();
    EXPECT_EQ(screen->Filter(), CardFilter::Gearbox);
}

TEST_F(UpgradeCards, InventoryMarkerCountLeavesOutTheLastStep) {
    // Common rows step [2, 4, 10, 20, 50].
    Card(kCommonCard, 2, 4);
    // At level 5 the next step is the last one, 50. The card has 500 duplicates and still must not
    // count.
    Card("uc_engine_common_kinetic", 5, 500);
    // Level 3 needs 10 duplicates and has 9, one short. The first card, at level 2 with exactly
    // the 4 it needs, is therefore the single one counted.
    Card("uc_nitro_common_vortex", 3, 9);
    EXPECT_EQ(CardSlotUtils::InventoryMarkerCount(Profile().CarUpgradeCards), 1);
    CarUpgradeCardsController* screen = Open();
    EXPECT_EQ(screen->context->InventoryMarkerCount.Get(), 1);
    EXPECT_TRUE(screen->context->IsShowInventoryMarker.Get());
}

TEST_F(UpgradeCards, SlotLevelsCostTheirPriceInSilver) {
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*car);
    // Nine prices lead from level 1 to level 10: the step from level n costs slotsUnlockPrice[n -
    // 1].
    ASSERT_EQ(stock->slotsUnlockPrice.size(), 9u) << "a slot reaches the level 10 of a card";
    Card(kCommonCard, 1, 0);  // shown level 5
    car->SlotLevels[0] = 3;
    CarUpgradeCardsController* screen = OpenSlot(0);
    // The slot is at level 3, so the step to 4 is priced at index 2.
    const int price = stock->slotsUnlockPrice[2];
    ASSERT_GT(price, 0);
    // One silver short, the closest refusal. The level and the silver must both stay as they were.
    Profile().Resources["silver"] = price - 1;
    screen->OnClickUpgradeSlot(false);
    Frames(1);
    EXPECT_EQ(car->SlotLevels[0], 3);
    EXPECT_TRUE(Opened("SilverAlert")) << "too little silver opens its alert";
    EXPECT_EQ(Profile().Resources["silver"], price - 1);

    Profile().Resources["silver"] = price;
    events.clear();
    screen->OnClickUpgradeSlot(false);
    EXPECT_EQ(car->SlotLevels[0], 4);
    EXPECT_EQ(Profile().Resources["silver"], 0);
    EXPECT_EQ(Count("SAVE_GAME"), 1);
    EXPECT_EQ(screen->Slots()[0]->context->SlotLevel.Get(), 4);
    EXPECT_EQ(screen->context->SelectedSlotLevel.Get(), 4);

    // Up to the card's level from a slot above it lowers nothing and only installs.
    car->SlotLevels[0] = 7;
    // Passing true aims for the selected card's shown level, 5. The slot is already at 7 and there
    // is no silver left, so the install succeeds only if no step is charged.
    screen->OnClickUpgradeSlot(true);
    EXPECT_EQ(car->SlotLevels[0], 7);
    EXPECT_EQ(car->UpgradeCards[0], kCommonCard);
    EXPECT_EQ(Profile().Resources["silver"], 0);
}

TEST_F(UpgradeCards, UpToTheCardsLevelPaysEveryStepThenInstalls) {
    Card(kCommonCard, 1, 0);  // shown level 5
    CarUpgradeCardsController* screen = OpenSlot(0);
    const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*car);
    // A new slot starts at level 1, so reaching the card's level 5 takes four steps, at indexes 0
    // to 3. The 7 silver added on top must be left over, which shows that exactly this sum was
    // paid.
    const int price = stock->slotsUnlockPrice[0] + stock->slotsUnlockPrice[1] + stock->slotsUnlockPrice[2] +
                      stock->slotsUnlockPrice[3];
    Profile().Resources["silver"] = price + 7;
    screen->OnClickUpgradeSlot(true);
    EXPECT_EQ(car->SlotLevels[0], 5);
    EXPECT_EQ(Profile().Resources["silver"], 7);
    EXPECT_EQ(car->UpgradeCards[0], kCommonCard);
}

TEST_F(UpgradeCards, TheCardDialogUpgradesSpendingTheStepAndClosesTrue) {
    auto& card = Card(kCommonCard, 2, 5);
    // Two cars have seen the card. The upgrade must clear this list, so that the card counts as
    // new again for each of them.
    card.CarModels = {"hatch_gt", "coupe_84"};
    // Starts at the first row so that `row` is never null; the loop then replaces it with the
    // card's own row.
    const CarUpgradeCardsConfig* row = GlobalData::Configurations->CarUpgradeCards.data();
    for (const auto& r : GlobalData::Configurations->CarUpgradeCards)
        if (r.id == kCommonCard) row = &r;
    Profile().Resources["silver"] = 10000;
    Profile().Resources["xp"] = 0;
    auto* dialog = ui->ShowDialog<CarCardInfoController>("CarCardInfo");
    ASSERT_TRUE(dialog);
    dialog->Initialize(kCommonCard, true, false);
    EXPECT_TRUE(dialog->context->IsReadyToUpgrade.Get());
    // Arrays per level are indexed by level minus one, so a card at level 2 reads index 1 for its
    // experience, duplicates and price.
    EXPECT_EQ(dialog->context->Exp.Get(), std::to_string(row->xpPerLevel[1]));
    EXPECT_FALSE(dialog->context->Items.empty());
    events.clear();
    dialog->UpgradeLevel();
    dialog->UpgradeLevel();  // a second press while applying does nothing
    Frames(3);
    EXPECT_EQ(Find(kCommonCard)->Level, 3);
    EXPECT_TRUE(Find(kCommonCard)->CarModels.empty());
    // With the common steps the upgrade takes 4 of the 5 duplicates and leaves 1. A second upgrade
    // from the repeated press would show here, in the silver and in the level.
    EXPECT_EQ(Profile().Resources[kCommonCard], 5 - row->cardsPerLevel[1]);
    EXPECT_EQ(Profile().Resources["silver"], 10000 - ConfigurationsUtils::ParseResource(row->pricePerLevel[1]).Amount);
    EXPECT_EQ(Profile().Resources["xp"], row->xpPerLevel[1]);
    const auto tail = Without("UPDATE_CARD_PART_UPGRADE_PRICE");
    EXPECT_EQ(tail, (std::vector<std::string>{"SAVE_GAME", "CAR_TECH_UPDATED", "CARD_UPGRADE"}));
    EXPECT_EQ(engine().FindObjectOfType<CarCardInfoController>(), nullptr) << "closed";
}

// Three cards meet three different obstacles: duplicates and money, the last level, and the
// player's level. None of them may change level.
TEST_F(UpgradeCards, TheCardDialogsRefusals) {
    Profile().Resources["silver"] = 0;
    Profile().Resources["xp"] = 0;
    Card(kCommonCard, 1, 0);                 // duplicates and price both missing
    Card(kRareCard, 7, 0);                   // the last level of six steps
    Card("uc_engine_legend_vortex", 8, 500);  // shown level 9: locked by the player's level
    // Opens a new dialog on each call. The first two are closed before the next one is opened, so
    // each check reads the dialog for its own card.
    auto open = [this](const std::string& id) {
        auto* dialog = ui->ShowDialog<CarCardInfoController>("CarCardInfo");
        dialog->Initialize(id, true, false);
        return dialog;
    };
    CarCardInfoController* dialog = open(kCommonCard);
    // Duplicates and silver are both short, but the missing cards take precedence in what the
    // dialog shows.
    EXPECT_TRUE(dialog->context->NotEnoughtCardsToUpgrade.Get());
    EXPECT_FALSE(dialog->context->NotEnoughMoneyToUpgrade.Get()) << "one reason at a time";
    dialog->UpgradeLevel();
    Frames(1);
    EXPECT_TRUE(Opened("SilverAlert")) << "a missing price opens the alert whatever else is missing";
    EXPECT_EQ(Find(kCommonCard)->Level, 1);
    dialog->Close(false);

    // Clears the price updates of the first dialog, so the zero below speaks for the card at its
    // last level alone.
    events.clear();
    dialog = open(kRareCard);
    EXPECT_FALSE(dialog->context->IsNotMaxLvl.Get());
    EXPECT_EQ(Count("UPDATE_CARD_PART_UPGRADE_PRICE"), 0) << "no price at the last level";
    dialog->UpgradeLevel();
    Frames(2);
    EXPECT_EQ(Find(kRareCard)->Level, 7);
    // A refused press leaves the dialog open, unlike a successful upgrade, which closes it.
    EXPECT_TRUE(dialog->IsOpened());
    dialog->Close(false);

    // Plenty of silver and 500 duplicates remove the other two reasons, leaving the player's level
    // as the one obstacle.
    Profile().Resources["silver"] = 100000;
    dialog = open("uc_engine_legend_vortex");
    EXPECT_TRUE(dialog->context->NotEnoughtLvlToUpgrade.Get());
    EXPECT_FALSE(dialog->context->NotEnoughtCardsToUpgrade.Get());
    EXPECT_FALSE(dialog->context->NotEnoughMoneyToUpgrade.Get());
    EXPECT_FALSE(dialog->context->IsReadyToUpgrade.Get());
}

TEST_F(UpgradeCards, TheDialogInstallsOnTheActiveCarAndRemovesFromIt) {
    Card(kCommonCard, 1, 0);
    // The slot holds a card id, so the rare card can be placed here without being added to the
    // profile's cards.
    car->UpgradeCards[0] = kRareCard;
    auto* dialog = ui->ShowDialog<CarCardInfoController>("CarCardInfo");
    dialog->Initialize(kCommonCard, true, false);
    events.clear();
    dialog->InstallHandler();
    EXPECT_EQ(car->UpgradeCards[0], kCommonCard) << "replaces the card there";
    EXPECT_EQ(Without("UPDATE_CARD_PART_UPGRADE_PRICE"), (std::vector<std::string>{"SAVE_GAME", "CAR_TECH_UPDATED"}));
    dialog = ui->ShowDialog<CarCardInfoController>("CarCardInfo");
    // The third argument marks the card as one that can be removed. With false, as further down,
    // UnistallHandler must leave the slot alone.
    dialog->Initialize(kCommonCard, false, true);
    EXPECT_TRUE(dialog->context->CanRemove.Get());
    dialog->UnistallHandler();
    EXPECT_FALSE(car->UpgradeCards[0].has_value());

    // A card list of a car preparation opens it for a card that may not be on the active car:
    // removing must not empty the slot of the card that is.
    car->UpgradeCards[0] = kRareCard;
    dialog = ui->ShowDialog<CarCardInfoController>("CarCardInfo");
    dialog->Initialize(kCommonCard, false, false);
    EXPECT_FALSE(dialog->context->CanRemove.Get());
    dialog->UnistallHandler();
    EXPECT_EQ(car->UpgradeCards[0], kRareCard);
}

/// The first object named `name` at or below `from`.
void PressButton(engine::GameObject& under, const std::string& name) {
    engine::GameObject* object = FindNamed(under, name);
    // A failed ASSERT returns from this helper only. The calling test records the failure and
    // carries on.
    ASSERT_TRUE(object) << name;
    auto* button = object->GetComponent<engine::ui::Button>();
    ASSERT_TRUE(button) << name;
    // Runs the button's listeners directly, with no tap on the screen involved.
    button->onClick.Invoke();
}

TEST_F(UpgradeCards, AFilledSlotsCardButtonOpensItsCardFromTheGarage) {
    Card(kCommonCard, 1, 0);
    car->UpgradeCards[0] = kCommonCard;
    CarUpgradeCardsController* screen = Open();
    engine::GameObject& engineSlot = screen->Slots()[0]->gameObject();
    engine::GameObject& nitroSlot = screen->Slots()[1]->gameObject();
    ASSERT_TRUE(FindNamed(engineSlot, "Details"));
    EXPECT_TRUE(FindNamed(engineSlot, "Details")->activeSelf());
    EXPECT_FALSE(FindNamed(nitroSlot, "Details")->activeSelf()) << "an empty slot offers no card";
    // The search starts at Details rather than at the slot, so the button pressed is the one
    // inside that panel.
    PressButton(*FindNamed(engineSlot, "Details"), "Card");
    Frames(1);
    auto* dialog = engine().FindObjectOfType<CarCardInfoController>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->cardId, kCommonCard);
    EXPECT_TRUE(dialog->context->ByGarage.Get());
    EXPECT_FALSE(dialog->context->CanInstall.Get()) << "from the slot it offers Remove";
    // The dialog is closed first, so that the slot's own press is tested with no card dialog open.
    dialog->Close(false);
    Frames(1);

    // The slot's own press still opens the inventory.
    screen->Slots()[0]->OnClickFilter();
    Settle();
    EXPECT_TRUE(screen->IsInventoryOpen());
}

TEST_F(UpgradeCards, EvolutionOpensTheStarsDialogOfTheActiveCar) {
    CarUpgradeCardsController* screen = Open();
    PressButton(screen->gameObject(), "Evolution");
    Frames(1);
    EXPECT_TRUE(Opened("CarStarsUpgradeInfoDialog"));
}

// Adds the car level panel to the same fixture. FinishCount holds the car's experience and
// carXP_free the pool that is poured into it.
class LevelPanel : public UpgradeCards {
protected:
    CarUpgradeLevelPanel* Panel() {
        CarUpgradeCardsController* screen = Open();
        auto* panel = screen->gameObject().GetComponentInChildren<CarUpgradeLevelPanel>();
        // Two seconds of frames, so that whatever opening the screen set moving has ended before
        // the panel is read.
        Frames(40, 0.05f);
        return panel;
    }
    /// Car levels 5 and 6 start at 140 and 200; player level 10 lets the car go further.
    void Pour(int free, int expectedCar, int expectedFree) {
        Profile().Resources["xp"] = 8000;
        // Between 140 and 200, so the car is at level 5 and needs 50 more, which is the 50 in the
        // text checked below.
        car->FinishCount = 150;
        Profile().Resources["carXP_free"] = free;
        CarUpgradeLevelPanel* panel = Panel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->context->Level.Get(), 5);
        EXPECT_EQ(panel->context->CurrentFreeExpCar.Get(), std::to_string(free) + "/50");
        events.clear();
        panel->OnUpgradeLevel();
        panel->OnUpgradeLevel();  // falls into the animation
        EXPECT_EQ(car->FinishCount, expectedCar);
        EXPECT_EQ(Profile().Resources["carXP_free"], expectedFree);
        // Saved once for two presses, and before the animation has run. CAR_TECH_UPDATED is
        // checked after the frames that end it.
        EXPECT_EQ(Count("SAVE_GAME"), 1);
        Frames(40, 0.05f);
        EXPECT_FALSE(panel->isAnimated);
        EXPECT_EQ(Count("CAR_TECH_UPDATED"), 1);
        // Compares the part before the slash alone, because the part after it depends on the level
        // the car has reached.
        const std::string prefix = std::to_string(expectedFree) + "/";
        EXPECT_EQ(panel->context->CurrentFreeExpCar.Get().substr(0, prefix.size()), prefix) << "refreshed on its own resource";
    }
};

// The span from 140 to 200 is 60, and all of it is poured although 50 would reach the next level:
// 150 + 60 = 210, and 500 - 60 = 440.
TEST_F(LevelPanel, ALevelUpPoursTheLevelsWholeSpan) { Pour(500, 210, 440); }

// The pool of 30 is below the span of 60, so it is emptied: 150 + 30 = 180, still short of level 6
// at 200.
TEST_F(LevelPanel, LessFreeExperienceThanTheSpanAllGoesIn) { Pour(30, 180, 0); }

TEST_F(LevelPanel, TheFillSoundEndsWithoutTakingTheAudioManagerWithIt) {
    auto& audio = engine().CreateObject("Audio").AddComponent<AudioController>();
    // A handle rather than a reference, because the test asks whether the object still exists and
    // must be able to do so after it is gone.
    auto manager = audio.gameObject().GetHandle();
    // Counts live audio sources on the manager whose clip is the fill loop. The handle is tested
    // first, so the count is 0 when the object no longer exists.
    const auto fillSounds = [&] {
        int playing = 0;
        if (manager)
            for (const auto& component : manager->components())
                if (auto* source = dynamic_cast<engine::AudioSource*>(component.get()); source && !source->IsDestroyed())
                    playing += source->clip && source->clip->file.string().find("1509_loop") != std::string::npos;
        return playing;
    };
    Profile().Resources["xp"] = 8000;
    car->FinishCount = 150;
    Profile().Resources["carXP_free"] = 500;
    CarUpgradeLevelPanel* panel = Panel();
    ASSERT_TRUE(panel);
    panel->OnUpgradeLevel();
    // The second press falls into the animation and must not start a second sound, so the count
    // below is 1 and not 2.
    panel->OnUpgradeLevel();
    Frames(2, 0.05f);
    EXPECT_EQ(fillSounds(), 1) << "the fill plays its clip";
    // Stops after 100 frames, five seconds of game time, so a sound that never ends fails the
    // check below instead of hanging the test.
    for (int i = 0; i < 100 && fillSounds() > 0; ++i) Frames(1, 0.05f);
    // Has to be checked as well, because a destroyed manager would also make the count of fill
    // sounds 0.
    EXPECT_TRUE(manager) << "the audio manager's object stays";
    EXPECT_EQ(fillSounds(), 0) << "the fill sound is gone";
}

TEST_F(LevelPanel, AtTheTopItReadsMaxAndTheRefusalOpensTheLevelAlert) {
    Profile().Resources["xp"] = 0;  // player level 1 caps the car at level 1
    // Plenty of free experience, so the refusal can come only from the cap set by the player's
    // level.
    Profile().Resources["carXP_free"] = 1000;
    CarUpgradeLevelPanel* panel = Panel();
    EXPECT_TRUE(panel->context->IsLevelMaxReached.Get());
    EXPECT_EQ(panel->context->CurrentFreeExpCar.Get(), "MAX");
    EXPECT_FALSE(panel->context->LevelCanUpgrade.Get());
    EXPECT_FLOAT_EQ(panel->context->LevelProgress.Get(), 1);
    panel->OnCantUpgradeLevel();
    Frames(1);
    EXPECT_TRUE(Opened("CarLevelAlert"));
}

TEST_F(UpgradeCards, OneOwnedCarStaysOnPrevAndNextAndTheUpgradeTutorialOpensOnce) {
    // Set before opening, since the screen's opening is what brings up the tutorial dialog.
    Profile().TutorialProgress = TutorialStage::UPGRADE_PART_2;
    CarUpgradeCardsController* screen = Open();
    Frames(1);
    EXPECT_TRUE(Opened("TutorialPartsUpgrade"));
    const int index = screen->carIndex;
    events.clear();
    // With one owned car, next and previous both lead back to the same index. No save may follow,
    // as the active model doesn't change.
    screen->OnNextCar();
    screen->OnPrevCar();
    Frames(2);
    EXPECT_EQ(screen->carIndex, index);
    EXPECT_EQ(Profile().ActiveCarModel, "hatch_gt");
    EXPECT_EQ(Count("SAVE_GAME"), 0) << "the car is already the active one";
}

TEST_F(UpgradeCards, ReturnGoesToTheGarageAndMapToTheHubClosingDialogs) {
    CarUpgradeCardsController* screen = Open();
    screen->OnClickReturn();
    // A second press during the change of screen must not disturb it. The test still ends on the
    // garage.
    screen->OnClickReturn();
    Settle();
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Garage);
    screen = Open();
    events.clear();
    screen->OnMapHandler();
    Settle();
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Map);
    EXPECT_EQ(Count("CLOSE_ALL_DIALOGS"), 1);
}

}  // namespace

namespace {

TEST_F(UpgradeCards, MapWithAClaimableCarOpensItsClaimAndClosesNoDialogs) {
    // Makes a car claimable before the screen is opened. That turns the Map button towards the
    // claim screen and skips CLOSE_ALL_DIALOGS, which the plain way to the map sends once.
    Profile().Resources["bp_compact_rs"] = 10;
    CarUpgradeCardsController* screen = Open();
    events.clear();
    screen->OnMapHandler();
    screen->OnMapHandler();
    Settle();
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::CarClaim);
    EXPECT_EQ(Count("CLOSE_ALL_DIALOGS"), 0);
}

TEST_F(UpgradeCards, OnlyATapOnTheViewInNormalModeEntersShowMode) {
    CarUpgradeCardsController* screen = Open();
    Settle();
    // One flag at a time: a tap that began over the interface, then one that is over it now.
    // Either is enough for the tap to be ignored.
    for (const auto& [started, over] : {std::pair{true, false}, std::pair{false, true}}) {
        engine::ui::FingerTap tap;
        tap.startedOverGui = started;
        tap.isOverGui = over;
        screen->OnTap(tap);
        Settle();
        EXPECT_TRUE(screen->isNormal);
    }
    // A tap with neither flag set lands on the view itself and enters show mode, where the normal
    // panel stops taking input.
    screen->OnTap({});
    Settle();
    EXPECT_FALSE(screen->isNormal);
    EXPECT_FALSE(screen->normalModePanel->interactable);
    screen->OnTap({});  // in show mode a tap does nothing more
    Settle();
    EXPECT_FALSE(screen->isNormal);
    // The way back. A further tap on the view did not leave show mode, so this call has to restore
    // both the mode and the panel's input.
    screen->OnClickNormalMode();
    Settle();
    EXPECT_TRUE(screen->isNormal);
    EXPECT_TRUE(screen->normalModePanel->interactable);
}

}  // namespace
