/** @file leagues_info_dialog_controller.cpp Paging the leagues dialog and its tree. */
#include "competition/leagues/leagues_info_dialog_controller.h"

#include <memory>
#include <vector>

#include "competition/leagues/league_info_panel_controller.h"
#include "config/configurations.h"
#include "config/league_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/dialog_back_key.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/league_utils.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace {

// Shows the rows of the `League` table one page at a time. `Initialize` starts at the player's
// league, the Previous and Next buttons move `position_` by one row, and `CreateLeagueInfoPanel`
// swaps the page for the one of `leagueN`. The two members move together: `position_` counts rows,
// while `leagueN` is the index stored in that row and handed to the page. `Leagues` returns null
// for an empty table as well as for a missing configuration, so code that gets rows may use
// `front()` and `back()` freely.
const std::vector<LeagueConfig>* Leagues() {
    const auto& config = GlobalData::Configurations;
    return config && !config->League.empty() ? &config->League : nullptr;
}

void Dialog(engine::GameObject& root) {
    namespace ui = engine::ui;
    namespace sb = ShellBuilder;
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<LeaguesInfoDialogContext>());
    auto& dialog = root.AddComponent<LeaguesInfoDialogController>();
    const auto self = dialog.GetHandle<LeaguesInfoDialogController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "leagues_info_title");
    // Pages are created under this panel; without it they would go directly under the dialog.
    dialog.middlePanel = ui::AddPanel(root, "Page").GetHandle();
    sb::Button(root, "Previous", "leagues_info_previous", [self] {
        if (self) self->OnClickPrevLegue();
    });
    sb::Button(root, "Next", "leagues_info_next", [self] {
        if (self) self->OnClickNextLeague();
    });
    sb::Button(root, "Close", "close", [self] {
        if (self) self->OnClickToClose();
    });
}

}  // namespace

void LeaguesInfoDialogController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<LeaguesInfoDialogContext>();
    // An animator that is already assigned wins over the one on this object.
    if (auto* own = gameObject().GetComponent<engine::Animator>(); own && !animator)
        animator = own->GetHandle<engine::Animator>();
}

void LeaguesInfoDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &LeaguesInfoDialogController::OnCloseAllDialogs));
}

void LeaguesInfoDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &LeaguesInfoDialogController::OnCloseAllDialogs));
}

// Closes at once, without the "Hide" animation that `OnClickToClose` plays.
void LeaguesInfoDialogController::OnCloseAllDialogs(Events::Event&) { Close(true); }

void LeaguesInfoDialogController::Update() {
    // Waiting until the dialog is open gives its opener time to call `Initialize` first; the flag
    // then keeps this from building the page again.
    if (!IsOpened()) return;
    if (!initialized_) Initialize();
    if (DialogBackKey::Pressed(*this)) OnClickToClose();
}

void LeaguesInfoDialogController::Initialize() {
    // Set before the table is checked, so a missing table is logged once and not again on every
    // frame.
    initialized_ = true;
    const auto* rows = Leagues();
    if (!rows) {
        Console::Warning("[LeaguesInfoDialogController] no leagues in the configuration: nothing to show");
        return;
    }
    const LeagueConfig* current = LeagueUtils::GetCurrentLeague();
    // A player without a current league starts at the first row.
    leagueN = current ? current->index : rows->front().index;
    minLeagueN = rows->front().index;
    maxLeagueN = rows->back().index;
    // Finds the row that holds `leagueN`, staying at 0 if none does. With indexes 1, 2 and 4 and a
    // current league of 4, the position is 2, and Previous then leads to index 2 rather than to a
    // missing 3.
    position_ = 0;
    for (std::size_t i = 0; i < rows->size(); ++i)
        if ((*rows)[i].index == leagueN) {
            position_ = static_cast<int>(i);
            break;
        }
    // Without animation a page left from an earlier call is destroyed on the spot, so a repeated
    // `Initialize` leaves one page.
    CreateLeagueInfoPanel(false, false);
    if (auto* a = animator.Get()) a->Play("Show");
}

void LeaguesInfoDialogController::OnClickPrevLegue() {
    const auto* rows = Leagues();
    // On the first row the page stays as it is and no slide starts.
    if (!rows || position_ <= 0) {
        if (rows) leagueN = minLeagueN;
        return;
    }
    leagueN = (*rows)[static_cast<std::size_t>(--position_)].index;
    CreateLeagueInfoPanel(true, false);
}

void LeaguesInfoDialogController::OnClickNextLeague() {
    const auto* rows = Leagues();
    // The mirror of `OnClickPrevLegue`: with 3 rows, position 2 is the last, as 2 + 1 reaches the
    // size.
    if (!rows || position_ + 1 >= static_cast<int>(rows->size())) {
        if (rows) leagueN = maxLeagueN;
        return;
    }
    leagueN = (*rows)[static_cast<std::size_t>(++position_)].index;
    CreateLeagueInfoPanel(true, true);
}

// Builds the page for `leagueN`, so callers set that first. `_isNext` goes to both the old and the
// new page, so that their slides agree on the direction.
void LeaguesInfoDialogController::CreateLeagueInfoPanel(bool _withAnimation, bool _isNext) {
    if (auto* old = leagueInfoPanel.Get()) {
        // A page sliding out destroys itself when done, so during the slide it exists beside the
        // new one.
        if (_withAnimation) old->StartHide(_isNext);
        else engine::Engine::Current().DestroyImmediate(old->gameObject());
    }
    // Dropped before the new page is made: if the template fails below, no handle to the outgoing
    // page remains.
    leagueInfoPanel = {};
    engine::GameObject* parent = middlePanel ? middlePanel.Get() : &gameObject();
    engine::GameObject* page = ResourcesManager::InstantiateTemplate(parent, prefPanel);
    auto* panel = page ? page->GetComponent<LeagueInfoPanelController>() : nullptr;
    if (!panel) {
        Console::Warning("[LeaguesInfoDialogController] the page template " + prefPanel + " holds no league page");
        return;
    }
    leagueInfoPanel = panel->GetHandle<LeagueInfoPanelController>();
    panel->Initialize(leagueN, _withAnimation, _isNext);
}

void LeaguesInfoDialogController::OnClickToClose() {
    // With an animator this only starts "Hide" and does not call `Close` itself; without one the
    // dialog closes right away.
    if (auto* a = animator.Get()) {
        a->Play("Hide");
        return;
    }
    Close(true);
}

void LeaguesInfoDialogController::RegisterTemplates() {
    engine::ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::LEAGUES_INFO_DIALOG, Dialog);
    // The page's template is registered along with the dialog's, since `prefPanel` points to it by
    // default.
    LeagueInfoPanelController::RegisterTemplates();
}
