/** @file game_settings.h The player's preferences on this device, how they are applied, and their file form. */
#pragma once

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/event.h"
#include "engine/quality_settings.h"
#include "engine/system_language.h"
#include "state/game_graphics_settings.h"
#include "state/game_settings_types.h"

/// Fields in the order of the settings file's keys. Components that depend on a field re-read it
/// on "GAME_SETTINGS_CHANGED"; nothing is pushed to them one by one.
class GameSettings {
public:
    static constexpr int TARGET_FRAMERATE_MIN = 30;
    static constexpr int TARGET_FRAMERATE_MAX = 60;
    static constexpr const char* CHANGED_EVENT = "GAME_SETTINGS_CHANGED";

    /// `Unknown` takes the device's language at the next apply.
    engine::SystemLanguage Language = engine::SystemLanguage::Unknown;
    bool MuteAudio = false;
    bool MuteSounds = false;
    bool Vibration = false;
    /// Outcome of the last social sign-in; none before the first.
    std::optional<bool> LastMobileAuthState;
    bool FogMenuEnabled = true;
    bool FogTrackEnabled = true;
    bool ExhaustEnabled = true;
    bool SkidmarksEnabled = true;
    bool SmokeEnabled = true;
    bool PostProcess = true;
    bool Water = true;
    bool CloudsEnabled = false;
    int TargetFrameRate = 60;
    ShaderDetailsType ShaderDetails = ShaderDetailsType::None;
    CarLightSettingsMode CarLightMode = CarLightSettingsMode::Off;
    CarShadowSettingsMode CarShadowMode = CarShadowSettingsMode::Simple;
    // The custom level's engine values.
    int Antialiasing = 0;
    engine::ShadowResolution ShadowResolution = engine::ShadowResolution::Low;
    engine::ShadowQuality Shadows = engine::ShadowQuality::Disable;
    float ShadowDistance = 0;
    float LodBias = 0;
    int TextureQuality = 0;
    float ResolutionSize = 0;
    bool GraphicsQualityApplyed = false;
    GameGraphicsQuality GraphicsQuality = GameGraphicsQuality::LOW;
    CarInputMode InputMode = CarInputMode::TouchFull;
    float AccelerometerInputSensivity = 2.5f;
    float AccelerometerInputUNullZone = 0.05f;
    float JoystickInputSensivity = 1;

    /// Language, localisation, frame rate and sound, then "GAME_SETTINGS_CHANGED".
    void ApplyGeneral();
    /// The sound's part of `ApplyGeneral`, set by the audio, which lives above the settings.
    static inline std::function<void()> ApplySound;
    /// The engine's quality level and its preset, then `ApplyGeneral`.
    void ApplyQuality();
    /// The quality level a display of this native width starts with.
    static GameGraphicsQuality FirstQualityForWidth(int nativeWidth);

    void CopyNonGraphics(const GameGraphicsSettings& preset);
    void CopyAll(const GameGraphicsSettings& preset);
    GameGraphicsSettings ToGraphicsPresset() const;

private:
    Events::Event changedEvent_{CHANGED_EVENT};
};

/// The thirty fields as one object, keys in declaration order, enumerations as integers.
void to_json(nlohmann::ordered_json& j, const GameSettings& settings);
/// Reads what the object holds over `settings`: a missing key keeps its value, an unknown key is
/// ignored, an enumeration value the settings do not know gives that field's default. Throws
/// std::exception when the text is not an object or a value has the wrong type.
void from_json(const nlohmann::json& j, GameSettings& settings);
