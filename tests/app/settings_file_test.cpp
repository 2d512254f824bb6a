/** @file settings_file_test.cpp Reading and writing "settings": first start, damage, repair and restarts. */
#include <gtest/gtest.h>

#include <fstream>

#include "app/startup_scene.h"
#include "audio/audio_controller.h"
#include "common/globals_fixture.h"
#include "engine/file_utils.h"
#include "state/game_settings.h"

namespace {

using testing_support::GlobalsTest;
using Q = GameGraphicsQuality;

class SettingsFileTest : public GlobalsTest {
protected:
    std::filesystem::path file() const { return dataFolder() / "settings"; }
    // Binary mode keeps bytes such as the "\r\n" in the damaged sample as they are. The temporary
    // stream closes at the end of the statement, so the text is on disk before the next load.
    void Write(const std::string& text) { std::ofstream(file(), std::ios::binary) << text; }
    // Parsing throws when the file does not hold valid JSON, which the repair test uses as its
    // check.
    nlohmann::json Stored() const { return nlohmann::json::parse(*engine::ReadFile(file())); }
};


TEST_F(SettingsFileTest, FirstStartPicksTheQualityByDisplayWidthAndWritesAtOnce) {
    // The widths sit at the edges: 1600 is still LOW, 1601 is already MEDIUM, and 2201 is HIGHT.
    for (auto [width, quality] : std::vector<std::pair<int, Q>>{{1600, Q::LOW}, {1601, Q::MEDIUM}, {2201, Q::HIGHT}}) {
        // Without the file each round is a first start again. If it stayed, the quality stored by
        // the round before would be kept.
        std::filesystem::remove(file());
        engine().device().nativeDisplayWidth = width;
        GlobalData::LoadSettings();
        EXPECT_EQ(GlobalData::GameSettings->GraphicsQuality, quality) << width;
        ASSERT_TRUE(std::filesystem::exists(file()));
        EXPECT_EQ(Stored()["GraphicsQualityApplyed"], true);
        EXPECT_EQ(Stored()["GraphicsQuality"], static_cast<int>(quality));
    }
    // A later start on another display keeps the stored choice.
    engine().device().nativeDisplayWidth = 800;
    // A width of 800 would give LOW on a first start, but the file still holds the HIGHT of the
    // last round.
    GlobalData::LoadSettings();
    EXPECT_EQ(GlobalData::GameSettings->GraphicsQuality, Q::HIGHT);
    EXPECT_TRUE(errors.entries.empty());
}

TEST_F(SettingsFileTest, AnEmptyFileGivesDefaultsWithoutAnError) {
    // An empty file is treated like a first start. One holding only spaces counts as damaged, as
    // the next test shows.
    Write("");
    GlobalData::LoadSettings();
    EXPECT_TRUE(errors.entries.empty());
    EXPECT_FALSE(GlobalData::GameSettings->MuteAudio);
    EXPECT_EQ(Stored()["GraphicsQualityApplyed"], true);
}

TEST_F(SettingsFileTest, ADamagedFileGivesDefaultsOneErrorAndIsRepaired) {
    // The samples are a text cut off in the middle, plain words, valid JSON that is not an object,
    // a value of the wrong type, binary bytes and blanks.
    for (const char* damaged : {"{\"MuteAudio\": true, \"Vibr", "not json at all", "[1, 2, 3]", "{\"MuteAudio\": \"yes\"}",
                                "\x89PNG\r\n\x1a\n", "   "}) {
        errors.entries.clear();
        Write(damaged);
        GlobalData::LoadSettings();
        ASSERT_EQ(errors.entries.size(), 1u) << damaged;
        EXPECT_EQ(errors.entries[0].text, "Could not read the file settings");
        // The first sample has "MuteAudio": true before the cut, yet the result is false: nothing
        // is taken over from a file that cannot be read whole.
        EXPECT_FALSE(GlobalData::GameSettings->MuteAudio);
        EXPECT_NO_THROW(Stored()) << "the write after the defaults repairs the file";
        EXPECT_EQ(Stored()["GraphicsQualityApplyed"], true);
    }
}

TEST_F(SettingsFileTest, AFailedWriteRaisesErrorSaveFile) {
    GlobalData::LoadSettings();
    // The file has to go first, since a folder cannot be created under a name that a file already
    // has.
    std::filesystem::remove(file());
    std::filesystem::create_directory(file());  // a folder where the file should be
    // Cleared after the setup, so the one error counted below comes from SaveSettings.
    errors.entries.clear();
    GlobalData::SaveSettings();
    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_EQ(errors.entries[0].text, "Could not save the file settings");
}

TEST_F(SettingsFileTest, RussianErrorTextsFollowTheLanguage) {
    LocalizationManager::Initialize(engine::SystemLanguage::Russian);
    Write("{");
    GlobalData::LoadSettings();  // the defaults then take the device's language: English
    ASSERT_EQ(errors.entries.size(), 1u);
    // The message is made when the read fails, before the defaults change the language, so it is
    // still in Russian.
    EXPECT_EQ(errors.entries[0].text, "Не удалось прочитать файл settings");
}

// A plain TEST, because the engine here must be built on a data folder that cannot exist. The test
// therefore sets up the log, localization and error capture itself.
TEST(UnusableDataFolderTest, SaysSoOnceNamingTheFolderAndRunsWithoutSaving) {
    testing_support::TempFolder root;
    std::ofstream(root.path() / "file") << "x";
    const auto folder = root.path() / "file" / "data";  // below a plain file: never creatable
    engine::Log::SetSink(nullptr);
    // Capturing starts before the engine is built, so messages from its construction are counted
    // too.
    testing_support::LogCapture log;
    engine::Engine engine(engine::Paths{folder, testing_support::AssetsFolder()});
    auto& object = engine.CreateObject("Localization");
    engine.BeginBuild();
    object.AddComponent<LocalizationManager>().SystemMessages =
        engine.resources().Load<engine::TextAsset>(LocalizationManager::SYSTEM_MESSAGES_PATH);
    engine.EndBuild();
    testing_support::ErrorEvents errors;

    GlobalSettings::Initialize();
    GlobalData::LoadSettings();
    GlobalData::GameSettings->MuteAudio = true;
    // Loading already tries to write the first settings, and this is a second attempt. Still, one
    // error is shown, and it names the folder instead of the file.
    GlobalData::SaveSettings();

    ASSERT_EQ(errors.entries.size(), 1u);
    EXPECT_EQ(errors.entries[0].text, "Could not save the file " + folder.string());
    int named = 0;
    // Each matching entry adds 1, so the sum is the number of error lines naming the folder. A
    // total of 2 would mean that the log repeats itself.
    for (const auto& e : log.entries) named += e.type == engine::LogType::Error && e.text.find(folder.string()) != std::string::npos;
    EXPECT_EQ(named, 1);
    EXPECT_FALSE(std::filesystem::exists(folder));
    // No fixture cleans up after this test, so the global settings are released by hand.
    GlobalData::GameSettings.reset();
}

// The program started twice on one data folder: the second run reads what the first wrote.
class RestartTest : public GlobalsTest {
protected:
    std::filesystem::path file() const { return dataFolder() / "settings"; }
    // The settings are loaded by the startup scene itself, not by a direct call, so the test
    // covers the order in which a real start does things.
    void RunStartup(int frames) {
        StartupScene::Register(engine());
        engine().LoadScene(StartupScene::kName);
        Frames(frames);
    }
};

TEST_F(RestartTest, TheSecondStartKeepsTheSettingsOfTheFirst) {
    engine().device().nativeDisplayWidth = 2560;
    RunStartup(3);
    ASSERT_TRUE(GlobalData::GameSettings);
    EXPECT_EQ(GlobalData::GameSettings->GraphicsQuality, Q::HIGHT);
    GlobalData::GameSettings->MuteSounds = true;
    GlobalData::GameSettings->InputMode = CarInputMode::Keyboard;
    GlobalData::SaveSettings();
    // The exact bytes are kept, so the last check also notices a second start that rewrites the
    // file differently.
    const auto firstRun = *engine::ReadFile(file());

    Restart();
    ResetGlobals();
    // Width and language are set after the restart but before the scene loads. On a first start
    // 1000 would give LOW, so HIGHT and English below can only come from the file.
    engine().device().nativeDisplayWidth = 1000;
    engine().device().systemLanguage = engine::SystemLanguage::Russian;
    RunStartup(3);
    ASSERT_TRUE(GlobalData::GameSettings);
    EXPECT_EQ(GlobalData::GameSettings->GraphicsQuality, Q::HIGHT);
    EXPECT_TRUE(GlobalData::GameSettings->MuteSounds);
    EXPECT_EQ(GlobalData::GameSettings->InputMode, CarInputMode::Keyboard);
    EXPECT_EQ(GlobalData::GameSettings->Language, engine::SystemLanguage::English);
    // The stored MuteSounds must also reach the audio, not just the settings object.
    EXPECT_EQ(engine().audio().GetFloat(AudioController::SOUNDS_VOLUME), -80.f);
    EXPECT_EQ(*engine::ReadFile(file()), firstRun);
}

}  // namespace
