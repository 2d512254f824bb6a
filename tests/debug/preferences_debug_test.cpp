/** @file preferences_debug_test.cpp The debug panel: its gate, its actions and their guard, the log viewer's lines and typed options. */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/globals_fixture.h"
#include "common/tracked_records.h"
#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/hash_md5.h"
#include "debug/console_controller.h"
#include "debug/debug_server_utils_dialog_controller.h"
#include "debug/debug_templates.h"
#include "debug/preferences_debug_context.h"
#include "debug/preferences_debug_controller.h"
#include "debug/show_full_log_controller.h"
#include "debug/show_full_log_item_context.h"
#include "debug/text_option_data.h"
#include "engine/time.h"
#include "engine/ui/ui_templates.h"
#include "platform/local_notifications.h"
#include "platform/system_browser.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/game_social_account_utils.h"
#include "state/global_data.h"

namespace {

// Counts how often the named events fire while it lives. It registers its own address as the
// listener, so it has to stay in place until its destructor removes it.
class EventCounts {
public:
    explicit EventCounts(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            names_.push_back(name);
            EventManager::AddEventListener(name, Events::EventHandler::Bind(this, &EventCounts::On));
        }
    }
    ~EventCounts() {
        // Removal names the same object and method as the registration. Without it the event
        // manager would go on calling an object that no longer exists.
        for (const auto& name : names_)
            EventManager::RemoveEventListener(name, Events::EventHandler::Bind(this, &EventCounts::On));
    }
    // Holds an entry only for events that arrived, so an empty map means none fired. Indexing a
    // missing name adds it with 0, so test for emptiness before indexing.
    std::map<std::string, int> counts;

private:
    void On(Events::Event& e) { ++counts[e.Type()]; }
    std::vector<std::string> names_;
};

// Opens the debug panel in its locked state with a fresh profile. Tests of the panel's actions
// call Unlock first, and those of the guard leave it out.
class PreferencesDebugTest : public testing_support::GlobalsTest {
protected:
    PreferencesDebugTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        // The debug mode is global, so it is switched off here for the panel to start locked
        // whatever ran before.
        GlobalData::IsDebug = false;
        // Must come before the next step, which looks the panel up by its template path.
        DebugTemplates::Register();
        engine::GameObject* root = engine::ui::InstantiateTemplate(PreferencesDebugController::kTemplate, nullptr);
        panel = root->GetComponent<PreferencesDebugController>();
        // Gives the new components a frame to start before a test uses their fields.
        Frames(1);
    }
    ~PreferencesDebugTest() override {
        GlobalData::IsDebug = false;
        GlobalData::UserProfile.reset();
    }
    UserData& user() { return *GlobalData::UserProfile; }
    // Dereferences the global profile without a check, so it is valid only between the constructor
    // and the destructor.
    DataModel::ProfileData& profile() { return *GlobalData::Profile(); }
    // Goes through the panel's own password check and does not set the flag, so the panel's
    // context follows and the events fire as in use.
    void Unlock() { panel->OnEnterPasswordBtnHandler("nightlane-debug"); }
    PreferencesDebugController* panel = nullptr;
};

TEST_F(PreferencesDebugTest, TheRightPasswordTurnsTheDebugModeOnAndAgainAnnouncesIt) {
    EventCounts events{"SAVE_GAME", "DEBUG_MODE_CHANGED"};
    panel->OnEnterPasswordBtnHandler("nightlane");
    panel->OnEnterPasswordBtnHandler("");
    EXPECT_FALSE(GlobalData::IsDebug);
    EXPECT_TRUE(events.counts.empty()) << "a wrong password does nothing";
    Unlock();
    EXPECT_TRUE(GlobalData::IsDebug);
    EXPECT_TRUE(panel->context->IsDebug.Get());
    // The mode is already on, yet the right password saves and announces again. That is why both
    // counts reach 2, and why switching the mode off brings the second to 3.
    Unlock();
    EXPECT_EQ(events.counts["SAVE_GAME"], 2);
    EXPECT_EQ(events.counts["DEBUG_MODE_CHANGED"], 2);
    panel->OnDisableDebugBtnHandler();
    EXPECT_FALSE(GlobalData::IsDebug);
    EXPECT_FALSE(panel->context->IsDebug.Get());
    EXPECT_EQ(events.counts["DEBUG_MODE_CHANGED"], 3);
}

TEST_F(PreferencesDebugTest, TheDefaultDigestIsTheDocumentedPasswordsInLowerCaseHex) {
    EXPECT_EQ(HashMD5::Md5Sum("nightlane-debug"), PreferencesDebugController::ExpectedPasswordDigest());
    // An MD5 digest has 16 bytes, which are 32 hex digits. If the digest and the password drift
    // apart, Unlock fails and takes the tests that rely on it along.
    EXPECT_EQ(PreferencesDebugController::ExpectedPasswordDigest().size(), 32u);
}

TEST_F(PreferencesDebugTest, AddingLogsTheLineAndSavesRemovingMayGoBelowZeroForCups) {
    // Comes before the counter is made, so the save caused by unlocking is not counted with the
    // one from adding.
    Unlock();
    EventCounts events{"SAVE_GAME"};
    auto* dropdown = panel->resourcesDropdown.Get();
    ASSERT_NE(dropdown, nullptr);
    ASSERT_TRUE(dropdown->Choose("gold"));
    panel->amountField->SetText("5");
    // The checks are relative to the starting amount, so they hold whatever a new profile is
    // given.
    const int before = UserProfileExtensions::GetResource(user(), "gold");
    Console::Clear();
    panel->OnAddResBtnHandler();
    EXPECT_EQ(UserProfileExtensions::GetResource(user(), "gold"), before + 5);
    EXPECT_EQ(events.counts["SAVE_GAME"], 1);
    const auto log = Console::GetFullConsoleLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().Channel, ConsoleChannelType::Resources);
    // Pins the rich-text markup too: the id is in quotes and the amount is not, and both are bold
    // in the highlight colour.
    EXPECT_EQ(log.back().Text,
              "<color=#dddddd>Added resource: <color=#DAA520><b>\"gold\"</b></color> in the amount of "
              "<color=#DAA520><b>5</b></color></color>");

    panel->amountField->SetText("lots");
    // Runs the action once more with a text that does not parse. The amount counts as 0, so the
    // stock stays as it was.
    panel->OnAddResBtnHandler();
    EXPECT_EQ(UserProfileExtensions::GetResource(user(), "gold"), before + 5) << "an amount that is not a number is 0";

    profile().raceLeagueCupsValue = 10;
    panel->OnRemoveRaceLeagueCupsBtnHandler();
    // The field still holds \"lots\", so the amount does not come from it: a fixed 15 is taken,
    // and 10 - 15 = -5 shows that there is no stop at zero.
    EXPECT_EQ(profile().raceLeagueCupsValue, -5);
}

TEST_F(PreferencesDebugTest, TheAdsSwitchTogglesBetweenZeroAndOne) {
    Unlock();
    // Starts from 3 to show that the old amount is lost: any purchases go to 0, and the next
    // switch gives 1 and not 3 again.
    profile().PurchasesAmount = 3;
    panel->OnSwitchOnOffAds();
    EXPECT_EQ(profile().PurchasesAmount, 0);
    EXPECT_EQ(panel->context->AdsText.Get(), "SwitchAds OFF");
    panel->OnSwitchOnOffAds();
    EXPECT_EQ(profile().PurchasesAmount, 1);
    EXPECT_EQ(panel->context->AdsText.Get(), "SwitchAds ON");
}

TEST_F(PreferencesDebugTest, OutsideTheDebugModeTheActionsDoNothing) {
    EventCounts events{"SAVE_GAME", "RATE_US"};
    // A resource is chosen so that the add action has something to work on and only the missing
    // debug mode can stop it.
    ASSERT_TRUE(panel->resourcesDropdown->Choose("gold"));
    const int before = UserProfileExtensions::GetResource(user(), "gold");
    profile().PurchasesAmount = 3;
    profile().raceLeagueCupsValue = 10;
    panel->OnAddResBtnHandler();
    panel->OnRemoveRaceLeagueCupsBtnHandler();
    panel->OnSwitchOnOffAds();
    panel->OnRateMeBtnHandler();
    EXPECT_EQ(UserProfileExtensions::GetResource(user(), "gold"), before);
    EXPECT_EQ(profile().PurchasesAmount, 3);
    EXPECT_EQ(profile().raceLeagueCupsValue, 10);
    // Neither a save nor the rating request went out, so the guard stops an action before its side
    // effects as well.
    EXPECT_TRUE(events.counts.empty());
    // The logger switch is not an action of the debug mode.
    const bool logging = GlobalData::IsDebugLog;
    panel->OnEnableDisableLoggerBtnHandler();
    EXPECT_NE(GlobalData::IsDebugLog.load(), logging);
    EXPECT_EQ(panel->context->IsLogger.Get(), GlobalData::IsDebugLog.load());
    // The flag is global and the switch has just turned it over, so the earlier value is put back.
    GlobalData::IsDebugLog = logging;
}

TEST_F(PreferencesDebugTest, TheServiceActionsPostTheirNotificationsOpenTheStoreAndTrackTheTestEvent) {
    testing_support::TrackedRecords tracked;
    std::vector<std::string> opened;
    // Catches the address and opens no browser. The function refers to a local list, so it has to
    // be taken out again before the test ends.
    SystemBrowser::Opener = [&opened](const std::string& address) { opened.push_back(address); };
    const SocialNetworkType platformBefore = GameSocialAccountUtils::SocialPlatform();
    // The store address depends on the platform, so one is fixed here and the earlier one is
    // restored at the end.
    GameSocialAccountUtils::SetSocialPlatform(SocialNetworkType::GOOGLE_PLAY);
    auto& notifications = platform::LocalNotifications::Instance();
    // The scheduled list is shared by the whole process. Leftovers from another test would upset
    // the counts below.
    notifications.CancelAllScheduledNotifications();
    // The same five actions run twice, first locked and then unlocked, so the two outcomes differ
    // only by the debug mode.
    const auto act = [this] {
        panel->OnSendCustomNotification();
        panel->OnSendSimpleNotification();
        panel->OnSendWithAppIconNotification();
        panel->OnStoreClick();
        panel->OnIntegrationTestEventSend();
    };
    act();
    EXPECT_TRUE(notifications.scheduled().empty()) << "outside the debug mode";
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(tracked.records.empty());

    Unlock();
    act();
    const auto& posted = notifications.scheduled();
    // Asserted, because the loop below indexes three entries.
    ASSERT_EQ(posted.size(), 3u);
    struct Expected {
        const char* title;
        const char* message;
        // Only the custom notification has a ticker of its own. The other two repeat their message
        // there.
        const char* ticker;
        const char* largeIcon;
        const char* smallIcon;
        std::int32_t color;
    } expected[] = {
        {"Custom notification", "Message\nСообщение...", "Ticker", "app_icon", "anp_bell", 0x008000},
        {"Simple notification", "Customize icon and color\nСообщение...", "Customize icon and color\nСообщение...", "",
         "anp_bell", 0xFF4D26},
        {"New Notification", "Это сообщение создано после очистка всех остальных",
         "Это сообщение создано после очистка всех остальных", "app_icon", "anp_message", 0x808080},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(posted[i].title, expected[i].title);
        EXPECT_EQ(posted[i].message, expected[i].message);
        EXPECT_EQ(posted[i].ticker, expected[i].ticker);
        EXPECT_EQ(posted[i].largeIcon, expected[i].largeIcon);
        EXPECT_EQ(posted[i].smallIcon, expected[i].smallIcon);
        EXPECT_EQ(posted[i].color, expected[i].color);
        EXPECT_EQ(posted[i].delayMilliseconds, 5000);
        // Adds three flags, so the sum is 3 only when sound, vibration and light are all on.
        EXPECT_EQ(posted[i].sound + posted[i].vibrate + posted[i].light, 3);
        EXPECT_GE(posted[i].id, 0);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.nightlane.game"});
    ASSERT_EQ(tracked.records.size(), 1u);
    EXPECT_EQ(tracked.records[0].second.Name, "testEvent");
    auto keys = tracked.Keys(LogAppEventType::TestEvent);
    // Guards the step back by two from the end on the next line, which would be invalid with fewer
    // keys.
    ASSERT_GE(keys.size(), 2u);
    // Only the last two keys are compared, because the event may carry others ahead of them.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 2, keys.end()), (std::vector<std::string>{"TestKey1", "TestKey2"}));
    auto parameters = tracked.Last(LogAppEventType::TestEvent);
    EXPECT_EQ(parameters["TestKey1"], "TestValue1");
    EXPECT_EQ(parameters["TestKey2"], "TestValue2");

    notifications.CancelAllScheduledNotifications();
    SystemBrowser::Opener = nullptr;
    GameSocialAccountUtils::SetSocialPlatform(platformBefore);
}

TEST_F(PreferencesDebugTest, TheResourceListFollowsTheConfigurationAndTheClockItsFormat) {
    auto* dropdown = panel->resourcesDropdown.Get();
    // One option for each configured resource, in the same order, so the first option stands for
    // the first resource.
    ASSERT_EQ(dropdown->options.size(), GlobalData::Configurations->Resources.size());
    EXPECT_EQ(dropdown->value(), 0);
    // The id comes from the typed value of the option and not from its text. The lookup gives a
    // pointer, which is null when the type does not match.
    EXPECT_EQ(*TextOptionDataUtils::SelectedValue<std::string>(*dropdown), GlobalData::Configurations->Resources[0].id);
    EXPECT_EQ(panel->amountField->text(), "1");
    // The month comes before the day, so 7 March is 03/07. Each part is padded to two digits, and
    // two blanks part the date from the time.
    EXPECT_EQ(PreferencesDebugController::FormatClock(*DateTime::FromParts(2026, 3, 7, 9, 5, 2, DateTimeKind::Utc)), "03/07/2026  09:05:02");
    EXPECT_FALSE(panel->context->CurrentTime.Get().empty()) << "the clock runs at once when shown";
}

// Shortens the log entries below. The channel is Default unless a test of the filter needs
// another.
ConsoleLog Entry(ConsoleLogType type, const std::string& text, ConsoleChannelType channel = ConsoleChannelType::Default) {
    return ConsoleLog(type, text, channel);
}

TEST(ShowFullLogLines, EntriesAreSeparatedAndFilteredByChannel) {
    const std::vector<ConsoleLog> log = {Entry(ConsoleLogType::Log, "A"), Entry(ConsoleLogType::Info, "B", ConsoleChannelType::Network),
                                         Entry(ConsoleLogType::Error, "C")};
    // A channel of -1 means no filter. Three entries give five lines, because a separator goes
    // between neighbours but not before the first or after the last.
    const auto all = ShowFullLogController::Lines(log, -1);
    ASSERT_EQ(all.size(), 5u);
    const std::vector<std::string> expected = {ShowFullLogItemContext::Prefix(ConsoleLogType::Log) + "A",
                                               ShowFullLogItemContext::Prefix(ConsoleLogType::Log) + "-",
                                               ShowFullLogItemContext::Prefix(ConsoleLogType::Info) + "B",
                                               ShowFullLogItemContext::Prefix(ConsoleLogType::Log) + "-",
                                               ShowFullLogItemContext::Prefix(ConsoleLogType::Error) + "C"};
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i]->Text.Get(), expected[i]) << i;
        // Separators are the odd lines. They carry the plain Log prefix and no date, whatever the
        // entries around them are.
        EXPECT_EQ(all[i]->IsSeparator.Get(), i % 2 == 1) << i;
        EXPECT_EQ(all[i]->Date.Get().empty(), i % 2 == 1) << i;
    }
    // The filter works on entries before separators are placed, so one match gives one line and no
    // match gives none.
    EXPECT_EQ(ShowFullLogController::Lines(log, static_cast<int>(ConsoleChannelType::Network)).size(), 1u);
    EXPECT_TRUE(ShowFullLogController::Lines(log, static_cast<int>(ConsoleChannelType::Audio)).empty());
    EXPECT_TRUE(ShowFullLogController::Lines({}, -1).empty());
    // A line counts as a separator by its text alone: a warning that reads \"-\" is taken for one
    // too.
    EXPECT_TRUE(ShowFullLogController::Lines({Entry(ConsoleLogType::Warning, "-")}, -1)[0]->IsSeparator.Get());
    // Only the length is compared, 10 characters, since the time itself differs from run to run.
    EXPECT_EQ(all[0]->Date.Get().size(), std::string("[14:03:22]").size());
}

TEST(TextOptionData, ANewOptionIsEmptyAndAnEnumerationReadsBackWhateverItsText) {
    const TextOptionDataRaceType fresh;
    EXPECT_TRUE(fresh.text.empty());
    EXPECT_EQ(fresh.value, RaceType::Regular);
    EXPECT_FALSE(TextOptionDataObject().value.has_value());
    engine::ui::Dropdown dropdown;
    // Text and value disagree on purpose in both options, so a value worked out from the text
    // would give the wrong race type.
    TextOptionDataUtils::Add(dropdown, "fast", RaceType::Drift);
    TextOptionDataUtils::Add(dropdown, "Drag", RaceType::Brake);
    dropdown.SetValueWithoutNotify(1);
    EXPECT_EQ(*TextOptionDataUtils::SelectedValue<RaceType>(dropdown), RaceType::Brake);
    // Asking for another type than the one stored gives null and no conversion, so callers must
    // check before dereferencing.
    EXPECT_EQ(TextOptionDataUtils::SelectedValue<std::string>(dropdown), nullptr);
    // Matches the text regardless of case.
    EXPECT_TRUE(dropdown.Choose("FAST"));
    EXPECT_EQ(dropdown.value(), 0);
    // A text that matches no option is tried as a position counted from 1, so \"2\" picks index 1.
    EXPECT_TRUE(dropdown.Choose("2"));
    EXPECT_EQ(dropdown.value(), 1);
    // With two options \"3\" is out of range. A failed choice returns false and leaves the
    // selection alone, as the last check confirms.
    EXPECT_FALSE(dropdown.Choose("3"));
    EXPECT_FALSE(dropdown.Choose("slow"));
    EXPECT_EQ(dropdown.value(), 1);
}

TEST_F(PreferencesDebugTest, TheToastShowsTheLastTextOfAFrameAndHidesAfterFiveRealSeconds) {
    auto* toast = engine().FindObjectOfType<ConsoleController>();
    ASSERT_NE(toast, nullptr);
    // Stops game time, so the toast can only disappear if it counts real time.
    engine::Time::SetTimeScale(0);
    Console::Log("first");
    // Both texts arrive within one frame, and the later one replaces the earlier without queueing
    // behind it.
    Console::Log("second");
    Frames(1);
    EXPECT_EQ(toast->label->text, "second");
    EXPECT_TRUE(toast->IsShown());
    Frames(140, 1.0f / 30);  // 4.67 s of real time
    EXPECT_TRUE(toast->IsShown());
    // 12 more frames make 152 / 30, about 5.07 s, just past the limit of five seconds.
    Frames(12, 1.0f / 30);
    EXPECT_FALSE(toast->IsShown()) << "real time runs at a time scale of 0";
    EXPECT_TRUE(toast->label->text.empty());
    // The time scale is global, so it is set back before other tests run frames.
    engine::Time::SetTimeScale(1);

    GlobalData::IsDebugLog = false;
    // Hands the text straight to the toast, so it is the toast itself that has to respect the
    // switch.
    ConsoleController::Enqueue("unseen");
    Frames(1);
    EXPECT_FALSE(toast->IsShown()) << "with debug logging off none shows";
    GlobalData::IsDebugLog = true;
}

TEST_F(PreferencesDebugTest, TheServerUtilsDialogGivesThePlayersOwnUidBackWhenItGoes) {
    // Set before the dialog is made, since this is the uid it has to remember and give back.
    profile().IdRelease = "mine";
    EventCounts events{"SOCIAL_ACCOUNT_AUTHENTICATED"};
    engine::GameObject* root = engine::ui::InstantiateTemplate("Ui/Dialogs/DebugServerUtilsDialog", nullptr);
    auto* dialog = root->GetComponent<DebugServerUtilsDialogController>();
    Frames(1);
    dialog->Initialize("other", nullptr);
    EXPECT_EQ(dialog->uidText->text, "other");
    // Imitates what happens while the dialog is open: the profile carries the other player's uid.
    profile().IdRelease = "other";
    dialog->OnCloseBtnHandler();
    // Closing needs a frame to remove the dialog, and the uid is checked only once it has gone.
    Frames(1);
    EXPECT_EQ(profile().IdRelease, "mine");
    // The account event fires once in all, so opening the dialog must not raise it as well.
    EXPECT_EQ(events.counts["SOCIAL_ACCOUNT_AUTHENTICATED"], 1);
}

}  // namespace
