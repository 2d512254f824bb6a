/** @file game_settings_context.h The settings view's bindable state. */
#pragma once

#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/ui/view_model.h"

/// Every property notifies its bound controls; the controller fills them from the user settings.
class GameSettingsContext : public engine::ui::ViewModel {
public:
    // Copies the global debug flag, so IsDebug is right before any refresh. The other properties
    // keep their initial values until the controller fills them.
    GameSettingsContext();

    // One of five flags for the graphics preset. Nothing here makes them exclusive: whoever sets
    // one on must set the other four off, as the controller does.
    engine::ui::ObservableProperty<bool> IsPressetsLow{this, "IsPressetsLow"};
    engine::ui::ObservableProperty<bool> IsPressetsMid{this, "IsPressetsMid"};
    engine::ui::ObservableProperty<bool> IsPressetsHight{this, "IsPressetsHight"};
    engine::ui::ObservableProperty<bool> IsPressetsMax{this, "IsPressetsMax"};
    engine::ui::ObservableProperty<bool> IsPressetsCustom{this, "IsPressetsCustom"};
    engine::ui::ObservableProperty<bool> IsDebug{this, "IsDebug"};
    // The opposite of the stored setting, which records muting: MuteSounds true makes this false.
    // The music flag below mirrors MuteAudio in the same way.
    engine::ui::ObservableProperty<bool> SoundsEnabled{this, "SoundsEnabled"};
    engine::ui::ObservableProperty<bool> MusicEnalbed{this, "MusicEnalbed"};
    engine::ui::ObservableProperty<bool> IsVibrate{this, "IsVibrate"};
    // The three resolution flags stand for the scales 0.5, 0.75 and 1; with another scale all
    // three are off.
    engine::ui::ObservableProperty<bool> IsMinResolution{this, "IsMinResolution"};
    engine::ui::ObservableProperty<bool> IsMidResolution{this, "IsMidResolution"};
    engine::ui::ObservableProperty<bool> IsMaxResolution{this, "IsMaxResolution"};
    // False means any stored rate other than 30, not necessarily 60.
    engine::ui::ObservableProperty<bool> Is30Fps{this, "Is30Fps"};
    engine::ui::ObservableProperty<bool> IsCarHightQuaility{this, "IsCarHightQuaility"};
    engine::ui::ObservableProperty<bool> IsCloud{this, "IsCloud"};
    // State of the view alone: opening and closing the input dialog sets it, and it is not taken
    // from the user settings.
    engine::ui::ObservableProperty<bool> IsShowInputDialog{this, "IsShowInputDialog"};
    engine::ui::ObservableProperty<bool> IsCarShadowHigh{this, "IsCarShadowHigh"};
    // The texture flags run against the stored number: 2 is quarter, 1 is half and 0 is full.
    engine::ui::ObservableProperty<bool> IsTextureQualityQuarter{this, "IsTextureQualityQuarter"};
    engine::ui::ObservableProperty<bool> IsTextureQualityHalf{this, "IsTextureQualityHalf"};
    engine::ui::ObservableProperty<bool> IsTextureQualityFull{this, "IsTextureQualityFull"};
    engine::ui::ObservableProperty<bool> IsAntialiasing0{this, "IsAntialiasing0"};
    engine::ui::ObservableProperty<bool> IsAntialiasing2{this, "IsAntialiasing2"};
    engine::ui::ObservableProperty<bool> IsAntialiasing4{this, "IsAntialiasing4"};
    engine::ui::ObservableProperty<bool> IsShadowsOff{this, "IsShadowsOff"};
    engine::ui::ObservableProperty<bool> IsShadowsHard{this, "IsShadowsHard"};
    engine::ui::ObservableProperty<bool> IsShadowsSoft{this, "IsShadowsSoft"};
    engine::ui::ObservableProperty<bool> IsShadowResLow{this, "IsShadowResLow"};
    engine::ui::ObservableProperty<bool> IsShadowResMedium{this, "IsShadowResMedium"};
    engine::ui::ObservableProperty<bool> IsShadowResHigh{this, "IsShadowResHigh"};
    engine::ui::ObservableProperty<bool> IsShadowResVeryHigh{this, "IsShadowResVeryHigh"};
    engine::ui::ObservableProperty<bool> IsShadowDistance50{this, "IsShadowDistance50"};
    // Set for a stored shadow distance of 200. The next two flags answer to 250 and 300, so read
    // the controller's refresh for the values and not the names.
    engine::ui::ObservableProperty<bool> IsShadowDistance100{this, "IsShadowDistance100"};
    engine::ui::ObservableProperty<bool> IsShadowDistance200{this, "IsShadowDistance200"};
    engine::ui::ObservableProperty<bool> IsShadowDistance400{this, "IsShadowDistance400"};
    engine::ui::ObservableProperty<bool> IsLodBias2{this, "IsLodBias2"};
    engine::ui::ObservableProperty<bool> IsLodBias3{this, "IsLodBias3"};
    engine::ui::ObservableProperty<bool> IsLodBias4{this, "IsLodBias4"};
    engine::ui::ObservableProperty<bool> IsLodBias5{this, "IsLodBias5"};
    engine::ui::ObservableProperty<bool> IsFogEnabled{this, "IsFogEnabled"};
    engine::ui::ObservableProperty<bool> IsFogRaceEnabled{this, "IsFogRaceEnabled"};
    engine::ui::ObservableProperty<bool> IsSkidmarksEnabled{this, "IsSkidmarksEnabled"};
    engine::ui::ObservableProperty<bool> IsSmokeEnabled{this, "IsSmokeEnabled"};
    engine::ui::ObservableProperty<bool> IsPostProcessing{this, "IsPostProcessing"};
    engine::ui::ObservableProperty<bool> IsCarLightsProjectional{this, "IsCarLightsProjectional"};
    engine::ui::ObservableProperty<bool> IsNitro{this, "IsNitro"};
    // Already translated text, so it has to be filled again after a change of language.
    engine::ui::ObservableProperty<std::string> InputModeText{this, "InputModeText"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> InputModeImage{this, "InputModeImage"};
    engine::ui::ObservableProperty<std::string> Language{this, "Language"};
    // On a language that is neither English nor Russian, the controller leaves this flag and the
    // next as they were.
    engine::ui::ObservableProperty<bool> IsEnglish{this, "IsEnglish"};
    engine::ui::ObservableProperty<bool> IsRussian{this, "IsRussian"};

    /// Setting either language on sets the other off.
    void SetIsEnglish(bool value);
    // Passing false clears this flag alone, so both languages can be off, but these setters never
    // leave both on.
    void SetIsRussian(bool value);
};
