/** @file game_settings_test.cpp The settings' file form, the quality presets and what applying pushes where. */
#include <gtest/gtest.h>

#include "audio/audio_controller.h"
#include "common/globals_fixture.h"
#include "state/game_settings.h"

namespace {

using testing_support::GlobalsTest;
using Q = GameGraphicsQuality;

// Checks settings against live engine services by counting two events, the settings' own and the
// localisation manager's, so a test can tell whether applying announced anything and how often.
class GameSettingsTest : public GlobalsTest {
protected:
    GameSettingsTest() {
        EventManager::AddEventListener(GameSettings::CHANGED_EVENT, Events::EventHandler::Bind(this, &GameSettingsTest::OnChanged));
        EventManager::AddEventListener(LocalizationManager::CHANGED_EVENT,
                                       Events::EventHandler::Bind(this, &GameSettingsTest::OnLanguage));
    }
    // The handlers are built anew from the same object and method, which is what matches them to
    // the ones added. Without the removal the event manager would go on holding handlers bound to
    // a destroyed fixture.
    ~GameSettingsTest() override {
        EventManager::RemoveEventListener(GameSettings::CHANGED_EVENT, Events::EventHandler::Bind(this, &GameSettingsTest::OnChanged));
        EventManager::RemoveEventListener(LocalizationManager::CHANGED_EVENT,
                                          Events::EventHandler::Bind(this, &GameSettingsTest::OnLanguage));
    }
    void OnChanged(Events::Event&) { ++changed; }
    void OnLanguage(Events::Event&) { ++languageChanges; }
    // Turns a level name into its index in the engine's list. An unknown name gives the length of
    // the list, which is no valid index, so a comparison with the active level fails instead of
    // passing by chance.
    int Level(const char* name) {
        auto names = engine().quality().names();
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    }

    int changed = 0;
    int languageChanges = 0;
};

TEST(GameSettingsFileTest, WritesThirtyKeysInOrderIndentedAndReadsThemBack) {
    GameSettings s;
    // The ordered variant of the JSON type keeps keys in the order they were written; the plain
    // one sorts them by name, and the order check below would mean nothing.
    const auto text = nlohmann::ordered_json(s).dump(2);
    const std::vector<std::string> keys{
        "Language", "MuteAudio", "MuteSounds", "Vibration", "LastMobileAuthState", "FogMenuEnabled", "FogTrackEnabled",
        "ExhaustEnabled", "SkidmarksEnabled", "SmokeEnabled", "PostProcess", "Water", "CloudsEnabled", "TargetFrameRate",
        "ShaderDetails", "CarLightMode", "CarShadowMode", "Antialiasing", "ShadowResolution", "Shadows", "ShadowDistance",
        "LodBias", "TextureQuality", "ResolutionSize", "GraphicsQualityApplyed", "GraphicsQuality", "InputMode",
        "AccelerometerInputSensivity", "AccelerometerInputUNullZone", "JoystickInputSensivity"};
    // Search position that only moves forward: a key that exists but stands before its predecessor
    // is not found again, so one pass checks both presence and order.
    std::size_t at = 0;
    for (const auto& key : keys) {
        // The leading line break and exactly two spaces tie the match to an indented top-level
        // key, not to the same word inside a value.
        const auto found = text.find("\n  \"" + key + "\": ", at);
        ASSERT_NE(found, std::string::npos) << key << " missing or out of order";
        at = found + 1;
    }
    // The loop proves that the listed keys are there; the equal count proves that there are no
    // others.
    EXPECT_EQ(nlohmann::json::parse(text).size(), keys.size());
    // An optional that was never set is written as null, not left out.
    EXPECT_NE(text.find("\"LastMobileAuthState\": null"), std::string::npos);
    EXPECT_NE(text.find("\"AccelerometerInputSensivity\": 2.5,"), std::string::npos);
    // Floats must be written in their short form. Widened to double first, 0.05f would print as
    // 0.05000000074505806.
    EXPECT_NE(text.find("\"AccelerometerInputUNullZone\": 0.05,"), std::string::npos);
    // A line break instead of a comma after the value shows that this key is the last one.
    EXPECT_NE(text.find("\"JoystickInputSensivity\": 1.0\n"), std::string::npos);

    // Every field changed from its default survives the round trip.
    s.Language = engine::SystemLanguage::Russian;
    s.MuteAudio = s.MuteSounds = s.Vibration = true;
    // A set false must stay distinct from the null of an unset value, which is why the optional
    // itself is compared after the round trip.
    s.LastMobileAuthState = false;
    s.FogMenuEnabled = s.FogTrackEnabled = s.ExhaustEnabled = s.SkidmarksEnabled = s.SmokeEnabled = false;
    s.PostProcess = s.Water = false;
    s.CloudsEnabled = true;
    s.TargetFrameRate = 30;
    s.ShaderDetails = ShaderDetailsType::Best;
    s.CarLightMode = CarLightSettingsMode::High;
    s.CarShadowMode = CarShadowSettingsMode::Best;
    s.Antialiasing = 4;
    s.ShadowResolution = engine::ShadowResolution::VeryHigh;
    s.Shadows = engine::ShadowQuality::All;
    // 123.25 has an exact binary form while 0.07 has none; comparing both with plain equality
    // after reading back shows that the text loses no bits.
    s.ShadowDistance = 123.25f;
    s.LodBias = 1.7f;
    s.TextureQuality = 2;
    s.ResolutionSize = 0.85f;
    s.GraphicsQualityApplyed = true;
    s.GraphicsQuality = Q::CUSTOM;
    s.InputMode = CarInputMode::Gamepad;
    s.AccelerometerInputSensivity = 3.1f;
    s.AccelerometerInputUNullZone = 0.07f;
    s.JoystickInputSensivity = 0.3f;
    GameSettings back;
    nlohmann::json::parse(nlohmann::ordered_json(s).dump(2)).get_to(back);
    // Comparing the two as JSON covers all written fields at once, so a field that is written but
    // not read back shows up here without a check of its own.
    EXPECT_EQ(nlohmann::ordered_json(back), nlohmann::ordered_json(s));
    EXPECT_EQ(back.LastMobileAuthState, std::optional<bool>(false));
    EXPECT_EQ(back.ShadowDistance, 123.25f);
    EXPECT_EQ(back.AccelerometerInputUNullZone, 0.07f);
}

TEST(GameSettingsFileTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    GameSettings s;
    // Reading goes into an existing object, so a key absent from the text leaves the member as the
    // constructor set it.
    nlohmann::json::parse(R"({"MuteAudio": true, "SomethingNew": [1, 2], "LastMobileAuthState": true})").get_to(s);
    EXPECT_TRUE(s.MuteAudio);
    EXPECT_EQ(s.LastMobileAuthState, std::optional<bool>(true));
    EXPECT_EQ(s.TargetFrameRate, 60);
    EXPECT_EQ(s.AccelerometerInputSensivity, 2.5f);
    EXPECT_EQ(s.Language, engine::SystemLanguage::Unknown);
}

TEST(GameSettingsFileTest, UnknownEnumerationValuesGiveThatFieldsDefault) {
    // One document and the condition its result must meet; the text is also printed when the
    // condition fails.
    struct Case {
        const char* json;
        std::function<bool(const GameSettings&)> holds;
    };
    // Numbers outside an enumeration replace only their own field and do not stop the read:
    // InputMode 10 falls back to TouchFull while MuteSounds in the same document is still taken.
    // InputMode 9 and GraphicsQuality 4 are valid values next to the refused 10 and 5.
    const std::vector<Case> cases{
        {R"({"Language": 43})", [](auto& s) { return s.Language == engine::SystemLanguage::Unknown; }},
        {R"({"Language": -1})", [](auto& s) { return s.Language == engine::SystemLanguage::Unknown; }},
        {R"({"ShaderDetails": 3})", [](auto& s) { return s.ShaderDetails == ShaderDetailsType::None; }},
        {R"({"CarLightMode": 7})", [](auto& s) { return s.CarLightMode == CarLightSettingsMode::Off; }},
        {R"({"CarShadowMode": 2})", [](auto& s) { return s.CarShadowMode == CarShadowSettingsMode::Simple; }},
        {R"({"ShadowResolution": 4})", [](auto& s) { return s.ShadowResolution == engine::ShadowResolution::Low; }},
        {R"({"Shadows": -2})", [](auto& s) { return s.Shadows == engine::ShadowQuality::Disable; }},
        {R"({"InputMode": 10, "MuteSounds": true})",
         [](auto& s) { return s.InputMode == CarInputMode::TouchFull && s.MuteSounds; }},
        {R"({"InputMode": 9})", [](auto& s) { return s.InputMode == CarInputMode::Gamepad; }},
        // A quality with no level makes the first start's choice again.
        {R"({"GraphicsQualityApplyed": true, "GraphicsQuality": 5})",
         [](auto& s) { return s.GraphicsQuality == Q::LOW && !s.GraphicsQualityApplyed; }},
        {R"({"GraphicsQualityApplyed": true, "GraphicsQuality": 4})",
         [](auto& s) { return s.GraphicsQuality == Q::CUSTOM && s.GraphicsQualityApplyed; }},
    };
    for (const auto& c : cases) {
        // A fresh object per case, so that a value read by one case cannot satisfy the next.
        GameSettings s;
        nlohmann::json::parse(c.json).get_to(s);
        EXPECT_TRUE(c.holds(s)) << c.json;
    }
}

TEST(GameSettingsFileTest, WrongShapesThrow) {
    // Unlike an unknown enumeration number, a value of the wrong kind or size stops the read: 1 is
    // not a boolean, 1.5 is not an integer, 99999999999 exceeds a 32-bit int and 1e300 exceeds a
    // float.
    for (const char* json : {R"([])", R"("settings")", R"({"MuteAudio": 1})", R"({"TargetFrameRate": "60"})",
                             R"({"TargetFrameRate": 1.5})", R"({"TargetFrameRate": 99999999999})", R"({"LodBias": "x"})",
                             R"({"LodBias": 1e300})", R"({"LastMobileAuthState": 0})", R"({"GraphicsQuality": null})"}) {
        GameSettings s;
        EXPECT_ANY_THROW(nlohmann::json::parse(json).get_to(s)) << json;
    }
}

TEST_F(GameSettingsTest, PresetLevelsSetTheModesAndSwitchesButNotTheFrameRate) {
    GameSettings s;
    // The frame rate is the player's own choice: the preset must leave the field alone, yet
    // applying still hands it to the engine.
    s.TargetFrameRate = 60;
    s.GraphicsQuality = Q::LOW;
    s.ApplyQuality();
    EXPECT_EQ(engine().quality().GetQualityLevel(), Level("low"));
    EXPECT_EQ(s.CarLightMode, CarLightSettingsMode::Low);
    EXPECT_EQ(s.CarShadowMode, CarShadowSettingsMode::Simple);
    EXPECT_EQ(s.ShaderDetails, ShaderDetailsType::Simple);
    EXPECT_FALSE(s.ExhaustEnabled || s.SkidmarksEnabled || s.Water || s.CloudsEnabled);
    EXPECT_TRUE(s.SmokeEnabled && s.PostProcess && s.FogMenuEnabled && s.FogTrackEnabled);
    EXPECT_EQ(s.TargetFrameRate, 60);
    EXPECT_EQ(engine().quality().targetFrameRate, 60);

    // Both upper presets give the same light mode and clouds; here they are told apart by the
    // engine level they select.
    for (Q q : {Q::HIGHT, Q::MAX}) {
        s.GraphicsQuality = q;
        s.ApplyQuality();
        EXPECT_TRUE(s.CloudsEnabled);
        EXPECT_EQ(s.CarLightMode, CarLightSettingsMode::High);
        EXPECT_EQ(engine().quality().GetQualityLevel(), Level(q == Q::MAX ? "max" : "high"));
    }
    // Going down from the highest preset shows that a preset also switches things off: the clouds
    // turned on by the previous step must not remain.
    s.GraphicsQuality = Q::MEDIUM;
    s.ApplyQuality();
    EXPECT_EQ(engine().quality().GetQualityLevel(), Level("mid"));
    EXPECT_EQ(s.CarLightMode, CarLightSettingsMode::Low);
    EXPECT_FALSE(s.CloudsEnabled);
    // Four calls to ApplyQuality, for LOW, HIGHT, MAX and MEDIUM, each announced once.
    EXPECT_EQ(changed, 4);
}

TEST_F(GameSettingsTest, CustomStartsFromTheActiveLevelAndThenKeepsItsOwnValues) {
    GameSettings s;
    s.GraphicsQuality = Q::MAX;
    s.ApplyQuality();
    // Taken by value, because the engine's current values change when the level does.
    const engine::QualityValues maxLook = engine().quality().current;
    const auto lightOfMax = s.CarLightMode;

    s.GraphicsQuality = Q::CUSTOM;
    s.ApplyQuality();
    EXPECT_EQ(engine().quality().GetQualityLevel(), Level("custom"));
    // Entering the custom level carries over the look that was active, both into the engine's
    // values and into the settings' own fields, so the player starts editing from what was on
    // screen.
    EXPECT_EQ(engine().quality().current, maxLook);
    EXPECT_EQ(s.Antialiasing, maxLook.antiAliasing);
    EXPECT_EQ(s.ShadowResolution, maxLook.shadowResolution);
    EXPECT_EQ(s.ShadowDistance, maxLook.shadowDistance);
    EXPECT_EQ(s.ResolutionSize, maxLook.resolutionScalingFixedDPIFactor);
    EXPECT_EQ(s.CarLightMode, lightOfMax);  // the custom level takes no preset

    s.ShadowDistance = 33;
    s.TextureQuality = 1;
    // Now the custom level is already active and the direction turns round: the fields are pushed
    // to the engine. Copying from the engine again would overwrite the 33 just set.
    s.ApplyQuality();
    EXPECT_EQ(s.ShadowDistance, 33);
    EXPECT_EQ(engine().quality().current.shadowDistance, 33);
    EXPECT_EQ(engine().quality().current.masterTextureLimit, 1);
}

TEST_F(GameSettingsTest, ApplyGeneralTakesTheDeviceLanguageAndEnglishForUnsupportedOnes) {
    engine().device().systemLanguage = engine::SystemLanguage::French;
    GameSettings s;
    // With the language still Unknown the device's is stored. The field keeps French, while the
    // localisation manager, which has no French, uses English.
    s.ApplyGeneral();
    EXPECT_EQ(s.Language, engine::SystemLanguage::French);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), engine::SystemLanguage::English);
    // The manager was on English already, so no language change is announced, although the
    // settings' own event fires.
    EXPECT_EQ(languageChanges, 0);
    EXPECT_EQ(changed, 1);

    s.Language = engine::SystemLanguage::Russian;
    s.ApplyGeneral();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), engine::SystemLanguage::Russian);
    EXPECT_EQ(languageChanges, 1);
}

TEST_F(GameSettingsTest, ApplyGeneralSetsTheMixerVolumesFromTheMuteFlags) {
    engine().CreateObject("Audio").AddComponent<AudioController>();
    GlobalData::GameSettings = std::make_shared<GameSettings>();
    GlobalData::GameSettings->MuteAudio = true;
    GlobalData::GameSettings->ApplyGeneral();
    // A muted channel reads -80 and an open one 0. MuteAudio drives the music and MuteSounds the
    // sounds; swapping the flags shows that neither affects the other and that unmuting restores
    // 0.
    EXPECT_EQ(engine().audio().GetFloat(AudioController::MUSIC_VOLUME), -80.f);
    EXPECT_EQ(engine().audio().GetFloat(AudioController::SOUNDS_VOLUME), 0.f);
    GlobalData::GameSettings->MuteAudio = false;
    GlobalData::GameSettings->MuteSounds = true;
    GlobalData::GameSettings->ApplyGeneral();
    EXPECT_EQ(engine().audio().GetFloat(AudioController::MUSIC_VOLUME), 0.f);
    EXPECT_EQ(engine().audio().GetFloat(AudioController::SOUNDS_VOLUME), -80.f);
}

TEST(FirstQualityTest, FollowsTheDisplayWidth) {
    // The pairs sit on both sides of the limits: 1600 and 2200 still belong to the lower quality,
    // and one pixel more moves up. Even 3840 gives HIGHT, not MAX.
    for (auto [width, quality] : std::vector<std::pair<int, Q>>{
             {720, Q::LOW}, {1600, Q::LOW}, {1601, Q::MEDIUM}, {2200, Q::MEDIUM}, {2201, Q::HIGHT}, {3840, Q::HIGHT}})
        EXPECT_EQ(GameSettings::FirstQualityForWidth(width), quality) << width;
}

}  // namespace
