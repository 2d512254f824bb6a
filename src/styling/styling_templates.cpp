/** @file styling_templates.cpp The style screen, its sub-screens and the colour picker as templates. */
#include "styling/styling_templates.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "state/localization_manager.h"
#include "styling/hsv_color_panel.h"
#include "styling/presets_color_panel.h"
#include "styling/style_body_paint_controller.h"
#include "styling/style_glass_controller.h"
#include "styling/style_parts_controller.h"
#include "styling/style_screen_controller.h"
#include "styling/style_wheels_color_controller.h"
#include "styling/style_wheels_controller.h"
#include "styling/style_wheels_editor_controller.h"
#include "ui/shell_builder.h"
#include "ui/widgets/multi_state_object.h"

namespace StylingTemplates {

namespace ui = engine::ui;
using engine::GameObject;

// Builds the widget trees of the style screen, its sub-screens and the shared colour picker in
// code, and registers each screen under a template path. Every screen function receives an empty
// root, adds its controller, lays out horizontal bands with Strip and ties the buttons to the
// controller's handlers. Widgets a controller must reach later are given to it as handles.
// Register is the way in for the screens, while BuildPicker can also be called directly with any
// parent.
HSVColorPanel& BuildPicker(GameObject& parent) {
    GameObject& host = ui::AddPanel(parent, "HSVColorPanel");
    auto& picker = host.AddComponent<HSVColorPanel>();
    // All four colour sliders run from 0 to 1 and start at 0; only the object name and the text
    // key differ.
    auto slider = [&](const char* name, const char* key) {
        return ui::AddSlider(host, name, LocalizationManager::Get(key), 0, 1, 0).GetHandle<ui::Slider>();
    };
    picker.hueSliderImage = ui::AddPanel(host, "HueStrip").AddComponent<ui::RawImage>().GetHandle<ui::RawImage>();
    picker.hueSlider = slider("Hue", "style_hue");
    picker.saturationSlider = slider("Saturation", "style_saturation");
    picker.valueSlider = slider("Value", "style_value");
    picker.alphaSlider = slider("Opacity", "style_opacity");
    GameObject& labels = ui::AddPanel(host, "Labels");
    picker.hueTextValue = ui::AddLabel(labels, "HueValue").GetHandle<ui::Text>();
    picker.satTextValue = ui::AddLabel(labels, "SaturationValue").GetHandle<ui::Text>();
    picker.valTextValue = ui::AddLabel(labels, "ValueValue").GetHandle<ui::Text>();
    picker.alphaTextValue = ui::AddLabel(labels, "OpacityValue").GetHandle<ui::Text>();
    picker.boxSliderImage = ui::AddPanel(host, "Square").AddComponent<ui::RawImage>().GetHandle<ui::RawImage>();
    picker.boxSlider = ui::AddBoxSlider(host, "SaturationAndValue", LocalizationManager::Get("style_saturation_value"))
                           .GetHandle<ui::BoxSlider>();
    return picker;
}

namespace {

namespace sb = ShellBuilder;

// The anchors are fractions of the parent, with y counted from the bottom: {0, 0.85} to {1, 1} is
// the full width of the top 15 percent. Bands on one screen share edges so that they meet without
// overlapping.
GameObject& Strip(GameObject& parent, const std::string& name, ui::Vector2 min, ui::Vector2 max) {
    GameObject& panel = ui::AddPanel(parent, name);
    auto* rect = panel.GetComponent<ui::RectTransform>();
    rect->anchorMin = min;
    rect->anchorMax = max;
    return panel;
}

/// A button with an active and an inactive look: its label says "(on)" while active.
engine::Handle<MultiStateObject> TwoStateButton(GameObject& parent, const std::string& name, const std::string& key,
                                                std::function<void()> onClick) {
    // Created with an empty text; the localized one is set below, because the active look needs
    // the same text with its suffix.
    ui::Button& button = ui::AddButton(parent, name, "");
    button.onClick.AddListener(std::move(onClick));
    GameObject& control = button.gameObject();
    const std::string text = LocalizationManager::Get(key);
    if (ui::Text* label = ui::LabelOf(control)) label->text = text;
    GameObject& on = ui::AddPanel(control, "Active");
    ui::AddLabel(on, "Label", text + " <b>(on)</b>");
    auto& state = control.AddComponent<MultiStateObject>();
    state.ActiveField = on.GetHandle();
    // Only direct children are searched, so the "Label" inside the Active panel is not mistaken
    // for the button's own label.
    for (GameObject* child : control.children())
        if (child->name() == "Label") state.UnactiveField = child->GetHandle();
    // Every button starts in the inactive look; the screen's controller turns on the right one
    // once it knows the choice.
    state.SetIsActive(false);
    return state.GetHandle<MultiStateObject>();
}

// Works for any screen derived from StyleSubScreenController. ReturnHandler is virtual, so calling
// it through the member pointer still runs a screen's own override.
template <typename Screen>
void ReturnAndHome(GameObject& root, Screen& screen) {
    GameObject& leave = Strip(root, "Leave", {0, 0}, {1, 0.1f});
    sb::Button(leave, "Return", "style_return", sb::Call(screen, &StyleSubScreenController::ReturnHandler));
    sb::Button(leave, "Home", "style_home", sb::Call(screen, &StyleSubScreenController::OnHome));
}

// --- screens ----------------------------------------------------------------------------------

void StyleScreen(GameObject& root) {
    sb::Root(root);
    // Holds the view model whose CarName property the label below is bound to.
    root.AddComponent<ui::DataContext>(std::make_shared<StyleScreenContext>());
    auto& screen = root.AddComponent<StyleScreenController>();
    GameObject& top = Strip(root, "Car", {0, 0.85f}, {1, 1});
    // The binding goes by text, so the string must match the name given to the property in
    // StyleScreenContext; the compiler does not check this.
    sb::BoundLabel(top, "CarName", "CarName");
    sb::Button(top, "PrevCar", "style_prev_car", sb::Call(screen, &StyleScreenController::OnClickPrevCar));
    sb::Button(top, "NextCar", "style_next_car", sb::Call(screen, &StyleScreenController::OnClickNextCar));
    ui::InputField& plate = ui::AddInputField(top, "Plate", LocalizationManager::Get("style_plate"));
    screen.numberField = plate.GetHandle<ui::InputField>();
    // The field's listeners hold a handle and test it, so an edit event that arrives after the
    // controller is gone does nothing.
    auto self = screen.GetHandle<StyleScreenController>();
    plate.onValueChanged.AddListener([self](const std::string& text) {
        if (self) self->OnNumberTextChangedHandler(text);
    });
    // Kept apart from onValueChanged: one handler sees the text on each change, the other when
    // editing ends.
    plate.onEndEdit.AddListener([self](const std::string& text) {
        if (self) self->OnNumberTextEditEndedHandler(text);
    });
    GameObject& lower = Strip(root, "LowerPanel", {0, 0.1f}, {1, 0.3f});
    auto& group = lower.AddComponent<ui::CanvasGroup>();
    // The lower panel starts fully transparent, and its buttons stay unseen until the alpha is
    // raised through panelContent.
    group.alpha = 0;
    screen.panelContent = group.GetHandle<ui::CanvasGroup>();
    sb::Button(lower, "BodyPaint", "style_body_paint", sb::Call(screen, &StyleScreenController::BodyPaintButtonHandler));
    sb::Button(lower, "Glass", "style_glass", sb::Call(screen, &StyleScreenController::GlassPaintButtonHandler));
    sb::Button(lower, "Wheels", "style_wheels", sb::Call(screen, &StyleScreenController::WheelsButtonHandler));
    sb::Button(lower, "BodyParts", "style_body_parts", sb::Call(screen, &StyleScreenController::ObvesyButtonHandler));
    sb::Button(lower, "Vinyls", "style_vinyls", sb::Call(screen, &StyleScreenController::DecalsButtonHandler));
    // Laid out by hand and not with ReturnAndHome, because this controller derives from
    // ScreenController directly and has its own two exits.
    GameObject& leave = Strip(root, "Leave", {0, 0}, {1, 0.1f});
    sb::Button(leave, "Home", "style_home", sb::Call(screen, &StyleScreenController::OnHome));
    // Named "Back": the back key leaves for the garage.
    sb::Button(leave, "Back", "style_garage", sb::Call(screen, &StyleScreenController::OnClickReturnToGarage));
}

void BodyPaintScreen(GameObject& root) {
    sb::Root(root);
    auto& screen = root.AddComponent<StyleBodyPaintController>();
    // The base class turns the garage camera to this setting each time the screen is enabled.
    screen.cameraName = "default_edit";
    using S = StyleBodyPaintController;
    // The bands of this screen stack from top to bottom at 0.85, 0.75, 0.65 and 0.1, with the
    // exits below 0.1. Moving one edge means moving its neighbour too.
    GameObject& types = Strip(root, "PaintTypes", {0, 0.85f}, {1, 1});
    screen.MetallicButtonField = TwoStateButton(types, "Metallic", "style_metallic", sb::Call(screen, &S::MetallicButtonHander));
    screen.MattButtonField = TwoStateButton(types, "Matted", "style_matted", sb::Call(screen, &S::MattButtonHandler));
    screen.ChromeButtonField = TwoStateButton(types, "Chrome", "style_chrome", sb::Call(screen, &S::ChromeButtonHandler));
    GameObject& colours = Strip(root, "ColorTypes", {0, 0.75f}, {1, 0.85f});
    screen.BothButtonField = TwoStateButton(colours, "Both", "style_both", sb::Call(screen, &S::BothColorButtonHandler));
    screen.MainButtonField = TwoStateButton(colours, "Main", "style_main", sb::Call(screen, &S::MainColorButtonHandler));
    screen.SecondButtonField = TwoStateButton(colours, "Second", "style_second", sb::Call(screen, &S::SecondColorButtonHandler));
    screen.CustomButtonField = TwoStateButton(colours, "Custom", "style_custom", sb::Call(screen, &S::CustomColorButtonHandler));
    screen.PresetButtonField = TwoStateButton(colours, "Presets", "style_presets", sb::Call(screen, &S::PresetColorButtonHandler));
    GameObject& decor = Strip(root, "Decor", {0, 0.65f}, {1, 0.75f});
    auto self = screen.GetHandle<S>();
    // A lambda stands in for sb::Call here because the handler needs an argument: 0 for the chrome
    // decor, 1 for the matted one.
    screen.DecorButtonField = TwoStateButton(decor, "DecorChrome", "style_decor_chrome", [self] {
        if (self) self->DecorPaintButtonHandler(0);
    });
    screen.Decor2ButtonField = TwoStateButton(decor, "DecorMatted", "style_decor_matted", [self] {
        if (self) self->DecorPaintButtonHandler(1);
    });
    // The free picker and the presets fill the same band, so only one of them should be active at
    // a time.
    GameObject& panels = Strip(root, "Colors", {0, 0.1f}, {1, 0.65f});
    GameObject& custom = ui::AddPanel(panels, "CustomColorPanel");
    screen.customColorPanel = custom.GetHandle();
    screen.hsvColorPanel = BuildPicker(custom).GetHandle<HSVColorPanel>();
    GameObject& presetsHost = ui::AddPanel(panels, "PresetsColorPanel");
    auto& presets = presetsHost.AddComponent<PresetsColorPanel>();
    presets.previewParent = ui::AddPanel(presetsHost, "Swatches").GetHandle();
    sb::Button(presetsHost, "PresetNext", "style_next", sb::Call(presets, &PresetsColorPanel::NextButtonHandler));
    sb::Button(presetsHost, "PresetPrevious", "style_previous", sb::Call(presets, &PresetsColorPanel::PrevButtonHandler));
    screen.presetsColorPanel = presets.GetHandle<PresetsColorPanel>();
    // The screen starts on the free picker. The handles are taken beforehand, so the controller
    // can still reach the hidden panel and activate it.
    presetsHost.SetActive(false);
    ReturnAndHome(root, screen);
}

void GlassScreen(GameObject& root) {
    sb::Root(root);
    auto& screen = root.AddComponent<StyleGlassController>();
    screen.cameraName = "default_edit";
    GameObject& panel = Strip(root, "Colors", {0, 0.1f}, {1, 0.9f});
    screen.hsvColorPanel = BuildPicker(panel).GetHandle<HSVColorPanel>();
    // ReturnAndHome would tie Home to the base OnHome; the glass screen needs its own
    // OnHomeHandler there, while Return stays the shared one.
    GameObject& leave = Strip(root, "Leave", {0, 0}, {1, 0.1f});
    sb::Button(leave, "Return", "style_return", sb::Call(screen, &StyleSubScreenController::ReturnHandler));
    sb::Button(leave, "Home", "style_home", sb::Call(screen, &StyleGlassController::OnHomeHandler));
}

void WheelsScreen(GameObject& root) {
    sb::Root(root);
    auto& screen = root.AddComponent<StyleWheelsController>();
    // The wheel-colour screen uses the same camera setting, so going from this menu to the colours
    // keeps the view.
    screen.cameraName = "disk";
    GameObject& menu = Strip(root, "Menu", {0, 0.3f}, {1, 0.9f});
    sb::Button(menu, "WheelColours", "style_wheel_colours", sb::Call(screen, &StyleWheelsController::PaintsHandler));
    // This and the next two buttons open the same editor screen with a different kind, and their
    // text keys are also the titles shown there.
    sb::Button(menu, "RimDesign", "style_disk_design_button", sb::Call(screen, &StyleWheelsController::DesignButtonHandler));
    sb::Button(menu, "RimSize", "style_radius_button", sb::Call(screen, &StyleWheelsController::RadiusButtonHandler));
    sb::Button(menu, "Stance", "style_stance_button", sb::Call(screen, &StyleWheelsController::StanceButtonHandler));
    ReturnAndHome(root, screen);
}

void WheelsColorScreen(GameObject& root) {
    sb::Root(root);
    auto& screen = root.AddComponent<StyleWheelsColorController>();
    screen.cameraName = "disk";
    using S = StyleWheelsColorController;
    // The handles stored from these four buttons are the ones UpdateCategoryPanelUi switches; a
    // button left out would simply be skipped there.
    GameObject& categories = Strip(root, "Categories", {0, 0.85f}, {1, 1});
    screen.PaintDiskBothField = TwoStateButton(categories, "Rims", "style_rim_both", sb::Call(screen, &S::PaintBothHandler));
    screen.PaintDiskOuterField = TwoStateButton(categories, "Outer", "style_rim_outer", sb::Call(screen, &S::PaintOuterHandler));
    screen.PaintDiskInnerField = TwoStateButton(categories, "Inner", "style_rim_inner", sb::Call(screen, &S::PaintInnerHandler));
    screen.PaintSupportField = TwoStateButton(categories, "Brakes", "style_brakes", sb::Call(screen, &S::SupportHandler));
    GameObject& panel = Strip(root, "Colors", {0, 0.1f}, {1, 0.85f});
    screen.hsvColorPanel = BuildPicker(panel).GetHandle<HSVColorPanel>();
    ReturnAndHome(root, screen);
}

void WheelsEditorScreen(GameObject& root) {
    sb::Root(root);
    // No cameraName is set: this controller switches off the turn on enable and turns the camera
    // when it builds a strip.
    auto& screen = root.AddComponent<StyleWheelsEditorController>();
    GameObject& top = Strip(root, "Top", {0, 0.85f}, {1, 1});
    screen.title = ui::AddLabel(top, "Title").GetHandle<ui::Text>();
    GameObject& strip = Strip(root, "Items", {0, 0.2f}, {1, 0.85f});
    // The swatches get a panel of their own because the controller destroys all children of
    // itemsParent on each opening. Anything else placed in it would be lost.
    screen.itemsParent = ui::AddPanel(strip, "Swatches").GetHandle();
    GameObject& steps = Strip(root, "Steps", {0, 0.1f}, {1, 0.2f});
    sb::Button(steps, "Next", "style_next", sb::Call(screen, &StyleWheelsEditorController::NextButtonHandler));
    sb::Button(steps, "Previous", "style_previous", sb::Call(screen, &StyleWheelsEditorController::PrevButtonHandler));
    ReturnAndHome(root, screen);
}

void PartsScreen(GameObject& root) {
    sb::Root(root);
    // This screen has its own view model, added to the root just as on the style screen.
    root.AddComponent<ui::DataContext>(std::make_shared<StylePartsContext>());
    auto& screen = root.AddComponent<StylePartsController>();
    GameObject& categories = Strip(root, "Categories", {0, 0.75f}, {1, 1});
    // Categories and candidates go into separate panels, each given to the controller by handle,
    // so either can be filled without touching the other.
    screen.panelParent = ui::AddPanel(categories, "Items").GetHandle();
    GameObject& markers = Strip(root, "Markers", {0, 0.3f}, {1, 0.75f});
    screen.previewParent = ui::AddPanel(markers, "Candidates").GetHandle();
    GameObject& steps = Strip(root, "Steps", {0, 0.1f}, {1, 0.3f});
    sb::Button(steps, "Next", "style_next", sb::Call(screen, &StylePartsController::NextButtonHandler));
    sb::Button(steps, "Previous", "style_previous", sb::Call(screen, &StylePartsController::PrevButtonHandler));
    GameObject& leave = Strip(root, "Leave", {0, 0}, {1, 0.1f});
    // Return is tied to ScreenController::Close and not to ReturnHandler, and there is no Home
    // button, so this screen is left only towards the one below.
    sb::Button(leave, "Return", "style_return", sb::Call(screen, &ScreenController::Close));
}

}  // namespace

// Nothing is built here; each path is only linked to its function. The screen functions are local
// to this source, so they are reached from elsewhere through these paths, which must match the
// ones used to open the screens.
void Register() {
    ui::RegisterTemplate("Ui/Screens/Style", StyleScreen);
    ui::RegisterTemplate("Ui/Screens/StyleBodyPaint", BodyPaintScreen);
    ui::RegisterTemplate("Ui/Screens/StyleGlassPaint", GlassScreen);
    ui::RegisterTemplate("Ui/Screens/StyleWheels", WheelsScreen);
    ui::RegisterTemplate("Ui/Screens/StyleWheelsPaints", WheelsColorScreen);
    ui::RegisterTemplate("Ui/Screens/StyleWheelsEditor", WheelsEditorScreen);
    ui::RegisterTemplate("Ui/Screens/StyleParts", PartsScreen);
}

}  // namespace StylingTemplates
