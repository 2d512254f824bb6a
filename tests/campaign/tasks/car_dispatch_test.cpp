/** @file car_dispatch_test.cpp Time tasks and time-slot tasks: rewards, slots, timers, the car dialogs, start and claim. */
#include <gtest/gtest.h>

#include "campaign/tasks/tasks_fixture.h"
#include "campaign/tasks/time_slots_tasks_cars_selection_dialog_controller.h"
#include "campaign/tasks/time_slots_tasks_item_context.h"
#include "campaign/tasks/time_tasks_cars_selection_dialog_controller.h"
#include "campaign/tasks/time_tasks_item_context.h"
#include "campaign/tasks/time_tasks_rules.h"
#include "config/configurations_extensions_schedule.h"
#include "profile/profile_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "ui/dialog_name_constants.h"

namespace {

using namespace tasks_test;

class TimeTasksTest : public TasksTest {
protected:
    // The 1500 is the amount a claim pays, and the last value is IsConsumed. The reference points
    // into the profile's list, so no test adds another task while it holds one. A task given cars
    // counts as started at updated, by default 08:00 on the 10th.
    DataModel::TimeTasksData& Task(const std::string& resource, int requiredCog, std::vector<std::string> cars = {},
                                   DateTime updated = At(10, 8)) {
        Profile().TimeTasks.push_back({resource, requiredCog, 1500, updated, std::move(cars), false});
        return Profile().TimeTasks.back();
    }
    // The dialog works on the record behind this pointer: Start writes the cars and the time into
    // it. The result may be null, so the callers assert on it and on its context.
    TimeTasksCarsSelectionDialogController* Dialog(DataModel::TimeTasksData& task) {
        auto* dialog = ui->ShowDialog<TimeTasksCarsSelectionDialogController>(DialogNameConstants::TIME_TASKS_CARS_SELECTION);
        if (dialog) dialog->Initialize(&task);
        return dialog;
    }
    // An entry without car data is listed as "?" and not skipped, so size checks on the result
    // count it too.
    static std::vector<std::string> Listed(const std::vector<std::shared_ptr<CarContext>>& cars) {
        std::vector<std::string> ids;
        for (const auto& car : cars) ids.push_back(car->GetCarData() ? car->GetCarData()->Id : "?");
        return ids;
    }
};

TEST_F(TimeTasksTest, RewardsAreRoundedByTheirSize) {
    // A maximum of v reached by a garage at the top of the scale pays v before rounding.
    const struct {
        // The step of rounding grows with the reward: 1234 and the halfway 1250 both give 1200,
        // 176 gives 200 and 37 gives 35. The last row, at a sum of 100, gives 8, in line with a
        // tenth of its maximum, 7.6.
        int max, sum, expected;
    } cases[] = {{1234, 1000, 1200}, {1250, 1000, 1200}, {176, 1000, 200}, {37, 1000, 35}, {76, 100, 8}};
    for (const auto& k : cases) {
        TimeTasksConfig row{"silver", 0, k.max, 1, 1, 1, ""};
        EXPECT_EQ(ConfigurationsExtensions::GetReward(row, k.sum), k.expected) << k.max << " at " << k.sum;
    }
}

TEST_F(TimeTasksTest, ARunningTaskCountsDownAndIsFinishedAfterItsHours) {
    OwnRated("car_1", 100);
    Task("silver", 100, {user->Cars.back()->Id}, At(10, 8));
    // The task runs eight hours, from 08:00 to 16:00. At noon 4 of 8 are left, so progress is 0.5;
    // at 15:59 it is 1 less 60 of 28800 seconds. On the next day progress stays at 1 and the timer
    // at zero, with nothing going negative.
    const struct {
        DateTime now;
        bool finished;
        float progress;
        const char* timer;
    } cases[] = {{At(10, 12), false, 0.5f, "04:00:00"}, {At(10, 15, 59), false, 1 - 60.0f / (8 * 3600), "00:01:00"},
                 {At(10, 16), true, 1.0f, "00:00:00"}, {At(11, 1), true, 1.0f, "00:00:00"}};
    for (const auto& k : cases) {
        SetNow(k.now);
        TimeTasksItemContext item("silver", {}, "");
        EXPECT_EQ(item.CanGetPrizes.Get(), k.finished) << k.timer;
        EXPECT_EQ(item.IsActiveBtnObtain.Get(), k.finished) << k.timer;
        EXPECT_NEAR(item.CurrentProgress.Get(), k.progress, 1e-4) << k.timer;
        EXPECT_EQ(item.Timer.Get(), k.timer);
        // A task that holds cars offers no choice of cars, whether it is still running or waits
        // for its claim.
        EXPECT_FALSE(item.IsActiveBtnSelectCarsActive.Get());
    }
    // A start in the future counts as just started: from the moment it is read, saved.
    Profile().TimeTasks.back().Updated = At(10, 20);
    SetNow(At(10, 12));
    TimeTasksItemContext item("silver", {}, "");
    EXPECT_EQ(item.Timer.Get(), "08:00:00");
    // The corrected start is written to the record and not just used for display. Otherwise the
    // eight hours would begin again with each reading, and the timer would not move to 07:59 a
    // minute later.
    EXPECT_EQ(Profile().TimeTasks.back().Updated, At(10, 12));
    SetNow(At(10, 12, 1));
    item.UpdateTimer();
    EXPECT_EQ(item.Timer.Get(), "07:59:00");
}

TEST_F(TimeTasksTest, FreeCogCountsEveryOwnedCarNotBusyOnAnotherTask) {
    OwnRated("car_1", 90);
    auto idle = OwnRated("car_2", 60);
    idle->IsActive = false;  // counted all the same
    // The requirement is 90 + 60 for the two rated cars plus the cog of the car the fixture
    // already owns. Every car is needed, so losing the one of 60 to the gold task below leaves too
    // little.
    Task("silver", 150 + CarDataExtensions::GetCog(user->Cars.front().get(), false, true));
    {
        TimeTasksItemContext item("silver", {}, "");
        EXPECT_TRUE(item.IsActiveBtnSelectCarsActive.Get());
        EXPECT_FALSE(item.IsActiveBtnSelectCarsEnactive.Get());
    }
    Task("gold", 10, {idle->Id});
    TimeTasksItemContext item("silver", {}, "");
    EXPECT_FALSE(item.IsActiveBtnSelectCarsActive.Get());
    EXPECT_TRUE(item.IsActiveBtnSelectCarsEnactive.Get());
}

TEST_F(TimeTasksTest, TheDialogSumsTheChosenCogsAndShowsStartOnlyWhenTheyReachTheRequirement) {
    auto a = OwnRated("car_1", 0);
    auto b = OwnRated("car_2", 0);
    // The pick list rates the cars itself: the requirement sits just below the two together.
    const auto cog = [](const auto& car) { return CarDataExtensions::GetCog(car.get(), true, true); };
    const int sum = cog(a) + cog(b), required = sum - 10;
    // The rest of the test needs a requirement that neither car meets alone, so that the start
    // button can be expected after the second pick and not after the first.
    ASSERT_GT(required, std::max(cog(a), cog(b)));
    auto& task = Task("silver", required);
    auto* dialog = Dialog(task);
    ASSERT_TRUE(dialog && dialog->context);
    auto& context = *dialog->context;
    EXPECT_EQ(context.RequiredText.Get(), "0/" + std::to_string(required));
    EXPECT_FALSE(context.IsShowStartButton.Get());
    auto pick = [&](const std::shared_ptr<DataModel::CarData>& car) {
        // The function returns right after the selection. A picked car leaves the pick list, so
        // going on would walk a list that has just changed.
        for (const auto& listed : context.Cars)
            if (listed->GetCarData() == car) return dialog->OnCarSelected(*listed);
        ADD_FAILURE() << car->Id << " is not in the pick list";
    };
    pick(a);
    EXPECT_FALSE(context.IsShowStartButton.Get());
    pick(b);
    EXPECT_EQ(context.RequiredText.Get(), std::to_string(sum) + "/" + std::to_string(required));
    EXPECT_TRUE(context.IsShowStartButton.Get());
    // The two chosen cars are gone from the pick list, and the fixture's own car is what remains.
    EXPECT_EQ(Listed(context.Cars), std::vector<std::string>{user->Cars.front()->Id});

    // The clock is moved on before the start. The record said 08:00, so a time of 13:00 can only
    // have been written by OnClickStart.
    SetNow(At(10, 13));
    dialog->OnClickStart();
    EXPECT_EQ(task.Cars, (std::vector<std::string>{a->Id, b->Id}));
    EXPECT_EQ(task.Updated, GameDateTime::UtcNow());
}

TEST_F(TimeTasksTest, NoRequirementAndNoCarKeepsStartHidden) {
    // A sum of 0 meets a requirement of 0, so the sum alone would allow a start. The choice must
    // also hold a car: without one, a direct call of OnClickStart stores nothing.
    auto& task = Task("silver", 0);
    auto* dialog = Dialog(task);
    ASSERT_TRUE(dialog && dialog->context);
    EXPECT_EQ(dialog->context->CogCars.Get(), 0);
    EXPECT_FALSE(dialog->context->IsShowStartButton.Get());
    dialog->OnClickStart();
    EXPECT_TRUE(task.Cars.empty());
}

TEST_F(TimeTasksTest, ChosenCarsShowAPlusTileAfterThemThatDoesNothing) {
    std::vector<std::string> ids;
    for (int i = 1; i <= 3; ++i) ids.push_back(OwnRated("car_" + std::to_string(i), 50)->Id);
    auto& task = Task("silver", 500);
    // The cars are put into the record before the dialog opens, so it starts with three chosen
    // ones. Their tiles come first and the plus tile makes four.
    task.Cars = ids;
    auto* dialog = Dialog(task);
    ASSERT_TRUE(dialog && dialog->context);
    auto& tiles = dialog->context->TimeTasksCars;
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_FALSE(tiles.back()->IsBusy.Get());
    tiles.back()->OnClick();
    EXPECT_EQ(dialog->cars, ids);
    EXPECT_EQ(dialog->context->TimeTasksCars.size(), 4u);
    // Unpicking a chosen tile frees its car.
    dialog->context->TimeTasksCars.front()->OnClick();
    // The tile of the first car was clicked, so the two others remain, in their old order.
    EXPECT_EQ(dialog->cars, (std::vector<std::string>{ids[1], ids[2]}));
}

TEST_F(TimeTasksTest, ACarOnAnotherTaskAndEveryCarOfItsModelLeaveThePickList) {
    auto away = OwnRated("car_1", 50);
    auto twin = OwnRated("car_1", 70);
    auto other = OwnRated("car_2", 60);
    // One of the two car_1 cars goes on the gold task, yet both must leave the list: cars are
    // ruled out by model and not by id alone.
    Task("gold", 10, {away->Id});
    Task("silver", 100);
    auto* dialog = Dialog(Profile().TimeTasks.back());
    ASSERT_TRUE(dialog && dialog->context);
    const auto listed = Listed(dialog->context->Cars);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), away->Id), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), twin->Id), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), other->Id), 1);
    // Emptying the record frees the model, but the open dialog shows it after UpdateCarList. The
    // four entries are the three rated cars and the one the fixture owns.
    Profile().TimeTasks.front().Cars.clear();
    dialog->UpdateCarList();
    EXPECT_EQ(Listed(dialog->context->Cars).size(), 4u);
}

TEST_F(TimeTasksTest, AClaimPaysThenRenewsATaskStartedBeforeTheResetElseHidesIt) {
    OwnRated("car_1", 100);
    const std::string car = user->Cars.back()->Id;
    // The day turns at 05:00; started 20:00 the day before, or 06:00 today.
    for (const bool beforeReset : {true, false}) {
        Profile().TimeTasks.clear();
        Task("silver", 100, {car}, beforeReset ? At(9, 20) : At(10, 6));
        // By 18:00 both tasks have run their eight hours: the one from 20:00 ended at 04:00, the
        // one from 06:00 at 14:00. They differ in the side of the 05:00 reset on which they
        // started.
        SetNow(At(10, 18));
        const int silver = UserProfileExtensions::GetResource(*user, "silver");
        TimeTasksItemContext item("silver", {}, "");
        ASSERT_TRUE(item.CanGetPrizes.Get());
        item.Claim();
        const auto& record = Profile().TimeTasks.back();
        EXPECT_EQ(UserProfileExtensions::GetResource(*user, "silver"), silver + 1500);
        EXPECT_TRUE(record.Cars.empty());
        // A task started before the reset belongs to the day before, so today's is still to be
        // done and can be chosen again. One started today is used up and its item is hidden until
        // it is renewed.
        EXPECT_EQ(record.IsConsumed, !beforeReset);
        EXPECT_EQ(item.IsEnabledObject.Get(), beforeReset);
        // Which of the two buttons shows depends on the free cog, which is not the point here. One
        // of them has to be there for the task to be offered again.
        if (beforeReset) { EXPECT_TRUE(item.IsActiveBtnSelectCarsActive.Get() || item.IsActiveBtnSelectCarsEnactive.Get()); }
    }
}

TEST_F(TimeTasksTest, ATaskWithoutDescriptionShowsTheLocalisedDefault) {
    Task("silver", 10);
    TimeTasksItemContext item("silver", {}, "");
    EXPECT_EQ(item.Text.Get(), LocalizationManager::Get("time_task_default"));
}

class SlotTasksTest : public TasksTest {
protected:
    // A string in cars is a slot, and an empty one is a slot still to be filled. The size of the
    // list is therefore the number of slots, not of cars.
    DataModel::TimeSlotsTasksData& Task(const std::string& id, std::vector<std::string> cars, DateTime updated = At(10, 8)) {
        Profile().TimeSlotsTasks.push_back({id, updated, std::move(cars), false});
        return Profile().TimeSlotsTasks.back();
    }
    TimeSlotsTasksCarsSelectionDialogController* Dialog(DataModel::TimeSlotsTasksData& task) {
        auto* dialog = ui->ShowDialog<TimeSlotsTasksCarsSelectionDialogController>(
            DialogNameConstants::TIME_SLOTS_TASKS_CARS_SELECTION);
        if (dialog) dialog->Initialize(&task);
        return dialog;
    }
    // As in the other dialog, the function returns right after the selection because the pick may
    // change the list. An id that isn't found fails the test instead of passing in silence.
    void Pick(TimeSlotsTasksCarsSelectionDialogController& dialog, const std::string& id) {
        for (const auto& listed : dialog.context->Cars)
            if (listed->GetCarData() && listed->GetCarData()->Id == id) return dialog.OnCarSelected(*listed);
        ADD_FAILURE() << id << " is not in the pick list";
    }
    void Unpick(TimeSlotsTasksCarsSelectionDialogController& dialog, const std::string& id) {
        for (const auto& tile : dialog.context->SlotsCars)
            if (tile->carId == id) return tile->OnClick();
        ADD_FAILURE() << id << " has no tile";
    }
};

TEST_F(SlotTasksTest, TheSlotCountFollowsTheShareOfActiveCarsUpToTheLimit) {
    // A quarter of 10 cars is 2.5 and gives 3 slots, or 2 where the limit is 2. With one car or
    // none there is still one slot, but a limit of 0 overrides that minimum and gives none.
    const struct {
        int cars;
        float percent;
        int maxSlots;
        std::size_t slots;
    } cases[] = {{10, 25, 4, 3}, {10, 25, 2, 2}, {1, 25, 4, 1}, {0, 25, 4, 1}, {10, 25, 0, 0}};
    for (const auto& k : cases) {
        TimeSlotsTasksConfig row{"city", "", k.percent, k.maxSlots, {"silver:1"}, 60, ""};
        const auto slots = ConfigurationsExtensions::GetSlots(row, k.cars);
        EXPECT_EQ(slots.size(), k.slots) << k.cars << " cars, at most " << k.maxSlots;
        EXPECT_TRUE(std::all_of(slots.begin(), slots.end(), [](const auto& s) { return s.empty(); }));
    }
}

TEST_F(SlotTasksTest, UnpickingMovesTheOthersUpAndPickingFillsTheFirstEmptySlot) {
    const auto a = OwnRated("car_1", 10)->Id, b = OwnRated("car_2", 10)->Id, c = OwnRated("car_3", 10)->Id;
    auto& task = Task("city", {"", "", ""});
    auto* dialog = Dialog(task);
    ASSERT_TRUE(dialog && dialog->context);
    Pick(*dialog, a);
    Pick(*dialog, b);
    EXPECT_EQ(dialog->cars, (std::vector<std::string>{a, b, ""}));
    EXPECT_FALSE(dialog->context->IsShowStartButton.Get());
    // The car in the second slot moves to the first and the gap goes to the end. The next pick
    // then lands behind it, and the number of slots stays three throughout.
    Unpick(*dialog, a);
    EXPECT_EQ(dialog->cars, (std::vector<std::string>{b, "", ""}));
    Pick(*dialog, c);
    EXPECT_EQ(dialog->cars, (std::vector<std::string>{b, c, ""}));
    EXPECT_EQ(dialog->context->SlotsCars.size(), 3u);
    Pick(*dialog, a);
    EXPECT_TRUE(dialog->context->IsShowStartButton.Get());
    // Every slot full: a further pick is ignored.
    Pick(*dialog, user->Cars.front()->Id);
    EXPECT_EQ(dialog->cars, (std::vector<std::string>{b, c, a}));
}

TEST_F(SlotTasksTest, StartStoresTheSlotsAndCountsTheAchievementOnlyWhenEverySlotIsFilled) {
    Profile().Achievements.push_back({"time_tasks", 0, 0});
    const auto a = OwnRated("car_1", 10)->Id;
    // Two slots and a single pick: the start is refused as a whole. The record keeps its empty
    // slots instead of the half-made choice, and the achievement stays at 0.
    auto& task = Task("city", {"", ""});
    auto* dialog = Dialog(task);
    ASSERT_TRUE(dialog && dialog->context);
    Pick(*dialog, a);
    dialog->OnClickStart();
    EXPECT_EQ(task.Cars, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Profile().Achievements.back().Progress, 0);

    dialog = Dialog(task);
    ASSERT_TRUE(dialog && dialog->context);
    Pick(*dialog, a);
    // The fixture's own car fills the second slot. With both filled, the start stores them in the
    // order picked and raises the achievement by one.
    Pick(*dialog, user->Cars.front()->Id);
    dialog->OnClickStart();
    EXPECT_EQ(task.Cars, (std::vector<std::string>{a, user->Cars.front()->Id}));
    EXPECT_EQ(Profile().Achievements.back().Progress, 1);
}

TEST_F(SlotTasksTest, TheTimerReadsTheMinutesAsHoursAndCountsDown) {
    auto& task = Task("city", {""});
    {
        // No slot is filled, so the task hasn't started: the item shows the full two hours with no
        // progress and offers the choice of cars, although the record has an earlier time in it.
        TimeSlotsTasksItemContext item("city");
        EXPECT_EQ(item.Progress.Get(), "02:00:00");
        EXPECT_EQ(item.CurrentProgress.Get(), 0.0f);
        EXPECT_TRUE(item.IsActiveBtnSelectCarsActive.Get());
    }
    task.Cars = std::vector<std::string>{user->Cars.front()->Id};
    task.Updated = At(10, 8);
    SetNow(At(10, 8, 30));
    TimeSlotsTasksItemContext item("city");
    // Started at 08:00 and read at 08:30, 30 of 120 minutes have passed: 0.25 done and an hour and
    // a half left. At 10:00 the time is up, and the obtain button takes the timer's place.
    EXPECT_NEAR(item.CurrentProgress.Get(), 0.25f, 1e-4);
    EXPECT_EQ(item.Timer.Get(), "01:30:00");
    EXPECT_TRUE(item.IsActiveTimer.Get());
    SetNow(At(10, 10));
    item.UpdateTimer();
    EXPECT_TRUE(item.IsActiveBtnObtain.Get());
    EXPECT_FALSE(item.IsActiveTimer.Get());
}

TEST_F(SlotTasksTest, ATaskStartedInTheFutureCountsDownFromWhenItIsRead) {
    auto& task = Task("city", {user->Cars.front()->Id});
    // The start lies twelve hours ahead. Taken as it is, it would leave fourteen hours on a task
    // of two, so the item moves it to the current time and saves it. The later reading then shows
    // one minute less.
    task.Updated = At(10, 20);
    SetNow(At(10, 8));
    TimeSlotsTasksItemContext item("city");
    EXPECT_EQ(item.Timer.Get(), "02:00:00");
    EXPECT_EQ(task.Updated, At(10, 8)) << "the start was not moved to now";
    SetNow(At(10, 8, 1));
    item.UpdateTimer();
    EXPECT_EQ(item.Timer.Get(), "01:59:00");
}

TEST_F(SlotTasksTest, TooFewFreeCarsGreyTheButton) {
    // Two slots and one owned car; the other task's car does not count.
    Task("city", {"", ""});
    {
        TimeSlotsTasksItemContext item("city");
        EXPECT_FALSE(item.IsActiveBtnSelectCarsActive.Get());
        EXPECT_TRUE(item.IsActiveBtnSelectCarsEnactive.Get());
    }
    const auto a = OwnRated("car_1", 10)->Id;
    // A second car is owned now, which would be enough for the two slots. As it is on the port
    // task, one free car is left and the button stays grey.
    Task("port", {a}, At(10, 11));
    TimeSlotsTasksItemContext item("city");
    EXPECT_TRUE(item.IsActiveBtnSelectCarsEnactive.Get());
}

TEST_F(SlotTasksTest, AClaimGrantsTheDrawnPrizeFreesTheSlotsAndHidesATaskStartedToday) {
    const auto a = OwnRated("car_1", 10)->Id;
    Task("port", {a}, At(10, 6));
    const int silver = UserProfileExtensions::GetResource(*user, "silver");
    TimeSlotsTasksItemContext item("port");
    ASSERT_TRUE(item.CanGetPrizes.Get());
    item.Claim();
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "silver"), silver + 50);
    const auto& record = Profile().TimeSlotsTasks.back();
    EXPECT_TRUE(record.IsConsumed);
    ASSERT_TRUE(record.Cars);
    // The claim clears the slots but keeps them: the list still has its entries, each of them
    // empty. Dropping the list would lose the number of slots.
    EXPECT_FALSE(record.Cars->empty());
    EXPECT_TRUE(std::all_of(record.Cars->begin(), record.Cars->end(), [](const auto& s) { return s.empty(); }));
    EXPECT_FALSE(item.IsEnabledObject.Get());
}

TEST_F(SlotTasksTest, ACarNoLongerOwnedLosesItsTileWithAnErrorAndTheRestIsFilled) {
    // No owned car has the id "sold". Of the two slots the item therefore shows one tile, the
    // empty one. The record still names a car, so the task counts as started and its timer runs.
    Task("city", {"sold", ""}, At(10, 11));
    TimeSlotsTasksItemContext item("city");
    ASSERT_EQ(item.SlotsCars.size(), 1u);
    EXPECT_FALSE(item.SlotsCars[0]->IsBusy.Get());
    EXPECT_TRUE(item.IsActiveTimer.Get());
    // Exactly one error is expected and it must name the lost id, so that the log tells which car
    // was dropped.
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_NE(errors.entries[0].text.find("sold"), std::string::npos);
}

TEST_F(SlotTasksTest, OnlyAnIdWithAWholeAmountIsAPrize) {
    // Both sides of the colon must be there, and the amount must be digits to its end: 12.5 and 5x
    // are refused, not cut down to 12 and 5. Unlike a prize of the mono series, a name without an
    // amount doesn't stand for one of it.
    const struct {
        const char* text;
        bool valid;
        int amount;
    } cases[] = {{"silver:50", true, 50}, {"crate_gold:1", true, 1}, {"silver:12.5", false, 0}, {"silver", false, 0},
                 {":5", false, 0},        {"silver:", false, 0},     {"silver:5x", false, 0}};
    for (const auto& k : cases) {
        const auto prize = TimeTasksRules::ParsePrize(k.text);
        ASSERT_EQ(prize.has_value(), k.valid) << k.text;
        if (prize) { EXPECT_EQ(prize->Amount, k.amount) << k.text; }
    }
}

}  // namespace
