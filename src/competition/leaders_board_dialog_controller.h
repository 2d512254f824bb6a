/** @file leaders_board_dialog_controller.h The season leader board: six season tops, their prize tiers and the player's place. */
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "garage/screens/enum_leaders_tab.h"
#include "garage/screens/showcase_leaderboard_data.h"
#include "profile/social_accounts_data.h"
#include "profile/user_profile_light.h"
#include "server/car_data_best_short_info.h"
#include "server/network_responses.h"
#include "server/season_default_top_data.h"
#include "ui/dialog_controller.h"

class InfiniteScrollerController;
class LeaderLeaguePointsItemController;

/// Opened by name "LeadersBoard" and given its tab by `Initialize`. Closes with false on
/// "CLOSE_ALL_DIALOGS". Board ids always take "currentSeasonNumber"; the browsed season only
/// changes the title and the showcase's request.
class LeadersBoardDialogController : public ShowcaseSeasonBoard {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/LeadersBoard";
    /// The category word of each tab, for its reward record and analytics.
    static const std::map<EnumLeadersTab, std::string> TabTypes;

    EnumLeadersTab currentTab = EnumLeadersTab::LeaguePoints;
    int currentSeason = 0;
    int minSeason = 9;
    int maxSeason = 0;
    float pauseRequest = 0.5f;
    float pausePreloader = 1.0f;
    std::shared_ptr<engine::Texture2D> avatarDefault;

    engine::Handle<engine::ui::Text> dialogTitle;
    engine::Handle<engine::ui::Text> timer;
    engine::Handle<engine::ui::Image> progressBar;
    engine::Handle<engine::GameObject> preloader;
    std::vector<engine::Handle<engine::GameObject>> disableTabs, activeTabs, prizeTabs, markerTabs, scrollers;
    std::vector<engine::Handle<InfiniteScrollerController>> infiniteScrollers;
    /// The pinned player row of each tab.
    std::vector<engine::Handle<LeaderLeaguePointsItemController>> playerItems;
    std::vector<engine::Handle<engine::GameObject>> debugItems;

    std::vector<DataModel::UserProfileLight> usersLeaguePoints, usersCars, usersExp, usersTournament, usersGarage, usersPvp;
    std::optional<ResponseTopPlayers> dataLeaguePoints, dataCars, dataExp, dataTournament, dataGarage, dataPvp;

    void Initialize(EnumLeadersTab tab);
    void ShowItems(EnumLeadersTab tab);
    void OnTab(int tab);
    void OnClicPrevSeason();
    void OnClickNextSeason();
    void OnClickPlayer(int tab);
    void OnClickToMap();
    void OnHome() {}
    void OnClickDebugComplete();
    bool IsPreloader() const;
    void IsPreloader(bool shown);
    EnumLeadersTab CurrentTab() const { return currentTab; }

    void UpdateTimer();
    void UpdateButtons();
    void UpdateTabs();
    bool CheckFinishedSeasons(EnumLeadersTab tab) const;
    int GetPlayerOutsideIndex(EnumLeadersTab tab) const;
    bool CheckToTitleItem(EnumLeadersTab tab, int row) const;
    std::int64_t GetTitleItemNumber(EnumLeadersTab tab, int row) const;
    std::int64_t GetUserIndex(int row) const;
    std::int64_t GetUserIndex(EnumLeadersTab tab, int row) const;
    /// The rows the tab's list holds with its last answer.
    int RowCount(EnumLeadersTab tab) const;
    /// The board of the current tab for a season (its number is "currentSeasonNumber" whatever it is).
    std::string GetTabSeasonId(int season) const;

    // Row accessors: index 0 .. count − 1 an entry of the tab's answer, −1 the player.
    std::string GetDBUID(EnumLeadersTab tab, std::int64_t index) const override;
    std::int64_t GetPlayerNumber(EnumLeadersTab tab) const override;
    std::string GetDBLevel(EnumLeadersTab tab, std::int64_t index) const override;
    std::string GetDBUserName(EnumLeadersTab tab, std::int64_t index) const override;
    std::optional<std::string> GetDBUserFlag(EnumLeadersTab tab, std::int64_t index) const override;
    CarDataBestShortInfo GetDBCarDataInfo(EnumLeadersTab tab, std::int64_t index) const override;
    std::optional<DataModel::SocialAccountsData> GetUserID(EnumLeadersTab tab, std::int64_t index) const override;
    std::string GetDBLeaguePoints(EnumLeadersTab tab, std::int64_t index) const override;
    std::string GetDBGarageCOG(EnumLeadersTab tab, std::int64_t index) const;
    std::string GetDBTournamentPoints(EnumLeadersTab tab, std::int64_t index) const;
    std::string GetDBExp(EnumLeadersTab tab, std::int64_t index) const;
    int GetDBTop100Count(EnumLeadersTab tab) const override;
    std::string GetDBCarImage(EnumLeadersTab tab, std::int64_t index) const;

    std::optional<ResponseTopPlayers>& Data(EnumLeadersTab tab);
    const std::optional<ResponseTopPlayers>& Data(EnumLeadersTab tab) const;
    std::vector<DataModel::UserProfileLight>& Users(EnumLeadersTab tab);
    const std::vector<DataModel::UserProfileLight>& Users(EnumLeadersTab tab) const override;

    void SocialProfileNameCallback(EnumLeadersTab tab, std::size_t user, const std::string& name);
    void SocialProfilePicCallback(EnumLeadersTab tab, std::size_t user, const std::shared_ptr<std::atomic<int>>& counter,
                                  std::shared_ptr<engine::Texture2D> picture);

    /// The finished seasons' prize dialogs, one at a time; a season leaves its list when its
    /// prizes are taken, and a dialog closed without them ends the routine keeping the rest.
    engine::Routine ShowPrizeDialog(bool skipCurrent);
    engine::Routine Home();

    static void RegisterTemplates();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine LoadTab(EnumLeadersTab tab);
    engine::Routine RequestSocialProfiles(EnumLeadersTab tab);
    engine::Routine TimerRoutine();
    void OnCloseAllDialogs(Events::Event& e);
    /// The entry of the tab's answer at an index, or none.
    const ResponseTopData* Entry(EnumLeadersTab tab, std::int64_t index) const;
    const ResponseTopData* PlayerEntry(EnumLeadersTab tab) const;
    std::optional<SeasonDefaultTopLightData> Light(EnumLeadersTab tab, std::int64_t index) const;

    bool started_ = false;
    engine::RoutineId loadRoutine_;
    engine::RoutineId socialRoutine_;
    engine::RoutineId timerRoutine_;
    std::shared_ptr<std::atomic<int>> picturesOutstanding_ = std::make_shared<std::atomic<int>>(0);
};
