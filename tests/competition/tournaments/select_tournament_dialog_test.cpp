/** @file select_tournament_dialog_test.cpp The tournament list: browsing days, the refresh of today's records, button texts and opening a tournament. */
#include <gtest/gtest.h>

#include "competition/tournaments/select_tournament_dialog_context.h"
#include "competition/tournaments/tournament_fixture.h"
#include "competition/tournaments/tournament_car_selection_controller.h"
#include "competition/tournaments/tournament_utils.h"
#include "core/utils/time_utils.h"
#include "state/localization_manager.h"
#include "config/rarity_utils.h"

namespace {

// Adds to the shared tournament fixture a way to read the list as it is shown. Tests prepare table
// rows and profile records first and open the list afterwards, then compare its buttons, in
// display order, with the ids that DayId gives for days counted from today.
class TournamentList : public testing_support::TournamentTest {
protected:
    // Ids come from the table row behind each button and are turned into text, the form in which
    // the profile's records store them.
    std::vector<std::string> Ids(const SelectTournamentDialogController& list) {
        std::vector<std::string> ids;
        for (const auto& item : list.context->TournamentItems) ids.push_back(std::to_string(item->GetConfig().id));
        return ids;
    }
};

TEST_F(TournamentList, BrowsingStopsAtTheRotationDaysLessOne) {
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    // Four steps back stop at -2. From there six steps forward need four to reach 2, and the last
    // two are ignored.
    for (int i = 0; i < 4; ++i) list->OnClickPrevDay();
    EXPECT_EQ(list->deltaDays, -2);
    EXPECT_EQ(Ids(*list), std::vector<std::string>{std::to_string(DayId(-2))});
    for (int i = 0; i < 6; ++i) list->OnClickNextDay();
    EXPECT_EQ(list->deltaDays, 2);
    // The resize below destroys table rows, so the list built from them is closed and given a
    // frame to go first.
    list->Close(false);
    Frames(1);

    Tables().Tournament.resize(1);
    // With a single row on day 1 there is one rotation day, the limit becomes 1 - 1 = 0 and
    // neither button moves the list.
    Tables().Tournament[0].day = 1;
    list = OpenList();
    list->OnClickPrevDay();
    list->OnClickNextDay();
    EXPECT_EQ(list->deltaDays, 0) << "one rotation day";
}

TEST_F(TournamentList, TodaysListKeepsAWonRunOfYesterdayDropsAnIdleOneAndAddsTodaysRecords) {
    const int yesterday = DayId(-1), today = DayId(0), other = DayId(1);
    // One win makes this run worth keeping although its day has passed.
    Record(yesterday).Progress = 1;
    Record(yesterday).IsStarted = true;
    // The call alone creates a record. It has no wins and is not today's, so the refresh removes
    // it.
    Record(other);
    // Id 777 has no row in the tournament table, so no button can be built for it, yet its two
    // wins keep the record in the profile.
    DataModel::TournamentData gone;
    gone.TournamentID = "777";
    gone.Progress = 2;
    Profile().SeriesTournaments.push_back(gone);
    auto* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Ids(*list), (std::vector<std::string>{std::to_string(yesterday), std::to_string(today)}))
        << "the idle record goes, a row-less record with wins gives no button";
    EXPECT_TRUE(std::any_of(Profile().SeriesTournaments.begin(), Profile().SeriesTournaments.end(),
                            [](const auto& r) { return r.TournamentID == "777"; }))
        << "a record with wins stays stored";
    // The front button is yesterday's run. It can still be opened and becomes the current
    // tournament, but its dialog is locked.
    list->OnClickTournament(*list->context->TournamentItems.front());
    Frames(1);
    auto* dialog = Find<TournamentController>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Profile().CurrentTournamentID, std::to_string(yesterday));
    EXPECT_TRUE(dialog->context->IsLocked.Get()) << "yesterday's run is no longer among today's";
    // The dialog works on the list's own button context and not on one built anew.
    EXPECT_EQ(dialog->context->TournamentBtnContext, list->context->TournamentItems.front());
}

TEST_F(TournamentList, ALaterDaysButtonCountsDownToItsDay) {
    const TimeSpan toReset = GameDateTime::GetNextDayResetTimer();
    const Utils::TimeUtils::TimeUnitNames units{LocalizationManager::Get("time_unit_day"), LocalizationManager::Get("time_unit_hour"),
                                                LocalizationManager::Get("time_unit_minute"), LocalizationManager::Get("time_unit_second")};
    // The reset timer already covers the time to tomorrow, so a delta of 1 adds nothing and a
    // delta of 2 adds 24 hours. With 5 hours to the reset, the buttons count from 5 and 29 hours.
    for (int delta : {1, 2}) {
        const SeriesTournamentButtonItemContext button(RaceOrigin::Tournament, Row(DayId(delta)), delta);
        EXPECT_FALSE(button.IsUnlocked.Get());
        EXPECT_EQ(button.UnlockPoints.Get(), LocalizationManager::Get("tournament_will_start") + ": " +
                                                 Utils::TimeUtils::ToLowString(toReset + TimeSpan::FromHours(24LL * (delta - 1)), units));
    }
}

TEST_F(TournamentList, AButtonShowsTheRulesAndTheLastStagesPrizes) {
    // A reference to the table row itself: the edits below must come before the button is
    // constructed, since it takes its texts from the row.
    TournamentConfig& row = Row(DayId(0));
    row.cogMin = 0;
    row.cogMax = 350;
    row.carRarity = {"rare", "epic"};
    row.carClass = {"class1", "class3"};
    row.partBrands = {"TAMPA"};
    const SeriesTournamentButtonItemContext button(RaceOrigin::Tournament, row, 0);
    // A minimum of 0 means no lower limit and leaves the text empty, while the maximum is written
    // as "< 350".
    EXPECT_EQ(button.CogMin.Get(), "");
    EXPECT_EQ(button.CogMax.Get(), "< 350");
    auto colour = [](const char* rarity) {
        const engine::Color32 c = RarityUtils::GetRarityColor(rarity);
        // Six hexadecimal digits and the terminating zero.
        char hex[7];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", c.r, c.g, c.b);
        return std::string(hex);
    };
    // Rarities keep the row's order, each in its own colour tag, with a comma and a space between
    // them.
    EXPECT_EQ(button.CarRarity.Get(), "<color=#" + colour("rare") + ">" + LocalizationManager::Get("rare") + "</color>, <color=#" + colour("epic") + ">" +
                                       LocalizationManager::Get("epic") + "</color>");
    EXPECT_TRUE(button.IsCoupe.Get());
    EXPECT_TRUE(button.IsCrossover.Get());
    EXPECT_FALSE(button.IsSedan.Get());
    EXPECT_FALSE(button.IsAll.Get());
    EXPECT_EQ(button.PrizeSilver.Get(), "500");
    EXPECT_EQ(button.PrizeCards.Get(), "9");
    EXPECT_TRUE(button.BrandTampa.Get());
    // Naming one brand turns off the "all parts" mark and shows the brand block. The rarity block
    // stays hidden, as this test sets no part rarities.
    EXPECT_FALSE(button.PartsAll.Get());
    EXPECT_TRUE(button.ShowPartsBrands.Get());
    EXPECT_FALSE(button.ShowPartsRarity.Get());
}

TEST_F(TournamentList, ATournamentDialogDestroyedRebuildsItsList) {
    auto* list = OpenList();
    list->OnClickTournament(*list->context->TournamentItems.front());
    Frames(1);
    auto* dialog = Find<TournamentController>();
    ASSERT_NE(dialog, nullptr);
    // Start opens the car selection, which is closed at once. That is enough to mark the run as
    // started, as the rebuilt list shows at the end.
    dialog->OnClickStart();
    Find<TournamentCarSelectionController>()->Close(false);
    // Kept from before the dialog closes, to tell a newly built item from one updated in place. It
    // still reads as not started, because the list refreshes when the dialog is destroyed and not
    // when the run starts.
    const auto before = list->context->TournamentItems.front();
    EXPECT_FALSE(before->IsStarted.Get());
    dialog->Close(false);
    Frames(2);
    ASSERT_FALSE(list->context->TournamentItems.empty());
    EXPECT_NE(list->context->TournamentItems.front(), before) << "rebuilt";
    EXPECT_TRUE(list->context->TournamentItems.front()->IsStarted.Get());
    EXPECT_FALSE(list->dialog);
}

}  // namespace
