/** @file contracts_test.cpp Contracts: earnings by the cars' cog, the time values, take, the car selection, run, update and back. */
#include <gtest/gtest.h>

#include "campaign/contracts/contract_car_selection_controller.h"
#include "campaign/contracts/contracts_controller.h"
#include "campaign/contracts/contracts_utils.h"
#include "campaign/hub_goals_fixture.h"
#include "economy/rewards_controller.h"
#include "profile/car_data_extensions.h"
#include "profile/economy_data.h"
#include "state/game_error_event.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_type.h"

namespace {

using namespace hub_goals_test;

// Plays contracts against a clock the tests set. A record in the profile holds the car ids, the
// start, the last update and the sum banked by then; what it has earned is that sum plus the cars'
// hourly rate since the last update, up to the contract's end. The contracts screen shows and pays
// out records, while the selection dialog edits its own list of cars and writes it to the profile
// only on run or update. Tests put their records in place before they open the screen or dialog
// that reads them.
class ContractsTest : public HubGoalsTest {
protected:
    ContractsController* Screen() {
        return ui->ShowScreen<ContractsController>(ScreenType::Contracts, {}, true);
    }
    ContractCarSelectionController* Selection(int contract) {
        auto* dialog = ui->ShowDialog<ContractCarSelectionController>(DialogNameConstants::CONTRACT_CAR_SELECTION);
        // Only a row of the contracts table initialises the dialog, so the id passed in must be
        // one of its rows.
        if (dialog)
            for (const auto& row : GlobalData::Configurations->Contracts)
                if (row.id == contract) dialog->Initialize(row);
        return dialog;
    }
    // The record counts as last updated at its start, with nothing banked. The reference is to the
    // profile's own record, so a test can read through it what a dialog changes later.
    DataModel::ContractData& Running(int contract, std::vector<std::string> cars, DateTime started) {
        Profile().Contracts.push_back({contract, started, started, std::move(cars), 0});
        return Profile().Contracts.back();
    }
    static std::vector<std::string> Models(const std::vector<std::shared_ptr<CarContext>>& cars) {
        std::vector<std::string> ids;
        // The suffix lets one comparison check both the order and the lock.
        for (const auto& car : cars) ids.push_back(car->Source().id + (car->Locked ? " locked" : ""));
        return ids;
    }
    static std::vector<std::string> Slots(const std::vector<std::shared_ptr<ContractCarItemContext>>& slots) {
        std::vector<std::string> ids;
        // A plus stands for an empty slot, so the expected lists also fix how many slots there
        // are.
        for (const auto& slot : slots) ids.push_back(slot->IsBusy ? slot->carId : "+");
        return ids;
    }
};

TEST_F(ContractsTest, CarsEarnTheirCogTimesTheLootAnHourAndTakePaysUpToTheEnd) {
    // The fixture's own cars go first, so that only the two rated ones can earn.
    user->Cars.clear();
    const auto a = OwnRated("car_1", 100), b = OwnRated("car_2", 150);
    // Contract 1 lasts two hours and the clock stands at 12:00, so a start at 11:00 leaves one
    // hour run and one to go.
    Running(1, {a->Id, b->Id}, At(10, 11));
    const int silver = Amount("silver");
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->context->Items.size(), 2u);
    auto& item = *screen->context->Items[0];
    EXPECT_TRUE(item.IsRunning.Get());
    // Cogs of 100 and 150 at 2 silver each make (100 + 150) * 2 = 500 an hour.
    EXPECT_EQ(item.AllCarsMoneyPerHour.Get(), "500");
    EXPECT_EQ(item.TotalSum.Get(), "500");
    EXPECT_EQ(item.TimeLeft.Get(), "1:00:00");
    EXPECT_EQ(item.MoneyPerHour.Get(), "2");
    EXPECT_EQ(Slots(item.ContractCars), (std::vector<std::string>{a->Id, b->Id}));
    EXPECT_FALSE(screen->context->Items[1]->IsRunning.Get());
    EXPECT_EQ(screen->context->Items[1]->TotalSum.Get(), "") << "a free contract keeps its empty values";

    item.OnTakeBtnHandler();  // before the end: still what the whole time earns
    // Two full hours at 500, although only one has passed.
    EXPECT_EQ(Amount("silver") - silver, 1000);
    EXPECT_TRUE(Profile().Contracts.empty());
    EXPECT_FALSE(screen->context->Items[0]->IsRunning.Get());
    auto* rewards = Top<RewardsController>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Items(), (std::vector<DataModel::Constants::ResourceItem>{{"silver", 1000}}));
}

TEST_F(ContractsTest, EarningsDropTheFractionAndStopAtTheEnd) {
    DataModel::ContractData data{1, At(10, 12), At(10, 12), {}, 7};
    // With 7 banked at 12:00: a second at 1000 an hour is 0.28 and adds nothing, four seconds are
    // 1.11 and add 1, an hour adds 1000. A time before the last update adds nothing and takes
    // nothing away.
    const struct {
        int rate, seconds, earned;
    } cases[] = {{1000, 1, 7}, {1000, 4, 8}, {1000, 3600, 1007}, {0, 3600, 7}, {1000, -60, 7}};
    for (const auto& k : cases)
        EXPECT_EQ(ContractsUtils::EarningsAt(data, k.rate, At(10, 12) + TimeSpan::FromSeconds(k.seconds)), k.earned)
            << k.rate << " for " << k.seconds << " s";

    user->Cars.clear();
    const auto car = OwnRated("car_1", 100);
    // 100 * 2 an hour over both hours makes the 400 expected below.
    Running(1, {car->Id}, At(10, 10));  // ends at 12:00, now
    auto* screen = Screen();
    auto& item = *screen->context->Items[0];
    EXPECT_TRUE(item.TimeIsOver.Get()) << "over at the end exactly";
    EXPECT_EQ(item.TotalSum.Get(), "400");
    EXPECT_EQ(item.TimeLeft.Get(), "0:00:00");
    SetNow(At(10, 13));
    item.UpdateTimeValues(GameDateTime::UtcNow());
    EXPECT_EQ(item.TotalSum.Get(), "400") << "the sum stops at the end";
    EXPECT_EQ(item.TimeLeft.Get(), "0:00:00");
    // Setting the clock back shows that the values are worked out anew from the time passed in:
    // being over is not remembered.
    SetNow(At(10, 11, 59));
    item.UpdateTimeValues(GameDateTime::UtcNow());
    EXPECT_FALSE(item.TimeIsOver.Get());
    EXPECT_TRUE(item.IsChangeable.Get());
    EXPECT_EQ(item.TimeLeft.Get(), "0:01:00");
}

TEST_F(ContractsTest, AnUnknownContractIsKeptAndAMissingCarIsReportedAndSkipped) {
    // No row of the table has id 9, so this record gets no item on the screen, yet it must stay in
    // the profile.
    Running(9, {"gone"}, At(10, 11));
    Running(1, {"gone", user->Cars[0]->Id}, At(10, 11));
    std::vector<std::string> errors;
    struct Sink {
        std::vector<std::string>* errors;
        void On(Events::Event& e) { errors->push_back(static_cast<GameErrorEvent&>(e).text); }
    };
    // The same sink and method are bound again for the removal, which is how the listener is
    // found.
    auto sink = std::make_shared<Sink>(Sink{&errors});
    EventManager::AddEventListener(GameErrorEvent::ID, Events::EventHandler::Bind(sink, &Sink::On));
    auto* screen = Screen();
    // The sink writes into a local vector, so it is taken off the bus before the test goes on.
    EventManager::RemoveEventListener(GameErrorEvent::ID, Events::EventHandler::Bind(sink, &Sink::On));
    ASSERT_EQ(screen->context->Items.size(), 2u) << "only the table's contracts are shown";
    EXPECT_EQ(Profile().Contracts.size(), 2u);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), "ERROR car with id gone not found");
    EXPECT_EQ(screen->context->Items[0]->ContractCars.size(), 0u) << "one slot per owned car, the failed one skipped";
}

TEST_F(ContractsTest, TakePaysEveryOwnedCarOfTheRecordPastAMissingOne) {
    user->Cars.clear();
    const auto a = OwnRated("car_1", 100), b = OwnRated("car_2", 150);
    // The missing id stands first, to show that it does not cut off the cars behind it: rate and
    // pay equal those of the two owned cars alone.
    Running(1, {"gone", a->Id, b->Id}, At(10, 11));
    const int silver = Amount("silver");
    auto* screen = Screen();
    ASSERT_NE(screen, nullptr);
    auto& item = *screen->context->Items[0];
    EXPECT_EQ(item.AllCarsMoneyPerHour.Get(), "500");
    EXPECT_EQ(item.TotalSum.Get(), "500");
    item.OnTakeBtnHandler();
    EXPECT_EQ(Amount("silver") - silver, 1000);
    auto* rewards = Top<RewardsController>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Items(), (std::vector<DataModel::Constants::ResourceItem>{{"silver", 1000}}));
}

TEST_F(ContractsTest, TheListSkipsOtherContractsCarsAndPutsTheLockedModelsLast) {
    user->Cars.clear();
    const auto c1 = OwnRated("car_1", 100), c2 = OwnRated("car_2", 100), c4 = OwnRated("car_4", 100);
    // car_2 is busy in contract 2, so it must be absent from the list for contract 1.
    Running(2, {c2->Id}, At(10, 11, 30));
    auto* dialog = Selection(1);
    ASSERT_NE(dialog, nullptr);
    // Owned cars come first. car_0, car_3 and car_5 are not owned and follow as locked models.
    EXPECT_EQ(Models(dialog->context->Cars),
              (std::vector<std::string>{"car_4", "car_1", "car_0 locked", "car_3 locked", "car_5 locked"}));
    EXPECT_EQ(Slots(dialog->context->ContractCars), (std::vector<std::string>{"+", "+", "+"}));
    EXPECT_FALSE(dialog->context->CanRun.Get());
    EXPECT_FALSE(dialog->context->IsShowRun.Get());

    // Index 2 is car_0, the first locked entry.
    dialog->OnCarSelected(*dialog->context->Cars[2]);
    EXPECT_TRUE(dialog->carIds.empty()) << "a locked model is not picked";
    dialog->OnCarSelected(*dialog->context->Cars[1]);
    EXPECT_EQ(dialog->carIds, std::vector<std::string>{c1->Id});
    // A picked car moves from the list to the first free slot; clicking that slot puts it back at
    // its old place in the list.
    EXPECT_EQ(Models(dialog->context->Cars), (std::vector<std::string>{"car_4", "car_0 locked", "car_3 locked", "car_5 locked"}));
    EXPECT_EQ(Slots(dialog->context->ContractCars), (std::vector<std::string>{c1->Id, "+", "+"}));
    // The expected sum is built from the cog the slot shows, at 2 silver for each point.
    EXPECT_EQ(dialog->context->SumPerHour.Get(), std::to_string(2 * std::stoi(dialog->context->ContractCars[0]->Cog.Get())));
    EXPECT_TRUE(dialog->context->IsShowRun.Get());
    dialog->context->ContractCars[1]->OnClick();
    EXPECT_EQ(dialog->carIds.size(), 1u) << "an empty slot does nothing";
    dialog->context->ContractCars[0]->OnClick();
    EXPECT_TRUE(dialog->carIds.empty());
    EXPECT_EQ(Models(dialog->context->Cars),
              (std::vector<std::string>{"car_4", "car_1", "car_0 locked", "car_3 locked", "car_5 locked"}));

    // The other contract's own dialog shows its car in a slot.
    dialog->Close(false);
    auto* other = Selection(2);
    EXPECT_EQ(Slots(other->context->ContractCars), (std::vector<std::string>{c2->Id, "+", "+"}));
    // The contract is running already, so update is offered in place of run.
    EXPECT_TRUE(other->context->IsShowUpdate.Get());
    EXPECT_FALSE(other->context->IsShowRun.Get());
    (void)c4;
}

TEST_F(ContractsTest, RunStartsTheContractAndBackChangesNothing) {
    user->Cars.clear();
    const auto car = OwnRated("car_1", 100);
    auto* screen = Screen();
    screen->context->Items[0]->OnStartBtnHandler();
    auto* dialog = Top<ContractCarSelectionController>();
    ASSERT_NE(dialog, nullptr);
    // Picked but not run: the choice lives in the dialog alone, and going back drops it.
    dialog->OnCarSelected(*dialog->context->Cars[0]);
    dialog->OnBackBtnHandler();
    Frames(2);
    EXPECT_TRUE(Profile().Contracts.empty());
    EXPECT_TRUE(Profile().Achievements.empty()) << "back counts no start";

    screen->context->Items[0]->OnStartBtnHandler();
    // The start button opens the dialog again, so the old pointer must not be reused.
    dialog = Top<ContractCarSelectionController>();
    ASSERT_NE(dialog, nullptr);
    dialog->OnCarSelected(*dialog->context->Cars[0]);
    // Starts listening only now, so that a save heard later comes from the run and not from
    // opening the dialogs.
    career_test::BusRecorder bus({"SAVE_GAME"});
    const DateTime now = GameDateTime::UtcNow();
    dialog->OnRunBtnHandler();
    Frames(2);
    ASSERT_EQ(Profile().Contracts.size(), 1u);
    const auto& data = Profile().Contracts[0];
    EXPECT_EQ(data.contractId, 1);
    EXPECT_EQ(data.carIds, std::vector<std::string>{car->Id});
    EXPECT_EQ(data.StartedTime, now);
    EXPECT_EQ(data.LastUpdateTime, now);
    EXPECT_EQ(data.sum, 0);
    ASSERT_EQ(Profile().Achievements.size(), 1u);
    // One count for the run; the first opening, left by back, added none.
    EXPECT_EQ(Profile().Achievements[0].Progress, 1);
    EXPECT_FALSE(bus.heard().empty());
    EXPECT_TRUE(screen->context->Items[0]->IsRunning.Get());
}

TEST_F(ContractsTest, AnUpdateBanksTheOldCarsEarningsAndKeepsTheStart) {
    user->Cars.clear();
    const auto slow = OwnRated("car_1", 150), fast = OwnRated("car_2", 400);
    // Started at 11:00 and so due to end at 13:00, one hour after the present time.
    auto& data = Running(1, {slow->Id}, At(10, 11));
    auto* dialog = Selection(1);
    // Frees the slot first, after which the faster car heads the list.
    dialog->context->ContractCars[0]->OnClick();
    dialog->OnCarSelected(*dialog->context->Cars[0]);
    ASSERT_EQ(dialog->carIds, std::vector<std::string>{fast->Id});
    // The list refreshed the cars' cog; the earnings follow what the cars hold now.
    const int slowRate = 2 * CarDataExtensions::GetCog(slow.get(), false, true);
    const int fastRate = 2 * CarDataExtensions::GetCog(fast.get(), false, true);
    ASSERT_NE(slowRate, fastRate);
    dialog->OnUpdateBtnHandler();
    EXPECT_EQ(data.sum, slowRate) << "an hour at the old cars' rate";
    EXPECT_EQ(data.StartedTime, At(10, 11));
    // Moving the last update to 12:00 keeps the banked hour from being counted twice, while the
    // unchanged start keeps the end at 13:00.
    EXPECT_EQ(data.LastUpdateTime, At(10, 12));
    EXPECT_EQ(data.carIds, std::vector<std::string>{fast->Id});
    // Half an hour at the new rate on top of the banked hour. The rate is twice a whole cog, so
    // halving it loses nothing.
    EXPECT_EQ(ContractsUtils::EarningsAt(data, ContractsUtils::Rate(data.carIds, 2), At(10, 12, 30)), slowRate + fastRate / 2);

    // Past the end the dialog no longer updates: the earnings up to the end are the take's.
    SetNow(At(10, 14));
    auto* late = Selection(1);
    EXPECT_FALSE(late->context->IsShowUpdate.Get());
    // Calls the handler although its button is hidden: it must itself refuse once the contract is
    // over.
    late->OnUpdateBtnHandler();
    EXPECT_EQ(data.sum, slowRate);
    EXPECT_EQ(data.LastUpdateTime, At(10, 12));
}

}  // namespace
