/** @file brake_templates.cpp The brake race's trees: pedals, time left, the start lights and the scene item. */
#include "race/screens/brake/brake_templates.h"

#include <memory>
#include <string>

#include "car/drive/pedal_button.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "race/kinds/brake_race_controller.h"
#include "race/kinds/brake_race_track.h"
#include "race/screens/brake/brake_minigame_screen_context.h"
#include "race/screens/brake/brake_race_screen_controller.h"
#include "race/screens/brake/brake_start_lights_minigame_controller.h"
#include "race/screens/camera/race_camera.h"
#include "race/screens/cutscenes/cutscene_templates.h"
#include "race/screens/cutscenes/race_start_lights_controller.h"
#include "race/screens/tachometer_controller.h"
#include "state/localization_manager.h"
#include "tutorial/map_scene_manager.h"
#include "ui/shell_builder.h"

namespace BrakeTemplates {

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the brake race's screen, its start dialog and its menu scene item in code, and hands the
// controllers handles to the parts they drive. Register ties the two tree builders to template
// paths; each then fills the root object it is given. The controllers look nothing up by object
// name here: a part they need has to be assigned to its handle while the tree is built.
// BuildMenuSceneItem creates its objects directly in the scene instead.
PedalButton& Pedal(GameObject& parent, const char* name, const char* key, float x) {
    GameObject& object = ui::AddPanel(parent, name);
    auto* rect = object.GetComponent<ui::RectTransform>();
    // Both anchors are one point, so the pedal keeps a fixed size of 180 by 160 around it, and
    // only its place follows the parent's width.
    rect->anchorMin = rect->anchorMax = {x, 0.5f};
    rect->offsetMin = {-90, -80};
    rect->offsetMax = {90, 80};
    object.AddComponent<ui::Image>();
    auto& button = object.AddComponent<PedalButton>();
    sb::LocalizedLabel(object, "Label", key);
    return button;
}

void Screen(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // The context is put on the root before the bindings are made. They name its values by string,
    // so renaming a value there needs the same change in the calls below.
    root.AddComponent<ui::DataContext>(std::make_shared<BrakeMinigameScreenContext>());
    auto& screen = root.AddComponent<BrakeRaceScreenController>();
    // The pause button's callback keeps this handle and tests it, so a press does not reach a
    // destroyed screen.
    const auto self = screen.GetHandle<BrakeRaceScreenController>();

    GameObject& gray = ui::AddPanel(root, "GrayBackground");
    sb::ShowWhile(root, gray, "IsVisibleGrayBackground");

    GameObject& content = ui::AddPanel(root, "Content");
    sb::ShowWhile(root, content, "IsRaceUiVisible");
    screen.content = content.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    sb::BoundLabel(content, "Timer", "TimerText", LocalizationManager::Get("race_time_left_format"));
    sb::BoundLabel(content, "Zone", "ZoneText");
    GameObject& dial = ui::AddPanel(content, "Tachometer");
    // The tachometer gets its two texts and its bar as handles; the captions are fixed labels it
    // does not know. "0" and "1" show until it writes its own values.
    auto& tacho = dial.AddComponent<TachometerController>();
    sb::LocalizedLabel(dial, "SpeedCaption", "race_speed");
    tacho.currentSpeedText = ui::AddLabel(dial, "Speed", "0").GetHandle<ui::Text>();
    sb::LocalizedLabel(dial, "GearCaption", "race_gear");
    tacho.currentGearText = ui::AddLabel(dial, "Gear", "1").GetHandle<ui::Text>();
    sb::LocalizedLabel(dial, "RevsCaption", "race_revs");
    tacho.revsBar = ui::AddFilledImage(dial, "Revs").GetHandle<ui::Image>();
    screen.tachometer = tacho.GetHandle<TachometerController>();
    // As on the race HUD, the pause button comes with the HUD at the green light.
    sb::Button(content, "Pause", "pause_title", [self] {
        if (self) self->OnPauseButton();
    });

    // The pedals hang on the root, not on the content: the content stays hidden until the green
    // light, while the start dialog already needs the gas to move its needle.
    GameObject& pedals = ui::AddPanel(root, "Pedals");
    PedalButton& brake = Pedal(pedals, "Brake", "brake_pedal_brake", 0.15f);
    PedalButton& gas = Pedal(pedals, "Gas", "brake_pedal_gas", 0.85f);
    screen.pedals = pedals.GetHandle();
    screen.gasButton = gas.GetHandle<PedalButton>();
    screen.brakeButton = brake.GetHandle<PedalButton>();
    // These handles name the whole pedal object, so scaling it takes its label along.
    screen.pedalImage = gas.gameObject().GetHandle();
    screen.pedalBrakeImage = brake.gameObject().GetHandle();

    CutsceneTemplates::AddController(root);
}

// Adds no pedals of its own; the dialog reads the gas from the car.
void StartLights(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& dialog = root.AddComponent<BrakeStartLightsMinigameController>();
    // The dialog's Start subscribes to the lights and lays out the green and red arcs just once,
    // so these handles must be set by the time it runs.
    dialog.raceStartLights = CutsceneTemplates::AddStartLights(root).GetHandle<RaceStartLightsController>();
    // The handle is to the label's object, since StartCountdown hides the hint by switching that
    // object off.
    dialog.startHint = sb::LocalizedLabel(root, "Hint", "brake_start_hint").gameObject().GetHandle();
    GameObject& dial = ui::AddPanel(root, "Tachometer");
    sb::LocalizedLabel(dial, "Caption", "brake_start_revs");
    dialog.revsText = ui::AddLabel(dial, "Degrees", "0").GetHandle<ui::Text>();
    dialog.revsBar = ui::AddFilledImage(dial, "Needle").GetHandle<ui::Image>();
    dialog.tachometerArrow = ui::AddPanel(dial, "Arrow").GetHandle();
    dialog.tachometerGreen = ui::AddImage(dial, "Green", false).GetHandle<ui::Image>();
    dialog.tachometerRed = ui::AddImage(dial, "Red", false).GetHandle<ui::Image>();
    sb::LocalizedLabel(dial, "Bands", "brake_start_bands");
}

}  // namespace

// Only the builder functions are handed over here. The paths are the keys the trees are found by,
// so whoever opens them must use the same strings.
void Register(engine::Engine& engine) {
    ui::RegisterTemplate("Ui/Screens/BrakeMinigame", Screen);
    ui::RegisterTemplate("Ui/Dialogs/BrakeStartLights", StartLights);
    BrakeRaceTracks::RegisterTemplates(engine);
}

void BuildMenuSceneItem(engine::Engine& engine) {
    GameObject& item = engine.CreateObject(kSceneItemName);
    item.AddComponent<MapSceneManagerItemController>().screenTypes = {MapSceneManagerItemType::BRAKE_MINIGAME};
    // The controller receives paths rather than built tracks; the templates themselves are
    // registered by Register.
    item.AddComponent<BrakeRaceController>().trackTemplates = BrakeRaceTracks::TemplatePaths();
    // The camera is a child of the item, so it is switched on and off together with it.
    GameObject& camera = engine.CreateObject("BrakeRaceCamera", &item);
    camera.AddComponent<RaceCamera>();
}

}  // namespace BrakeTemplates
