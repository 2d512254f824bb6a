/** @file game_settings_view.cpp The settings view's controls and their bindings. */
#include "ui/settings/game_settings_view.h"

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_templates.h"
#include "state/localize_tmp_text.h"
#include "ui/settings/game_settings_controller.h"
#include "ui/shell_builder.h"

namespace GameSettingsView {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Calls a member of the view's controller while it lives.
template <typename... Args>
auto Call(engine::Handle<GameSettingsController> self, void (GameSettingsController::*method)(Args...)) {
    // Args is deduced from the handler's own signature, so one template serves the bool switches
    // and the buttons without arguments: OnMusicBtnHandler(bool) gives a listener taking a bool,
    // OnClickSelectInputMode() one taking nothing. The handle is captured by value because the
    // listeners outlive Build. sb::Call differs in that its arguments are fixed when the control
    // is made.
    return [self, method](Args... args) {
        // Once the controller is gone the handle tests false and the press is dropped.
        if (self) (self.Get()->*method)(args...);
    };
}

}  // namespace

// Puts the view model and the controller on the root, then makes the controls in display order.
// State reaches a control through the property path it is given, and a press goes back through a
// controller handler. Paths are plain strings, so the compiler does not notice a renamed property.
// The controller also receives handles to the labels, panels and highlights made here, in an order
// that serves as their index.
void Build(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<GameSettingsContext>());
    auto& controller = root.AddComponent<GameSettingsController>();
    const auto self = controller.GetHandle<GameSettingsController>();

    sb::Switch(root, "Music", "settings_music", "MusicEnalbed", Call(self, &GameSettingsController::OnMusicBtnHandler));
    sb::Switch(root, "Sounds", "settings_sounds", "SoundsEnabled", Call(self, &GameSettingsController::OnSoundBtnHandler));
    sb::Switch(root, "Vibration", "settings_vibration", "IsVibrate",
               Call(self, &GameSettingsController::OnVibrateBtnHandler));
    sb::Switch(root, "Fps30", "settings_30fps", "Is30Fps", Call(self, &GameSettingsController::OnFpsBtnHandler));

    sb::LocalizedLabel(root, "LanguageTitle", "settings_language");
    // A language is one choice of a set, so these are options with the language bound in advance;
    // the toggle's own bool never reaches OnSelectLanguage.
    sb::Option(root, "English", "language_english", "IsEnglish",
               sb::Call(self, &GameSettingsController::OnSelectLanguage, engine::SystemLanguage::English));
    sb::Option(root, "Russian", "language_russian", "IsRussian",
               sb::Call(self, &GameSettingsController::OnSelectLanguage, engine::SystemLanguage::Russian));

    sb::LocalizedLabel(root, "GraphicsTitle", "settings_graphics");
    // Each row is a name suffix and a label key. The row number is also the index into presetPaths
    // and the value handed to OnClickQualityPressets, so the two arrays have to keep the same
    // order.
    const char* presets[][2] = {{"Low", "settings_quality_low"},   {"Mid", "settings_quality_mid"},
                                {"High", "settings_quality_high"}, {"Max", "settings_quality_max"},
                                {"Custom", "settings_quality_custom"}};
    const char* presetPaths[] = {"IsPressetsLow", "IsPressetsMid", "IsPressetsHight", "IsPressetsMax", "IsPressetsCustom"};
    // The bound 5 is the length of both arrays and has to grow with them. At i = 4 the option is
    // named "QualityCustom", is labelled by settings_quality_custom, shows IsPressetsCustom and
    // calls OnClickQualityPressets(4).
    for (int i = 0; i < 5; ++i)
        sb::Option(root, std::string("Quality") + presets[i][0], presets[i][1], presetPaths[i],
                   sb::Call(self, &GameSettingsController::OnClickQualityPressets, i));

    // The graphics switches sit directly on the root, outside the CustomValues panel, so they stay
    // in view at all five quality levels.
    sb::Switch(root, "CarQuality", "settings_car_quality", "IsCarHightQuaility",
               Call(self, &GameSettingsController::OnCarQualityBtnHandler));
    sb::Switch(root, "Clouds", "settings_clouds", "IsCloud", Call(self, &GameSettingsController::OnClickCloud));
    sb::Switch(root, "CarShadow", "settings_car_shadow", "IsCarShadowHigh",
               Call(self, &GameSettingsController::OnCarShadowBtnHandler));
    sb::Switch(root, "CarLights", "settings_car_lights", "IsCarLightsProjectional",
               Call(self, &GameSettingsController::OnCarLightsModeBtnHandler));
    sb::Switch(root, "FogMenu", "settings_fog_menu", "IsFogEnabled", Call(self, &GameSettingsController::OnFogMenuBtnHandler));
    sb::Switch(root, "FogRace", "settings_fog_race", "IsFogRaceEnabled",
               Call(self, &GameSettingsController::OnFogRaceBtnHandler));
    sb::Switch(root, "Skidmarks", "settings_skidmarks", "IsSkidmarksEnabled",
               Call(self, &GameSettingsController::OnSkidmarksBtnHandler));
    sb::Switch(root, "Smoke", "settings_smoke", "IsSmokeEnabled", Call(self, &GameSettingsController::OnSmokeBtnHandler));
    sb::Switch(root, "Nitro", "settings_nitro", "IsNitro", Call(self, &GameSettingsController::OnClickNitro));
    sb::Switch(root, "PostProcessing", "settings_post_processing", "IsPostProcessing",
               Call(self, &GameSettingsController::OnPostProcessingBtnHandler));

    // The custom values, shown at the custom level only.
    GameObject& custom = ui::AddPanel(root, "CustomValues");
    // One setter on the root covers the seven groups below, because choices() parents its titles
    // and options to this panel.
    sb::ShowWhile(root, custom, "IsPressetsCustom");
    // Makes one titled group of options, numbered from 0 in the order of the paths. Option i is
    // named title + i, shows path i and calls handler(i), so "Resolution" with three paths gives
    // Resolution0 to Resolution2. The wording comes from one of two places: with labels set,
    // handles to the texts are collected in the controller; with names given, each text gets a
    // localisation key here. The lambda captures locals by reference and is used only while Build
    // runs.
    auto choices = [&](const char* title, const char* key, std::initializer_list<const char*> paths,
                       void (GameSettingsController::*handler)(int), std::vector<engine::Handle<ui::Text>>* labels,
                       std::initializer_list<const char*> names = {}) {
        sb::LocalizedLabel(custom, title, key);
        int i = 0;
        // Without names the list is empty, so begin equals end and no localiser is added below.
        auto name = names.begin();
        for (const char* path : paths) {
            // The empty key keeps Option from adding a localiser, which leaves the text free for
            // the controller or for the key set below.
            ui::Toggle& option = sb::Option(custom, std::string(title) + std::to_string(i), "", path,
                                            sb::Call(self, handler, i));
            ui::Text* label = ui::LabelOf(option.gameObject());
            // Handles are added in option order, so entry i of the controller's list is the text
            // of option i.
            if (labels && label) labels->push_back(label->GetHandle<ui::Text>());
            if (name != names.end() && label) {
                // This is the localiser that the empty key held back above; the names are used up
                // in step with the options.
                label->gameObject().AddComponent<LocalizeTMPText>().key = *name;
                ++name;
            }
            ++i;
        }
    };
    // The paths follow CustomScreenResolutionSizes in the controller (0.5, 0.75, 1.0): picking
    // IsMidResolution passes index 1, the place of 0.75. A new value needs an entry at the same
    // place in both lists.
    choices("Resolution", "settings_resolution", {"IsMinResolution", "IsMidResolution", "IsMaxResolution"},
            &GameSettingsController::OnResolutionToggleChanged, &controller.customScreenResolutionSizesText);
    // The number in the path is the value and not what the handler gets: IsAntialiasing4 passes
    // index 2, where CustomAntialiasing holds 4.
    choices("Antialiasing", "settings_antialiasing", {"IsAntialiasing0", "IsAntialiasing2", "IsAntialiasing4"},
            &GameSettingsController::OnAntialiasingMenuBtnHandler, &controller.customAntialiasingText);
    // CustomTextureQuality runs downwards (2, 1, 0), so Quarter at index 0 lines up with 2 and
    // Full at index 2 with 0. Sorting either list alone would swap the ends.
    choices("TextureQuality", "settings_texture_quality",
            {"IsTextureQualityQuarter", "IsTextureQualityHalf", "IsTextureQualityFull"},
            &GameSettingsController::OnClickTextureQuality, &controller.customTextureQualityText);
    // The shadow kinds are words and not numbers, so the controller gets no label list and the
    // texts are localised by name. OnClickShadows receives the position, 0 for off to 2 for soft.
    choices("Shadows", "settings_shadows", {"IsShadowsOff", "IsShadowsHard", "IsShadowsSoft"},
            &GameSettingsController::OnClickShadows, nullptr,
            {"settings_shadows_off", "settings_shadows_hard", "settings_shadows_soft"});
    // The wording is borrowed from the quality levels, so a changed translation of
    // settings_quality_low shows in both places. The fourth choice, IsShadowResVeryHigh, reads as
    // settings_quality_max and passes 3.
    choices("ShadowResolution", "settings_shadow_resolution",
            {"IsShadowResLow", "IsShadowResMedium", "IsShadowResHigh", "IsShadowResVeryHigh"},
            &GameSettingsController::OnClickShadowResolution, nullptr,
            {"settings_quality_low", "settings_quality_mid", "settings_quality_high", "settings_quality_max"});
    choices("ShadowDistance", "settings_shadow_distance",
            {"IsShadowDistance50", "IsShadowDistance100", "IsShadowDistance200", "IsShadowDistance400"},
            &GameSettingsController::OnClickShadowDistance, &controller.customShadowDistanceText);
    // Index 0 stands for a bias of 2, the first entry of CustomLodBias, so the index is always two
    // below the number in the path.
    choices("LodBias", "settings_lod_bias", {"IsLodBias2", "IsLodBias3", "IsLodBias4", "IsLodBias5"},
            &GameSettingsController::OnClickLodBias, &controller.customLodBiasText);

    // Controls: the mode in use, and the choice panel.
    GameObject& controls = ui::AddPanel(root, "Controls");
    // The controller keeps handles to the panels, so it can reach them later without searching the
    // tree by name.
    controller.controlItemsparent = controls.GetHandle();
    GameObject& android = ui::AddPanel(controls, "AndroidControls");
    controller.androidControls.push_back(android.GetHandle());
    GameObject& other = ui::AddPanel(controls, "OtherControls");
    controller.iOSControls.push_back(other.GetHandle());
    sb::LocalizedLabel(android, "ControlsTitle", "settings_controls");
    sb::BoundLabel(android, "InputMode", "InputModeText");
    sb::Button(android, "ChooseControls", "settings_choose_controls", Call(self, &GameSettingsController::OnClickSelectInputMode));

    GameObject& choice = ui::AddPanel(root, "InputChoice");
    // The choice panel is a child of the root and not of Controls, so its visibility depends on
    // IsShowInputDialog and not on the Controls panel.
    sb::ShowWhile(root, choice, "IsShowInputDialog");
    // The two modes without a title or a picture of their own are offered in debug mode only.
    GameObject& debugModes = ui::AddPanel(choice, "DebugModes");
    // This panel lies inside the choice panel, so its buttons appear only when IsShowInputDialog
    // and IsDebug are both true. The setter sits on the root, which neither property hides.
    sb::ShowWhile(root, debugModes, "IsDebug");
    // One row per input-mode button. The handlers take no arguments because each already names its
    // CarInputMode in the controller, which lets them share one pointer type.
    struct Mode {
        const char* name;
        const char* key;
        void (GameSettingsController::*handler)();
        bool debugOnly;
    };
    // A row's position becomes the index of its highlight in inputBgActive: TouchFull is 0,
    // TouchSteer_SwipeOneND 2 and Keyboard 8. Inserting or moving a row shifts the highlights
    // after it, so code that indexes the list has to change along with it.
    const Mode modes[] = {
        {"TouchFull", "car_control_touch_title", &GameSettingsController::OnTouchInputBtnHandler, false},
        {"ButtonsFull2", "car_control_buttons_title", &GameSettingsController::OnTouchSteer_ButtonsNDBtnHandler, false},
        {"TouchSteer_SwipeOneND", "3", &GameSettingsController::OnTouchSteer_SwipeOneNDBtnHandler, true},
        {"ButtonsFull", "car_control_buttons_title", &GameSettingsController::OnButtonsInputBtnHandler, false},
        {"AccelSteer_SwipeOneND", "car_control_accel_touch_title", &GameSettingsController::OnAccSwipeInputBtnHandler,
         false},
        {"AccelSteer_ButtonsND", "car_control_accel_buttons_title", &GameSettingsController::OnAccButtonsInputBtnHandler,
         false},
        {"JoystickSteer_SwipeOneND", "car_control_joy_title",
         &GameSettingsController::OnJoystickSteer_SwipeOneNDBtnHandler, false},
        {"JoystickSteer_ButtonsND", "8", &GameSettingsController::OnJoystickSteer_ButtonsNDBtnHandler, true},
        {"Keyboard", "car_control_keyboard_title", &GameSettingsController::OnKeyboard_BtnHandler, false},
    };
    // The highlights stay in the order of the modes, whichever panel holds their button.
    for (const Mode& mode : modes) {
        // The two debug rows go into the nested panel and the other seven straight into the choice
        // panel. On screen the debug buttons are therefore grouped together, while the loop still
        // runs in table order.
        ui::Button& button = sb::Button(mode.debugOnly ? debugModes : choice, mode.name, mode.key, Call(self, mode.handler));
        // The highlight is a child of its button and is given no binding, so switching it on and
        // off is left to the holder of its handle.
        GameObject& highlight = ui::AddPanel(button.gameObject(), "Selected");
        controller.inputBgActive.push_back(highlight.GetHandle());
    }
    sb::Button(choice, "CloseChoice", "close", Call(self, &GameSettingsController::OnClickCloseInputDialog));
}

// The race settings dialog asks for the view by this same kPath when it wakes, so registration has
// to come before such a dialog is opened.
void Register() {
    ui::RegisterTemplateIfMissing(kPath, Build);
}

}  // namespace GameSettingsView
