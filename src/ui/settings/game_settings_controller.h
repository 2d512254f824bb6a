/** @file game_settings_controller.h The settings view: the player's edits of the user settings, applied at once. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/system_language.h"
#include "engine/ui/graphic.h"
#include "state/game_settings_types.h"
#include "ui/settings/game_settings_context.h"

class GameSettings;

/// Edits the one `GameSettings` of the global data; writes the settings file when the view goes
/// away after a change. Indexes come from the view's controls, which in the terminal are the
/// player's input: one outside its value list is logged and ignored.
class GameSettingsController : public engine::Component {
public:
    std::shared_ptr<GameSettingsContext> context;
    std::shared_ptr<::GameSettings> settings;
    std::vector<engine::Handle<engine::GameObject>> inputBgActive;
    std::vector<engine::Handle<engine::ui::Text>> customScreenResolutionSizesText;
    std::vector<engine::Handle<engine::ui::Text>> customAntialiasingText;
    std::vector<engine::Handle<engine::ui::Text>> customShadowDistanceText;
    std::vector<engine::Handle<engine::ui::Text>> customLodBiasText;
    std::vector<engine::Handle<engine::ui::Text>> customTextureQualityText;
    engine::Handle<engine::GameObject> controlItemsparent;
    std::vector<engine::Handle<engine::GameObject>> androidControls;
    std::vector<engine::Handle<engine::GameObject>> iOSControls;
    Events::Event settingsChangedEvent{"GAME_SETTINGS_CHANGED"};

    const std::vector<float> CustomScreenResolutionSizes{0.5f, 0.75f, 1.0f};
    const std::vector<int> CustomAntialiasing{0, 2, 4};
    const std::vector<int> CustomShadowDistance{50, 200, 250, 300};
    const std::vector<int> CustomLodBias{2, 3, 4, 5};
    const std::vector<int> CustomTextureQuality{2, 1, 0};

    bool needSaveSettings = false;

    void OnSoundBtnHandler(bool state);
    void OnMusicBtnHandler(bool state);
    void OnVibrateBtnHandler(bool state);
    void OnFpsBtnHandler(bool state);
    void OnCarQualityBtnHandler(bool state);
    void OnClickCloud(bool state);
    void OnCarShadowBtnHandler(bool state);
    void OnCarLightsModeBtnHandler(bool state);
    void OnFogMenuBtnHandler(bool state);
    void OnFogRaceBtnHandler(bool state);
    void OnSkidmarksBtnHandler(bool state);
    void OnSmokeBtnHandler(bool state);
    void OnClickNitro(bool state);
    void OnPostProcessingBtnHandler(bool state);
    void OnResolutionToggleChanged(int index);
    void OnAntialiasingMenuBtnHandler(int index);
    void OnClickTextureQuality(int index);
    void OnClickShadowDistance(int index);
    void OnClickLodBias(int index);
    void OnClickShadows(int value);
    void OnClickShadowResolution(int value);
    void OnClickQualityPressets(int index);
    void OnSelectLanguage(engine::SystemLanguage language);
    void OnClickSelectInputMode();
    void OnClickCloseInputDialog();
    void SwitchInput(CarInputMode mode);
    void OnTouchInputBtnHandler() { SwitchInput(CarInputMode::TouchFull); }
    void OnTouchSteer_ButtonsNDBtnHandler() { SwitchInput(CarInputMode::ButtonsFull2); }
    void OnTouchSteer_SwipeOneNDBtnHandler() { SwitchInput(CarInputMode::TouchSteer_SwipeOneND); }
    void OnButtonsInputBtnHandler() { SwitchInput(CarInputMode::ButtonsFull); }
    void OnAccSwipeInputBtnHandler() { SwitchInput(CarInputMode::AccelSteer_SwipeOneND); }
    void OnAccButtonsInputBtnHandler() { SwitchInput(CarInputMode::AccelSteer_ButtonsND); }
    void OnJoystickSteer_SwipeOneNDBtnHandler() { SwitchInput(CarInputMode::JoystickSteer_SwipeOneND); }
    void OnJoystickSteer_ButtonsNDBtnHandler() { SwitchInput(CarInputMode::JoystickSteer_ButtonsND); }
    void OnKeyboard_BtnHandler() { SwitchInput(CarInputMode::Keyboard); }

    /// Whether the input-mode choice panel is open.
    bool IsShowInputDialog() const;
    /// Re-reads the global settings into the view model.
    void UpdateUI();
    void InvalidateInputBtns();
    void UpdateLocalizationContext();

    /// The title key and picture name of an input mode; both empty for one without.
    struct InputModeLook {
        std::string titleKey;
        std::string picture;
    };
    static InputModeLook LookOf(CarInputMode mode);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    template <typename T>
    bool InRange(const std::vector<T>& values, int index, const char* handler) const;
    void ApplyGeneral();
    void ApplyQuality();
    /// A changed switch is kept for saving, applied and shown.
    void AfterGeneralChange(bool changed);
    /// A changed custom value re-applies the whole quality level.
    void AfterQualityChange(bool changed);
    engine::Routine ApplyPresetBehindOverlay();
    void OnLocalizationChanged(Events::Event& e);
    void OnDebugModeChanged(Events::Event& e);
};
