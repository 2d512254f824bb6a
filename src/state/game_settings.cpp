/** @file game_settings.cpp Applying the settings to the engine, and their file form. */
#include "state/game_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "core/console.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "state/localization_manager.h"

const char* ToString(GameGraphicsQuality quality) {
    switch (quality) {
        case GameGraphicsQuality::LOW: return "LOW";
        case GameGraphicsQuality::MEDIUM: return "MEDIUM";
        case GameGraphicsQuality::HIGHT: return "HIGHT";
        case GameGraphicsQuality::MAX: return "MAX";
        case GameGraphicsQuality::CUSTOM: return "CUSTOM";
    }
    return "";
}

const char* ToString(CarInputMode mode) {
    switch (mode) {
        case CarInputMode::TouchFull: return "TouchFull";
        case CarInputMode::ButtonsFull2: return "ButtonsFull2";
        case CarInputMode::TouchSteer_SwipeOneND: return "TouchSteer_SwipeOneND";
        case CarInputMode::ButtonsFull: return "ButtonsFull";
        case CarInputMode::AccelSteer_SwipeOneND: return "AccelSteer_SwipeOneND";
        case CarInputMode::AccelSteer_ButtonsND: return "AccelSteer_ButtonsND";
        case CarInputMode::JoystickSteer_SwipeOneND: return "JoystickSteer_SwipeOneND";
        case CarInputMode::JoystickSteer_ButtonsND: return "JoystickSteer_ButtonsND";
        case CarInputMode::Keyboard: return "Keyboard";
        case CarInputMode::Gamepad: return "Gamepad";
    }
    return "";
}

// --- applying ---------------------------------------------------------------------------------

namespace {

int LevelPosition(const std::vector<std::string>& names, const char* name) {
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

GameGraphicsQuality GameSettings::FirstQualityForWidth(int nativeWidth) {
    if (nativeWidth < 1601) return GameGraphicsQuality::LOW;
    if (nativeWidth < 2201) return GameGraphicsQuality::MEDIUM;
    return GameGraphicsQuality::HIGHT;
}

void GameSettings::ApplyGeneral() {
    auto& engine = engine::Engine::Current();
    if (Language == engine::SystemLanguage::Unknown) Language = engine.device().systemLanguage;
    LocalizationManager::Initialize(Language);
    engine.quality().targetFrameRate = TargetFrameRate;
    if (ApplySound) ApplySound();
    EventManager::DispatchEvent(changedEvent_);
}

void GameSettings::ApplyQuality() {
    auto& quality = engine::Engine::Current().quality();
    const auto names = quality.names();
    const int maxLevel = LevelPosition(names, "max");
    int level = -1;
    switch (GraphicsQuality) {
        case GameGraphicsQuality::LOW:
        case GameGraphicsQuality::MEDIUM:
        case GameGraphicsQuality::HIGHT: {
            static constexpr const char* kNames[] = {"low", "mid", "high"};
            level = LevelPosition(names, kNames[static_cast<int>(GraphicsQuality)]);
            // Through "max" first, so the level's values are applied afresh.
            quality.SetQualityLevel(maxLevel, true);
            quality.SetQualityLevel(level, true);
            break;
        }
        case GameGraphicsQuality::MAX:
            level = maxLevel;
            quality.SetQualityLevel(maxLevel, true);
            break;
        case GameGraphicsQuality::CUSTOM: {
            level = LevelPosition(names, "custom");
            if (quality.GetQualityLevel() != level) {
                // Custom starts from the look of the level that was active.
                const engine::QualityValues was = quality.current;
                quality.SetQualityLevel(level, true);
                Antialiasing = was.antiAliasing;
                ShadowResolution = was.shadowResolution;
                Shadows = was.shadows;
                ShadowDistance = was.shadowDistance;
                LodBias = was.lodBias;
                TextureQuality = was.masterTextureLimit;
                ResolutionSize = was.resolutionScalingFixedDPIFactor;
            }
            auto& now = quality.current;
            now.antiAliasing = Antialiasing;
            now.shadowResolution = ShadowResolution;
            now.shadows = Shadows;
            now.shadowDistance = ShadowDistance;
            now.lodBias = LodBias;
            now.masterTextureLimit = TextureQuality;
            now.resolutionScalingFixedDPIFactor = ResolutionSize;
            ApplyGeneral();
            return;
        }
    }
    if (level >= 0 && level < static_cast<int>(GameGraphicsPressets::MOBILE.size())) {
        CopyNonGraphics(GameGraphicsPressets::MOBILE[static_cast<std::size_t>(level)]);
    } else {
        Console::Error(std::string("[GameSettings] the engine has no quality level for ") + ToString(GraphicsQuality) +
                       "; the levels must be named low, mid, high, max and custom");
    }
    ApplyGeneral();
}

void GameSettings::CopyNonGraphics(const GameGraphicsSettings& p) {
    FogMenuEnabled = p.FogMenuEnabled;
    FogTrackEnabled = p.FogTrackEnabled;
    ExhaustEnabled = p.ExhaustEnabled;
    SkidmarksEnabled = p.SkidmarksEnabled;
    SmokeEnabled = p.SmokeEnabled;
    PostProcess = p.PostProcess;
    Water = p.Water;
    CloudsEnabled = p.CloudsEnabled;
    ShaderDetails = p.ShaderDetails;
    CarLightMode = p.CarLightMode;
    CarShadowMode = p.CarShadowMode;
}

void GameSettings::CopyAll(const GameGraphicsSettings& p) {
    CopyNonGraphics(p);
    Antialiasing = static_cast<int>(p.Antialiasing);
    ShadowResolution = p.ShadowResolution;
    Shadows = p.Shadows;
    ShadowDistance = p.ShadowDistance;
    LodBias = p.LodBias;
    TextureQuality = p.TextureQuality;
}

GameGraphicsSettings GameSettings::ToGraphicsPresset() const {
    GameGraphicsSettings p;
    p.CarLightMode = CarLightMode;
    p.CarShadowMode = CarShadowMode;
    p.ShaderDetails = ShaderDetails;
    p.ResolutionSize = 0;
    p.FogMenuEnabled = FogMenuEnabled;
    p.FogTrackEnabled = FogTrackEnabled;
    p.ExhaustEnabled = ExhaustEnabled;
    p.SkidmarksEnabled = SkidmarksEnabled;
    p.SmokeEnabled = SmokeEnabled;
    p.PostProcess = PostProcess;
    p.Water = Water;
    p.CloudsEnabled = CloudsEnabled;
    p.TargetFrameRate = TargetFrameRate;
    p.Antialiasing = static_cast<::Antialiasing>(Antialiasing);
    p.ShadowResolution = ShadowResolution;
    p.Shadows = Shadows;
    p.ShadowDistance = ShadowDistance;
    p.LodBias = LodBias;
    p.TextureQuality = TextureQuality;
    return p;
}

// --- the file form ----------------------------------------------------------------------------

namespace {

// The shortest decimal that reads back as the same float, so 0.05f is written 0.05.
double ForJson(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    if (ec != std::errc()) return value;
    *end = '\0';
    return std::strtod(buffer, nullptr);
}

[[noreturn]] void WrongType(const char* key, const char* expected) {
    throw std::runtime_error(std::string("\"") + key + "\" is not " + expected);
}

void Read(const nlohmann::json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_boolean()) WrongType(key, "true or false");
    out = it->get<bool>();
}

void Read(const nlohmann::json& j, const char* key, int& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_number_integer()) WrongType(key, "an integer");
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max() ||
        (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())))
        WrongType(key, "an integer in range");
    out = static_cast<int>(value);
}

void Read(const nlohmann::json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_number()) WrongType(key, "a number");
    const double value = it->get<double>();
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) WrongType(key, "a float");
    out = static_cast<float>(value);
}

void Read(const nlohmann::json& j, const char* key, std::optional<bool>& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_null()) {
        out.reset();
        return;
    }
    if (!it->is_boolean()) WrongType(key, "true, false or null");
    out = it->get<bool>();
}

// An integer the enumeration does not define gives the field's default, so a hand-edited or
// newer file never indexes past a table.
template <typename E>
void ReadEnum(const nlohmann::json& j, const char* key, E& out, int first, int last, E fallback) {
    int value = static_cast<int>(out);
    Read(j, key, value);
    if (value >= first && value <= last) {
        out = static_cast<E>(value);
        return;
    }
    Console::Warning("[GameSettings] \"" + std::string(key) + "\" has no value " + std::to_string(value) +
                     "; the default is used");
    out = fallback;
}

}  // namespace

void to_json(nlohmann::ordered_json& j, const GameSettings& s) {
    j = nlohmann::ordered_json::object();
    j["Language"] = static_cast<int>(s.Language);
    j["MuteAudio"] = s.MuteAudio;
    j["MuteSounds"] = s.MuteSounds;
    j["Vibration"] = s.Vibration;
    j["LastMobileAuthState"] = s.LastMobileAuthState ? nlohmann::ordered_json(*s.LastMobileAuthState) : nullptr;
    j["FogMenuEnabled"] = s.FogMenuEnabled;
    j["FogTrackEnabled"] = s.FogTrackEnabled;
    j["ExhaustEnabled"] = s.ExhaustEnabled;
    j["SkidmarksEnabled"] = s.SkidmarksEnabled;
    j["SmokeEnabled"] = s.SmokeEnabled;
    j["PostProcess"] = s.PostProcess;
    j["Water"] = s.Water;
    j["CloudsEnabled"] = s.CloudsEnabled;
    j["TargetFrameRate"] = s.TargetFrameRate;
    j["ShaderDetails"] = static_cast<int>(s.ShaderDetails);
    j["CarLightMode"] = static_cast<int>(s.CarLightMode);
    j["CarShadowMode"] = static_cast<int>(s.CarShadowMode);
    j["Antialiasing"] = s.Antialiasing;
    j["ShadowResolution"] = static_cast<int>(s.ShadowResolution);
    j["Shadows"] = static_cast<int>(s.Shadows);
    j["ShadowDistance"] = ForJson(s.ShadowDistance);
    j["LodBias"] = ForJson(s.LodBias);
    j["TextureQuality"] = s.TextureQuality;
    j["ResolutionSize"] = ForJson(s.ResolutionSize);
    j["GraphicsQualityApplyed"] = s.GraphicsQualityApplyed;
    j["GraphicsQuality"] = static_cast<int>(s.GraphicsQuality);
    j["InputMode"] = static_cast<int>(s.InputMode);
    j["AccelerometerInputSensivity"] = ForJson(s.AccelerometerInputSensivity);
    j["AccelerometerInputUNullZone"] = ForJson(s.AccelerometerInputUNullZone);
    j["JoystickInputSensivity"] = ForJson(s.JoystickInputSensivity);
}

void from_json(const nlohmann::json& j, GameSettings& s) {
    if (!j.is_object()) throw std::runtime_error("the settings are not a JSON object");
    const GameSettings defaults;
    ReadEnum(j, "Language", s.Language, 0, static_cast<int>(engine::SystemLanguage::Unknown), defaults.Language);
    Read(j, "MuteAudio", s.MuteAudio);
    Read(j, "MuteSounds", s.MuteSounds);
    Read(j, "Vibration", s.Vibration);
    Read(j, "LastMobileAuthState", s.LastMobileAuthState);
    Read(j, "FogMenuEnabled", s.FogMenuEnabled);
    Read(j, "FogTrackEnabled", s.FogTrackEnabled);
    Read(j, "ExhaustEnabled", s.ExhaustEnabled);
    Read(j, "SkidmarksEnabled", s.SkidmarksEnabled);
    Read(j, "SmokeEnabled", s.SmokeEnabled);
    Read(j, "PostProcess", s.PostProcess);
    Read(j, "Water", s.Water);
    Read(j, "CloudsEnabled", s.CloudsEnabled);
    Read(j, "TargetFrameRate", s.TargetFrameRate);
    ReadEnum(j, "ShaderDetails", s.ShaderDetails, 0, 2, defaults.ShaderDetails);
    ReadEnum(j, "CarLightMode", s.CarLightMode, 0, 2, defaults.CarLightMode);
    ReadEnum(j, "CarShadowMode", s.CarShadowMode, 0, 1, defaults.CarShadowMode);
    Read(j, "Antialiasing", s.Antialiasing);
    ReadEnum(j, "ShadowResolution", s.ShadowResolution, 0, 3, defaults.ShadowResolution);
    ReadEnum(j, "Shadows", s.Shadows, 0, 2, defaults.Shadows);
    Read(j, "ShadowDistance", s.ShadowDistance);
    Read(j, "LodBias", s.LodBias);
    Read(j, "TextureQuality", s.TextureQuality);
    Read(j, "ResolutionSize", s.ResolutionSize);
    Read(j, "GraphicsQualityApplyed", s.GraphicsQualityApplyed);
    int quality = static_cast<int>(s.GraphicsQuality);
    Read(j, "GraphicsQuality", quality);
    if (quality >= 0 && quality <= static_cast<int>(GameGraphicsQuality::CUSTOM)) {
        s.GraphicsQuality = static_cast<GameGraphicsQuality>(quality);
    } else {
        // No level of that number: the first start's choice by display width is made again.
        Console::Warning("[GameSettings] \"GraphicsQuality\" has no value " + std::to_string(quality) +
                         "; the quality is chosen afresh");
        s.GraphicsQuality = defaults.GraphicsQuality;
        s.GraphicsQualityApplyed = false;
    }
    ReadEnum(j, "InputMode", s.InputMode, 0, 9, defaults.InputMode);
    Read(j, "AccelerometerInputSensivity", s.AccelerometerInputSensivity);
    Read(j, "AccelerometerInputUNullZone", s.AccelerometerInputUNullZone);
    Read(j, "JoystickInputSensivity", s.JoystickInputSensivity);
}
