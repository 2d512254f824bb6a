/** @file select_race_with_start_button_dialog_controller.cpp The plain race choice: a kind, what a win pays, and a NORMAL start against offline rivals. */
#include "career/select_race_with_start_button_dialog_controller.h"

#include <memory>
#include <string>

#include "career/select_race_dialog_controller.h"
#include "config/configurations.h"
#include "config/resource_constants.h"
#include "core/convert_utils.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/quick_race_launcher.h"
#include "ui/dialog_name_constants.h"
#include "ui/dialog_root.h"
#include "ui/shell_builder.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the dialog's objects below `root` and hangs the controller on it. The second argument of
// each bound label or picture is the name of a context property, so renaming a property means
// changing the string here as well.
void DialogTree(GameObject& root) {
    auto& dialog = AddDialogRoot<SelectRaceWithStartButtonDialogController>(root, std::make_shared<SelectRaceDialogContext>());
    // The click handler outlives this function, so it captures a handle by value and not the local
    // reference. The handle tests false once the dialog is gone, and the click then does nothing.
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
    SelectRaceWithStartButtonDialogController::AddDebugAndClose(root, self);
}

}  // namespace

void SelectRaceWithStartButtonDialogController::Start() {
    SelectRaceKindDialogBase::Start();
    // Set after the base start has returned, so `isInit` being true means that the base part has
    // been through its own start.
    isInit = true;
}

void SelectRaceWithStartButtonDialogController::OnEnable() {
    // The first opening shows the cups too, not the view model's 0.
    const auto& user = GlobalData::UserProfile;
    // Without a loaded profile the property keeps its earlier value and the dialog still opens.
    if (user)
        context->CurrentLeagueRatingPoints =
            UserProfileExtensions::GetResource(*user, DataModel::Constants::ResourceIdConstants::LEAGUE_RATING_POINTS);
    // Runs after the cups are written, so the base part already finds the current amount in the
    // context.
    SelectRaceKindDialogBase::OnEnable();
}

void SelectRaceWithStartButtonDialogController::OnSelect(RaceOrigin origin) {
    SelectRaceKindDialogBase::OnSelect(origin);
    // Must follow the base call: it replaces whatever picture the base chose, so this dialog shows
    // the same card for each origin.
    context->RaceIcon = std::string("Sprites/Race/card_drag");
}

void SelectRaceWithStartButtonDialogController::OnClickStart() {
    // A start that is not allowed ends here, before the profile, the save or the launch is
    // touched.
    if (!context->CanStart.Get()) return;
    // The chosen kind goes into the profile as text before "SAVE_GAME" is dispatched, so that save
    // can already include it.
    if (auto* p = GlobalData::Profile())
        p->LastRaceOrigin = ConvertUtils::ConvertToString(raceType);
    EventManager::DispatchEvent("SAVE_GAME");
    QuickRaceLauncher::MarkSeries(raceType);
    // A second click while a launch is still running replaces that launch, so two of them do not
    // run side by side.
    if (launch_) StopRoutine(launch_);
    const auto self = GetHandle<SelectRaceWithStartButtonDialogController>();
    // The kind comes from the selection, but the difficulty is fixed at `NORMAL`. The callback may
    // run after the dialog was closed by other means, hence the handle test before `Close`.
    launch_ = StartRoutine(
        QuickRaceLauncher::Launch(raceType, ComplexityType::NORMAL, QuickRaceLaunchCopy::HubSelected(), [self] {
            if (self) self->Close(true);
        }));
}

void SelectRaceWithStartButtonDialogController::RegisterTemplates() {
    // The path is the dialog's name behind "Ui/Dialogs/"; the name constant is used here so that
    // the template and the code opening the dialog agree on it.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::SELECT_RACE_WITH_START_BUTTON, DialogTree);
}
