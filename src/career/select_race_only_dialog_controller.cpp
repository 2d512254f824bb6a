/** @file select_race_only_dialog_controller.cpp The active race kind's choice: five kinds, the picked kind's picture, text and prize. */
#include "career/select_race_only_dialog_controller.h"

#include <algorithm>
#include <string>

#include "career/mission_buttons.h"
#include "career/select_race_dialog_controller.h"
#include "career/series_utils.h"
#include "career/sponsored_missions.h"
#include "config/configurations.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

void DialogTree(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<SelectRaceDialogContext>());
    auto& dialog = root.AddComponent<SelectRaceOnlyDialogController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    const auto self = dialog.GetHandle<SelectRaceOnlyDialogController>();
    GameObject& league = ui::AddPanel(root, "League");
    sb::BoundLabel(league, "Title", "LeagueTitle", "League {0}");
    sb::BoundLabel(league, "Points", "CurrentLeagueRatingPoints", "Cups {0}");
    sb::BoundLabel(root, "Season", "SeasonTimer");
    ui::AddButton(root, "Leader board", "Leader board").onClick.AddListener([self] {
        if (self) self->OnClickLeaderboardButton();
    });
    dialog.raceContent = ui::AddPanel(root, "Kinds").GetHandle();
    GameObject& panel = ui::AddPanel(root, "Picked");
    sb::BoundPicture(panel, "Picture", "RaceIcon");
    sb::BoundLabel(panel, "Description", "RaceTypeDesc");
    sb::BoundLabel(panel, "Silver", "PrizeSilver", "{0} silver");
    sb::BoundLabel(panel, "CarXp", "PrizeCarXp", "{0} car XP");
    ui::AddButton(root, "Select", "Select").onClick.AddListener([self] {
        if (self) self->OnClickSelect();
    });
    GameObject& debug = ui::AddPanel(root, "Debug");
    ui::AddButton(debug, "Refresh missions", "Refresh missions").onClick.AddListener([self] {
        if (self) self->OnClickDebugRefreshMissionsSponsored();
    });
    sb::ShowWhile(root, debug, "IsDebug");
    ui::AddButton(root, "Close", "Close").onClick.AddListener([self] {
        if (self) self->OnClickToClose();
    });
}

}  // namespace

void SelectRaceOnlyDialogController::Awake() {
    if (auto* holder = gameObject().GetComponent<ui::DataContext>())
        context = holder->GetViewModelAs<SelectRaceDialogContext>();
    if (!context) context = std::make_shared<SelectRaceDialogContext>();
    SeriesUtils::Validate();
    if (auto* profile = GlobalData::Profile())
        SponsoredMissions::UpdateMissionsSponsoredData(*profile);
    const auto self = GetHandle<SelectRaceOnlyDialogController>();
    const auto refresh = [self] {
        if (self) self->UpdateButtonsRace();
    };
    context->MakeMissionButtons(refresh, [self](RaceOrigin origin) {
        if (self) self->OnSelect(origin);
    });
    SelectRaceDialogController::ShowRaceRows(raceContent ? *raceContent.Get() : gameObject(), context->MissionButtons());
    const auto* profile = GlobalData::Profile();
    const std::string last = profile ? profile->LastRaceOrigin.value_or("") : std::string();
    RaceOrigin pick = RaceOrigin::CrowdRaces;
    if (!last.empty()) pick = ConvertUtils::ConvertToEnum<RaceOrigin>(last).value_or(RaceOrigin::auto_);
    OnSelect(pick);
}

void SelectRaceOnlyDialogController::Start() {
    DialogController::Start();
    UpdateTabs();
}

void SelectRaceOnlyDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &SelectRaceOnlyDialogController::OnCloseAll));
    SelectRaceDialogController::UpdateLeagueProgress(*context);
    SelectRaceDialogController::UpdateSeasonButton(*context);
    timer_ = StartRoutine(TimerRoutine());
}

void SelectRaceOnlyDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &SelectRaceOnlyDialogController::OnCloseAll));
    if (timer_) StopRoutine(timer_);
    timer_ = {};
}

void SelectRaceOnlyDialogController::OnCloseAll(Events::Event&) { Close(false); }

void SelectRaceOnlyDialogController::UpdateTabs() { context->ShowTab(EnumSelectRaceTab::Races); }

void SelectRaceOnlyDialogController::OnSelect(RaceOrigin origin) {
    for (const auto& button : context->MissionButtons()) button->IsSelected = button->type == origin;
    raceType = origin;
    UpdateRightPanel();
}

void SelectRaceOnlyDialogController::UpdateRightPanel() {
    bool canStart = false;
    for (const auto& button : context->MissionButtons())
        if (button->type == raceType) canStart = button->IsUnlocked.Get();
    context->CanStart = canStart;
    if (canStart) {
        const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
        context->PrizeSilver = SelectRaceDialogController::WinSilver(league);
        context->PrizeCarXp = league ? league->carXPwin : 0;
    } else {
        context->PrizeSilver = 0;
        context->PrizeCarXp = 0;
    }
    const std::string name = ConvertUtils::ConvertToString(raceType);
    if (const auto& config = GlobalData::Configurations)
        for (const auto& mode : config->RaceModes)
            if (mode.id == name) {
                context->RaceIcon = "Sprites/" + mode.infoGraphics;
                context->RaceTypeDesc = LocalizationManager::Get(mode.desc);
                break;
            }
}

void SelectRaceOnlyDialogController::OnClickSelect() {
    auto* profile = GlobalData::Profile();
    if (!context->CanStart.Get() || !profile) return;
    const std::string name = ConvertUtils::ConvertToString(raceType);
    auto& shown = profile->ShownRaceOrigin;
    if (std::find(shown.begin(), shown.end(), name) == shown.end()) shown.push_back(name);
    profile->LastRaceOrigin = name;
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("ACTIVE_RACE_MODE_CHANGED");
    Close(true);
}

void SelectRaceOnlyDialogController::OnClickLeaderboardButton() { SelectRaceDialogController::OpenLeaderBoard(); }

void SelectRaceOnlyDialogController::OnClickToClose() { Close(true); }
void SelectRaceOnlyDialogController::OnClose() { Close(true); }

void SelectRaceOnlyDialogController::OnClickDebugRefreshMissionsSponsored() { MissionButtons::Refresh(*context, true); }

void SelectRaceOnlyDialogController::UpdateButtonsRace() { MissionButtons::Refresh(*context, false); }

engine::Routine SelectRaceOnlyDialogController::TimerRoutine() { return MissionButtons::Timers(context); }

void SelectRaceOnlyDialogController::RegisterTemplates() {
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::SELECT_RACE_ONLY, DialogTree);
}
