/** @file select_race_only_dialog_controller.cpp The active race kind's choice: five kinds, the picked kind's picture, text and prize. */
#include "career/select_race_only_dialog_controller.h"

#include <algorithm>
#include <memory>
#include <string>

#include "career/select_race_dialog_controller.h"
#include "config/configurations.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/user_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_root.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the dialog's objects and ties them to the context by property name, so the strings given
// to the Bound calls have to match the context's properties. The button handlers hold a handle and
// test it, so a press that comes after the dialog is gone does nothing.
void DialogTree(GameObject& root) {
    auto& dialog = AddDialogRoot<SelectRaceOnlyDialogController>(root, std::make_shared<SelectRaceDialogContext>());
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
    SelectRaceOnlyDialogController::AddDebugAndClose(root, self);
}

}  // namespace

void SelectRaceOnlyDialogController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &SelectRaceOnlyDialogController::OnCloseAll));
    SelectRaceDialogController::UpdateLeagueProgress(*context);
    SelectRaceDialogController::UpdateSeasonButton(*context);
    SelectRaceKindDialogBase::OnEnable();
}

// Removal names the same event, object and method as the registration in OnEnable, so the two have
// to be changed together.
void SelectRaceOnlyDialogController::OnDisable() {
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &SelectRaceOnlyDialogController::OnCloseAll));
    SelectRaceKindDialogBase::OnDisable();
}

void SelectRaceOnlyDialogController::OnCloseAll(Events::Event&) { Close(false); }

void SelectRaceOnlyDialogController::OnSelect(RaceOrigin origin) {
    SelectRaceKindDialogBase::OnSelect(origin);
    // The panel is filled from raceType and not from the argument, so this comes after the base
    // class has handled the pick.
    UpdateRightPanel();
}

// Looks up the race mode whose id is the name of raceType. With no configuration or no such mode,
// the earlier picture and text stay.
void SelectRaceOnlyDialogController::UpdateRightPanel() {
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
    // A kind that can't start, or a missing profile, leaves everything unchanged and the dialog
    // open.
    if (!context->CanStart.Get() || !profile) return;
    const std::string name = ConvertUtils::ConvertToString(raceType);
    auto& shown = profile->ShownRaceOrigin;
    // Each name is added once at most. The race type button counts an unlocked kind as new while
    // its name is absent from this list, so adding it here takes away that reason for the marker.
    if (std::find(shown.begin(), shown.end(), name) == shown.end()) shown.push_back(name);
    // The profile is written before the events go out, because the race type button answers
    // ACTIVE_RACE_MODE_CHANGED by reading LastRaceOrigin again. Sent earlier, the event would make
    // it show the former kind.
    profile->LastRaceOrigin = name;
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("ACTIVE_RACE_MODE_CHANGED");
    Close(true);
}

void SelectRaceOnlyDialogController::OnClickLeaderboardButton() { SelectRaceDialogController::OpenLeaderBoard(); }

void SelectRaceOnlyDialogController::RegisterTemplates() {
    // The path ends in the same constant that the race type button hands to ShowDialog.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::SELECT_RACE_ONLY, DialogTree);
}
