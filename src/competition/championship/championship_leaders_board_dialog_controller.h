/** @file championship_leaders_board_dialog_controller.h The dialog "ChampionshipLeadersBoard": an event's top of the day, its prize sections and the player's row. */
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/championship/championship_board_accessors.h"
#include "competition/championship/championship_board_layout.h"
#include "config/configurations.h"
#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "services/game_social_account_utils.h"
#include "ui/dialog_controller.h"

class ChampionshipItemController;
class ChampionshipRatingItemController;
class InfiniteScrollerController;

/// Opened by a card and given its event by `Initialize`. Offline, or without an answer, the
/// list shows the six titles alone and no own row. Closes with false on "CLOSE_ALL_DIALOGS" and
/// at the day's reset.
class ChampionshipLeadersBoardDialogController : public DialogController {
public:
    static constexpr const char* kTemplatePath = "Ui/Dialogs/ChampionshipLeadersBoard";
    static constexpr int kMaxRequestsInFlight = 5;

    const ChampionshipConfig* config = nullptr;
    /// The answer and the row accessors, on the same object, for the showcase to read.
    engine::Handle<ChampionshipBoardAccessors> board;
    std::shared_ptr<engine::Texture2D> avatarDefault;

    engine::Handle<engine::GameObject> debugPanel, preloader, buttonNext;
    engine::Handle<engine::ui::Text> titleText, tournamentPoints, timerText;
    engine::Handle<engine::ui::Image> timerProgressBar;
    engine::Handle<InfiniteScrollerController> infiniteScroller;
    engine::Handle<ChampionshipRatingItemController> ratingPlayerItem;
    engine::Handle<ChampionshipItemController> championshipItem;

    void Initialize(const ChampionshipConfig& event);
    bool IsPreloader() const;
    void IsPreloader(bool shown);
    const ChampionshipConfig* GetConfig() const { return config; }
    /// The accessors beside the dialog (found on first use).
    ChampionshipBoardAccessors* Board();
    const ChampionshipBoardAccessors* Board() const;
    std::vector<DataModel::UserProfileLight>* Users();

    /// The list's positions with the answer held.
    std::vector<ChampionshipBoardLayout::Position> Positions() const;
    /// Today's board of the event.
    std::string BoardId() const;

    void OnClickNext();
    void OnClickNextExtended();
    void OnClickPlayer();
    void OnClickToMap();
    /// Debug mode only: today's result of this event in the results dialog, leaving the save
    /// entries alone, then "UPDATE_SEASON_OR_CHAMPIONSHIP" once it closes.
    void OnClickDebugRefresh();
    void UpdateTimer();
    void UpdatePoints();

    /// The requests in flight of `RequestSocialProfiles`.
    int RequestsInFlight() const { return inFlight_->load(); }
    /// How one player's public name and picture are asked for: the platform's sign-in, which may
    /// answer later (tests hold the answers back). The picture's answer ends the request.
    using DetailsRequest = std::function<void(const DataModel::SocialAccountsData&, std::function<void(const std::string&)>,
                                              std::function<void(std::shared_ptr<engine::Texture2D>)>)>;
    static inline DetailsRequest requestUserDetails =
        static_cast<void (*)(const DataModel::SocialAccountsData&, GameSocialAccountUtils::NameCallback,
                             GameSocialAccountUtils::PictureCallback)>(GameSocialAccountUtils::RequestPublicUserDetails);
    engine::Routine RequestSocialProfiles();

    static void RegisterTemplates();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Load();
    engine::Routine TimerRoutine();
    engine::Routine Home();
    engine::Routine DebugRefresh();
    void OnResourcesChanged(Events::Event& e);
    void OnCloseAllDialogs(Events::Event& e);

    std::shared_ptr<const Configurations> holder_;
    engine::RoutineId load_, social_, timer_, debug_;
    std::shared_ptr<std::atomic<int>> inFlight_ = std::make_shared<std::atomic<int>>(0);
};
