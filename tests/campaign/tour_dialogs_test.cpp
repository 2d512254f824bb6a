/** @file tour_dialogs_test.cpp The mission start for one fuel and its restart, the one-time prize dialog and the shared fuel dialog. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/tour_first_time_reward_controller.h"
#include "campaign/tour_missions_screen_controller.h"
#include "campaign/tour_race_start_button_controller.h"
#include "campaign/tour_restore_shared_fuel_controller.h"
#include "core/event_manager.h"
#include "economy/resource_price_container.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "profile/first_time_prizes.h"
#include "profile/game_date_time.h"
#include "profile/profile_resources_changed_event.h"
#include "profile/user_data.h"
#include "race/race_data.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "tour_fixture.h"
#include "ui/dialog_name_constants.h"

namespace {

using engine::GameObject;

/// What the bus carried, in order: resource changes as "id source detail previous->current", the
/// other events by name, launch reports with their argument parameters.
class TourJournal {
public:
    // The handlers are bound to the shared sink and not to the journal itself. Events sent before
    // this point are not recorded, so tests set their balances first and create the journal
    // afterwards.
    TourJournal() {
        for (const char* name : kNames) EventManager::AddEventListener(name, Events::EventHandler::Bind(sink_, &Sink::On));
    }
    // Removal builds the same bindings from the same sink and names. Without it the static event
    // bus would keep handlers from a finished test.
    ~TourJournal() {
        for (const char* name : kNames) EventManager::RemoveEventListener(name, Events::EventHandler::Bind(sink_, &Sink::On));
    }
    const std::vector<std::string>& lines() const { return sink_->lines; }
    const std::vector<LogAppBasicEvent::Table>& launches() const { return sink_->launches; }
    // Position of the first equal line, or -1. Since -1 is less than every index, a test that
    // compares order must first check that the earlier line was found.
    std::ptrdiff_t IndexOf(const std::string& line) const {
        const auto it = std::find(lines().begin(), lines().end(), line);
        return it == lines().end() ? -1 : it - lines().begin();
    }

private:
    // One list for adding and removing, so a name added here is covered by both.
    static constexpr const char* kNames[] = {ProfileResourcesChangedEvent::ID, "SAVE_GAME", LogAppBasicEvent::ID};
    struct Sink {
        std::vector<std::string> lines;
        std::vector<LogAppBasicEvent::Table> launches;
        // Sorts by the event's type id, which is also what makes the static casts valid.
        void On(Events::Event& e) {
            if (e.Type() == ProfileResourcesChangedEvent::ID) {
                auto& r = static_cast<ProfileResourcesChangedEvent&>(e);
                // An empty detail leaves two spaces in a row, as in "fuel tour  1->0"; expected
                // lines must be written the same way.
                lines.push_back(r.ResourceId() + " " + r.Source() + " " + r.ResourceArg() + " " + std::to_string(r.Previous()) +
                                "->" + std::to_string(r.Current()));
            } else if (e.Type() == LogAppBasicEvent::ID) {
                // Launch reports are kept apart from the lines, so IndexOf does not find them.
                launches.push_back(static_cast<LogAppBasicEvent&>(e).ArgumentParameters);
            } else {
                lines.push_back(e.Type());
            }
        }
    };
    std::shared_ptr<Sink> sink_ = std::make_shared<Sink>();
};

class TourStartTest : public tour_test::TourTest {
protected:
    TourStartTest() {
        // The race screen itself is another test's: here it only has to open.
        engine::ui::RegisterTemplate("Ui/Screens/Race", [](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<ScreenController>();
        });
        Profile().SettingsRaceOrigin = "auto";
        // The built-in tour, which every new player meets, with its tracks and bots.
        GlobalData::LoadConfigurations(true, true);
        // The garage is emptied and filled with one car, and the active model is then set to that
        // car so that the two agree.
        user->Cars.clear();
        Own("hatch_gt");
        Profile().ActiveCarModel = "hatch_gt";
    }
    // There may be no current screen at all, hence the null check first.
    bool RaceOpen() { return ui->GetCurrentScreen() && ui->GetCurrentScreen()->Type == ScreenType::Race; }
};

/// An open dialog whose object is named after `name`.
bool DialogShown(engine::Engine& engine, const std::string& name) {
    // Matches part of the object's name, so a name with something added before or after it still
    // counts. Dialogs that exist but are not open are passed over.
    for (DialogController* dialog : engine.FindObjectsOfType<DialogController>())
        if (dialog->IsOpened() && dialog->gameObject().name().find(name) != std::string::npos) return true;
    return false;
}

TEST_F(TourStartTest, OneFuelStartsTheMissionRaceAndReportsItsLaunch) {
    // Exactly the price of one start, so the balance must end at zero.
    SetResource("fuel", 1);
    TourJournal journal;
    auto& start = engine().CreateObject("Start").AddComponent<TourRaceStartButtonController>();
    start.tourConfig = MissionRow(1, 1);
    start.StartTourRace();
    // The race opens some frames after the press, so the test waits on the screen and checks the
    // fuel only then.
    ASSERT_TRUE(FramesUntil([&] { return RaceOpen(); })) << "no race screen";
    EXPECT_EQ(Resource("fuel"), 0);
    EXPECT_NE(journal.IndexOf("fuel tour  1->0"), -1) << "the fuel was not taken with source \"tour\"";
    ASSERT_TRUE(user->LastRaceData);
    EXPECT_EQ(user->LastRaceData->Origin, RaceOrigin::Tour);
    // The mission travels with the race as its metadata, from which it can be read back as a
    // TourConfig.
    EXPECT_EQ(user->LastRaceData->MetaData.get<TourConfig>().number, 1);
    ASSERT_EQ(journal.launches().size(), 1u);
    const auto& launch = journal.launches().front();
    EXPECT_EQ(launch.at("RaceType"), "Regular");
    EXPECT_EQ(launch.at("Status"), "launched");
    EXPECT_EQ(launch.at("LaunchRaceType"), "random");
    EXPECT_TRUE(engine().FindObjectsOfType<TourRestoreSharedFuelController>().empty());
}

TEST_F(TourStartTest, AMissionWhoseRaceIsNotBuiltTakesNoFuel) {
    SetResource("fuel", 3);
    auto& start = engine().CreateObject("Start").AddComponent<TourRaceStartButtonController>();
    start.tourConfig = MissionRow(1, 1);
    // The rating is a text field, and this word is not a number, so the race cannot be built from
    // the row.
    start.tourConfig->rival1cog = "strong";
    for (int press = 0; press < 2; ++press) {
        // After the first press a race screen is already open, so RaceOpen alone would pass at
        // once on the second. Waiting for LastRaceData to change shows that each press had its own
        // effect.
        const auto last = user->LastRaceData;
        start.StartTourRace();
        ASSERT_TRUE(FramesUntil([&] { return user->LastRaceData != last && RaceOpen(); })) << "press " << press;
    }
    EXPECT_EQ(Resource("fuel"), 3) << "fuel was taken for a race that was never built";
}

TEST_F(TourStartTest, WithoutFuelOnlyTheFuelDialogOpens) {
    SetResource("fuel", 0);
    TourJournal journal;
    auto& start = engine().CreateObject("Start").AddComponent<TourRaceStartButtonController>();
    start.tourConfig = MissionRow(1, 1);
    start.StartTourRace();
    // Nothing can be waited for when the point is that no race opens, so a fixed number of frames
    // gives one the time to appear.
    Frames(10);
    EXPECT_EQ(engine().FindObjectsOfType<TourRestoreSharedFuelController>().size(), 1u);
    EXPECT_FALSE(RaceOpen());
    EXPECT_FALSE(user->LastRaceData) << "a race was built";
    EXPECT_TRUE(journal.launches().empty());
    EXPECT_EQ(Resource("fuel"), 0);
}

TEST_F(TourStartTest, AMissionsScreenWithTheRetryFlagRestartsTheLastRaceForNoFuel) {
    // Registered with an empty body, so loading the scene adds no objects of its own.
    engine().RegisterScene("Menu", [](engine::Engine&, engine::Scene&) {});
    SetResource("fuel", 3);
    // The origin is the one field filled in; the restart has to work from the stored object
    // itself.
    auto last = std::make_shared<RaceData>();
    last->Origin = RaceOrigin::Tour;
    user->LastRaceData = last;
    // Set together with the last race before the screen is shown, because showing it is what
    // triggers the restart.
    user->RetryCurrentRace = true;
    TourJournal journal;
    ui->ShowScreen(ScreenType::TourMissionsScreen, ChapterRow(1), false);
    ASSERT_TRUE(FramesUntil([&] { return RaceOpen(); })) << "the restart opened no race";
    // The flag is used up by the restart; left set, the next visit to the screen would start the
    // race again.
    EXPECT_FALSE(user->RetryCurrentRace);
    EXPECT_EQ(user->LastRaceData, last) << "the restart did not reuse the last race";
    // The fuel was paid at the first start, so all three units must still be there, although the
    // launch is reported as usual.
    EXPECT_EQ(Resource("fuel"), 3);
    EXPECT_EQ(journal.launches().size(), 1u);
}

// --- the one-time prize dialog ---------------------------------------------------------------

class FirstTimeDialogTest : public tour_test::TourTest {
protected:
    /// As the post-race step does: the prizes are reserved with the win, then the dialog opens.
    TourFirstTimeRewardController* Open(const std::vector<DataModel::Constants::ResourceItem>& prizes) {
        // The reservation comes first because the dialog pays from the profile's record and not
        // from the list it is given to show.
        FirstTimePrizes::Reserve(Profile(), prizes);
        return OpenOnly(prizes);
    }
    // Shows prizes without reserving them, which is how a test gets a dialog that has nothing to
    // pay. Initialize follows directly, with no frame in between.
    TourFirstTimeRewardController* OpenOnly(const std::vector<DataModel::Constants::ResourceItem>& prizes) {
        auto* dialog = ui->ShowDialog<TourFirstTimeRewardController>(DialogNameConstants::RACE_REWARDS_FIRST_TIME_PRIZES);
        if (dialog) dialog->Initialize(prizes);
        return dialog;
    }
    // Counts the prize entries built so far. It gives 0 while there is no content object, so it
    // can be polled from the first frame.
    static std::size_t Entries(TourFirstTimeRewardController& dialog) { return dialog.content ? dialog.content->children().size() : 0; }
};

TEST_F(FirstTimeDialogTest, APlainPrizeIsPaidOnOpeningBeforeTheSaveAndNextCloses) {
    TourJournal journal;
    const int before = Resource("silver");
    auto* dialog = Open({{"silver", 1000}});
    ASSERT_TRUE(dialog);
    // No frame has run since the dialog was opened, so the payment is part of opening it and does
    // not wait for the entries to appear.
    EXPECT_EQ(Resource("silver"), before + 1000);
    const auto paid = journal.IndexOf("silver race na " + std::to_string(before) + "->" + std::to_string(before + 1000));
    ASSERT_NE(paid, -1);
    // The payment must come before the save, or the saved game would lack the silver. A missing
    // save gives -1 and fails here too.
    EXPECT_LT(paid, journal.IndexOf("SAVE_GAME"));
    ASSERT_TRUE(FramesUntil([&] { return Entries(*dialog) == 1; }));
    // The handle turns false once the dialog is gone. The raw pointer could not be used to ask
    // that.
    const auto handle = dialog->GetHandle<TourFirstTimeRewardController>();
    dialog->OnClickNext();
    ASSERT_TRUE(FramesUntil([&] { return !handle; })) << "Next did not close the dialog";
}

TEST_F(FirstTimeDialogTest, MoreThanSixPrizesPinTheStripToItsRightEdge) {
    // Seven and six lie on either side of the limit: seven prizes put the pivot at x = 1, six
    // leave it at 0.5.
    for (const auto& [prizes, pivot] : std::vector<std::pair<int, engine::ui::Vector2>>{{7, {1, 0.5f}}, {6, {0.5f, 0.5f}}}) {
        // A plain copy, because a lambda cannot capture a structured binding in C++17.
        const int count = prizes;
        auto* dialog = Open(std::vector<DataModel::Constants::ResourceItem>(static_cast<std::size_t>(count), {"silver", 1}));
        ASSERT_TRUE(dialog);
        Frames(1);
        EXPECT_EQ(dialog->content->GetComponent<engine::ui::RectTransform>()->pivot, pivot) << count << " prizes";
        ASSERT_TRUE(FramesUntil([&] { return Entries(*dialog) == static_cast<std::size_t>(count); }));
        // Closed before the next round so that its dialog does not open on top of this one.
        dialog->Close(false);
        Frames(1);
    }
}

TEST_F(FirstTimeDialogTest, ACrateIsShownButOpenedOnlyAfterNext) {
    TourJournal journal;
    auto* dialog = Open({{"crate_gold", 1}, {"silver", 10}});
    ASSERT_TRUE(dialog);
    // The crate is left unpaid at this point, unlike the silver, which is paid on opening.
    EXPECT_EQ(Resource("crate_gold"), 0);
    // Both prizes get an entry, the crate included, while the crates list holds just the one that
    // waits for Next.
    ASSERT_TRUE(FramesUntil([&] { return Entries(*dialog) == 2; }));
    EXPECT_EQ(dialog->crates.size(), 1u);
    dialog->OnClickNext();
    ASSERT_TRUE(FramesUntil([&] { return DialogShown(engine(), DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG); }))
        << "the crate opening dialog did not open";
}

TEST_F(FirstTimeDialogTest, ThePrizeIsPaidOnceOutOfTheRecordTheWinSaved) {
    const int before = Resource("silver");
    auto* dialog = Open({{"silver", 1000}});
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Resource("silver"), before + 1000);
    // Paying takes the prize out of the record, and this is what keeps it from being paid a second
    // time.
    EXPECT_TRUE(Profile().ReservedFirstTimePrizes.empty()) << "the paid prize is still reserved";
    dialog->Close(false);
    Frames(1);
    // A second dialog, or a start, finds nothing left to pay.
    auto* again = OpenOnly({{"silver", 1000}});
    ASSERT_TRUE(again);
    // PayPending returns what it has paid, so an empty list means that nothing was left in the
    // record.
    EXPECT_TRUE(FirstTimePrizes::PayPending(*user).empty());
    EXPECT_EQ(Resource("silver"), before + 1000);
}

TEST_F(FirstTimeDialogTest, ACrateLeftReservedByAQuitIsHeldAtTheNextStartAndNotOpenedTwice) {
    const int silver = Resource("silver");
    auto* dialog = Open({{"crate_gold", 1}, {"silver", 10}});
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Resource("silver"), silver + 10);
    // The silver has been paid and removed, and the crate alone remains.
    EXPECT_EQ(Profile().ReservedFirstTimePrizes, (std::vector<DataModel::Constants::ResourceItem>{{"crate_gold", 1}}))
        << "the crate waits for Next in the saved record";
    // The game closes on the dialog; the next start pays what is left, the crate to be opened from the hub.
    const auto paid = FirstTimePrizes::PayPending(*user);
    EXPECT_EQ(paid, (std::vector<DataModel::Constants::ResourceItem>{{"crate_gold", 1}}));
    // The crate now sits in the profile as an ordinary resource balance.
    EXPECT_EQ(Resource("crate_gold"), 1);
    EXPECT_EQ(Resource("silver"), silver + 10);
    EXPECT_TRUE(Profile().ReservedFirstTimePrizes.empty());
    EXPECT_TRUE(Profile().CrateSlots.empty()) << "a one-time crate is never put in a slot";
    const auto handle = dialog->GetHandle<TourFirstTimeRewardController>();
    // The dialog still shows the crate, but its reservation is gone, so Next has nothing to open
    // and just closes.
    dialog->OnClickNext();
    ASSERT_TRUE(FramesUntil([&] { return !handle; })) << "Next did not close the dialog";
    EXPECT_FALSE(DialogShown(engine(), DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG)) << "the held crate opened twice";
}

// --- the shared fuel dialog -----------------------------------------------------------------

class FuelDialogTest : public tour_test::TourTest {
protected:
    TourRestoreSharedFuelController* Open() {
        auto* dialog = ui->ShowDialog<TourRestoreSharedFuelController>(DialogNameConstants::RESTORE_SHARE_FUEL);
        Frames(1);
        return dialog;
    }
    // Gives -1 when there is no price element, which no real amount can be mistaken for.
    static int Shown(const engine::Handle<ResourcePriceContainer>& price) { return price ? price->Item().Amount : -1; }
};

TEST_F(FuelDialogTest, OneUnitKeepsItOpenAndTheTankForExactlyItsPriceCloses) {
    SetResource("fuel", 3);
    SetResource("gold", 100);
    auto* dialog = Open();
    ASSERT_TRUE(dialog);
    // One unit costs 2 gold. The tank holds 10, so from 3 units the full price is 7 * 2 = 14.
    EXPECT_EQ(Shown(dialog->priceOneUi), 2);
    EXPECT_EQ(Shown(dialog->priceFullUi), 14);
    dialog->RestoreOne();
    Frames(1);
    ASSERT_TRUE(dialog->IsOpened());
    EXPECT_EQ(Resource("fuel"), 4);
    EXPECT_EQ(Resource("gold"), 98);
    // One unit fewer is missing, so the shown price falls to 6 * 2 = 12 without reopening the
    // dialog.
    EXPECT_EQ(Shown(dialog->priceFullUi), 12);

    SetResource("fuel", 3);
    // Exactly the full price, so a balance equal to the price must be accepted.
    SetResource("gold", 14);
    Frames(1);
    dialog->RestoreFull();
    EXPECT_EQ(Resource("gold"), 0);
    EXPECT_EQ(Resource("fuel"), 10);
    ASSERT_FALSE(dialog->IsOpened());
    // The result is checked for a value before the cast, which would throw if it held anything but
    // a bool.
    ASSERT_TRUE(dialog->Result().has_value());
    EXPECT_TRUE(std::any_cast<bool>(dialog->Result()));
}

TEST_F(FuelDialogTest, TooLittleGoldTakesNothingAndAFullTankDoesNothing) {
    SetResource("fuel", 3);
    // One gold is below both prices, 2 for a unit and 14 for the tank, so neither button may take
    // anything or give part of the fuel.
    SetResource("gold", 1);
    auto* dialog = Open();
    ASSERT_TRUE(dialog);
    dialog->RestoreOne();
    dialog->RestoreFull();
    Frames(1);
    EXPECT_EQ(Resource("fuel"), 3);
    EXPECT_EQ(Resource("gold"), 1);
    EXPECT_TRUE(dialog->IsOpened());
    // Now there is gold enough, so the full tank is the one thing that can stop a sale.
    SetResource("fuel", 10);
    SetResource("gold", 50);
    Frames(1);
    dialog->RestoreOne();
    dialog->RestoreFull();
    EXPECT_EQ(Resource("gold"), 50);
}

TEST_F(FuelDialogTest, APriceThatDoesNotReadSellsNoFuel) {
    for (const char* price : {"gold:two", ""}) {
        // The loaded rows are edited in place, so the second round begins with the price that the
        // first one left behind.
        auto& rows = const_cast<Configurations&>(*GlobalData::Configurations).Resources;
        // Without a price the row is renamed away: no "fuel" row is left to sell from.
        for (auto& row : rows)
            if (row.id == "fuel") {
                if (*price) row.price = price;
                else row.id = "fuel_retired";
            }
        // With every balance at zero, a price wrongly read as nothing would still look affordable
        // and hand out free fuel.
        SetResource("fuel", 0);
        SetResource("gold", 0);
        SetResource("silver", 0);
        auto* dialog = Open();
        ASSERT_TRUE(dialog);
        dialog->RestoreOne();
        dialog->RestoreFull();
        Frames(1);
        EXPECT_EQ(Resource("fuel"), 0) << (*price ? price : "no fuel row");
        EXPECT_EQ(Resource("gold"), 0);
        EXPECT_EQ(Resource("silver"), 0);
        // Closed so that the next round opens a dialog that reads the changed rows.
        dialog->Close(false);
        Frames(1);
    }
}

TEST_F(FuelDialogTest, WithoutARechargeRowTheTankHoldsTen) {
    // Replaced before the dialog opens, since the dialog takes its tank size from the
    // configuration.
    GlobalData::Configurations = tour_test::MakeConfiguration(false);
    SetResource("fuel", 4);
    auto* dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->maxFuel, 10);
    // Six units are missing from a tank of ten, at 2 gold each.
    EXPECT_EQ(Shown(dialog->priceFullUi), 12);
}

TEST_F(FuelDialogTest, TheTimerCountsToTheNextUnitOnlyWhileTheTankIsEmpty) {
    SetResource("fuel", 0);
    auto& timers = Profile().ResourcesTimers;
    // Covers a profile that has no recharge time for fuel: the text must stay empty and not count
    // from some default.
    timers.erase("fuel");
    auto* dialog = Open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->timerText->text, "") << "a missing recharge time shows a time";
    // An hour is longer than one recharge takes, so the remaining time would be negative and is
    // held at zero.
    timers["fuel"] = GameDateTime::UtcNow() - TimeSpan::FromSeconds(3600);
    // Called directly, so the test does not depend on when the dialog refreshes its own text.
    dialog->UpdateFuelTimer();
    EXPECT_EQ(dialog->timerText->text, "00:00:00") << "an overdue recharge";
    timers["fuel"] = GameDateTime::UtcNow() - TimeSpan::FromSeconds(100);
    dialog->UpdateFuelTimer();
    const std::string first = dialog->timerText->text;
    // A unit takes 600 seconds, so 100 seconds in, 500 are left, which is 8:20. One second less is
    // accepted because the clock may move on between setting the timer and reading it.
    EXPECT_TRUE(first == "00:08:20" || first == "00:08:19") << first;
    // One unit is enough to hide the timer, even though the tank is far from full and the recharge
    // time is still stored.
    SetResource("fuel", 1);
    Frames(1);
    dialog->UpdateFuelTimer();
    EXPECT_EQ(dialog->timerText->text, "");
}

}  // namespace
