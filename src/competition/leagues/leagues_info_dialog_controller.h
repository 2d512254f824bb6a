/** @file leagues_info_dialog_controller.h The dialog "LeaguesInfoDialog": every league, one page at a time. */
#pragma once

#include <memory>
#include <string>

#include "competition/leagues/league_info_panel_controller.h"
#include "engine/animator.h"
#include "engine/handle.h"
#include "core/event.h"
#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"

class LeaguesInfoDialogContext : public engine::ui::ViewModel {};

/// Pages over the rows of the `League` table in their order, so a gap in the indexes is no
/// hole. Opened without `Initialize`, it initialises itself on its first frame.
class LeaguesInfoDialogController : public DialogController {
public:
    engine::Handle<engine::GameObject> middlePanel;
    std::string prefPanel = LeagueInfoPanelController::kTemplatePath;
    std::shared_ptr<LeaguesInfoDialogContext> context;
    engine::Handle<engine::Animator> animator;
    engine::Handle<LeagueInfoPanelController> leagueInfoPanel;
    int leagueN = 0;
    int minLeagueN = 0;
    int maxLeagueN = 0;

    void Initialize();
    void OnClickPrevLegue();
    void OnClickNextLeague();
    void OnClickToClose();
    void OnClose() { Close(true); }
    void CreateLeagueInfoPanel(bool _withAnimation, bool _isNext);

    static void RegisterTemplates();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCloseAllDialogs(Events::Event&);
    /// The table position of `leagueN`'s row.
    int position_ = 0;
    bool initialized_ = false;
};
