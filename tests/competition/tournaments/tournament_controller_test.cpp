/** @file tournament_controller_test.cpp The tournament dialog: stage texts, lock reasons, the free and paid start, and the stop with its crate. */
#include <gtest/gtest.h>

#include "competition/tournaments/tournament_car_selection_controller.h"
#include "competition/tournaments/tournament_fixture.h"
#include "competition/tournaments/tournament_timer_alert_controller.h"
#include "config/configurations.h"
#include "config/league_records.h"
#include "economy/crate_opening_dialog_controller.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/localization_manager.h"

namespace {

// Drives the tournament dialog through its click handlers against a test profile and reads back
// its context texts, the tournament record and whichever crate dialog opened. Each test takes an
// id from DayId, edits that row or record, and opens the dialog afterwards, because the fixture
// builds the dialog's button from the row at that moment. A frame is run after most stops and
// closes, before their outcome is looked at. Unless a test edits its row, three stages pay 100,
// 250 and 500 silver with 2, 5 and 9 cards, and a restart costs 10 gold.
class TournamentDialog : public testing_support::TournamentTest {
protected:
    static std::string L(const std::string& key) { return LocalizationManager::Get(key); }
    void SetAmount(const std::string& id, int amount) { Profile().Resources[id] = amount; }
    // Points into the shared crate table, or is null when the row is missing. Erasing or adding
    // rows makes an earlier result dangle, so ask again after such a change.
    const LeagueCratesConfig* StageCrateRow() const {
        for (const auto& crate : GlobalData::Configurations->LeagueCrates)
            if (crate.id == "crate_tournament_0") return &crate;
        return nullptr;
    }
    /// The "silver, cards" of the crate the crate opening dialog opened; empty when none is open.
    std::string OpenedCrate() {
        // The amounts come from the crate dialog's own config and not from the shared row, so a
        // test can see a filled copy beside an untouched original. Dialogs that exist but are not
        // opened are passed over.
        for (auto* dialog : engine().FindObjectsOfType<CrateOpeningDialogController>())
            if (dialog->IsOpened())
                return std::to_string(dialog->leagueCrateConfig.money) + " silver, " +
                       std::to_string(dialog->leagueCrateConfig.cardsTotalAmount) + " cards";
        return {};
    }
};

// The prize arrays hold running totals, not the pay of a single stage. With two wins the crate
// stands at 250 silver and 5 cards, and the next stage shows the difference: 500 - 250 = +250 and
// 9 - 5 = +4.
TEST_F(TournamentDialog, StageTextsFollowTheWinsAndTheStopOpensTheStageCrateOnACopy) {
    const int id = DayId(0);
    struct Case {
        int progress;
        const char *silver, *cards, *nextSilver, *nextCards;
        bool next;
    };
    // No win, a middle stage and a full run. At three wins no stage is left, so the last case's
    // next texts are placeholders that the check below skips.
    for (const Case& c : {Case{0, "0", "0", "+100", "+2", true}, Case{2, "250", "5", "+250", "+4", true},
                          Case{3, "500", "9", "", "", false}}) {
        Record(id).IsStarted = true;
        Record(id).Progress = c.progress;
        auto* dialog = OpenTournament(id);
        ASSERT_NE(dialog, nullptr);
        const auto& ctx = *dialog->context;
        EXPECT_EQ(ctx.CurrentSilver.Get(), c.silver) << c.progress;
        EXPECT_EQ(ctx.CurrentCards.Get(), c.cards) << c.progress;
        EXPECT_EQ(ctx.IsShowNext.Get(), c.next) << c.progress;
        if (c.next) {
            EXPECT_EQ(ctx.NextSilver.Get(), c.nextSilver) << c.progress;
            EXPECT_EQ(ctx.NextCards.Get(), c.nextCards) << c.progress;
        }
        EXPECT_FLOAT_EQ(ctx.Progress.Get(), c.progress / 3.0f);
        dialog->Close(false);
        Frames(1);
    }

    ASSERT_NE(StageCrateRow(), nullptr);
    // A copy by value, taken before the stop. A pointer would compare the row with itself and
    // never notice a write.
    const LeagueCratesConfig before = *StageCrateRow();
    // The record still carries the three wins of the last case, which is why the stop is expected
    // to pay the top totals, 500 and 9.
    auto* dialog = OpenTournament(id);
    // A used card is put in so that the stop has something to clear; on an empty map the
    // UsedUCards check would pass without any work done.
    Record(id).UsedUCards["hatch_gt"] = {std::string("uc_engine_common_ROCKET")};
    dialog->OnClickStop();
    Frames(1);
    EXPECT_EQ(OpenedCrate(), "500 silver, 9 cards");
    EXPECT_EQ(StageCrateRow()->money, before.money) << "the shared row is not written";
    EXPECT_EQ(StageCrateRow()->cardsTotalAmount, before.cardsTotalAmount);
    const auto& record = Record(id);
    EXPECT_FALSE(record.IsStarted);
    EXPECT_TRUE(record.NeedRestart);
    EXPECT_EQ(record.Progress, 0);
    EXPECT_TRUE(record.UsedUCards.empty());
    EXPECT_EQ(Find<TournamentController>(), nullptr) << "the stop closes the dialog";
}

TEST_F(TournamentDialog, ARunAtItsLossLimitShowsNoNextRaceAndItsStopStillOpensTheCrate) {
    const int id = DayId(0);
    // The limit is lowered to meet the two losses set below. It has to change before
    // OpenTournament, which hands the row to the button. The single win still pays the first
    // stage, 100 silver and 2 cards.
    Row(id).looseMax = 2;
    Record(id).IsStarted = true;
    Record(id).Progress = 1;
    Record(id).Lose = 2;
    auto* dialog = OpenTournament(id);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->context->IsShowNext.Get());
    EXPECT_FALSE(dialog->context->CanNext.Get());
    EXPECT_EQ(dialog->context->Alert.Get(), L("tournament_losing_alert"));
    EXPECT_EQ(dialog->context->LoseCount.Get(), L("tournament_lose") + ": 2/2");
    dialog->OnClickStop();
    Frames(1);
    EXPECT_EQ(OpenedCrate(), "100 silver, 2 cards");
}

// A started run without a win still ends and asks for a restart; only the crate is left out.
TEST_F(TournamentDialog, AStopWithoutAWinOpensNoCrate) {
    const int id = DayId(0);
    Record(id).IsStarted = true;
    OpenTournament(id)->OnClickStop();
    Frames(1);
    EXPECT_EQ(OpenedCrate(), "");
    EXPECT_TRUE(Record(id).NeedRestart);
}

// The run may be reset only once its crate has opened. Clearing the record first would lose the
// two won stages, so wins, losses and the started flag all have to survive the failed stop.
TEST_F(TournamentDialog, AStopThatCannotOpenItsCrateKeepsTheRun) {
    const int id = DayId(0);
    auto& rows = const_cast<Configurations&>(*GlobalData::Configurations).LeagueCrates;
    std::erase_if(rows, [](const LeagueCratesConfig& r) { return r.id == "crate_tournament_0"; });
    Record(id).IsStarted = true;
    Record(id).Progress = 2;
    Record(id).Lose = 1;
    auto* dialog = OpenTournament(id);
    ASSERT_NE(dialog, nullptr);
    dialog->OnClickStop();
    Frames(1);
    EXPECT_EQ(OpenedCrate(), "");
    const auto& record = Record(id);
    EXPECT_TRUE(record.IsStarted);
    EXPECT_EQ(record.Progress, 2) << "the won stages wait for their crate";
    EXPECT_EQ(record.Lose, 1);
    EXPECT_FALSE(record.NeedRestart);
}

// The first case has every reason at once, a level too low, no admitted car and a past day, and
// must show the level alone. A later day is locked too, but it has an empty lock text and raises
// the start alert instead.
TEST_F(TournamentDialog, LockReasonsComeInTheirOrderAndALockedStartChangesNothing) {
    struct Case {
        const char* what;
        int delta;
        int userLevel;
        bool car;
        std::string alert;
        bool startAlert;
    };
    for (const Case& c : {Case{"below the level, a past day", -1, 99, false, "99 " + L("level_exp"), false},
                          Case{"today, no admitted car", 0, 0, false, L("tournament_free_car_alert"), false},
                          Case{"a past day", -1, 0, true, L("tournament_over"), false},
                          Case{"a later day", 1, 0, true, "", true}}) {
        const int id = DayId(c.delta);
        Row(id).userLevel = c.userLevel;
        // An empty model list admits any car, while a list with only an unknown model admits none.
        Row(id).carModels = c.car ? std::vector<std::string>{} : std::vector<std::string>{"no_such_model"};
        auto* dialog = OpenTournament(id, c.delta);
        ASSERT_NE(dialog, nullptr) << c.what;
        EXPECT_TRUE(dialog->context->IsLocked.Get()) << c.what;
        EXPECT_EQ(dialog->context->LockedAlert.Get(), c.alert) << c.what;
        EXPECT_EQ(dialog->context->IsShowStartAlert.Get(), c.startAlert) << c.what;
        // Exactly the restart price, so a refused paid start is due to the lock and not to a short
        // balance.
        SetAmount("gold", 10);
        // Taken after the dialog has opened, so the comparison covers only what the three clicks
        // do.
        const auto before = Profile().SeriesTournaments;
        dialog->OnClickStart();
        dialog->OnClickStartByGold();
        dialog->OnClickNext();
        Frames(1);
        EXPECT_EQ(Profile().SeriesTournaments, before) << c.what;
        EXPECT_EQ(UserProfileExtensions::GetResource(*user, "gold"), 10) << c.what;
        EXPECT_EQ(Find<TournamentCarSelectionController>(), nullptr) << c.what;
        dialog->Close(false);
        Frames(1);
        Row(id).userLevel = 0;
        Row(id).carModels = {};
    }
}

TEST_F(TournamentDialog, OnlyTheFirstStartOfAGameDayIsFreeAndAPaidStartTakesThePrice) {
    const int id = DayId(0);
    auto* dialog = OpenTournament(id);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->context->IsFirstTournament.Get()) << "never started";
    EXPECT_TRUE(dialog->context->CanStartFree.Get());
    dialog->OnClickStart();
    Frames(1);
    EXPECT_TRUE(Record(id).IsStarted);
    EXPECT_NE(Find<TournamentCarSelectionController>(), nullptr) << "the start opens the car list";
    Find<TournamentCarSelectionController>()->Close(false);
    dialog->OnClickStop();
    Frames(1);

    dialog = OpenTournament(id);
    EXPECT_FALSE(dialog->context->IsFirstTournament.Get()) << "started and stopped today";
    EXPECT_TRUE(dialog->context->CanStartPaid.Get());
    SetAmount("gold", 10);
    dialog->OnClickStartByGold();
    EXPECT_TRUE(Record(id).IsStarted);
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "gold"), 0) << "exactly the price leaves 0";
    Find<TournamentCarSelectionController>()->Close(false);
    dialog->OnClickStop();
    Frames(1);

    // The clock moves from noon on 9 January to noon on 10 January, past one daily reset, and
    // DayId(0) then names another row. Its record gets yesterday's start; left empty, it would
    // only repeat the "never started" check above.
    const DateTime started = Record(id).DateLastStarted;
    SetNow(*DateTime::FromParts(2026, 1, 10, 12, 0, 0, DateTimeKind::Utc));
    const int next = DayId(0);
    Record(next).DateLastStarted = started;
    dialog = OpenTournament(next);
    EXPECT_TRUE(dialog->context->IsFirstTournament.Get()) << "a start before the reset";
}

TEST_F(TournamentDialog, APaidStartShortOfThePriceOpensThePricesOwnAlertAndABadPriceIsRefused) {
    const int id = DayId(0);
    // A start dated now uses up the day's free one, so the dialog is in its paid state.
    Record(id).DateLastStarted = GameDateTime::UtcNow();
    Row(id).restartPrice = "tournament_ticket:1";
    auto* dialog = OpenTournament(id);
    dialog->OnClickStartByGold();
    Frames(1);
    EXPECT_NE(Find<TournamentTimerAlertController>(), nullptr);
    EXPECT_FALSE(Record(id).IsStarted);
    dialog->Close(false);
    Frames(1);

    Row(id).restartPrice = "not a price";
    SetAmount("silver", 100);
    dialog = OpenTournament(id);
    dialog->OnClickStartByGold();
    EXPECT_FALSE(Record(id).IsStarted);
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "silver"), 100);
}

// The stage count is the smaller array size. With three silver entries and one card entry there is
// one stage, so one win gives 1/1 = 1.0 and no next race.
TEST_F(TournamentDialog, UnequalOrEmptyPrizeArraysCountTheShorterAsTheStages) {
    const int id = DayId(0);
    Row(id).prizeCardsAmount = {2};
    Record(id).IsStarted = true;
    Record(id).Progress = 1;
    auto* dialog = OpenTournament(id);
    EXPECT_FALSE(dialog->context->IsShowNext.Get());
    EXPECT_FLOAT_EQ(dialog->context->Progress.Get(), 1.0f);
    dialog->Close(false);
    Frames(1);
    // With no silver entry there are no stages. Progress must then read 0 and not divide by zero,
    // and the stop opens no crate although the record still counts a win.
    Row(id).prizeSilver.clear();
    dialog = OpenTournament(id);
    EXPECT_EQ(dialog->context->CurrentSilver.Get(), "0");
    EXPECT_FLOAT_EQ(dialog->context->Progress.Get(), 0.0f);
    dialog->OnClickStop();
    Frames(1);
    EXPECT_EQ(OpenedCrate(), "");
}

}  // namespace
