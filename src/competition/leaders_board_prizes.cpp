/** @file leaders_board_prizes.cpp The finished seasons' prize dialogs of a season top, one at a time. */
#include <algorithm>
#include <any>
#include <memory>

#include "competition/leader_item_controllers.h"
#include "competition/leaders_board_dialog_controller.h"
#include "competition/season_prizes.h"
#include "competition/season_rewards_dialog_controller.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "profile/data_model_utils_seasons.h"
#include "profile/game_date_time.h"
#include "profile/user_data.h"
#include "server/network_utils.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

// Walks the player through the finished seasons of the current tab, oldest first, with one prize
// dialog for each. It copies the season list from the profile, asks the server for the player's
// own entry behind the splash screen, fills one record from that entry, then opens a dialog and
// waits for it before opening the next. The live list changes only in the grant callback, and the
// save event follows once the loop ends, whether it ran out or stopped early.
engine::Routine LeadersBoardDialogController::ShowPrizeDialog(bool skipCurrent) {
    const EnumLeadersTab tab = currentTab;
    const std::weak_ptr<UserData> owner = GlobalData::UserProfile;
    auto user = owner.lock();
    if (!user || !user->UserProfileData) co_return;
    const std::vector<int>* list = LeaderItems::Participation(user->UserProfileData->SeasonRecords, tab);
    if (!list) co_return;
    // Works on a copy, because the grant callback erases from the live list while this routine is
    // still going through the seasons.
    std::vector<int> seasons = *list;
    std::sort(seasons.begin(), seasons.end());
    seasons.erase(std::unique(seasons.begin(), seasons.end()), seasons.end());
    // Lets go of the profile before the waits below; the callback locks the weak pointer again
    // when it needs it.
    user.reset();
    const int season = DataModelUtils::GetSeasonNumber(GameDateTime::UtcNow());

    SplashScreenController* splash = SplashScreenController::InstanceIfAny();
    if (splash) co_yield splash->ShowByType(SplashScreenType::DEFAULT, true);
    auto answer = NetworkUtils::MakeRoutineValue<ResponseTopPlayers>();
    co_yield NetworkUtils::GetTopPlayers(GetTabSeasonId(season), 1, false, answer);
    // The splash is looked up again, since the earlier pointer may not have outlived the wait.
    if (SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->Hide();
    if (!*answer || !NetworkUtils::IsOnline()) {
        IsPreloader(false);
        co_return;
    }
    if (!(*answer)->player) {
        Console::Warning("[LeaderBoard] The board sent no entry of the player: the finished seasons wait");
        IsPreloader(false);
        co_return;
    }
    const ResponseTopData& own = *(*answer)->player;
    SeasonCompleteDialogData record;
    record.place = own.place;
    record.seasonId = season;
    record.type = TabTypes.at(tab);
    record.resultValue = std::to_string(own.value);
    record.resultIcon = LeaderItems::ResultIcon(tab);
    record.subTitle = LocalizationManager::Get(LeaderItems::SubtitleKey(tab));
    const SeasonRewardsConfig* row = SeasonPrizes::FindRow(LeaderItems::RewardRowId(tab));
    const std::vector<std::string>* prizes = row ? SeasonPrizes::ForPlace(*row, own.place) : nullptr;
    const auto items = prizes ? SeasonPrizes::Parse(*prizes) : std::vector<DataModel::Constants::ResourceItem>{};

    for (const int finished : seasons) {
        // With season 12, skipCurrent set and a list of 12, 10, 10, 11, dialogs open for 10 and
        // then 11. If 11 is closed without its grant, 10 is gone while 11 and 12 stay.
        if (finished > season || (skipCurrent && finished == season)) continue;
        UiController* ui = UiController::InstanceIfAny();
        auto* dialog = ui ? ui->ShowDialog<SeasonRewardsDialogController>(DialogNameConstants::SEASON_COMPLETE_REWARDS) : nullptr;
        if (!dialog) break;
        record.title = LocalizationManager::Get("season_title", {std::to_string(finished)});
        record.prizes = items;
        // The season leaves its list with the grant, in the same save; a dialog closed without
        // the grant keeps it for a later visit.
        dialog->Initialize(record, "leadersBoard", [owner, tab, finished] {
            auto profile = owner.lock();
            if (!profile || !profile->UserProfileData) return;
            if (auto* seasonsOf = LeaderItems::Participation(profile->UserProfileData->SeasonRecords, tab))
                std::erase(*seasonsOf, finished);
        });
        auto closed = std::make_shared<std::any>();
        co_yield dialog->Wait(closed);
        // The pointer form of any_cast gives null for an empty result or another type, so a close
        // without a bool counts as not granted.
        const bool* granted = std::any_cast<bool>(closed.get());
        if (!granted || !*granted) break;
    }
    EventManager::DispatchEvent("SAVE_GAME");
    UpdateButtons();
    EventManager::DispatchEvent("UPDATE_SEASON_OR_CHAMPIONSHIP");
}
