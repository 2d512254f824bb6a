/** @file navigation_panel_controller.h The hub screens' bar: five buttons that toggle their dialogs, and the markers on them. */
#pragma once

#include <memory>
#include <string>

#include "app/event.h"
#include "economy/market_controller.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "profile/date_time.h"
#include "ui/bars/navigation_panel_context.h"

class DialogController;
struct PlayerLevelConfig;

/// Owns at most one dialog; opening another closes the first. Other code drives it by events:
/// "NavigationPanelMarketEvent", "NAVIGATION_PANEL_CARS", "NAVIGATION_PANEL_RACES_NEED" and
/// "NAVIGATION_PANEL_CLOSE_CURRENT".
class NavigationPanelController : public engine::Component {
public:
    // The selection image of each button: shown while that place is current.
    engine::Handle<engine::GameObject> racesButton, eventsButton, carListButton, dailyMissionButton, marketButton,
        profileButton;
    const PlayerLevelConfig* levelConfig = nullptr;
    engine::Handle<DialogController> dialog;
    std::shared_ptr<NavigationPanelContext> context;
    std::string dialogName;
    DateTime seriesEndDateTime;
    bool racesMarker = false;

    void MapButtonHandler();
    void SelectCarButtonHandler();
    void MarketButtonHandler();
    void DailyMissionsButtonHandler();
    void ProfileInfoButtonHandler();

    void InvalidateSelections();
    void CloseCurrentDialog();
    void OpenMarketAt(MarketControllerTab tab);

    void UpdateExperience();
    void UpdateNickname();
    void UpdateVipStatus();
    void UpdateAvatar();
    void UpdateUpgradeMarker();
    void UpdateMissionsMarker();
    void UpdateMarketsMarker();
    void UpdateRacesMarker();
    void UpdateUserProfileMarker();
    void UpdateEventsMarker();
    void UpdateTimers();

    engine::Routine ShowMap();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void Toggle(const std::string& name, bool racesButtonPressed);
    void AfterOpen(engine::GameObject& selection);
    static void Show(const engine::Handle<engine::GameObject>& image, bool shown);
    static bool Shown(const engine::Handle<engine::GameObject>& image);
    engine::Routine TimerRoutine();

    void OnAvatarChanged(Events::Event& e);
    void OnNicknameChanged(Events::Event& e);
    void OnResourcesChanged(Events::Event& e);
    void OnAchievementUpdated(Events::Event& e);
    void OnMarketsChanged(Events::Event& e);
    void OnActiveCarChanged(Events::Event& e);
    void OnMarketEvent(Events::Event& e);
    void OnCarsEvent(Events::Event& e);
    void OnRacesNeedEvent(Events::Event& e);
    void OnCloseCurrentEvent(Events::Event& e);
    template <typename F>
    void ForEachListener(F&& f);

    engine::RoutineId timer_;
};
