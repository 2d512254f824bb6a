/** @file game_settings_controller.cpp Handlers of the settings view and the refresh of its view model. */
#include "ui/settings/game_settings_controller.h"

#include <cmath>

#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/game_object.h"
#include "engine/system_language_names.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/view_model.h"
#include "state/game_settings.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/settings/post_processing_changed_event.h"
#include "ui/splash_screen_controller.h"

namespace {

// Carries the clicks of the settings view into the shared GameSettings object, and the state of
// that object back into the view model. Awake has to run first, because it fills the context and
// settings pointers that the handlers use unchecked. A typical handler writes the field, marks
// needSaveSettings, applies the change and refreshes the flags; saving waits until OnDisable.
// While the view is enabled, two events keep the language and the debug flag current.
constexpr const char* kDebugModeChanged = "DEBUG_MODE_CHANGED";

std::string NumberText(float value) {
    return engine::ui::ValueToText(value);
}

}  // namespace

// The order matters: the view model and the settings must both exist before UpdateUI and
// InvalidateInputBtns, which dereference them.
void GameSettingsController::Awake() {
    if (auto* holder = engine::ui::FindDataContext(gameObject())) context = holder->GetViewModelAs<GameSettingsContext>();
    if (!context) {
        Console::Error("[GameSettingsController] the view has no settings view model");
        // A fresh model keeps every later use of context valid. It is not attached to the view
        // here, so the handlers still change the settings.
        context = std::make_shared<GameSettingsContext>();
    }
    // Without loaded settings, a default object is published globally, so this view and other
    // readers of GlobalData share one instance.
    if (!GlobalData::GameSettings) GlobalData::GameSettings = std::make_shared<::GameSettings>();
    settings = GlobalData::GameSettings;
    UpdateUI();
    InvalidateInputBtns();
    context->Language = engine::ToString(settings->Language);
    UpdateLocalizationContext();

    // Pairs labels and values by position and stops at the shorter list. With four labels and
    // three values, the fourth label keeps its text; an empty label reference is skipped.
    auto write = [](const auto& labels, const auto& values) {
        for (std::size_t i = 0; i < labels.size() && i < values.size(); ++i)
            if (engine::ui::Text* label = labels[i].Get()) label->text = NumberText(static_cast<float>(values[i]));
    };
    write(customScreenResolutionSizesText, CustomScreenResolutionSizes);
    write(customAntialiasingText, CustomAntialiasing);
    write(customShadowDistanceText, CustomShadowDistance);
    write(customLodBiasText, CustomLodBias);
    write(customTextureQualityText, CustomTextureQuality);

    // Hiding comes before showing, so a control that is both a child of this parent and listed in
    // androidControls ends up visible.
    if (engine::GameObject* parent = controlItemsparent.Get())
        for (engine::GameObject* child : parent->children()) child->SetActive(false);
    for (const auto& item : androidControls)
        if (item) item->SetActive(true);
}

void GameSettingsController::OnEnable() {
    EventManager::AddEventListener(LocalizationManager::CHANGED_EVENT,
                                   Events::EventHandler::Bind(this, &GameSettingsController::OnLocalizationChanged));
    EventManager::AddEventListener(kDebugModeChanged,
                                   Events::EventHandler::Bind(this, &GameSettingsController::OnDebugModeChanged));
}

// The bindings must name the same object and methods as in OnEnable, or the listeners added there
// would not be matched.
void GameSettingsController::OnDisable() {
    EventManager::RemoveEventListener(LocalizationManager::CHANGED_EVENT,
                                      Events::EventHandler::Bind(this, &GameSettingsController::OnLocalizationChanged));
    EventManager::RemoveEventListener(kDebugModeChanged,
                                      Events::EventHandler::Bind(this, &GameSettingsController::OnDebugModeChanged));
    // Not cleared: every later disable of the same view writes again.
    if (needSaveSettings) GlobalData::SaveSettings();
}

// The event's content is not used; the language is read from settings, which must already hold the
// new one.
void GameSettingsController::OnLocalizationChanged(Events::Event&) {
    context->Language = engine::ToString(settings->Language);
    UpdateLocalizationContext();
}

void GameSettingsController::OnDebugModeChanged(Events::Event&) {
    context->IsDebug = GlobalData::IsDebug;
}

void GameSettingsController::ApplyGeneral() {
    settings->ApplyGeneral();
}

void GameSettingsController::ApplyQuality() {
    settings->ApplyQuality();
}

// Guards the indexed handlers before they read their lists. An index equal to the size is refused,
// as is every index on an empty list; the handler name only serves the warning.
template <typename T>
bool GameSettingsController::InRange(const std::vector<T>& values, int index, const char* handler) const {
    // The sign is tested first, because -1 cast to size_t would become a huge number.
    if (index >= 0 && static_cast<std::size_t>(index) < values.size()) return true;
    Console::Warning(std::string("[GameSettingsController] ") + handler + ": index " + std::to_string(index) +
                     " is outside its " + std::to_string(values.size()) + " values; ignored");
    return false;
}

// --- toggles ---------------------------------------------------------------------------------

void GameSettingsController::OnSoundBtnHandler(bool state) {
    // Compared with the flag shown, not with the stored field, so a call that repeats the visible
    // state changes nothing and does not request a save.
    if (state == context->SoundsEnabled.Get()) return;
    // The button says "on" while the field says "muted", hence the negation: state true stores
    // false.
    settings->MuteSounds = !state;
    needSaveSettings = true;
    ApplyGeneral();
    // Updates this one flag directly instead of refreshing the whole view model.
    context->SoundsEnabled = state;
}

void GameSettingsController::OnMusicBtnHandler(bool state) {
    if (state == context->MusicEnalbed.Get()) return;
    settings->MuteAudio = !state;
    needSaveSettings = true;
    ApplyGeneral();
    context->MusicEnalbed = state;
}

void GameSettingsController::OnVibrateBtnHandler(bool state) {
    if (state == context->IsVibrate.Get()) return;
    settings->Vibration = state;
    needSaveSettings = true;
    ApplyGeneral();
    UpdateUI();
}

void GameSettingsController::OnFpsBtnHandler(bool state) {
    // Is30Fps is false for any rate but 30. With a stored rate of 45, a call with false therefore
    // returns here and leaves 45 in place, while true stores 30.
    if (state == context->Is30Fps.Get()) return;
    settings->TargetFrameRate = state ? 30 : 60;
    needSaveSettings = true;
    ApplyGeneral();
    UpdateUI();
}

// Compares the stored enum instead of the flag, and announces the change by event where most
// toggles call ApplyGeneral.
void GameSettingsController::OnCarQualityBtnHandler(bool state) {
    const ShaderDetailsType value = state ? ShaderDetailsType::Best : ShaderDetailsType::Simple;
    if (value == settings->ShaderDetails) return;
    settings->ShaderDetails = value;
    needSaveSettings = true;
    EventManager::DispatchEvent(settingsChangedEvent);
    UpdateUI();
}

namespace {

// A switch of the settings: changed, saved later, applied with the general settings.
template <typename T>
bool Change(T& field, T value) {
    // Reports whether anything changed, so callers can skip the save, apply and refresh. Both
    // arguments must deduce the same T, which is why callers cast values to the type of the field.
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

// The common tail of the general switches. Its argument is evaluated before the call, so the field
// already holds the new value when ApplyGeneral and UpdateUI read it.
void GameSettingsController::AfterGeneralChange(bool changed) {
    if (!changed) return;
    needSaveSettings = true;
    ApplyGeneral();
    UpdateUI();
}

void GameSettingsController::OnClickCloud(bool state) {
    AfterGeneralChange(Change(settings->CloudsEnabled, state));
}

void GameSettingsController::OnCarShadowBtnHandler(bool state) {
    // The two-state button picks between two modes: true stores Best, false stores Simple. A
    // repeated choice makes Change return false and ends there.
    AfterGeneralChange(Change(settings->CarShadowMode, state ? CarShadowSettingsMode::Best : CarShadowSettingsMode::Simple));
}

void GameSettingsController::OnCarLightsModeBtnHandler(bool state) {
    AfterGeneralChange(Change(settings->CarLightMode, state ? CarLightSettingsMode::High : CarLightSettingsMode::Low));
}

void GameSettingsController::OnFogMenuBtnHandler(bool state) {
    AfterGeneralChange(Change(settings->FogMenuEnabled, state));
}

void GameSettingsController::OnFogRaceBtnHandler(bool state) {
    AfterGeneralChange(Change(settings->FogTrackEnabled, state));
}

void GameSettingsController::OnSkidmarksBtnHandler(bool state) {
    AfterGeneralChange(Change(settings->SkidmarksEnabled, state));
}

void GameSettingsController::OnSmokeBtnHandler(bool state) {
    AfterGeneralChange(Change(settings->SmokeEnabled, state));
}

void GameSettingsController::OnClickNitro(bool state) {
    AfterGeneralChange(Change(settings->ExhaustEnabled, state));
}


// Has no test for an unchanged value: every call marks a save and dispatches the event.
void GameSettingsController::OnPostProcessingBtnHandler(bool state) {
    settings->PostProcess = state;
    needSaveSettings = true;
    // The event lives on the stack and ends with this call, so a listener must copy the state and
    // not keep a reference.
    PostProcessingChangedEvent e(state);
    EventManager::DispatchEvent(e);
    UpdateUI();
}

// --- custom quality values -------------------------------------------------------------------

void GameSettingsController::AfterQualityChange(bool changed) {
    // As with the general switches, an unchanged value costs nothing. Otherwise the refresh has to
    // follow ApplyQuality, so that the flags show whatever the settings hold after it.
    if (!changed) return;
    needSaveSettings = true;
    ApplyQuality();
    UpdateUI();
}

void GameSettingsController::OnResolutionToggleChanged(int index) {
    if (!InRange(CustomScreenResolutionSizes, index, "OnResolutionToggleChanged")) return;
    AfterQualityChange(Change(settings->ResolutionSize, static_cast<float>(CustomScreenResolutionSizes[static_cast<std::size_t>(index)])));
}

void GameSettingsController::OnAntialiasingMenuBtnHandler(int index) {
    if (!InRange(CustomAntialiasing, index, "OnAntialiasingMenuBtnHandler")) return;
    AfterQualityChange(Change(settings->Antialiasing, static_cast<int>(CustomAntialiasing[static_cast<std::size_t>(index)])));
}

void GameSettingsController::OnClickTextureQuality(int index) {
    if (!InRange(CustomTextureQuality, index, "OnClickTextureQuality")) return;
    AfterQualityChange(Change(settings->TextureQuality, static_cast<int>(CustomTextureQuality[static_cast<std::size_t>(index)])));
}

void GameSettingsController::OnClickShadowDistance(int index) {
    if (!InRange(CustomShadowDistance, index, "OnClickShadowDistance")) return;
    AfterQualityChange(Change(settings->ShadowDistance, static_cast<float>(CustomShadowDistance[static_cast<std::size_t>(index)])));
}

void GameSettingsController::OnClickLodBias(int index) {
    if (!InRange(CustomLodBias, index, "OnClickLodBias")) return;
    AfterQualityChange(Change(settings->LodBias, static_cast<float>(CustomLodBias[static_cast<std::size_t>(index)])));
}


void GameSettingsController::OnClickShadows(int value) {
    // Here the argument is the enum's number itself, not a list position, so the range is checked
    // by hand before the cast; a cast alone would accept any int.
    if (value < 0 || value > 2) {
        Console::Warning("[GameSettingsController] OnClickShadows: " + std::to_string(value) + " is not 0 to 2; ignored");
        return;
    }
    AfterQualityChange(Change(settings->Shadows, static_cast<engine::ShadowQuality>(value)));
}

void GameSettingsController::OnClickShadowResolution(int value) {
    // Four resolutions are allowed, 0 to 3, matching the four flags that UpdateUI sets.
    if (value < 0 || value > 3) {
        Console::Warning("[GameSettingsController] OnClickShadowResolution: " + std::to_string(value) +
                         " is not 0 to 3; ignored");
        return;
    }
    AfterQualityChange(Change(settings->ShadowResolution, static_cast<engine::ShadowResolution>(value)));
}

void GameSettingsController::OnClickQualityPressets(int index) {
    // The flags follow the click at once, before the overlay appears and before the settings are
    // applied.
    context->IsPressetsLow = index == 0;
    context->IsPressetsMid = index == 1;
    context->IsPressetsHight = index == 2;
    context->IsPressetsMax = index == 3;
    context->IsPressetsCustom = index == 4;
    // The cast relies on LOW, MEDIUM, HIGHT and MAX being numbered 0 to 3, in the order of the
    // flags above. Index 2 thus selects the HIGHT preset, and index 4 becomes CUSTOM.
    const GameGraphicsQuality level =
        index >= 0 && index <= 3 ? static_cast<GameGraphicsQuality>(index) : GameGraphicsQuality::CUSTOM;
    // Choosing the current level again stops here, so the overlay is not shown and nothing is
    // applied.
    if (level == settings->GraphicsQuality) return;
    settings->GraphicsQuality = level;
    needSaveSettings = true;
    if (index >= 0 && index <= 3) {
        // Only the four presets go behind the overlay; CUSTOM is applied immediately in the other
        // branch.
        StartRoutine(ApplyPresetBehindOverlay());
    } else {
        ApplyQuality();
        UpdateUI();
    }
}

// Waits for the overlay to be shown, applies the preset, then waits for it to hide. Without a
// splash screen there is no wait, and the preset is applied straight away.
engine::Routine GameSettingsController::ApplyPresetBehindOverlay() {
    SplashScreenController* splash = SplashScreenController::InstanceIfAny();
    if (splash) co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    ApplyQuality();
    UpdateUI();
    // The overlay may have been destroyed during the first wait, so it is looked up again, and the
    // old pointer is only tested for null.
    if (splash && SplashScreenController::IsInstantiated()) co_yield SplashScreenController::Instance()->Hide();
}

// --- language and input ----------------------------------------------------------------------

void GameSettingsController::OnSelectLanguage(engine::SystemLanguage language) {
    // Stored before the localization manager runs, because OnLocalizationChanged and
    // UpdateLocalizationContext take the language from settings.
    settings->Language = language;
    needSaveSettings = true;
    LocalizationManager::Initialize(language);
}

void GameSettingsController::OnClickSelectInputMode() {
    context->IsShowInputDialog = true;
}

void GameSettingsController::OnClickCloseInputDialog() {
    context->IsShowInputDialog = false;
}

// Can be called before Awake: without a context the dialog counts as closed.
bool GameSettingsController::IsShowInputDialog() const {
    return context && context->IsShowInputDialog.Get();
}

// The mode is stored first, since InvalidateInputBtns reads it back from settings. There is no
// test for an unchanged mode, so picking the current one also closes the dialog.
void GameSettingsController::SwitchInput(CarInputMode mode) {
    settings->InputMode = mode;
    needSaveSettings = true;
    InvalidateInputBtns();
    EventManager::DispatchEvent(settingsChangedEvent);
    OnClickCloseInputDialog();
}

// Maps a mode to a localization key and a picture name; it touches no state. Two modes may share a
// title and differ in picture, as ButtonsFull and ButtonsFull2 do. A mode without a case gets two
// empty strings.
GameSettingsController::InputModeLook GameSettingsController::LookOf(CarInputMode mode) {
    switch (mode) {
        case CarInputMode::TouchFull: return {"car_control_touch_title", "UI/control_type_touch_1"};
        case CarInputMode::ButtonsFull2: return {"car_control_buttons_title", "UI/control_type_buttons_1"};
        case CarInputMode::TouchSteer_SwipeOneND: return {"3", ""};
        case CarInputMode::ButtonsFull: return {"car_control_buttons_title", "UI/control_type_buttons_2"};
        case CarInputMode::AccelSteer_SwipeOneND: return {"car_control_accel_touch_title", "UI/control_type_touch_1"};
        case CarInputMode::AccelSteer_ButtonsND: return {"car_control_accel_buttons_title", "UI/control_type_gyro"};
        case CarInputMode::JoystickSteer_SwipeOneND: return {"car_control_joy_title", "UI/control_type_joystick_screen"};
        case CarInputMode::JoystickSteer_ButtonsND: return {"8", ""};
        case CarInputMode::Keyboard: return {"car_control_keyboard_title", "UI/control_type_keyboard"};
        default: return {};
    }
}

void GameSettingsController::InvalidateInputBtns() {
    const int mode = static_cast<int>(settings->InputMode);
    // The position in inputBgActive must equal the mode's number: mode 2 activates entry 2 and
    // deactivates the rest. A mode beyond the list leaves all of them inactive.
    for (std::size_t i = 0; i < inputBgActive.size(); ++i)
        if (engine::GameObject* bg = inputBgActive[i].Get()) bg->SetActive(static_cast<int>(i) == mode);
    const InputModeLook look = LookOf(settings->InputMode);
    // An empty key gives an empty text without asking for a translation.
    context->InputModeText = look.titleKey.empty() ? std::string() : LocalizationManager::Get(look.titleKey);
    // The picture name takes the place of {0}, so LookOf returns names relative to "Sprites/".
    context->InputModeImage = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {look.picture});
}

void GameSettingsController::UpdateLocalizationContext() {
    if (settings->Language == engine::SystemLanguage::Russian) {
        context->SetIsRussian(true);
    } else if (settings->Language == engine::SystemLanguage::English) {
        context->SetIsEnglish(true);
    }
    // The title of the input mode is translated text, so it is looked up again along with the
    // language flags.
    InvalidateInputBtns();
}

// Rebuilds the flags from the settings, so a handler need not know which others its change
// affects. Debug, language, input mode and the input dialog are kept up to date elsewhere.
void GameSettingsController::UpdateUI() {
    // Picks up a replaced global settings object; if the global pointer is empty, the object
    // already held stays in use.
    settings = GlobalData::GameSettings ? GlobalData::GameSettings : settings;
    const ::GameSettings& s = *settings;
    GameSettingsContext& c = *context;
    c.IsPressetsLow = s.GraphicsQuality == GameGraphicsQuality::LOW;
    c.IsPressetsMid = s.GraphicsQuality == GameGraphicsQuality::MEDIUM;
    c.IsPressetsHight = s.GraphicsQuality == GameGraphicsQuality::HIGHT;
    c.IsPressetsMax = s.GraphicsQuality == GameGraphicsQuality::MAX;
    c.IsPressetsCustom = s.GraphicsQuality == GameGraphicsQuality::CUSTOM;
    c.SoundsEnabled = !s.MuteSounds;
    c.MusicEnalbed = !s.MuteAudio;
    c.IsVibrate = s.Vibration;
    // Exact comparison works for these scales because 0.5, 0.75 and 1 have exact float values. A
    // scale of 0.8 turns all three flags off.
    c.IsMinResolution = s.ResolutionSize == 0.5f;
    c.IsMidResolution = s.ResolutionSize == 0.75f;
    c.IsMaxResolution = s.ResolutionSize == 1.0f;
    c.Is30Fps = s.TargetFrameRate == 30;
    c.IsCarHightQuaility = s.ShaderDetails == ShaderDetailsType::Best;
    c.IsCloud = s.CloudsEnabled;
    c.IsCarShadowHigh = s.CarShadowMode == CarShadowSettingsMode::Best;
    // A larger number means a coarser texture: 0 lights the full flag, 1 the half and 2 the
    // quarter.
    c.IsTextureQualityQuarter = s.TextureQuality == 2;
    c.IsTextureQualityHalf = s.TextureQuality == 1;
    c.IsTextureQualityFull = s.TextureQuality == 0;
    c.IsAntialiasing0 = s.Antialiasing == 0;
    c.IsAntialiasing2 = s.Antialiasing == 2;
    c.IsAntialiasing4 = s.Antialiasing == 4;
    c.IsShadowsOff = s.Shadows == engine::ShadowQuality::Disable;
    c.IsShadowsHard = s.Shadows == engine::ShadowQuality::HardOnly;
    c.IsShadowsSoft = s.Shadows == engine::ShadowQuality::All;
    c.IsShadowResLow = s.ShadowResolution == engine::ShadowResolution::Low;
    c.IsShadowResMedium = s.ShadowResolution == engine::ShadowResolution::Medium;
    c.IsShadowResHigh = s.ShadowResolution == engine::ShadowResolution::High;
    c.IsShadowResVeryHigh = s.ShadowResolution == engine::ShadowResolution::VeryHigh;
    // The four flags match 50, 200, 250 and 300. A stored distance of 100 or 400 lights none of
    // them.
    c.IsShadowDistance50 = s.ShadowDistance == 50;
    c.IsShadowDistance100 = s.ShadowDistance == 200;
    c.IsShadowDistance200 = s.ShadowDistance == 250;
    c.IsShadowDistance400 = s.ShadowDistance == 300;
    // The level-of-detail flags also need an exact match: 3 lights the second, 2.5 none.
    c.IsLodBias2 = s.LodBias == 2;
    c.IsLodBias3 = s.LodBias == 3;
    c.IsLodBias4 = s.LodBias == 4;
    c.IsLodBias5 = s.LodBias == 5;
    c.IsFogEnabled = s.FogMenuEnabled;
    c.IsFogRaceEnabled = s.FogTrackEnabled;
    c.IsSkidmarksEnabled = s.SkidmarksEnabled;
    c.IsSmokeEnabled = s.SmokeEnabled;
    c.IsPostProcessing = s.PostProcess;
    c.IsCarLightsProjectional = s.CarLightMode == CarLightSettingsMode::High;
    c.IsNitro = s.ExhaustEnabled;
}
