/** @file settings_session_test.cpp A terminal session on the map: the settings from the navigation bar, and the same settings after a restart. */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "audio/audio_controller.h"
#include "common/globals_fixture.h"
#include "engine/file_utils.h"
#include "profile/user_data.h"
#include "services/user_profile_controller.h"
#include "state/game_settings.h"
#include "ui/splash_screen_controller.h"
#include "ui/terminal/terminal_front_end.h"
#include "ui/ui_controller.h"

namespace {

// Plays a session, restarts, and plays a second one: typed lines go through the terminal front
// end, and the printed text, the global settings and the settings file are compared with what the
// lines asked for. Start() builds the game as far as the map, once from the constructor and again
// after Restart() and ResetGlobals(), so the second session shows what the first one saved. Play()
// needs that map on screen.
class SettingsSessionTest : public testing_support::GlobalsTest {
protected:
    SettingsSessionTest() { Start(); }

    /// The game as far as the map: settings, configuration, a profile, the UI and the audio.
    void Start() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        engine().CreateObject("Audio").AddComponent<AudioController>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        SplashScreenController::Instance()->HideImmidiately();
        ui->ShowScreen(ScreenType::Map, {}, false);
        Frames(2);
    }

    /// Plays the lines through the front end until it has handled them all.
    std::string Play(const std::string& script) {
        const auto path = dataFolder() / "actions.txt";
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the next line opens it for reading.
        std::ofstream(path) << script;
        std::ifstream in(path);
        std::ostringstream out;
        TerminalFrontEnd& frontEnd = TerminalFrontEnd::Install(in, out);
        // Only a quit ends the loop early, so a script without one takes all 3000 frames and at
        // least three seconds of sleep. The limit also keeps a stuck script from hanging the run;
        // unread lines then fail the check below.
        for (int frame = 0; frame < 3000 && !engine().quitRequested(); ++frame) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(frontEnd.InputFinished());
        // The front end was given two local streams, so it has to go before they do.
        engine().DestroyImmediate(frontEnd.gameObject());
        return out.str();
    }
    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    UiController* ui = nullptr;
};

TEST_F(SettingsSessionTest, LanguageAndMusicChangedFromTheNavigationBarSurviveARestart) {
    const std::string screen = Play("Profile\nРусский\nEnglish\nMusic\nClose\n");
    EXPECT_TRUE(Has(screen, "[dialog] UserProfile"));
    // Has() searches the whole output regardless of order, so the ticked label printed before the
    // mute and the unticked one printed after it are both found.
    EXPECT_TRUE(Has(screen, "[x] Music"));
    EXPECT_TRUE(Has(screen, "[x] Русский"));
    EXPECT_TRUE(Has(screen, "Музыка")) << "every label went Russian at once";
    EXPECT_TRUE(Has(screen, "Закрыть"));
    EXPECT_TRUE(Has(screen, "[ ] Music")) << "back in English, then muted";
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), engine::SystemLanguage::English);
    EXPECT_TRUE(GlobalData::GameSettings->MuteAudio);
    EXPECT_EQ(engine().audio().GetFloat(AudioController::MUSIC_VOLUME), AudioController::MUTED_DB)
        << "the mixer heard the change";

    // Closing the dialog wrote the file.
    EXPECT_EQ(ui->GetCurrentScreen()->gameObject().GetComponentInChildren<UserProfileController>(), nullptr);
    const auto text = engine::ReadFile(GlobalSettings::PATH_SETTINGS);
    ASSERT_TRUE(text);
    EXPECT_TRUE(Has(*text, "\"MuteAudio\": true"));

    Restart();
    ResetGlobals();
    Start();
    EXPECT_TRUE(GlobalData::GameSettings->MuteAudio);
    EXPECT_EQ(GlobalData::GameSettings->Language, engine::SystemLanguage::English);
    // This script changes no setting, so the marks it prints are the ones that were loaded.
    const std::string again = Play("Profile\n");
    EXPECT_TRUE(Has(again, "[ ] Music"));
    EXPECT_TRUE(Has(again, "[x] English"));
}

}  // namespace
