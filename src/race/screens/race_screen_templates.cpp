/** @file race_screen_templates.cpp The race dialogs' trees: labels, marks and buttons. */
#include "race/screens/race_screen_templates.h"

#include <string>

#include "car/drive/race_input_buttons.h"
#include "core/resources_manager.h"
#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/line_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "race/screens/cutscenes/cutscene_templates.h"
#include "race/screens/jammer_marker_controller.h"
#include "race/screens/jammer_target_marker_controller.h"
#include "race/screens/minimap_controller.h"
#include "race/screens/pause_dialog_controller.h"
#include "race/screens/race_car_selection_controller.h"
#include "race/screens/race_drag_controller.h"
#include "race/screens/race_drift_controller.h"
#include "race/screens/race_event_message_controller.h"
#include "race/screens/race_member_marker_controller.h"
#include "race/screens/race_regular_controller.h"
#include "race/screens/race_screen_context.h"
#include "race/screens/race_screen_controller.h"
#include "race/screens/race_time_trial_controller.h"
#include "race/screens/road_strip_view.h"
#include "race/screens/settings_race_dialog_controller.h"
#include "race/screens/tachometer_controller.h"
#include "state/localization_manager.h"
#include "state/global_data.h"
#include "ui/dialog_close_controller.h"
#include "ui/shell_builder.h"
#include "ui/shell_templates.h"
#include "ui/widgets/active_setters.h"
#include "ui/widgets/canvas_group_alpha_setter.h"
#include "ui/widgets/progress_bar.h"

namespace RaceScreenTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

void PauseDialog(GameObject& root) {
    sb::Root(root);
    auto& dialog = root.AddComponent<PauseDialogController>();
    root.AddComponent<DialogCloseController>();
    // Click handlers keep this handle, not a reference to the dialog, so they do not prolong the
    // dialog's life.
    const auto self = dialog.GetHandle<PauseDialogController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "pause_title");
    // The buttons are stored in table order: index 0 is Resume, 1 is Leave and 2 is Settings.
    // Reordering the rows changes what a position in dialog.buttons refers to.
    for (auto [name, key, handler] : {std::tuple{"Resume", "pause_resume", &PauseDialogController::OnResumeClick},
                                      std::tuple{"Leave", "pause_leave", &PauseDialogController::OnLeaveClick},
                                      std::tuple{"Settings", "settings_title", &PauseDialogController::OnSettingsClick}})
        dialog.buttons.push_back(sb::Button(root, name, key, sb::Call(self, handler)).GetHandle<ui::Button>());
}

/// A chosen mark under a choice, shown while it is the chosen one.
engine::Handle<GameObject> Mark(GameObject& parent, const std::string& name) {
    ui::Text& mark = sb::LocalizedLabel(parent, name, "race_settings_chosen");
    return mark.gameObject().GetHandle();
}

// Builds the dialog from top to bottom in four panels, league, race types, complexity and bonus,
// followed by the closing buttons. Along the way it stores handles in the controller's fields,
// which is how the controller reaches the labels and marks it has to update.
void SettingsRaceDialog(GameObject& root) {
    using C = SettingsRaceDialogController;
    sb::Root(root);
    auto& dialog = root.AddComponent<C>();
    root.AddComponent<DialogCloseController>();
    const auto self = dialog.GetHandle<C>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "race_settings_title");

    GameObject& league = ui::AddPanel(root, "League");
    dialog.arenaTitle = ui::AddLabel(league, "ArenaTitle").GetHandle<ui::Text>();
    dialog.currentCups = ui::AddLabel(league, "CurrentCups").GetHandle<ui::Text>();
    GameObject& progress = ui::AddPanel(league, "ArenaProgress");
    GameObject& fill = ui::AddFilledImage(progress, "Fill").gameObject();
    // The bar component sits on the outer panel and drives the filled image inside it. The
    // controller keeps the bar, not the image.
    auto& bar = progress.AddComponent<ProgressBarSimple>();
    bar.Filler = fill.GetHandle();
    dialog.arenaProgress = bar.GetHandle<ProgressBarSimple>();
    sb::Button(league, "Leagues", "race_settings_leagues", sb::Call(self, &C::OnClickArenaButton));

    GameObject& types = ui::AddPanel(root, "RaceTypes");
    sb::LocalizedLabel(types, "Heading", "race_settings_type");
    // A row gives the object name, the text key and the click handler, so a new race type needs
    // one more row here and a handler on the controller.
    for (auto [name, key, handler] : {std::tuple{"Auto", "race_type_auto", &C::OnClickAutoTypeRace},
                                      std::tuple{"Race", "race_type_crowd", &C::OnClickRace},
                                      std::tuple{"Ghost", "race_type_ghost", &C::OnClickGhostRace},
                                      std::tuple{"TimeTrial", "race_type_time_trial", &C::OnClickTimetrials},
                                      std::tuple{"Drag", "race_type_drag", &C::OnClickDrag},
                                      std::tuple{"MassStart", "race_type_mass_start", &C::OnClickMassStartRace}}) {
        sb::Button(types, name, key, sb::Call(self, handler));
        // Despite its name, typeButtons collects the chosen marks and not the buttons. They follow
        // the table: index 0 is AutoSelected and index 5 is MassStartSelected, so the controller's
        // indexes depend on this order.
        dialog.typeButtons.push_back(Mark(types, std::string(name) + "Selected"));
    }
    dialog.descrText = ui::AddLabel(types, "Description").GetHandle<ui::Text>();

    GameObject& levels = ui::AddPanel(root, "Complexity");
    sb::LocalizedLabel(levels, "Heading", "race_settings_complexity");
    // Builds one difficulty choice and writes its handles through the reference parameters into
    // the dialog's fields. For "Hard" it creates the button Hard, the row HardCups and the marks
    // HardSelected and HardUnselected.
    auto level = [&](const char* name, const char* key, ComplexityType value, engine::Handle<GameObject>& selected,
                     engine::Handle<GameObject>& unselected, engine::Handle<ui::Text>& cups) {
        // The handler is shared by the four levels, with the level bound into the call as an int.
        sb::Button(levels, name, key, sb::Call(self, &C::OnClickComplexity, static_cast<int>(value)));
        GameObject& row = ui::AddPanel(levels, std::string(name) + "Cups");
        sb::LocalizedLabel(row, "Caption", "race_settings_cups");
        cups = ui::AddLabel(row, "Value").GetHandle<ui::Text>();
        selected = Mark(levels, std::string(name) + "Selected");
        unselected = ui::AddPanel(levels, std::string(name) + "Unselected").GetHandle();
    };
    // The automatic level is built like the others, but its cups label goes to autoCupValues where
    // the fixed levels use their CupMult fields.
    level("ComplexityAuto", "complexity_auto", ComplexityType::AUTO, dialog.autoComplSelected, dialog.autoComp,
          dialog.autoCupValues);
    level("VeryEasy", "complexity_very_easy", ComplexityType::VERY_EASY, dialog.veryEasySelected, dialog.veryEasy,
          dialog.veryEasyCupMult);
    level("Normal", "complexity_normal", ComplexityType::NORMAL, dialog.normalSelected, dialog.normal,
          dialog.normalCupMult);
    level("Hard", "complexity_hard", ComplexityType::HARD, dialog.hardSelected, dialog.hard, dialog.hardCupMult);
    GameObject& bonus = ui::AddPanel(root, "Bonus");
    sb::LocalizedLabel(bonus, "Caption", "race_settings_premium_cups");
    dialog.bonusRatingText = ui::AddLabel(bonus, "Value").GetHandle<ui::Text>();

    sb::Button(root, "Confirm", "race_settings_confirm", sb::Call(self, &C::OnClickConfirm));
    sb::Button(root, "StartRace", "race_settings_start", sb::Call(self, &C::OnClickStartRace));
    sb::Button(root, "Close", "close", sb::Call(self, &C::OnClickToClose));
}

void RaceCarSelectionDialog(GameObject& root) {
    using C = RaceCarSelectionController;
    sb::Root(root);
    // The data context is attached before the controller is added, so it is already on the root
    // when the controller arrives.
    root.AddComponent<ui::DataContext>(std::make_shared<RaceCarSelectionContext>());
    auto& dialog = root.AddComponent<C>();
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "race_car_selection_title");
    ui::ScrollRect& cars = ui::AddScrollView(root, "Cars");
    dialog.scrollView = cars.GetHandle<ui::ScrollRect>();
    // Tiles belong under the scroll view's content object. Placed under the view itself, they
    // would not move when the list is scrolled.
    dialog.tilesParent = cars.content;
    sb::Button(root, "Run", "race_car_selection_run", sb::Call(dialog.GetHandle<C>(), &C::OnRunBtnHandler));
}

// --- the race screen and its HUD panels ------------------------------------------------------

void Bar(GameObject& parent, const std::string& name, const std::string& path);

// This template is not among those that Register adds below, so its presence is checked before it
// is instantiated.
constexpr const char* kFrameRatePanel = "Ui/Panels/HUDFPS";

// Lays out the parts shared by the race modes: stripes, grey backdrop, minimap, markers, messages
// and jammer. The panels of the single modes are separate templates. The order of the calls is the
// order of the children under the root.
void RaceScreen(GameObject& root) {
    sb::Root(root);
    root.AddComponent<ui::DataContext>(std::make_shared<RaceScreenContext>());
    auto& screen = root.AddComponent<RaceScreenController>();
    CutsceneTemplates::AddController(root);
    GameObject& stripes = ui::AddPanel(root, "BlackStripes");
    // Built switched off and handed to the screen as a handle, so the race does not start with the
    // stripes showing.
    stripes.SetActive(false);
    screen.blackStripes = stripes.GetHandle();
    GameObject& grey = ui::AddPanel(root, "FinishGrayBackground");
    // Starts hidden; the post-race sequence switches it on through this handle once the result has
    // been saved.
    grey.SetActive(false);
    screen.finishGrayBackground = grey.GetHandle();
    ui::Text& road = ui::AddLabel(root, "Road");
    auto& strip = root.AddComponent<RoadStripView>();
    strip.label = road.GetHandle<ui::Text>();
    GameObject& minimap = ui::AddPanel(root, "Minimap");
    auto& map = minimap.AddComponent<MinimapController>();
    map.camera = ui::AddPanel(minimap, "Camera").AddComponent<engine::Camera>().GetHandle<engine::Camera>();
    map.lineRenderer = ui::AddPanel(minimap, "Track").AddComponent<engine::LineRenderer>().GetHandle<engine::LineRenderer>();
    map.playerMarker = ui::AddPanel(minimap, "PlayerMarker").GetHandle();
    map.lookForwardOffset = 2;
    map.moveBackwardOffset = 1;
    // The road strip view sits on the root but writes to two labels: the one on the screen and
    // this one inside the minimap panel.
    strip.mapLabel = ui::AddLabel(minimap, "Line").GetHandle<ui::Text>();
    screen.memberMarkerParent = ui::AddPanel(root, "Markers").GetHandle();
    GameObject& messages = ui::AddPanel(root, "Messages");
    // No handles to the two labels are stored here; the message controller is given just the panel
    // that holds them.
    ui::AddLabel(messages, "Small");
    ui::AddLabel(messages, "Big");
    auto& log = messages.AddComponent<RaceEventMessageController>();
    log.MessageHolder = messages.GetHandle();
    GameObject& jammer = ui::AddPanel(root, "Jammer");
    // Hides or shows the whole jammer group, so the caption, charge bar, reticle and target need
    // no switch of their own for it.
    sb::ShowWhile(root, jammer, "JammerVisible");
    sb::LocalizedLabel(jammer, "Caption", "race_jammer");
    Bar(jammer, "Charge", "JammingProgress");
    GameObject& reticle = ui::AddImage(jammer, "Reticle", false).gameObject();
    auto* reticleRect = reticle.GetComponent<ui::RectTransform>();
    // With both anchors at one point the size comes from the offsets alone. From -60 to 60 makes a
    // square of 120 by 120 units, centred slightly above the middle, that does not stretch with
    // the screen.
    reticleRect->anchorMin = reticleRect->anchorMax = {0.5f, 0.55f};
    reticleRect->offsetMin = {-60, -60};
    reticleRect->offsetMax = {60, 60};
    auto& reticleGroup = reticle.AddComponent<ui::CanvasGroup>();
    // Fades the reticle through its canvas group, driven by JammingAlpha, while the object itself
    // stays active.
    auto& alpha = reticle.AddComponent<CanvasGroupAlphaSetter>();
    alpha.path = "JammingAlpha";
    alpha.target = reticleGroup.GetHandle<ui::CanvasGroup>();
    reticle.AddComponent<JammerMarkerController>();
    GameObject& target = ui::AddImage(jammer, "Target", false).gameObject();
    // The target lies inside the jammer panel, so it is seen when both JammerVisible and
    // JammerTargetVisible hold.
    sb::ShowWhile(jammer, target, "JammerTargetVisible");
    auto* targetRect = target.GetComponent<ui::RectTransform>();
    // Again a single anchor point, lower on the screen, with offsets that give 80 by 40 units.
    targetRect->anchorMin = targetRect->anchorMax = {0.5f, 0.3f};
    targetRect->offsetMin = {-40, -20};
    targetRect->offsetMax = {40, 20};
    target.AddComponent<JammerTargetMarkerController>();
    // The frame-rate display is the debug tools' panel, made fresh with each race screen, so its
    // history starts empty when the race's interface shows.
    if (GlobalData::IsDebug && ui::HasTemplate(kFrameRatePanel)) ResourcesManager::InstantiateTemplate(&root, kFrameRatePanel);
}

/// A bar bound to a 0..1 property, drawn as a filled image.
void Bar(GameObject& parent, const std::string& name, const std::string& path) {
    GameObject& bar = ui::AddPanel(parent, name);
    GameObject& fill = ui::AddFilledImage(bar, "Fill").gameObject();
    auto& simple = bar.AddComponent<ProgressBarSimple>();
    simple.Filler = fill.GetHandle();
    // An empty path leaves a bar with no binding, whose fill nothing updates through the data
    // context.
    if (path.empty()) return;
    auto& setter = bar.AddComponent<ProgressBarPercentageSetter>();
    setter.path = path;
    // The setter takes a handle to the ProgressBar base, so it works with bar kinds other than
    // ProgressBarSimple.
    setter.target = simple.GetHandle<ProgressBar>();
}

/// The dial: gear, km/h and the needle as a bar within its gear's range.
TachometerController& Tachometer(GameObject& parent) {
    GameObject& dial = ui::AddPanel(parent, "Tachometer");
    // Returned by reference so that the calling panel can keep a handle to it; the panels store it
    // in their tachometer field.
    auto& tacho = dial.AddComponent<TachometerController>();
    sb::LocalizedLabel(dial, "GearCaption", "race_gear");
    // The texts "1" and "0" stand in the dial until the controller first writes to it.
    tacho.currentGearText = ui::AddLabel(dial, "Gear", "1").GetHandle<ui::Text>();
    sb::LocalizedLabel(dial, "SpeedCaption", "race_speed");
    tacho.currentSpeedText = ui::AddLabel(dial, "Speed", "0").GetHandle<ui::Text>();
    sb::LocalizedLabel(dial, "RevsCaption", "race_revs");
    GameObject& revs = ui::AddFilledImage(dial, "Revs").gameObject();
    tacho.revsBar = revs.GetComponent<ui::Image>()->GetHandle<ui::Image>();
    return tacho;
}

// The camera flag is tested at run time, so both click handlers are compiled for each Panel type.
// A panel that passes false must therefore still declare OnSwitchRaceSettings, or this template
// does not compile.
template <typename Panel>
void PanelButtons(GameObject& parent, engine::Handle<Panel> self, bool camera) {
    // The handler holds a copy of the handle and tests it on the click, so a click that arrives
    // after the panel is gone does nothing.
    sb::Button(parent, "Pause", "pause_title", [self] {
        if (self) self->OnPauseButton();
    });
    if (camera)
        sb::Button(parent, "Camera", "race_camera", [self] {
            if (self) self->OnSwitchRaceSettings();
        });
}

/// The nitro bar with its "SUPER" label; `bar` receives its parts.
void NitroBar(GameObject& parent, RaceNitroBar& bar) {
    GameObject& nitro = ui::AddPanel(parent, "Nitro");
    sb::LocalizedLabel(nitro, "Caption", "race_nitro");
    GameObject& icon = ui::AddImage(nitro, "Icon", false).gameObject();
    bar.nitroIco = icon.GetComponent<ui::Image>()->GetHandle<ui::Image>();
    GameObject& holder = ui::AddPanel(nitro, "Bar");
    GameObject& fill = ui::AddFilledImage(holder, "Fill").gameObject();
    auto& simple = holder.AddComponent<ProgressBarSimple>();
    simple.Filler = fill.GetHandle();
    // nitroBar and nitroProgress lead to the same fill image: one through the progress bar that
    // sets its amount, the other directly as an image.
    bar.nitroBar = simple.GetHandle<ProgressBar>();
    bar.nitroProgress = fill.GetComponent<ui::Image>()->GetHandle<ui::Image>();
    // The handle is to the label's game object, not its text, so the caption can be shown or
    // hidden as a whole.
    bar.chargeText = sb::LocalizedLabel(nitro, "ChargeText", "race_super_nitro").gameObject().GetHandle();
}

// A null visibleWhile adds no condition, and the place is then visible whenever its parent is. The
// drag panel uses it that way; the others pass the name of a property.
void PlaceAndGap(GameObject& parent, const char* visibleWhile) {
    GameObject& place = ui::AddPanel(parent, "Place");
    if (visibleWhile) sb::ShowWhile(parent, place, visibleWhile);
    // The format text is looked up once, while the panel is built; after that the binding just
    // fills in the value.
    sb::BoundLabel(place, "PlayerPlace", "PlayerPlace", LocalizationManager::Get("race_place_format"));
    sb::BoundLabel(place, "PlayerDiff", "PlayerDiff", LocalizationManager::Get("race_gap_format"));
}

// Content holds the visible parts, and one property shows or hides them together. The controller
// sits on the root, outside Content, so hiding the interface does not deactivate the controller's
// own object.
void RaceRegularPanel(GameObject& root) {
    sb::Root(root);
    root.AddComponent<ui::DataContext>(std::make_shared<RaceRegularContext>());
    GameObject& content = ui::AddPanel(root, "Content");
    sb::ShowWhile(root, content, "IsUiVisisble");
    sb::BoundLabel(content, "Progress", "TrackProgress", LocalizationManager::Get("race_progress_format"));
    PlaceAndGap(content, "IsPlace");
    sb::BoundLabel(content, "Goal", "WinName");
    sb::BoundLabel(content, "GoalStatus", "WinStatus");
    GameObject& championship = ui::AddPanel(content, "Championship");
    sb::ShowWhile(content, championship, "IsChampionshipUI");
    ui::Text& time = ui::AddLabel(championship, "ChampionshipTime");
    // The panel wakes once its whole tree is built, after these fields are set.
    auto& panel = root.AddComponent<RaceRegularController>();
    // Here the controller writes the championship time itself through this handle. The drag panel
    // shows the same value through a bound label instead.
    panel.ChampionshipTimeField = time.GetHandle<ui::Text>();
    // Passed by reference so that the helper can fill the controller's nitro fields directly,
    // which is why the controller has to exist before this call.
    NitroBar(content, panel.nitroBar);
    panel.tachometer = Tachometer(content).GetHandle<TachometerController>();
    PanelButtons(content, panel.GetHandle<RaceRegularController>(), true);
    // An empty panel, created last so that it comes after its siblings in Content. The controller
    // receives it through its content field.
    panel.content = ui::AddPanel(content, "Controls").GetHandle();
}

void RaceTimeTrialPanel(GameObject& root) {
    sb::Root(root);
    root.AddComponent<ui::DataContext>(std::make_shared<RaceTimeTrialContext>());
    GameObject& content = ui::AddPanel(root, "Content");
    sb::ShowWhile(root, content, "IsUiVisisble");
    sb::BoundLabel(content, "Progress", "TrackProgress", LocalizationManager::Get("race_progress_format"));
    sb::BoundLabel(content, "Time", "WinStatus", LocalizationManager::Get("race_time_format"));
    PlaceAndGap(content, "IsWithRival");
    GameObject& left = ui::AddPanel(content, "TimeLeft");
    // Watches the same IsWithRival property as the place panel above, but with an extra true
    // argument that the place panel does not pass.
    sb::ShowWhile(content, left, "IsWithRival", true);
    sb::BoundLabel(left, "TimeLimit", "TimeLimitText", LocalizationManager::Get("race_time_left_format"));
    auto& panel = root.AddComponent<RaceTimeTrialController>();
    NitroBar(content, panel.nitroBar);
    panel.tachometer = Tachometer(content).GetHandle<TachometerController>();
    PanelButtons(content, panel.GetHandle<RaceTimeTrialController>(), true);
    panel.content = ui::AddPanel(content, "Controls").GetHandle();
}

// Unlike the regular and time trial panels it has no nitro bar or tachometer. Speed is a plain
// bound label, and the points have a bar of their own.
void RaceDriftPanel(GameObject& root) {
    sb::Root(root);
    root.AddComponent<ui::DataContext>(std::make_shared<RaceDriftContext>());
    GameObject& content = ui::AddPanel(root, "Content");
    sb::ShowWhile(root, content, "IsUiVisisble");
    sb::BoundLabel(content, "Progress", "TrackProgress", LocalizationManager::Get("race_progress_format"));
    sb::BoundLabel(content, "Goal", "RaceGoalText");
    GameObject& points = ui::AddPanel(content, "Points");
    sb::ShowWhile(content, points, "ShowPlayerPoints");
    sb::BoundLabel(points, "PlayerPoints", "PlayerPoints");
    // Shows the target beside the current points: a required value of 500 reads "/ 500". The
    // pattern has no words in it, so it is not taken from the localization.
    sb::BoundLabel(points, "Required", "PlayerPointsRequired", "/ {0}");
    Bar(points, "PointsProgress", "ProgressPlayerPoints");
    sb::BoundLabel(content, "Speed", "Speed", LocalizationManager::Get("race_speed_ms_format"));
    auto& panel = root.AddComponent<RaceDriftController>();
    // False leaves out the camera button; the pause button is still added.
    PanelButtons(content, panel.GetHandle<RaceDriftController>(), false);
    panel.content = ui::AddPanel(content, "Controls").GetHandle();
}

void RaceDragPanel(GameObject& root) {
    sb::Root(root);
    root.AddComponent<ui::DataContext>(std::make_shared<RaceDragContext>());
    GameObject& content = ui::AddPanel(root, "Content");
    sb::ShowWhile(root, content, "IsDragUiVisisble");
    // Gives the controller one handle over the whole content, through which it can change the
    // group's alpha or input without deactivating the objects.
    auto& group = content.AddComponent<ui::CanvasGroup>();
    sb::BoundLabel(content, "Progress", "TrackProgress", LocalizationManager::Get("race_progress_format"));
    PlaceAndGap(content, nullptr);
    sb::BoundLabel(content, "Time", "WinStatus", LocalizationManager::Get("race_time_format"));
    GameObject& championship = ui::AddPanel(content, "Championship");
    sb::ShowWhile(content, championship, "IsChampionshipUI");
    sb::BoundLabel(championship, "ChampionshipTime", "ChampionshipTime");
    GameObject& lanes = ui::AddPanel(content, "Lanes");
    // Lanes count from 1, and the number is part of the object and property names: lane 2 becomes
    // Lane2 and its bar reads ProgressL2. The context has to offer a property for each of the
    // four.
    for (int lane = 1; lane <= 4; ++lane) {
        GameObject& row = ui::AddPanel(lanes, "Lane" + std::to_string(lane));
        // The outer lanes depend on Lane1Visible and Lane4Visible; lanes 2 and 3 have no condition
        // of their own.
        if (lane == 1 || lane == 4) sb::ShowWhile(lanes, row, "Lane" + std::to_string(lane) + "Visible");
        ui::AddLabel(row, "Caption", LocalizationManager::Get("race_lane_format", {std::to_string(lane)}));
        Bar(row, "Progress", "ProgressL" + std::to_string(lane));
    }
    auto& panel = root.AddComponent<RaceDragController>();
    panel.contentGroup = group.GetHandle<ui::CanvasGroup>();
    panel.tachometer = Tachometer(content).GetHandle<TachometerController>();
    // Pairs a name with a pointer to a member, so one loop creates the images SectorGreen,
    // SectorYellow and SectorRed and stores each in its matching field.
    for (auto [name, member] : {std::pair{"Green", &RaceDragController::tachometerGreen},
                                std::pair{"Yellow", &RaceDragController::tachometerYellow},
                                std::pair{"Red", &RaceDragController::tachometerRed}}) {
        ui::Image& sector = ui::AddImage(content, std::string("Sector") + name, false);
        panel.*member = sector.GetHandle<ui::Image>();
    }
    GameObject& shift = ui::AddPanel(content, "Shift");
    sb::LocalizedLabel(shift, "Caption", "race_shift_sector");
    panel.sectorText = ui::AddLabel(shift, "Sector").GetHandle<ui::Text>();
    // The empty path means no percentage setter is added, and no handle is stored here either.
    Bar(content, "NitroBar", "");
    const auto self = panel.GetHandle<RaceDragController>();
    // Creates a shift button and ties its interactable state to a property. The setter is added to
    // Content and not to the button, so Content ends up with one setter for each button made this
    // way.
    auto bound = [&](const char* name, const char* key, const char* path, void (RaceDragController::*handler)()) {
        ui::Button& button = sb::Button(content, name, key, sb::Call(self, handler));
        auto& setter = content.AddComponent<SelectableInteractableSetterWithInvert>();
        setter.path = path;
        setter.target = button.GetHandle<ui::Selectable>();
    };
    bound("Up", "race_shift_up", "TransmissionUpButton", &RaceDragController::OnChangeTransmissionPlusClick);
    bound("Down", "race_shift_down", "TransmissionDownButton", &RaceDragController::OnChangeTransmissionMinusClick);
    // This button is not bound to a property. The controller gets its handle and can change its
    // state directly.
    panel.nitroButton = sb::Button(content, "Nitro", "race_nitro", sb::Call(self, &RaceDragController::OnActivateNitro))
                            .GetHandle<ui::Button>();
    PanelButtons(content, self, false);
}

void RaceMemberMarker(GameObject& root) {
    sb::Root(root);
    auto& marker = root.AddComponent<RaceMemberMarkerController>();
    GameObject& group = ui::AddPanel(root, "Group");
    // The labels and the image sit in an inner group that starts hidden. The marker component is
    // on the root, which stays active, so the controller can run while nothing is shown.
    group.SetActive(false);
    marker.group = group.GetHandle();
    marker.Nickname = ui::AddLabel(group, "Nickname").GetHandle<ui::Text>();
    marker.place = ui::AddLabel(group, "Place").GetHandle<ui::Text>();
    marker.Text = ui::AddLabel(group, "Distance").GetHandle<ui::Text>();
    marker.Image = ui::AddImage(group, "Image", false).GetHandle<ui::Image>();
}

}  // namespace

// Links template names to the builder functions above; no tree is built here. The names are looked
// up as text, so renaming one means changing the places that open it too. The marker's name comes
// from a constant on the screen controller, which keeps both sides in step. Input buttons and
// cutscenes register their own templates through the calls in between and at the end.
void Register() {
    ui::RegisterTemplate("Ui/Screens/Race", RaceScreen);
    ui::RegisterTemplate("Ui/Panels/RaceRegular", RaceRegularPanel);
    ui::RegisterTemplate("Ui/Panels/RaceTimeTrial", RaceTimeTrialPanel);
    ui::RegisterTemplate("Ui/Panels/RaceDrift", RaceDriftPanel);
    ui::RegisterTemplate("Ui/Panels/RaceDrag", RaceDragPanel);
    ui::RegisterTemplate(RaceScreenController::kMarkerTemplate, RaceMemberMarker);
    RaceInputButtons::RegisterTemplate();
    ui::RegisterTemplate("Ui/Dialogs/Pause", PauseDialog);
    ui::RegisterTemplate("Ui/Dialogs/SettingsRaceDialog", SettingsRaceDialog);
    ui::RegisterTemplate("Ui/Dialogs/RaceCarSelection", RaceCarSelectionDialog);
    CutsceneTemplates::Register();
}

}  // namespace RaceScreenTemplates
