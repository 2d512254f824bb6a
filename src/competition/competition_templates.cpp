/** @file competition_templates.cpp Registers the season tops, their reward dialog, the new-season notice, the daily championship, its entry chain and its points track, the league points alert, the league panel and leagues dialog, the arena, PvP and the tournaments. */
#include "competition/competition_templates.h"

#include "competition/arena/arena_templates.h"
#include "competition/chain/chain_templates.h"
#include "competition/championship/championship_templates.h"
#include "competition/championship_path_to_glory_templates.h"
#include "competition/leaders_board_dialog_controller.h"
#include "competition/leagues/league_panel_controller.h"
#include "competition/leagues/leagues_info_dialog_controller.h"
#include "competition/league_points_alert_controller.h"
#include "competition/new_season_dialog_controller.h"
#include "competition/pvp/pvp_rivals_dialog_controller.h"
#include "competition/season_rewards_dialog_controller.h"
#include "competition/tournaments/tournament_templates.h"

namespace CompetitionTemplates {

void Register() {
    LeadersBoardDialogController::RegisterTemplates();
    SeasonRewardsDialogController::RegisterTemplate();
    NewSeasonDialogController::RegisterTemplate();
    ChampionshipTemplates::Register();
    ChainTemplates::Register();
    ChampionshipPathToGloryTemplates::Register();
    LeaguePointsAlertController::RegisterTemplate();
    ArenaTemplates::Register();
    LeaguePanelController::RegisterTemplate();
    LeaguesInfoDialogController::RegisterTemplates();
    PvpRivalsDialogController::RegisterTemplates();
    TournamentTemplates::Register();
}

}  // namespace CompetitionTemplates
