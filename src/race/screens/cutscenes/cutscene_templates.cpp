/** @file cutscene_templates.cpp The start-lights dialog, the tyre minigame dialog and the controller's object. */
#include "race/screens/cutscenes/cutscene_templates.h"

#include <string>

#include "engine/animator.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "race/screens/cutscenes/cutscene_race_controller.h"
#include "race/screens/cutscenes/race_start_lights_controller.h"
#include "race/screens/cutscenes/race_start_lights_tachometer_minigame_controller.h"
#include "race/screens/cutscenes/race_tyre_minigame_controller.h"
#include "race/screens/cutscenes/tachometer_mini_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/widgets/progress_bar.h"

namespace CutsceneTemplates {
namespace {

namespace ui = engine::ui;
using engine::GameObject;

// Builds the object trees of the start dialogs in code and gives each controller handles to the
// parts it drives. `Register` puts the two dialog builders under their template paths, while
// `Gauge` and `AddStartLights` build pieces that the tachometer dialog takes into its own tree.
// Controllers learn of their parts mostly through the fields filled here, so a part left
// unassigned stays an empty handle there. Button callbacks capture handles and do nothing once
// their target is gone.
constexpr int kLightCount = 4;

// One alpha on the group fades the whole panel, which is how the controllers show and hide a page
// or the row of lights.
ui::CanvasGroup& Group(GameObject& parent, const std::string& name) {
    return ui::AddPanel(parent, name).AddComponent<ui::CanvasGroup>();
}

TachometerMiniController& Gauge(GameObject& parent) {
    GameObject& dial = ui::AddPanel(parent, "Tachometer");
    auto& gauge = dial.AddComponent<TachometerMiniController>();
    // The car rules' ratings: the old power-level range of 100 to 1000 at 0.45.
    gauge.cogRange = {45, 450};
    gauge.arrow = ui::AddPanel(dial, "Arrow").GetHandle();
    // The sectors are drawn under the needle; the terminal reads them from the labels.
    gauge.redSector = ui::AddImage(dial, "RedSector", false).GetHandle<ui::Image>();
    gauge.greenSector = ui::AddImage(dial, "GreenSector", false).GetHandle<ui::Image>();
    ui::AddLabel(dial, "RevsCaption", "Revs");
    gauge.revsBar = ui::AddFilledImage(dial, "Revs").GetHandle<ui::Image>();
    gauge.sectorLabel = ui::AddLabel(dial, "Sector", "Sector: none").GetHandle<ui::Text>();
    gauge.bandLabel = ui::AddLabel(dial, "Band").GetHandle<ui::Text>();
    return gauge;
}

void TachometerDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // The controller's `Awake` reads `raceStartLights`, `buttonPedal` and `labelTapToBegin`, so
    // these fields have to be filled before it runs.
    auto& dialog = root.AddComponent<RaceStartLightsTachometerMinigameController>();
    dialog.raceStartLights = AddStartLights(root).GetHandle<RaceStartLightsController>();
    TachometerMiniController& gauge = Gauge(root);
    dialog.tachometer = gauge.GetHandle<TachometerMiniController>();
    // The controller switches this label on and off as a whole, so it gets the object and not the
    // text component.
    dialog.labelTapToBegin = ui::AddLabel(root, "TapToBegin", "Tap to begin").gameObject().GetHandle();

    GameObject& pedal = ui::AddPanel(root, "Pedal");
    pedal.AddComponent<ui::Image>();
    auto& button = pedal.AddComponent<TachometerPedalButton>();
    ui::AddLabel(pedal, "Label", "Pedal");
    const auto handle = gauge.GetHandle<TachometerMiniController>();
    // Press and release go from the button straight to the gauge; the dialog controller is not in
    // their path.
    button.onPress = [handle] {
        if (auto* g = handle.Get()) g->OnStartImpulseArrow();
    };
    button.onRelease = [handle] {
        if (auto* g = handle.Get()) g->OnStopImpulseArrow();
    };
    dialog.buttonPedal = pedal.GetHandle();
}

// Two pages share one root: the offer with its buttons, and the swipe hint with the progress bar.
// The controller fades the first in and crosses over to the second when the game starts.
void TyreDialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& dialog = root.AddComponent<RaceTyreMinigameController>();
    const auto self = dialog.GetHandle<RaceTyreMinigameController>();

    ui::CanvasGroup& first = Group(root, "FirstGroup");
    ui::AddLabel(first.gameObject(), "Offer", "Warm up the tyres: swipe the way the arrow shows");
    ui::AddButton(first.gameObject(), "Play", "Play").onClick.AddListener([self] {
        if (auto* d = self.Get()) d->StartGame();
    });
    // Skipping only raises a flag; the cutscene routine that polls it is what hides the dialog.
    // After Play this button has no effect.
    ui::AddButton(first.gameObject(), "Skip", "Skip").onClick.AddListener([self] {
        if (auto* d = self.Get()) d->SkipGame();
    });
    dialog.FirstGroup = first.GetHandle<ui::CanvasGroup>();

    ui::CanvasGroup& second = Group(root, "SecondGroup");
    GameObject& hint = ui::AddPanel(second.gameObject(), "SwipeHint");
    dialog.SwipeHint = hint.AddComponent<engine::Animator>().GetHandle<engine::Animator>();
    dialog.hintLabel = ui::AddLabel(hint, "Direction").GetHandle<ui::Text>();
    GameObject& progress = ui::AddPanel(second.gameObject(), "Progress");
    GameObject& fill = ui::AddFilledImage(progress, "Fill").gameObject();
    // No handle to the bar is passed on: the controller's `Update` finds it among its children, so
    // the bar must stay below the root.
    auto& bar = progress.AddComponent<ProgressBarSimple>();
    bar.Filler = fill.GetHandle();
    dialog.SecondGroup = second.GetHandle<ui::CanvasGroup>();
}

}  // namespace

void Register() {
    // `Open` asks for the dialog by this same constant, so the template and the request keep one
    // name.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::RACE_START_LIGHTS_TACHOMETER_MINIGAME, TachometerDialog);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::RACE_TYRE_MINIGAME, TyreDialog);
}

void AddController(GameObject& screenRoot) {
    GameObject& object = ui::AddPanel(screenRoot, CutsceneRaceController::kObjectName);
    object.AddComponent<CutsceneRaceController>();
}

RaceStartLightsController& AddStartLights(GameObject& parent) {
    GameObject& widget = ui::AddPanel(parent, "StartLights");
    auto& lights = widget.AddComponent<RaceStartLightsController>();
    // The row has a group of its own, apart from the false-start sign, so fading the lights leaves
    // the sign's alpha alone.
    ui::CanvasGroup& row = Group(widget, "Lights");
    lights.alphaLights = row.GetHandle<ui::CanvasGroup>();
    lights.lightsLabel = ui::AddLabel(row.gameObject(), "Row").GetHandle<ui::Text>();
    // Names count from 1 and the list from 0, so "Light1" is `lights[0]`. The countdown runs on
    // the length of this list: one more light also puts green off by one more `delay`.
    for (int i = 1; i <= kLightCount; ++i)
        lights.lights.push_back(ui::AddImage(row.gameObject(), "Light" + std::to_string(i), false).GetHandle<ui::Image>());
    ui::CanvasGroup& falseStart = Group(widget, "FalseStart");
    ui::AddLabel(falseStart.gameObject(), "Caption", "False start");
    lights.FalseStart = falseStart.GetHandle<ui::CanvasGroup>();
    return lights;
}

}  // namespace CutsceneTemplates
