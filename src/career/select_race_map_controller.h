/** @file select_race_map_controller.h The dialog "SelectRaceMap": the sectors, the league header, the side panel and the start. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "profile/select_race_map_token_data.h"
#include "ui/dialog_controller.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

class SelectRaceMapItemController;

class SelectRaceMapController : public DialogController {
public:
    std::vector<engine::Handle<SelectRaceMapItemController>> mapItems;
    engine::Handle<engine::ui::Text> currentCups;
    engine::Handle<engine::ui::Image> arenaProgress;
    engine::Handle<engine::ui::Text> arenaTitle;
    float animationTime = 0.25f;
    engine::Handle<engine::GameObject> rightPanel;
    engine::Handle<engine::ui::CanvasGroup> rightPanelCanvas;
    engine::Handle<engine::ui::Image> trackImage, raceImage;
    engine::Handle<engine::ui::Text> raceTitle, raceDescription, trackTitle, difficulty, prizeCups;
    /// A copy of the record the panel shows: draws that grow the profile's list leave it whole.
    std::optional<SelectRaceMapTokenData> selectData;

    void Initialize(bool clear);
    void ShowRightPanel(const SelectRaceMapTokenData& record);
    void HidePanelImmediately();
    void OnClickStartRace();
    void OnClickReturn();
    void OnClickHome();
    void OnClickLeagueArenaButton();
    void OnClickDebugBtnRefresh();
    bool IsPanelShown() const;

    /// The panel's title and description keys of a map kind; empty for any other.
    static std::string KindTitleKey(const std::string& origin);
    static std::string KindDescriptionKey(const std::string& origin);

    /// Registers the dialog, its sectors from "Career/RaceMapSectors" and the token view.
    static void RegisterTemplates();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseAllDialogs(Events::Event& e);
    void FillLeagueHeader(int points);
    engine::Routine SlideIn();
    engine::Routine SlideOut();
};
