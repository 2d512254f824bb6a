/** @file pvp_rivals_test.cpp The PvP rivals dialog's lifetime, renewal, refresh, stake check and cards, and the hub's PvP button. */
#include <gtest/gtest.h>

#include "career/career_fixture.h"
#include "competition/chain/chain_templates.h"
#include "competition/pvp/button_pvp_controller.h"
#include "competition/pvp/pvp_rival_item_controller.h"
#include "competition/pvp/pvp_rivals_dialog_controller.h"
#include "competition/pvp_utils.h"
#include "core/event_manager.h"
#include "economy/gold_alert_controller.h"
#include "economy/silver_alert_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "profile/game_date_time.h"
#include "profile/profile_resources_changed_event.h"
#include "race/race_fixture.h"
#include "ui/ui_controller.h"

namespace {

using engine::GameObject;

// Opens the rivals dialog over a stored set of rivals and moves time on by running frames. The set
// lives in the profile as PvpSlots with PvpLastUpdate as its birth time, so a test ages or spoils
// those fields before Open() and then sees whether the dialog keeps, clears or regenerates them.
// Names serve as the mark by which one set is told from another.
class PvpRivalsTest : public race_test::RaceTest {
protected:
    // The player owns a car, which the stored rivals need to pass the ownership check. The silver
    // alert is a bare dialog, while the gold one carries its real controller because a test reads
    // the shortfall from it.
    PvpRivalsTest() {
        user->Cars.push_back(Car(3));
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        PvpRivalsDialogController::RegisterTemplates();
        ChainTemplates::Register();
        Fake<DialogController>("Alerts/SilverAlert");
        Fake<GoldAlertController>("Alerts/GoldAlert");
    }
    // Registers a dialog template that holds nothing but a RectTransform and the given controller,
    // so a dialog can be opened by name without its real layout.
    template <typename T>
    void Fake(const std::string& name) {
        engine::ui::RegisterTemplate("Ui/Dialogs/" + name, [](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<T>();
        });
    }
    DataModel::ProfileData& profile() { return *user->UserProfileData; }

    /// Three rivals generated the given seconds ago.
    void Stored(double secondsAgo, int count = 3) {
        // Emptied first and refilled one rival at a time, as the stake and race kind generators
        // take the slots already in the profile into account.
        profile().PvpSlots.clear();
        for (int i = 0; i < count; ++i) profile().PvpSlots.push_back(PvpUtils::GetPvpRival(static_cast<PvpSlotEnum>(i)));
        profile().PvpLastUpdate =
            GameDateTime::UtcNow() - TimeSpan{static_cast<std::int64_t>(secondsAgo * TimeSpan::TicksPerSecond)};
    }
    // A rival without a name counts as an empty string, so the list has one entry for each slot.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& rival : profile().PvpSlots) names.push_back(rival.name.value_or(""));
        return names;
    }
    // The six frames let the dialog start up and build its cards. They stay well short of the
    // one-second wait before a renewal, so a test can still see the emptied set.
    PvpRivalsDialogController* Open() {
        auto* dialog = ui->ShowDialog<PvpRivalsDialogController>("PvPrivals");
        Frames(6);
        return dialog;
    }
    // Nothing here fixes the order of the cards, so a test that needs a certain rival looks for
    // its slot.
    std::vector<PvpRivalItemController*> Cards() { return engine().FindObjectsOfType<PvpRivalItemController>(); }
    // Returns the first dialog of the type that is open, is not pending destruction and has the
    // given text in its name, or null. The first two conditions keep a dialog that is just closing
    // from being taken for an open one.
    template <typename T = DialogController>
    T* OpenDialog(const std::string& name) {
        for (auto* dialog : engine().FindObjectsOfType<T>())
            if (dialog->IsOpened() && !dialog->gameObject().IsPendingDestroy() && dialog->gameObject().name().find(name) != std::string::npos)
                return dialog;
        return nullptr;
    }

    UiController* ui = nullptr;
};

TEST_F(PvpRivalsTest, HalfwayThroughItsLifeTheStoredSetStaysWithHalfTheBarAndThirtySecondsLeft) {
    Stored(29.5);
    const auto before = Names();
    auto* dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isInit);
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(dialog->timerText->text, "00:00:30");
    // A little under 30.5 of the 60 seconds remain, yet the bar stands at exactly one half: it
    // moves in whole seconds like the clock text, 30 / 60.
    EXPECT_FLOAT_EQ(dialog->timerBar->fillAmount(), 0.5f);
    EXPECT_EQ(Cards().size(), 3u);
    EXPECT_FALSE(dialog->IsPreloader());
}

// Two reasons for a renewal, one in each round: three rivals aged 61 seconds are past their life
// of 60, and two rivals aged one second are fresh but too few.
TEST_F(PvpRivalsTest, AnExpiredOrShortSetIsRenewedAfterASecondAndSaved) {
    for (int count : {3, 2}) {
        SCOPED_TRACE(count);
        Stored(count == 3 ? 61 : 1, count);
        const auto before = Names();
        // Listens from before the dialog opens, so a save made too early, while the set is still
        // empty, would be heard.
        career_test::BusRecorder bus({"SAVE_GAME"});
        auto* dialog = Open();
        EXPECT_TRUE(profile().PvpSlots.empty()) << "renewed before the wait";
        EXPECT_TRUE(bus.heard().empty());
        EXPECT_TRUE(dialog->IsPreloader());
        // With the six frames of Open() this passes the one-second wait.
        Frames(30);
        ASSERT_EQ(profile().PvpSlots.size(), 3u);
        EXPECT_NE(Names(), before);
        EXPECT_EQ(bus.heard(), (std::vector<std::string>{"SAVE_GAME"}));
        EXPECT_LT(GameDateTime::UtcNow() - profile().PvpLastUpdate.ToUniversalTime(), TimeSpan::FromSeconds(1));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(profile().PvpSlots[static_cast<std::size_t>(i)].slot, static_cast<PvpSlotEnum>(i));
        EXPECT_TRUE(dialog->isInit);
        // Closed so that the next round starts with a dialog of its own.
        dialog->Close(false);
        Frames(1);
    }
}

// The set has ten seconds left when the dialog opens. It must not change while the player prepares
// for a rival taken from it, so isCarSelect holds the renewal back until the preparation closes.
TEST_F(PvpRivalsTest, ASetExpiringDuringThePreparationIsRenewedOnceItClosesAndRefreshIsFree) {
    Stored(50);
    // Plenty of both currencies, so the click passes the stake check whichever stake was drawn.
    profile().Resources["gold"] = 1000;
    profile().Resources["silver"] = 100000;
    auto* dialog = Open();
    const auto before = Names();
    auto cards = Cards();
    ASSERT_EQ(cards.size(), 3u);
    cards.front()->OnClick();
    Frames(1);
    auto* prepare = OpenDialog("PvPCarPrepare");
    ASSERT_TRUE(prepare);
    EXPECT_TRUE(dialog->isCarSelect);
    // Fifteen frames of one second each take the set from 50 to beyond 60 seconds.
    Frames(15, 1.0f);
    EXPECT_EQ(Names(), before) << "renewed under the preparation";
    prepare->Close(false);
    Frames(3);
    EXPECT_FALSE(dialog->isCarSelect);
    // Three frames after closing, the set may be empty and waiting or already replaced. Both show
    // that the renewal has begun.
    EXPECT_TRUE(profile().PvpSlots.empty() || Names() != before);
    Frames(40);
    ASSERT_EQ(profile().PvpSlots.size(), 3u);
    EXPECT_NE(Names(), before);

    // A copy of all resources, so a charge in any currency would show up after the refresh.
    const auto resources = profile().Resources;
    const auto shown = Names();
    dialog->OnClickRefresh();
    EXPECT_TRUE(profile().PvpSlots.empty());
    Frames(40);
    EXPECT_EQ(profile().PvpSlots.size(), 3u);
    EXPECT_NE(Names(), shown);
    EXPECT_EQ(profile().Resources, resources) << "refresh cost something";
}

// Ten frames of one second take the set from 55 to beyond 60 seconds, which would otherwise renew
// it. isStartRace holds it, so the rival being raced is not replaced.
TEST_F(PvpRivalsTest, AfterAPvpStartNothingIsRenewedUntilTheDialogIsEnabledAgain) {
    Stored(55);
    auto* dialog = Open();
    const auto before = Names();
    EventManager::DispatchEvent("START_PVP");
    EXPECT_TRUE(dialog->isStartRace);
    Frames(10, 1.0f);
    EXPECT_EQ(Names(), before);
}

TEST_F(PvpRivalsTest, TooSmallAStakeOpensThatCurrencysAlertWithTheShortfall) {
    Stored(1);
    // Every rival gets the same stake, so it does not matter which card comes first. With 25 gold
    // against 40 the alert has to ask for 15.
    for (auto& rival : profile().PvpSlots) rival.rate = {"gold", 40};
    profile().Resources["gold"] = 25;
    Open();
    Cards().front()->OnClick();
    Frames(2);
    auto* alert = OpenDialog<GoldAlertController>("GoldAlert");
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->need, 15);
    EXPECT_FALSE(OpenDialog("PvPCarPrepare"));
}

TEST_F(PvpRivalsTest, ACardShowsItsRaceKindAndStakeAndAnUnownedModelOpensNothing) {
    // An empty kind reads as a ghost run, while a kind that is not known gives an empty key.
    EXPECT_EQ(PvpRivalItemController::RaceKindKey(""), "ghost_run");
    EXPECT_EQ(PvpRivalItemController::RaceKindKey("GhostRaces"), "ghost_run");
    EXPECT_EQ(PvpRivalItemController::RaceKindKey("DragRacers"), "drag_racers");
    EXPECT_EQ(PvpRivalItemController::RaceKindKey("DragNRace"), "drag_and_race");
    EXPECT_EQ(PvpRivalItemController::RaceKindKey("TimeTrials"), "");

    LocalizationConfig name;
    name.id = "car_car_a";
    name.eng = "Car A";
    config->Localization.push_back(name);
    // The name row was added by hand, so the configuration is optimised and the cached texts are
    // dropped before a card looks the name up.
    Configurations::Optimize(*config);
    LocalizationManager::ClearCache();
    Stored(1);
    profile().PvpSlots.front().raceType = "DragNRace";
    profile().PvpSlots.front().rate = {"silver", 1500};
    Open();
    PvpRivalItemController* first = nullptr;
    for (auto* card : Cards())
        if (card->slot == PvpSlotEnum::Slot01) first = card;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->raceKind->text, LocalizationManager::Get("drag_and_race"));
    EXPECT_EQ(first->rateAmount->text, "1500");
    EXPECT_EQ(first->rateResource->text, LocalizationManager::Get("silver"));
    EXPECT_EQ(first->button->name(), "Rival1");
    // The card read "car_a", the model's id.
    EXPECT_EQ(first->carModel->text, "Car A");

    // More than the stake of 1500, so the missing car is the only thing that can stop the click.
    profile().Resources["silver"] = 5000;
    user->Cars.clear();
    first->OnClick();
    Frames(2);
    EXPECT_FALSE(OpenDialog("PvPCarPrepare"));
    EXPECT_TRUE(Logged("no longer owns \"car_a\""));
}

// Fault() describes what is wrong with a rival and returns an empty string for a sound one.
// CheckPvpSlots() empties the whole set as soon as one rival has a fault, and logs the slot it was
// found in.
TEST_F(PvpRivalsTest, StoredRivalsThatCannotBeRacedAreRenewedWithTheSlotNamed) {
    const auto sound = PvpUtils::GetPvpRival(PvpSlotEnum::Slot02);
    ASSERT_EQ(PvpRivalsDialogController::Fault(sound), "");
    struct Case {
        const char* name;
        void (*spoil)(PvpSlot&);
    };
    const Case cases[] = {
        {"no car", [](PvpSlot& s) { s.carData.reset(); }},
        {"unknown model", [](PvpSlot& s) { s.carData->Model = "car_gone"; }},
        {"model not owned", [](PvpSlot& s) { s.carData->Model = "car_idle"; }},
        {"other stake", [](PvpSlot& s) { s.rate = {"fuel", 5}; }},
        {"no stake", [](PvpSlot& s) { s.rate = {"silver", 0}; }},
        {"unknown kind", [](PvpSlot& s) { s.raceType = "Sprint"; }},
        // A ghost run, saved before they stopped being drawn, cannot be won: its stake is not taken.
        {"ghost run", [](PvpSlot& s) { s.raceType = "GhostRaces"; }},
        {"empty kind, read as a ghost run", [](PvpSlot& s) { s.raceType = ""; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PvpSlot rival = sound;
        // Copying the slot copies only the shared pointer to the car. Without a car of its own, a
        // spoiled model would carry over into the sound rival and the cases after it.
        rival.carData = std::make_shared<DataModel::CarData>(*sound.carData);
        c.spoil(rival);
        EXPECT_NE(PvpRivalsDialogController::Fault(rival), "");
        Stored(1);
        // The spoiled rival sits between two sound ones, so the logged name has to come from the
        // slot at fault.
        profile().PvpSlots[1] = rival;
        // Cleared so that the "Slot02" found below was logged by this case.
        Console::Clear();
        PvpRivalsDialogController dialogRules;
        EXPECT_FALSE(dialogRules.CheckPvpSlots());
        EXPECT_TRUE(profile().PvpSlots.empty());
        EXPECT_TRUE(Logged("Slot02"));
    }

    PvpRivalsDialogController rules;
    Stored(1);
    profile().PvpLastUpdate = GameDateTime::UtcNow() + TimeSpan::FromSeconds(5);
    EXPECT_FALSE(rules.CheckPvpSlots()) << "a generation after now counts as expired";
    // A life of zero or less falls back to 60 seconds.
    for (float life : {0.0f, -3.0f}) {
        rules.lifeTimeRivals = life;
        EXPECT_EQ(rules.LifeTime(), 60);
    }
}

TEST_F(PvpRivalsTest, ThePvpButtonShowsTicketsOfFiveAndHearsOnlyTicketChanges) {
    profile().Resources["pvp_ticket"] = 3;
    GameObject& object = engine().CreateObject("ButtonPvp");
    // The subtitle is bound between BeginBuild and EndBuild, so the button already has it when the
    // build ends and the first text is written.
    engine().BeginBuild();
    auto& button = object.AddComponent<ButtonPvpController>();
    auto& text = engine().CreateObject("Tickets").AddComponent<engine::ui::Text>();
    button.subtitle = text.GetHandle<engine::ui::Text>();
    engine().EndBuild();
    EXPECT_EQ(text.text, "3/5");
    // The profile changes before either event is sent. The text staying at "3/5" after the silver
    // event therefore shows that the event was ignored, and not that there was nothing new to
    // read.
    profile().Resources["pvp_ticket"] = 4;
    ProfileResourcesChangedEvent silver("silver", 0, 10, "test", "");
    EventManager::DispatchEvent(silver);
    EXPECT_EQ(text.text, "3/5");
    ProfileResourcesChangedEvent ticket("pvp_ticket", 3, 4, "test", "");
    EventManager::DispatchEvent(ticket);
    EXPECT_EQ(text.text, "4/5");
    button.OnClick();
    Frames(1);
    EXPECT_TRUE(OpenDialog<PvpRivalsDialogController>("PvPrivals"));
}

}  // namespace
