/** @file shell_dialogs_test.cpp The synchronisation dialog, the bars' toggles, the settings handlers' bad input and the debug-only input modes. */
#include <gtest/gtest.h>

#include "career/bars/navigation_panel_controller.h"
#include "career/bars/top_panel_controller.h"
#include "common/globals_fixture.h"
#include "economy/market_controller.h"
#include "engine/input.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "server/syncronization_dialog_controller.h"
#include "state/game_settings.h"
#include "state/localization_manager.h"
#include "ui/dialog_controller.h"
#include "ui/settings/game_settings_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using testing_support::FindNamed;
using testing_support::TextOf;

// Starts the game as far as the map, then calls the handlers of dialogs, bars and settings
// directly and checks what they leave in contexts, results, global settings and the log.
// Controllers are looked up on the current screen or in the dialog that ui has just opened, so a
// screen change alters what a lookup finds. Some requests travel as events instead: a market event
// carries a tab, and the navigation bar answers it through the dialog it holds.
class ShellDialogsTest : public testing_support::GlobalsTest {
protected:
    ShellDialogsTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        Frames(1);
        SplashScreenController::Instance()->HideImmidiately();
        ui->ShowScreen(ScreenType::Map, {}, false);
        Frames(2);
    }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    // Searches whichever screen is current at the moment of the call and dereferences the result
    // at once, so it may be called only while that screen holds a navigation panel, as the map
    // does.
    NavigationPanelController& Bar() {
        return *ui->GetCurrentScreen()->gameObject().GetComponentInChildren<NavigationPanelController>();
    }
    UiController* ui = nullptr;
};

TEST_F(ShellDialogsTest, SynchronisationShowsBothCopiesWithRussianDatesAndReturnsTheChoice) {
    // The identifier ends up in the local copy's text, so it is fixed before the dialog is set up.
    engine().device().deviceUniqueIdentifier = "device-1";
    auto* dialog = ui->ShowDialog<SyncronizationDialogController>("Syncronization");
    ASSERT_TRUE(dialog);
    // The server's date goes first and the local one second, although the local copy is shown on
    // the left. The parts are chosen to show the padding: day, minutes and seconds get a leading
    // zero (05, 04, 09), the hour does not (7).
    dialog->Initialize("server-9", *DateTime::FromParts(2024, 12, 31, 23, 59, 0, DateTimeKind::Utc),
                       *DateTime::FromParts(2024, 3, 5, 7, 4, 9, DateTimeKind::Utc));
    EXPECT_EQ(dialog->context->LeftText.Get(), "LOCAL\n05 марта 2024 7:04:09, deviceId device-1");
    EXPECT_EQ(dialog->context->RightText.Get(), "SERVER\n31 декабря 2024 23:59:00, deviceId server-9");
    dialog->RightButtonHandler();
    // True means the right-hand copy, the server's, and false the local one. The cast throws if
    // the result is empty or not a bool, so a handler that set no result fails here too.
    EXPECT_EQ(std::any_cast<bool>(dialog->Result()), true);

    auto* second = ui->ShowDialog<SyncronizationDialogController>("Syncronization");
    second->LeftButtonHandler();
    EXPECT_EQ(std::any_cast<bool>(second->Result()), false);
}

TEST_F(ShellDialogsTest, NavigationButtonsToggleTheirDialogsAndTheMarketScrollsInPlace) {
    NavigationPanelController& bar = Bar();
    EXPECT_TRUE(bar.racesButton->activeSelf()) << "on the map the races image shows";
    EXPECT_FALSE(bar.context->RacesMarker.Get());

    bar.MarketButtonHandler();
    auto* market = dynamic_cast<MarketController*>(bar.dialog.Get());
    ASSERT_TRUE(market);
    EXPECT_EQ(market->CurrentTab(), MarketControllerTab::Crates);
    NavigationPanelMarketEvent gold(MarketControllerTab::Gold);
    EventManager::DispatchEvent(gold);
    EXPECT_EQ(bar.dialog.Get(), market) << "no second market";
    EXPECT_EQ(market->CurrentTab(), MarketControllerTab::Gold);
    // A second press on the button of an open dialog closes it. A frame later the bar's handle is
    // empty and the races image is back in place of the market's.
    bar.MarketButtonHandler();
    Frames(1);
    EXPECT_FALSE(bar.dialog);
    EXPECT_TRUE(bar.racesButton->activeSelf());
    EXPECT_FALSE(bar.marketButton->activeSelf());

    bar.DailyMissionsButtonHandler();
    EXPECT_EQ(bar.dialogName, "QuestMissions");
    // This time the event finds another dialog open, so the bar has to replace it and not merely
    // change a tab.
    NavigationPanelMarketEvent convert(MarketControllerTab::ConvertGold);
    EventManager::DispatchEvent(convert);
    EXPECT_EQ(bar.dialogName, "Market") << "the missions closed first";

    // The resource bar's silver goes the same way.
    auto* top = ui->GetCurrentScreen()->gameObject().GetComponentInChildren<TopPanelController>();
    ASSERT_TRUE(top);
    top->SilverHandler();
    EXPECT_EQ(dynamic_cast<MarketController*>(bar.dialog.Get())->CurrentTab(), MarketControllerTab::ConvertGold);
}

TEST_F(ShellDialogsTest, TheHubsResourceBarShowsWhatWasSpentWhileItWasHidden) {
    auto* top = ui->GetCurrentScreen()->gameObject().GetComponentInChildren<TopPanelController>();
    ASSERT_TRUE(top);
    UserProfileExtensions::SetResource(Profile(), "silver", 500);
    UserProfileExtensions::SetResource(Profile(), "gold", 40);
    // Shows that the bar follows changes while it is visible, which gives the later readings a
    // known starting point.
    ASSERT_EQ(top->context->Silver.Get(), 500);
    // The last argument keeps the map below the garage, so top still points to a living bar that
    // is merely hidden.
    ui->ShowScreen(ScreenType::Garage, {}, true);
    Frames(1);
    ASSERT_FALSE(top->gameObject().activeInHierarchy());
    // A purchase on the other screen, and a reward paid in one go.
    UserProfileExtensions::AddResource(*GlobalData::UserProfile, "silver", -120, "market", "na");
    UserProfileExtensions::SetResource(Profile(), "gold", 65);
    ui->ShowScreen(ScreenType::Map, {}, false);
    Frames(1);
    ASSERT_TRUE(top->gameObject().activeInHierarchy());
    // 500 - 120 = 380. The bar has caught up with both changes made while it was hidden, one given
    // as a difference and one as a new total.
    EXPECT_EQ(top->context->Silver.Get(), 380);
    EXPECT_EQ(top->context->Gold.Get(), 65);
}

// Gives the first open dialog the search turns up, or null when none is open. It does not say
// which dialog that is, so callers should have at most one open.
DialogController* OpenDialog() {
    for (DialogController* dialog : engine::Engine::Current().FindObjectsOfType<DialogController>())
        if (dialog->IsOpened()) return dialog;
    return nullptr;
}

// The top bar's experience buttons opened stand-ins; each alert now says what it is about.
TEST_F(ShellDialogsTest, TheTopBarsExperienceAlertsSayWhatTheyAreAboutAndTheBackKeyClosesThem) {
    auto& bar = *ui->GetCurrentScreen()->gameObject().GetComponentInChildren<TopPanelController>();
    for (const auto& [button, title] : {std::pair{"ExperienceButton", "Player experience"},
                                        std::pair{"CarExperienceButton", "Car experience"}}) {
        engine::GameObject* control = FindNamed(bar.gameObject(), button);
        ASSERT_TRUE(control && control->activeInHierarchy()) << button;
        control->GetComponent<engine::ui::Button>()->onClick.Invoke();
        Frames(1);
        DialogController* alert = OpenDialog();
        ASSERT_TRUE(alert) << button;
        EXPECT_EQ(TextOf(alert->gameObject(), "Title"), title);
        const std::string line = TextOf(alert->gameObject(), "Message");
        EXPECT_NE(line.find("experience"), std::string::npos) << line;
        EXPECT_EQ(line.find("stand"), std::string::npos) << line;
        engine::Input::Tap(engine::KeyCode::Escape);
        // The key press takes effect as frames run. The alert must be gone before the next turn,
        // or OpenDialog() could return it in place of the new one.
        Frames(2);
        EXPECT_EQ(OpenDialog(), nullptr) << "the back key closes " << title;
    }
}

// The server's "too old" and "newer configuration" answers opened stand-ins over the load.
TEST_F(ShellDialogsTest, TheOutdatedClientAndConfigurationDialogsSayWhatHappened) {
    for (const char* name : {"ErrorClientIsOutdated", "ErrorConfigIsOutdated"}) {
        auto* dialog = ui->ShowDialog<DialogController>(name, ui->AlwaysOverlayParent(), "");
        ASSERT_TRUE(dialog) << name;
        const std::string message = TextOf(dialog->gameObject(), "Message");
        // Comparing with Get() alone would still pass if the lookup handed back the name itself,
        // so the message must also differ from the name.
        EXPECT_NE(message, name) << "a text of its own";
        EXPECT_EQ(message, LocalizationManager::Get(name));
        engine::GameObject* ok = FindNamed(dialog->gameObject(), "Ok");
        ASSERT_TRUE(ok) << name;
        ok->GetComponent<engine::ui::Button>()->onClick.Invoke();
        EXPECT_FALSE(dialog->IsOpened()) << name;
        EXPECT_EQ(std::any_cast<bool>(dialog->Result()), true) << name;
        Frames(1);
    }
}

TEST_F(ShellDialogsTest, ReturnOnTheOnlyScreenGoesToTheMap) {
    // With every screen closed first, the garage has nothing below it that a return could uncover.
    ui->CloseAllScreens();
    ui->ShowScreen(ScreenType::Garage, {}, false);
    ASSERT_EQ(ui->Screens().size(), 1u);
    auto& object = engine().CreateObject("TopBar");
    // The bar sits on a bare object outside any screen, and OnClickReturn() still acts on the
    // stack that ui holds.
    auto& real = object.AddComponent<NewTopPanelController>();
    real.OnClickReturn();
    ASSERT_EQ(ui->Screens().size(), 1u);
    EXPECT_EQ(ui->GetCurrentScreen()->Type, ScreenType::Map);
    real.OnClickReturn();
    EXPECT_EQ(ui->Screens().size(), 1u) << "the map stays";
}

TEST_F(ShellDialogsTest, SettingsIndexesOutsideTheirListsAreIgnoredAndLogged) {
    auto& view = *ui->ShowDialog("UserProfile")->gameObject().GetComponentInChildren<GameSettingsController>();
    // A copy of the settings themselves and not of the pointer, so nothing the handlers do can
    // reach it.
    const GameSettings before = *GlobalData::GameSettings;
    for (int index : {-1, 3, 1000}) {
        view.OnResolutionToggleChanged(index);
        view.OnAntialiasingMenuBtnHandler(index);
        view.OnClickTextureQuality(index);
    }
    // The limits belong to the separate lists: 3 is already too high for shadows, while shadow
    // distance and shadow resolution are tried with 4. A limit shared by all handlers would be
    // wrong for some of them.
    view.OnClickShadowDistance(4);
    view.OnClickLodBias(-7);
    view.OnClickShadows(3);
    view.OnClickShadowResolution(4);
    // Comparing as JSON covers every setting that is written out without naming each one, so a new
    // setting is included as soon as it is serialised.
    EXPECT_EQ(nlohmann::ordered_json(*GlobalData::GameSettings), nlohmann::ordered_json(before));
    // A refused index must not ask for a save either.
    EXPECT_FALSE(view.needSaveSettings);
    EXPECT_TRUE(Logged("[GameSettingsController] OnResolutionToggleChanged: index 3"));

    view.OnClickQualityPressets(4);
    view.OnClickShadowDistance(1);
    // Index 1 stores 200 and raises IsShadowDistance100, so the flags go by position in the list
    // and cannot be matched to distances by name.
    EXPECT_EQ(GlobalData::GameSettings->ShadowDistance, 200);
    EXPECT_TRUE(view.context->IsShadowDistance100.Get()) << "the second entry, not the number in the name";
}

TEST_F(ShellDialogsTest, InputModesWithoutATitleOfTheirOwnAreOfferedInDebugModeOnly) {
    // Set before the dialog opens, because the panel's first state depends on it.
    GlobalData::IsDebug = false;
    auto& view = *ui->ShowDialog("UserProfile")->gameObject().GetComponentInChildren<GameSettingsController>();
    engine::GameObject* debugModes = FindNamed(view.gameObject(), "DebugModes");
    ASSERT_TRUE(debugModes);
    EXPECT_FALSE(debugModes->activeSelf());
    // The buttons are found although their panel is inactive, so they exist in either mode and are
    // only hidden.
    for (const char* mode : {"TouchSteer_SwipeOneND", "JoystickSteer_ButtonsND"})
        EXPECT_TRUE(FindNamed(*debugModes, mode)) << mode;
    EXPECT_FALSE(FindNamed(*debugModes, "Keyboard"));

    GlobalData::IsDebug = true;
    // The panel appears on this event while the dialog stays open; code that changes the flag has
    // to send it.
    EventManager::DispatchEvent("DEBUG_MODE_CHANGED");
    EXPECT_TRUE(debugModes->activeSelf());

    // The highlights keep the order of the modes, whichever panel holds the button.
    ASSERT_EQ(view.inputBgActive.size(), 9u);
    view.OnJoystickSteer_ButtonsNDBtnHandler();
    // Slot 7 belongs to a button in the debug panel and slot 8 to Keyboard, which lies outside it.
    // Filling the list panel by panel would put the wrong highlight behind a mode's index.
    EXPECT_TRUE(view.inputBgActive[7]->activeSelf());
    EXPECT_EQ(view.inputBgActive[7]->parent()->name(), "JoystickSteer_ButtonsND");
    EXPECT_EQ(view.inputBgActive[8]->parent()->name(), "Keyboard");
    // The flag is global, so it is put back for whatever runs next in this process.
    GlobalData::IsDebug = false;
}

}  // namespace
