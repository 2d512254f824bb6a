/** @file tutorial_dialog_templates.cpp Each scripted tutorial: one overlay per step (a blocker, its hint, its target) and Skip. */
#include "tutorial/dialogs/tutorial_dialog_templates.h"

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "tutorial/dialogs/map_tutorial.h"
#include "tutorial/dialogs/tutorial_market_free_crate_controller.h"
#include "tutorial/dialogs/tutorial_one_step_dialogs.h"
#include "tutorial/dialogs/tutorial_path_to_glory_dialogs.h"
#include "tutorial/dialogs/tutorial_second_race.h"
#include "tutorial/dialogs/tutorial_upgrade_cards_dialogs.h"
#include "ui/shell_builder.h"

namespace TutorialDialogTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;
using Overlay = engine::Handle<ui::CanvasGroup>;

/// A hidden group over the whole screen: a clear blocker, the hint and the target.
template <typename D>
Overlay AddOverlay(GameObject& root, D& dialog, const std::string& dialogName, const std::string& name,
                   const std::string& target, void (D::*handler)()) {
    // Each step gets a panel with its own group, so one alpha and one pair of flags switch the
    // blocker, hint and target together. The dialog type is a template parameter because the map
    // tutorials don't derive from `TutorialDialog`, yet use the same overlays.
    GameObject& panel = ui::AddPanel(root, name);
    auto& group = panel.AddComponent<ui::CanvasGroup>();
    // Hidden while being built, so an overlay neither shows nor takes taps until its step starts.
    TutorialDialog::Hide(&group);
    // Fully transparent, and added before the hint and the target so that they lie above it.
    ui::AddBlocker(panel).color = {0, 0, 0, 0};
    // The hint key joins dialog and overlay names, as in
    // "tutorial_hint_TutorialCombo_canvasInstall". An overlay named "_01" therefore gives two
    // underscores in a row: "tutorial_hint_MapTutorial__01".
    sb::LocalizedLabel(panel, "Hint", "tutorial_hint_" + dialogName + "_" + name);
    // The target key leaves the dialog out, so steps with the same target share one text, such as
    // "tutorial_target_close". Renaming a target changes the key for each step that uses it.
    sb::Button(panel, "Target", "tutorial_target_" + target, sb::Call(dialog, handler));
    return group.GetHandle<ui::CanvasGroup>();
}

template <typename D>
D& Begin(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    return root.AddComponent<D>();
}

/// Skip comes last, drawn above the overlays; its object is named for the back key's choice.
void AddSkip(GameObject& root, TutorialDialog& dialog) {
    // Skip has a group apart from the overlays because it must stay up while steps change;
    // `RefreshSkip` switches it through the handle stored here.
    GameObject& host = ui::AddPanel(root, "SkipGroup");
    auto& group = host.AddComponent<ui::CanvasGroup>();
    TutorialDialog::Hide(&group);
    dialog.skipGroup = group.GetHandle<ui::CanvasGroup>();
    // Binding through the base class lets one function serve each dialog derived from
    // `TutorialDialog`.
    sb::Button(host, "Cancel", "tutorial_skip", sb::Call(dialog, &TutorialDialog::OnClickToSkip));
}

template <typename D>
void OneStep(const std::string& name, const std::string& target, void (D::*handler)()) {
    // The captures are copies because the builder can run long after this call, when the strings
    // passed by reference are gone.
    ui::RegisterTemplate("Ui/Dialogs/" + name, [name, target, handler](GameObject& root) {
        D& d = Begin<D>(root);
        d.canvas01 = AddOverlay(root, d, name, "canvas01", target, handler);
        // The list must name each overlay as well as the member does: `HideAll` and `RefreshSkip`
        // look only here, so one left out would block the screen without bringing up Skip.
        d.overlays = {d.canvas01};
        AddSkip(root, d);
    });
}

void PartsInstall(GameObject& root) {
    using D = TutorialPartsInstall;
    const std::string n = "TutorialPartsInstall";
    D& d = Begin<D>(root);
    d.canvasSlot01 = AddOverlay(root, d, n, "canvasSlot01", "slot_1", &D::OnClickSlot01);
    d.canvasSlot02 = AddOverlay(root, d, n, "canvasSlot02", "slot_2", &D::OnClickSlot02);
    // The number in the member is the step's, not the slot's: the third slot step points at slot
    // 5.
    d.canvasSlot03 = AddOverlay(root, d, n, "canvasSlot03", "slot_5", &D::OnClickSlot03);
    d.canvasClickInstall = AddOverlay(root, d, n, "canvasClickInstall", "install", &D::OnClickInstall);
    // Closing is a step with its own overlay and handler, separate from Skip, which ends the
    // tutorial from its current stage.
    d.canvasClose = AddOverlay(root, d, n, "canvasClose", "close", &D::OnClickClose);
    d.overlays = {d.canvasSlot01, d.canvasSlot02, d.canvasSlot03, d.canvasClickInstall, d.canvasClose};
    AddSkip(root, d);
}

void PartsUpgrade(GameObject& root) {
    using D = TutorialPartsUpgrade;
    const std::string n = "TutorialPartsUpgrade";
    D& d = Begin<D>(root);
    d.canvasSlot01 = AddOverlay(root, d, n, "canvasSlot01", "slot_1", &D::OnClickSlot01);
    d.canvasSlot02 = AddOverlay(root, d, n, "canvasSlot02", "slot_2", &D::OnClickSlot02);
    d.canvasSlot03 = AddOverlay(root, d, n, "canvasSlot03", "slot_5", &D::OnClickSlot03);
    // This overlay and the next share the target text "upgrade" but differ in hint and handler:
    // one tap is handled by `OnClickDialog`, the other by `OnClickUpgrade`.
    d.canvasOpenDialog = AddOverlay(root, d, n, "canvasOpenDialog", "upgrade", &D::OnClickDialog);
    d.canvasUpgrade = AddOverlay(root, d, n, "canvasUpgrade", "upgrade", &D::OnClickUpgrade);
    d.canvasParametersInfo = AddOverlay(root, d, n, "canvasParametersInfo", "ok", &D::OnClickCloseParametersInfo);
    d.canvasClose = AddOverlay(root, d, n, "canvasClose", "close", &D::OnClickClose);
    // Follows the order of the members above, which makes a missing overlay easy to spot; hiding
    // and the skip test don't depend on the order.
    d.overlays = {d.canvasSlot01, d.canvasSlot02, d.canvasSlot03, d.canvasOpenDialog, d.canvasUpgrade, d.canvasParametersInfo,
                  d.canvasClose};
    AddSkip(root, d);
}

void Combo(GameObject& root) {
    using D = TutorialCombo;
    const std::string n = "TutorialCombo";
    D& d = Begin<D>(root);
    // The first slot step here points at slot 3, unlike the parts tutorials, where it points at
    // slot 1.
    d.canvasSlot01 = AddOverlay(root, d, n, "canvasSlot01", "slot_3", &D::OnClickSlot01);
    d.canvasSelectPart = AddOverlay(root, d, n, "canvasSelectPart", "card", &D::OnClickPartSelect);
    d.canvasInstall = AddOverlay(root, d, n, "canvasInstall", "install", &D::OnClickInstall);
    d.canvasClose = AddOverlay(root, d, n, "canvasClose", "close", &D::OnClickClose);
    d.overlays = {d.canvasSlot01, d.canvasSelectPart, d.canvasInstall, d.canvasClose};
    AddSkip(root, d);
}

void MarketFreeCrate(GameObject& root) {
    using D = TutorialMarketFreeCrateController;
    // The name follows the template path and not the class, which ends in "Controller". The hint
    // keys are built from it, so changing it means renaming those texts too.
    const std::string n = "TutorialMarketFreeCrate";
    D& d = Begin<D>(root);
    d.canvasButtonMarket = AddOverlay(root, d, n, "canvasButtonMarket", "market", &D::OnClickMarket);
    d.canvasButtonCrate = AddOverlay(root, d, n, "canvasButtonCrate", "free_crate", &D::OnClickCrate);
    d.canvasButtonOpen = AddOverlay(root, d, n, "canvasButtonOpen", "open", &D::OnClickOpen);
    d.canvasClose = AddOverlay(root, d, n, "canvasClose", "close", &D::OnClickClose);
    d.overlays = {d.canvasButtonMarket, d.canvasButtonCrate, d.canvasButtonOpen, d.canvasClose};
    AddSkip(root, d);
}

void PathToGloryPlayer(GameObject& root) {
    using D = TutorialPathToGloryPlayer;
    const std::string n = "TutorialPathToGloryPlayer";
    D& d = Begin<D>(root);
    // This step and the next both show "ok" as their target; only the hint, keyed by overlay name,
    // tells the player which one is up.
    d.canvasNewLevel = AddOverlay(root, d, n, "canvasNewLevel", "ok", &D::OnClickCloseNewLevel);
    d.canvasLevelPrizes = AddOverlay(root, d, n, "canvasLevelPrizes", "ok", &D::OnClickCloseLevelPrizes);
    d.canvasButtonPath = AddOverlay(root, d, n, "canvasButtonPath", "path_to_glory", &D::OnClickPath);
    d.canvasButtonPrize = AddOverlay(root, d, n, "canvasButtonPrize", "claim", &D::OnClickPrize);
    d.canvasClose = AddOverlay(root, d, n, "canvasClose", "close", &D::OnClickClose);
    d.canvasReturnToMap = AddOverlay(root, d, n, "canvasReturnToMap", "map", &D::OnClickReturn);
    d.overlays = {d.canvasNewLevel, d.canvasLevelPrizes, d.canvasButtonPath, d.canvasButtonPrize, d.canvasClose, d.canvasReturnToMap};
    AddSkip(root, d);
}

void PathToGloryCar(GameObject& root) {
    using D = TutorialPathToGloryCar;
    // The overlay names below also occur in the player's tutorial, so this name is what keeps the
    // two sets of hints apart.
    const std::string n = "TutorialPathToGloryCar";
    D& d = Begin<D>(root);
    d.canvasButtonPath = AddOverlay(root, d, n, "canvasButtonPath", "path_to_glory", &D::OnClickPath);
    d.canvasButtonPrize = AddOverlay(root, d, n, "canvasButtonPrize", "claim", &D::OnClickPrize);
    d.canvasClose = AddOverlay(root, d, n, "canvasClose", "close", &D::OnClickClose);
    d.overlays = {d.canvasButtonPath, d.canvasButtonPrize, d.canvasClose};
    AddSkip(root, d);
}

void SecondRace(GameObject& root) {
    using D = TutorialSecondRace;
    const std::string n = "TutorialSecondRace";
    D& d = Begin<D>(root);
    // The flag starts off, but the overlays of both routes are built regardless: race and start,
    // and the pair for the race settings. All four must be in the list, so that Skip works on
    // either route.
    d.UsingSettingsRace = false;
    d.canvasButtonRace = AddOverlay(root, d, n, "canvasButtonRace", "race", &D::OnClickRace);
    d.canvasButtonStart = AddOverlay(root, d, n, "canvasButtonStart", "start", &D::OnClickStart);
    d.canvasButtonSettingsRace = AddOverlay(root, d, n, "canvasButtonSettingsRace", "race_settings", &D::OnClickSettingsRace);
    d.canvasButtonSettingsStart = AddOverlay(root, d, n, "canvasButtonSettingsStart", "start", &D::OnClickSettingsStart);
    d.overlays = {d.canvasButtonRace, d.canvasButtonStart, d.canvasButtonSettingsRace, d.canvasButtonSettingsStart};
    AddSkip(root, d);
}

// The map tutorials' hint panels are overlays without Skip: their Part gives them none.
void Map1(GameObject& root) {
    using D = MapTutorial;
    D& d = Begin<D>(root);
    // These handles live only in their members, as the class has no overlay list; its `Awake`
    // hides them by name, so a further panel must be added there too.
    d._01 = AddOverlay(root, d, "MapTutorial", "_01", "market", &D::MarketHandler);
    d._02 = AddOverlay(root, d, "MapTutorial", "_02", "open_crate", &D::CrateHandler);
    d._03 = AddOverlay(root, d, "MapTutorial", "_03", "car_list", &D::CarsHandler);
    d._04 = AddOverlay(root, d, "MapTutorial", "_04", "claim", &D::ClaimHandler);
    // Lets the first wait in `Tutorial02` pass at once. The member defaults to false, so without
    // this line that step would hold until something else set it. The step clears it after use.
    d.canContinue = true;
}

// Built like the first map tutorial but without a flag, since none of its steps waits for
// permission.
void Map2(GameObject& root) {
    using D = MapTutorial2;
    D& d = Begin<D>(root);
    d._01 = AddOverlay(root, d, "MapTutorial2", "_01", "map", &D::MapHandler);
    d._02 = AddOverlay(root, d, "MapTutorial2", "_02", "career", &D::CareerHandler);
    d._03 = AddOverlay(root, d, "MapTutorial2", "_03", "race", &D::RaceHandler);
}

}  // namespace

// Ties each dialog path to its builder, so it must run before one of these dialogs is created by
// path. `OneStep` adds the "Ui/Dialogs/" prefix itself, while the calls further down pass the
// whole path.
void Register() {
    OneStep<TutorialOpenCrate>("TutorialOpenCrate", "open_crate", &TutorialOpenCrate::OnClickOpenTutorialCrate);
    // The registered name may differ from the class name, and the hint key follows the registered
    // one: "tutorial_hint_TutorialMapToCarlist_canvas01".
    OneStep<TutorialOpenCarlist>("TutorialMapToCarlist", "car_list", &TutorialOpenCarlist::OnClickOpenCarList);
    OneStep<TutorialCarlistToGarage>("TutorialCarlistToGarage", "garage", &TutorialCarlistToGarage::OnClickOpenGarage);
    OneStep<TutorialMapToGarageController>("TutorialMapToGarage", "garage", &TutorialMapToGarageController::OnClickOpenGarage);
    OneStep<TutorialGarageToPartsInstall>("TutorialGarageToInstallParts", "upgrade",
                                          &TutorialGarageToPartsInstall::OnClickOpenPartsInstaller);
    OneStep<TutorialGarageToStyle>("TutorialGarageToStyle", "style", &TutorialGarageToStyle::OnClickStyler);
    OneStep<TutorialStyleEditor>("TutorialStyleEditor", "ok", &TutorialStyleEditor::OnClick);
    // From here on each builder spells its dialog name itself for the hint keys, so a renamed path
    // doesn't change them, unlike with `OneStep`, where one string serves both.
    ui::RegisterTemplate("Ui/Dialogs/TutorialPartsInstall", PartsInstall);
    ui::RegisterTemplate("Ui/Dialogs/TutorialPartsUpgrade", PartsUpgrade);
    ui::RegisterTemplate("Ui/Dialogs/TutorialCombo", Combo);
    ui::RegisterTemplate("Ui/Dialogs/TutorialMarketFreeCrate", MarketFreeCrate);
    ui::RegisterTemplate("Ui/Dialogs/TutorialPathToGloryPlayer", PathToGloryPlayer);
    ui::RegisterTemplate("Ui/Dialogs/TutorialPathToGloryCar", PathToGloryCar);
    ui::RegisterTemplate("Ui/Dialogs/TutorialSecondRace", SecondRace);
    ui::RegisterTemplate("Ui/Dialogs/MapTutorial", Map1);
    ui::RegisterTemplate("Ui/Dialogs/MapTutorial2", Map2);
}

}  // namespace TutorialDialogTemplates
