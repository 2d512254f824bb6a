/** @file tournament_timer_alert_test.cpp The ticket alert's timer to the next ticket, and its speed-up. */
#include <gtest/gtest.h>

#include <regex>

#include "competition/tournaments/tournament_fixture.h"
#include "competition/tournaments/tournament_timer_alert_controller.h"
#include "state/localization_manager.h"
#include "ui/dialog_utils.h"

namespace {

class TournamentTicketAlert : public testing_support::TournamentTest {};

TEST_F(TournamentTicketAlert, ShowsTheMinutesAndSecondsToTheNextTicketAndEmptyWithoutOne) {
    // Two of three tickets, the last one taken ten minutes ago: the next comes in about 20 minutes.
    Profile().Resources["tournament_ticket"] = 2;
    Profile().ResourcesTimers["tournament_ticket"] = GameDateTime::UtcNow() + TimeSpan::FromSeconds(-600);
    auto* alert = dynamic_cast<TournamentTimerAlertController*>(DialogUtils::ShowAlertDialogByCurrency("tournament_ticket", 1));
    ASSERT_NE(alert, nullptr) << "the ticket's alert is the tournament's timer alert";
    Frames(1);
    const std::string pattern = LocalizationManager::Get("tournament_timer_alert", {"(\\d\\d):(\\d\\d)"});
    std::smatch match;
    const std::string shown = alert->Timer->text;
    ASSERT_TRUE(std::regex_match(shown, match, std::regex(pattern))) << shown;
    const int seconds = std::stoi(match[1]) * 60 + std::stoi(match[2]);
    EXPECT_GT(seconds, 19 * 60);
    EXPECT_LE(seconds, 20 * 60);

    Profile().Resources["tournament_ticket"] = 3;
    alert->UpdateTimer();
    EXPECT_EQ(alert->Timer->text, "") << "no ticket to wait for";
    alert->OnSpeedUpHandler();
    EXPECT_EQ(std::any_cast<bool>(alert->Result()), true);
}

}  // namespace
