/** @file challenge_progress_crate_panel_controller.cpp The challenge crate's markers, view model and claim. */
#include "career/challenge_progress_crate_panel_controller.h"

#include <string>

#include "career/day_markers.h"
#include "config/configurations.h"
#include "config/configurations_extensions_constants.h"
#include "config/constant_config_type.h"
#include "config/resource_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/market/league_market_crate_info_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/league_utils.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace {
namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;
}  // namespace

// Draws the challenge wins as numbered markers, fills the view model that the labels and the claim
// panel bind to, and opens the crate dialog once enough wins are in. Awake picks up the view
// model, and each enable runs UpdateContent, where ShowProgress stores the two counts and
// UpdateContext then turns them into titles, icon and claim state. The click handlers work from
// those stored counts and the stored crate row, not from fresh lookups. AddTo wires the panel
// together, and its markers need the template that RegisterTemplates adds.
void ChallengeProgressCratePanelController::Awake() {
    if (auto* holder = gameObject().GetComponent<ui::DataContext>())
        context = holder->GetViewModelAs<ChallengeProgressCratePanelContext>();
}

void ChallengeProgressCratePanelController::OnEnable() { UpdateContent(); }

void ChallengeProgressCratePanelController::UpdateContent() {
    ShowProgress();
    UpdateContext();
}

// Stores both counts before the parent check, so the title and the claim state still come out
// right when there is no marker parent. The markers are rebuilt from nothing on each call, one per
// win needed; without a profile the count of wins is 0.
void ChallengeProgressCratePanelController::ShowProgress() {
    totalCount = DayMarkers::ChallengeWinsForPrize();
    const DataModel::ProfileData* profile = GlobalData::Profile();
    completed = profile ? profile->ChallengesProgress : 0;
    GameObject* parent = progressParent.Get();
    if (!parent) return;
    for (GameObject* child : parent->children()) engine::Engine::Current().Destroy(*child);
    for (int i = 0; i < totalCount; ++i) {
        GameObject* marker = ResourcesManager::InstantiateTemplate(parent, kMarkerTemplate);
        if (!marker) continue;
        // The indexes below follow the order in which RegisterTemplates adds the children, so a
        // child added or moved there has to be matched here.
        const auto children = marker->children();
        if (children.size() < 4) continue;
        // With 3 wins of 10, i = 0 to 2 show the won look and i = 3 to 9 the not-yet look,
        // numbered 1 to 10. With 12 wins of 10, all ten show as won and no extra marker is drawn.
        children[0]->SetActive(i >= completed);
        children[1]->SetActive(false);
        children[2]->SetActive(i < completed);
        if (auto* text = children[3]->GetComponent<ui::Text>()) text->text = std::to_string(i + 1);
    }
}

// Has to run after ShowProgress, whose counts it reads. The crate is picked before the view model
// is checked, so the click handlers have their row even without one.
void ChallengeProgressCratePanelController::UpdateContext() {
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    std::string type = ConfigurationsExtensions::GetConstantConfiguration(
                           DataModel::Constants::ConstantConfigType::challenge_prize)
                           .value_or("");
    // Crate rows are compared without the prefix: "crate-x" becomes "x", and a value without the
    // prefix is used as it stands.
    if (const auto at = type.find("crate-"); at != std::string::npos) type.erase(at, 6);
    // Cleared first, so that after a league change with no matching row the former league's crate
    // cannot be shown or claimed.
    crateConfig.reset();
    if (GlobalData::Configurations && league)
        for (const auto& row : GlobalData::Configurations->LeagueCrates)
            if (row.type == type && row.leagueIndex == league->index) {
                crateConfig = LeagueCratesConfig::Copy(row);
                break;
            }
    if (!context) return;
    context->ProgressTitle = LocalizationManager::Get("progress_challenges") + " " + std::to_string(completed) + "/" +
                             std::to_string(totalCount);
    context->LeagueTitle = league ? LocalizationManager::Get(league->name) : std::string();
    // Stays null when the crate or its resource row is missing, and is assigned all the same, so
    // an earlier icon does not linger.
    std::shared_ptr<engine::Sprite> icon;
    if (crateConfig && GlobalData::Configurations) {
        const auto& index = GlobalData::Configurations->Resources_dic;
        if (const auto it = index.find(crateConfig->resourceId); it != index.end())
            icon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {it->second->image});
    }
    context->CrateIcon = icon;
    // ChallengeWinsForPrize returns at least 1, so zero wins never open the claim.
    context->CanClaimPrize = completed >= totalCount;
}

void ChallengeProgressCratePanelController::CrateInfoHandler() {
    if (!crateConfig) return;
    if (UiController* ui = UiController::InstanceIfAny())
        if (auto* info = ui->ShowDialog<LeagueMarketCrateInfoController>(DialogNameConstants::CRATES_MARKET_INFO))
            info->Initialize(*crateConfig, false);
}

// Each check, and the opening of the dialog itself, comes before the wins are reset, so a claim
// that fails on the way costs the player no wins.
void ChallengeProgressCratePanelController::ClaimMainPrizeHandler() {
    if (completed < totalCount) return;
    DataModel::ProfileData* profile = GlobalData::Profile();
    if (!profile) return;
    if (!crateConfig) {
        Console::Error("[ChallengeProgressCratePanelController] no LeagueCrates row of \"challenge_prize\" for the current "
                       "league: the challenge crate cannot be claimed");
        return;
    }
    UiController* ui = UiController::InstanceIfAny();
    auto* dialog = ui ? ui->ShowDialog<CrateOpeningDialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG) : nullptr;
    if (!dialog) {
        Console::Error("[ChallengeProgressCratePanelController] \"LeagueCrateOpeningDialog\" did not open: the challenge "
                       "crate stays unclaimed");
        return;
    }
    // Reset before the dialog credits, so the server copy it sends holds the crate without the
    // wins; the dialog counts the opening for the crate missions.
    profile->ChallengesProgress = 0;
    dialog->Initialize(*crateConfig, "challenge", "free");
    EventManager::DispatchEvent("SAVE_GAME");
    // Reads the reset count back, which turns the markers to not won and withdraws the claim.
    UpdateContent();
}

void ChallengeProgressCratePanelController::AddTo(GameObject& parent) {
    GameObject& root = ui::AddPanel(parent, "ChallengeCrate");
    // The context is added ahead of the controller because Awake looks for it on the same object.
    root.AddComponent<ui::DataContext>(std::make_shared<ChallengeProgressCratePanelContext>());
    auto& panel = root.AddComponent<ChallengeProgressCratePanelController>();
    // The buttons capture a handle and test it, so a click that arrives after the panel is gone
    // does nothing.
    const auto self = panel.GetHandle<ChallengeProgressCratePanelController>();
    sb::BoundLabel(root, "Progress", "ProgressTitle");
    panel.progressParent = ui::AddPanel(root, "Markers").GetHandle();
    sb::BoundLabel(root, "League", "LeagueTitle");
    sb::Button(root, "CrateInfo", "challenge_crate_info", [self] {
        if (self) self->CrateInfoHandler();
    });
    GameObject& claim = ui::AddPanel(root, "ClaimPanel");
    sb::Button(claim, "Claim", "challenge_crate_claim", [self] {
        if (self) self->ClaimMainPrizeHandler();
    });
    sb::ShowWhile(root, claim, "CanClaimPrize");
}

void ChallengeProgressCratePanelController::RegisterTemplates() {
    // Children by place: the not-yet look, a look no step shows, the won look, the number.
    ui::RegisterTemplate(kMarkerTemplate, [](GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        sb::LocalizedLabel(root, "NotWon", "challenge_marker_not_won");
        ui::AddPanel(root, "Unused").SetActive(false);
        sb::LocalizedLabel(root, "Won", "challenge_marker_won");
        ui::AddLabel(root, "Number");
    });
}
