/** @file showcase_leaderboard_data.h What the leader-board showcase is opened with: the board, the row and the row's details. */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "garage/screens/enum_leaders_tab.h"
#include "profile/user_profile_light.h"
#include "server/car_data_best_short_info.h"
#include "server/championship_daily_top_data.h"
#include "server/season_default_top_data.h"
#include "ui/dialog_controller.h"

/// What the showcase reads of the daily championship's board; that board derives from it.
class ShowcaseChampionshipBoard : public engine::Component {
public:
    std::vector<DataModel::UserProfileLight> users;
    std::shared_ptr<engine::Texture2D> avatarDefault;

    virtual std::optional<std::string> GetDBUserFlag(std::int64_t index) const = 0;
    virtual std::string GetDBLevel(std::int64_t index) const = 0;
    virtual std::string GetDBUserName(std::int64_t index) const = 0;
    virtual std::string GetDBTime(std::int64_t index) const = 0;
    virtual CarDataBestShortInfo GetDBCarDataInfo(std::int64_t index) const = 0;
    virtual std::string GetDBUID(std::int64_t index) const = 0;
    virtual std::optional<DataModel::SocialAccountsData> GetUserID(std::int64_t index) const = 0;
    virtual std::int64_t GetPlayerNumber() const = 0;
    virtual int GetDBTop100Count() const = 0;
};

/// What the showcase reads of the season leader board; that board derives from it.
class ShowcaseSeasonBoard : public DialogController {
public:
    virtual std::string GetDBUID(EnumLeadersTab tab, std::int64_t index) const = 0;
    virtual std::int64_t GetPlayerNumber(EnumLeadersTab tab) const = 0;
    virtual std::string GetDBLevel(EnumLeadersTab tab, std::int64_t index) const = 0;
    virtual std::string GetDBUserName(EnumLeadersTab tab, std::int64_t index) const = 0;
    virtual std::optional<std::string> GetDBUserFlag(EnumLeadersTab tab, std::int64_t index) const = 0;
    virtual CarDataBestShortInfo GetDBCarDataInfo(EnumLeadersTab tab, std::int64_t index) const = 0;
    virtual std::optional<DataModel::SocialAccountsData> GetUserID(EnumLeadersTab tab, std::int64_t index) const = 0;
    virtual std::string GetDBLeaguePoints(EnumLeadersTab tab, std::int64_t index) const = 0;
    virtual int GetDBTop100Count(EnumLeadersTab tab) const = 0;
    virtual const std::vector<DataModel::UserProfileLight>& Users(EnumLeadersTab tab) const = 0;
};

/// Exactly one board is set. The boards are held by handle: a board gone reads as none.
struct ShowcaseLeaderboardData {
    ShowcaseLeaderboardData() = default;
    ShowcaseLeaderboardData(ShowcaseSeasonBoard* dialog, EnumLeadersTab tab, std::int64_t index,
                            SeasonDefaultTopHeavyData record);
    ShowcaseLeaderboardData(ShowcaseChampionshipBoard* dialog, std::int64_t index, ChampionshipDailyTopHeavyData record);

    engine::Handle<ShowcaseSeasonBoard> dialog;
    engine::Handle<ShowcaseChampionshipBoard> dialogChampionship;
    EnumLeadersTab currentTab = EnumLeadersTab::LeaguePoints;
    /// −1 for the player's own row outside the top.
    std::int64_t curIndex = 0;
    std::optional<SeasonDefaultTopHeavyData> visualInfo;
    std::optional<ChampionshipDailyTopHeavyData> championshipVisualInfo;

    /// Details another player's client wrote reach the showcase only when they hold a car of a
    /// known model, stars within the model's maximum and card ids found among its cards.
    static bool Accepts(const DataModel::CarData* car, const std::vector<DataModel::CarCardData>& cards);
    static bool Accepts(const SeasonDefaultTopHeavyData& record) { return Accepts(record.car_data.get(), record.ucards); }
    static bool Accepts(const ChampionshipDailyTopHeavyData& record) { return Accepts(record.car_data.get(), record.ucards); }
};
