/** @file navigation_panel_controller.h The hub screens' bar: five buttons that toggle their dialogs, and the markers on them. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "career/bars/navigation_panel_context.h"
#include "config/car_records.h"
#include "core/date_time.h"
#include "core/event.h"
#include "economy/market_controller.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/rect_transform.h"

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
    /// The info areas' scale speed, per second, and their pause in seconds.
    float speedInfoPanels = 1;
    float pauseInfoPanels = 0.5f;
    engine::Handle<engine::ui::RectTransform> garageInfoTrans, dailyInfoTrans, marketInfoTrans, playerInfoTrans;
    /// The panels each info area cycles through, and the next one to show.
    std::vector<engine::Handle<engine::ui::RectTransform>> garagePanelsInfo, dailyPanelsInfo, marketPanelsInfo,
        playerPanelsInfo;
    int garageCurIndex = 0, dailyCurIndex = 0, marketCurIndex = 0, playerCurIndex = 0;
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
    /// Behind the default overlay: the car's showcase, replacing one already open.
    engine::Routine ShowShowcase(CarConfig car);
    /// Behind the default overlay: the claim of the car, or its upgrade screen. On the upgrade
    /// screen already, only the bar's dialog closes.
    engine::Routine ShowCarUpgrade(CarConfig car, bool _canClaim);
    /// Endless: the garage, daily and market areas fold away in turn and unfold on their next panel.
    engine::Routine StartAnimationInfoPanels();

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
    /// Scales the area's height from one value to the other at `speedInfoPanels` per second.
    engine::Routine ScaleInfoArea(engine::Handle<engine::ui::RectTransform> area, float from, float to);
    static void ShowNextPanel(const std::vector<engine::Handle<engine::ui::RectTransform>>& panels, int& index);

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
