/** @file leader_item_controllers.h The rows of the season tops: a prize title or an entry, one component per tab. */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "competition/leaders_board_dialog_controller.h"
#include "config/configurations.h"
#include "config/league_records.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/geometry.h"
#include "profile/race_progress_data.h"
#include "ui/lists/infinite_scroller_item.h"

/// What belongs to each tab: its board, reward row, participation list and texts.
namespace LeaderItems {

inline constexpr std::size_t kMaxNameLength = 32;

std::string BoardId(EnumLeadersTab tab, int season);
std::string RewardRowId(EnumLeadersTab tab);
std::vector<int>* Participation(DataModel::SeasonRecordsData& records, EnumLeadersTab tab);
const std::vector<int>* Participation(const DataModel::SeasonRecordsData& records, EnumLeadersTab tab);
/// The subtitle key of the tab's reward dialog.
std::string SubtitleKey(EnumLeadersTab tab);
/// The result icon of the tab's reward dialog.
std::string ResultIcon(EnumLeadersTab tab);
/// Another player's name, cut to kMaxNameLength characters (whole UTF-8 characters).
std::string CutName(const std::string& name);
/// The template path of the tab's row.
std::string ItemTemplate(EnumLeadersTab tab);

}  // namespace LeaderItems

/// The league points row; the other tabs' rows derive from it. Recycled by its list: each
/// reassignment refreshes it from the dialog's accessors.
class LeaderLeaguePointsItemController : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> bgs;
    engine::Handle<engine::ui::Text> debugUID;
    bool isTitleItem = false;
    engine::Handle<engine::GameObject> contentParent, titleParent, prizesParent, carBlock, showcaseButton;
    engine::Handle<engine::ui::Text> titleText, countText, levelText, nameText, cogText, rankText, ratingText;
    engine::Handle<engine::GameObject> flag;
    engine::Handle<engine::ui::Text> flagText;
    engine::Handle<engine::ui::Image> carClass;
    engine::ui::Color starDisableColor{0.3f, 0.3f, 0.3f, 1};
    std::vector<engine::Handle<engine::ui::Image>> stars;
    int index = 0;
    std::int64_t indexUser = 0;
    /// The pinned row of the tab stands for the player alone.
    bool isPinned = false;
    engine::Handle<LeadersBoardDialogController> dialogController;
    engine::Handle<InfiniteScrollerItem> itemController;
    /// The tab's reward row, in the configuration the row read it from (kept alive with it).
    const SeasonRewardsConfig* config = nullptr;

    virtual EnumLeadersTab Tab() const { return EnumLeadersTab::LeaguePoints; }
    virtual void ApplyDefault(bool player);
    virtual void GetConfig();
    virtual bool CheckToTitle() const;
    virtual std::int64_t GetTitleItemNumber() const;
    virtual std::size_t GetSocialUsersLength() const;
    virtual const DataModel::UserProfileLight* GetSocialUser() const;
    virtual engine::Routine ShowCase();

    void Changed(int row);
    void PlayerItemInitialize();
    void AvatarUpdated(std::shared_ptr<engine::Texture2D> picture);
    void OnClickToShowCase();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The row's value texts, by tab.
    virtual void ApplyValues(std::int64_t idx);
    void ApplyCarBlock(std::int64_t idx);
    /// A title row's prizes, shown under `prizesParent`.
    void ShowPrizes(std::int64_t section);
    engine::Routine ApplyUserInfo();

private:
    std::shared_ptr<const Configurations> configHolder_;
    bool subscribed_ = false;
    engine::RoutineId userInfo_;
};

class LeaderCarsItemController : public LeaderLeaguePointsItemController {
public:
    EnumLeadersTab Tab() const override { return EnumLeadersTab::Cars; }

protected:
    void ApplyValues(std::int64_t idx) override;
};

class LeaderExpItemController : public LeaderLeaguePointsItemController {
public:
    EnumLeadersTab Tab() const override { return EnumLeadersTab::PlayersExp; }

protected:
    void ApplyValues(std::int64_t idx) override;
};

class LeaderTournamentPointsItemController : public LeaderLeaguePointsItemController {
public:
    EnumLeadersTab Tab() const override { return EnumLeadersTab::TournamentPoints; }

protected:
    void ApplyValues(std::int64_t idx) override;
};

class LeaderGarageCogItemController : public LeaderLeaguePointsItemController {
public:
    EnumLeadersTab Tab() const override { return EnumLeadersTab::GarageCarsCOG; }

protected:
    void ApplyValues(std::int64_t idx) override;
};

class LeaderPvpItemController : public LeaderLeaguePointsItemController {
public:
    EnumLeadersTab Tab() const override { return EnumLeadersTab::PVP; }

protected:
    void ApplyValues(std::int64_t idx) override;
};
