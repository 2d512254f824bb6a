/** @file select_race_with_start_button_dialog_controller.cpp The plain race choice: a kind, what a win pays, and a NORMAL start against offline rivals. */
#include "career/select_race_with_start_button_dialog_controller.h"

#include <string>

#include "career/mission_buttons.h"
#include "career/select_race_dialog_controller.h"
#include "career/series_utils.h"
#include "career/sponsored_missions.h"
#include "config/configurations.h"
#include "config/resource_constants.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/quick_race_launcher.h"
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
    auto& dialog = root.AddComponent<SelectRaceWithStartButtonDialogController>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    const auto self = dialog.GetHandle<SelectRaceWithStartButtonDialogController>();
    sb::BoundLabel(root, "Points", "CurrentLeagueRatingPoints", "Cups {0}");
    dialog.raceContent = ui::AddPanel(root, "Kinds").GetHandle();
    GameObject& prize = ui::AddPanel(root, "Prize");
    sb::BoundPicture(prize, "Picture", "RaceIcon");
    sb::BoundLabel(prize, "Silver", "PrizeSilver", "{0} silver");
    sb::BoundLabel(prize, "CarXp", "PrizeCarXp", "{0} car XP");
    ui::AddButton(root, "Start", "Start").onClick.AddListener([self] {
        if (self) self->OnClickStart();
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

void SelectRaceWithStartButtonDialogController::Awake() {
    if (auto* holder = gameObject().GetComponent<ui::DataContext>())
        context = holder->GetViewModelAs<SelectRaceDialogContext>();
    if (!context) context = std::make_shared<SelectRaceDialogContext>();
    SeriesUtils::Validate();
    if (auto* p = GlobalData::Profile()) SponsoredMissions::UpdateMissionsSponsoredData(*p);
    const auto self = GetHandle<SelectRaceWithStartButtonDialogController>();
    const auto refresh = [self] {
        if (self) self->UpdateButtonsRace();
    };
    context->MakeMissionButtons(refresh, [self](RaceOrigin origin) {
        if (self) self->OnSelect(origin);
    });
    SelectRaceDialogController::ShowRaceRows(raceContent ? *raceContent.Get() : gameObject(), context->MissionButtons());
    const auto* p = GlobalData::Profile();
    const std::string last = p ? p->LastRaceOrigin.value_or("") : std::string();
    OnSelect(last.empty() ? RaceOrigin::CrowdRaces
                          : ConvertUtils::ConvertToEnum<RaceOrigin>(last).value_or(RaceOrigin::auto_));
}

void SelectRaceWithStartButtonDialogController::Start() {
    DialogController::Start();
    UpdateTabs();
    isInit = true;
}

void SelectRaceWithStartButtonDialogController::OnEnable() {
    // The first opening shows the cups too, not the view model's 0.
    const auto& user = GlobalData::UserProfile;
    if (user)
        context->CurrentLeagueRatingPoints =
            UserProfileExtensions::GetResource(*user, DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS);
    timer_ = StartRoutine(TimerRoutine());
}

void SelectRaceWithStartButtonDialogController::OnDisable() {
    if (timer_) StopRoutine(timer_);
    timer_ = {};
}

void SelectRaceWithStartButtonDialogController::UpdateTabs() { context->ShowTab(EnumSelectRaceTab::Races); }

void SelectRaceWithStartButtonDialogController::OnSelect(RaceOrigin origin) {
    for (const auto& b : context->MissionButtons()) b->IsSelected = b->type == origin;
    raceType = origin;
    bool canStart = false;
    for (const auto& b : context->MissionButtons())
        if (b->type == origin) canStart = b->IsUnlocked.Get();
    context->CanStart = canStart;
    if (canStart) {
        const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
        context->PrizeSilver = SelectRaceDialogController::WinSilver(league);
        context->PrizeCarXp = league ? league->carXPwin : 0;
    } else {
        context->PrizeSilver = 0;
        context->PrizeCarXp = 0;
    }
    context->RaceIcon = std::string("Sprites/Race/card_drag");
}

void SelectRaceWithStartButtonDialogController::OnClickStart() {
    if (!context->CanStart.Get()) return;
    if (auto* p = GlobalData::Profile())
        p->LastRaceOrigin = ConvertUtils::ConvertToString(raceType);
    EventManager::DispatchEvent("SAVE_GAME");
    QuickRaceLauncher::MarkSeries(raceType);
    if (launch_) StopRoutine(launch_);
    const auto self = GetHandle<SelectRaceWithStartButtonDialogController>();
    launch_ = StartRoutine(
        QuickRaceLauncher::Launch(raceType, ComplexityType::NORMAL, QuickRaceLaunchCopy::HubSelected(), [self] {
            if (self) self->Close(true);
        }));
}

void SelectRaceWithStartButtonDialogController::OnClickToClose() { Close(true); }
void SelectRaceWithStartButtonDialogController::OnClose() { Close(true); }

void SelectRaceWithStartButtonDialogController::UpdateButtonsRace() { MissionButtons::Refresh(*context, false); }

void SelectRaceWithStartButtonDialogController::OnClickDebugRefreshMissionsSponsored() { MissionButtons::Refresh(*context, true); }

engine::Routine SelectRaceWithStartButtonDialogController::TimerRoutine() { return MissionButtons::Timers(context); }

void SelectRaceWithStartButtonDialogController::RegisterTemplates() {
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::SELECT_RACE_WITH_START_BUTTON, DialogTree);
}
