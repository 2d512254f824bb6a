/** @file ads_quest_dialog_test.cpp The daily video ladder: what each video pays, the steps' states and the end of the day's ladder. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/missions/ads_quest_dialog_controller.h"
#include "economy/missions/ads_quest_item.h"
#include "economy/rewards_controller.h"
#include "engine/game_object.h"
#include "platform/ads_event.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/ui_controller.h"

namespace {

using S = AdsQuestItem::StateTypes;

// Plays both sides of a rewarded video: OnAds collects what the dialog asks for, and Answer sends
// back what the ad platform would report. Between the two, AdsQuestCounter in the profile says how
// many steps of the ladder are done.
class AdsQuestDialogTest : public testing_support::GlobalsTest {
protected:
    AdsQuestDialogTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        // Dialogs are shown through the UiController, so it has to stand in the scene before a
        // test calls Open.
        engine().CreateObject("UiController").AddComponent<UiController>();
        EventManager::AddEventListener(AdsEvent::ID, Events::EventHandler::Bind(this, &AdsQuestDialogTest::OnAds));
        // Three steps: silver, a key, gold.
        Config().Constants_dic["adsQuestRewards"] = "ads_quest_1, ads_quest_2,ads_quest_3";
        Frames(1);
    }
    // The listener is bound to this fixture, so it must go before the fixture does. Removal names
    // the same object and method as the registration.
    ~AdsQuestDialogTest() override {
        EventManager::RemoveEventListener(AdsEvent::ID, Events::EventHandler::Bind(this, &AdsQuestDialogTest::OnAds));
        GlobalData::UserProfile.reset();
    }
    // The global configuration is handed out as const. The cast lets a test edit it in place,
    // where the dialog reads it.
    Configurations& Config() { return const_cast<Configurations&>(*GlobalData::Configurations); }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    int Held(const std::string& id) { return UserProfileExtensions::GetResource(*GlobalData::UserProfile, id); }
    AdsQuestDialogController* Open() {
        auto* dialog = AdsQuestDialogController::Open();
        Frames(2);
        return dialog;
    }
    static std::vector<S> States(const AdsQuestDialogController& dialog) {
        std::vector<S> states;
        for (const auto& item : dialog.items) states.push_back(item->State());
        return states;
    }
    // Null means that no rewards window is open, and the tests use that answer as well as the
    // window itself.
    RewardsController* OpenRewards() {
        for (auto* rewards : engine().FindObjectsOfType<RewardsController>())
            if (rewards->IsOpened()) return rewards;
        return nullptr;
    }
    // Sends the answer without any request having been made, so a test can complete a video
    // whenever it needs to.
    static void Answer(AdsCallbackEventType type) {
        AdsCallbackEvent answer(type, AdsTypes::RewardedVideo, AdsPlacementTypes::AdsQuest,
                                SourceAdvertisingInitiationType::MainScreen);
        EventManager::DispatchEvent(answer);
    }
    // The cast relies on the registration: this handler listens to AdsEvent::ID alone.
    void OnAds(Events::Event& e) { requests.push_back(static_cast<AdsEvent&>(e).Placement); }

    std::vector<AdsPlacementTypes> requests;
};

TEST_F(AdsQuestDialogTest, OpeningAtTheDaysStartAsksForAVideoAtOnceAndLaterOpeningsDoNot) {
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(requests, std::vector<AdsPlacementTypes>{AdsPlacementTypes::AdsQuest});
    // The list in the fixture has a space after its first comma, and still three steps appear, so
    // entries are trimmed before their rows are looked up.
    EXPECT_EQ(States(*dialog), (std::vector<S>{S::Selected, S::Normal, S::Normal}));
    dialog->Close(false);
    Frames(1);

    // The first opening left its request in the list. Without clearing it, the check below could
    // not tell whether the second opening asked again.
    requests.clear();
    Profile().AdsQuestCounter = 1;
    Open();
    EXPECT_TRUE(requests.empty());
}

// With a counter of 1 the first step is done and dimmed to half, and the second is selected. A
// completed video pays that second step, a key, and raises the counter to 2, which selects the
// third.
TEST_F(AdsQuestDialogTest, ACompletedVideoPaysTheNextStepAndMovesTheSelection) {
    Profile().AdsQuestCounter = 1;
    auto* dialog = Open();
    EXPECT_EQ(States(*dialog), (std::vector<S>{S::Disable, S::Selected, S::Normal}));
    EXPECT_FLOAT_EQ(dialog->items[0]->contentCanvasGroup->alpha, 0.5f);
    EXPECT_FLOAT_EQ(dialog->items[1]->contentCanvasGroup->alpha, 1.0f);

    // The amount held is read first, so the check measures the gain and does not depend on what a
    // new profile starts with.
    const int keys = Held("key_for_crate");
    Answer(AdsCallbackEventType::Complete);
    Frames(1);
    EXPECT_EQ(Profile().AdsQuestCounter, 2);
    EXPECT_EQ(Profile().DailyAdImpressionsCounter, 1);
    EXPECT_EQ(Held("key_for_crate"), keys + 1);
    RewardsController* rewards = OpenRewards();
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->Items().size(), 1u);
    EXPECT_EQ(rewards->Items()[0].Id, "key_for_crate");
    rewards->Close(true);
    Frames(2);
    EXPECT_EQ(States(*dialog), (std::vector<S>{S::Disable, S::Disable, S::Selected}));
    EXPECT_TRUE(dialog->IsOpened());
}

// A counter of 2 out of three steps means that one video is left.
TEST_F(AdsQuestDialogTest, TheLastStepClosesTheDialogAndAFailedOrDismissedVideoChangesNothing) {
    Profile().AdsQuestCounter = 2;
    auto* dialog = Open();
    // The dialog may be destroyed further down, after which the raw pointer must not be used. The
    // handle can still be asked and then turns false.
    const auto handle = dialog->GetHandle<AdsQuestDialogController>();
    for (auto type : {AdsCallbackEventType::Dismissed, AdsCallbackEventType::ErrorPlayVideo}) Answer(type);
    Frames(1);
    EXPECT_EQ(Profile().AdsQuestCounter, 2);
    EXPECT_EQ(OpenRewards(), nullptr);

    Answer(AdsCallbackEventType::Complete);
    Frames(1);
    ASSERT_NE(OpenRewards(), nullptr);
    // The dialog outlives the payment while the rewards window is open; it goes after that window
    // closes.
    EXPECT_TRUE(handle);
    OpenRewards()->Close(true);
    Frames(2);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(AdsQuestDialogController::HasStepsLeft());
}

TEST_F(AdsQuestDialogTest, LadderEntriesWithoutARowOrAReadablePriceAreSkipped) {
    // Two of the four entries survive, in their listed order. ReadLadder is called without a
    // dialog, so the result is the plain reading of the constant.
    Config().Constants_dic["adsQuestRewards"] = "ads_quest_1,no_such_row,ads_quest_3,silver";
    // "silver" has a row but no price that reads.
    EXPECT_EQ(AdsQuestDialogController::ReadLadder(), (std::vector<std::string>{"ads_quest_1", "ads_quest_3"}));
    EXPECT_TRUE(Logged("no_such_row"));
}

}  // namespace
