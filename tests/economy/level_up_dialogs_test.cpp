/** @file level_up_dialogs_test.cpp The player's level-up dialog: its fills, sounds and Next, and the level rewards it leads to. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ui/ui_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/level_up_rewards_controller.h"
#include "economy/level_up_user_controller.h"
#include "economy/resource_container.h"
#include "economy/rewards_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/user_profile_extensions_dialogs.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"

namespace {

// Thresholds as the built-in table's first levels: 0, 300, 720, 1260, 1920, 2700.
constexpr const char* kLevels = R"(
    "Levels": [{"index": 1, "minExp": 0, "prize": "silver:750", "prizeVip": "gold:6"},
               {"index": 2, "minExp": 300, "prize": "silver:1000", "prizeVip": "gold:7"},
               {"index": 3, "minExp": 720, "prize": "silver:1250", "prizeVip": ""},
               {"index": 4, "minExp": 1260, "prize": "silver:1500", "prizeVip": "gold:9"},
               {"index": 5, "minExp": 1920, "prize": "silver:1750", "prizeVip": "gold:10"},
               {"index": 6, "minExp": 2700, "prize": "silver:2000", "prizeVip": "gold:11"}])";
// Starts with a comma because Use puts it straight after a levels text inside one pair of braces.
// A levels text therefore carries neither outer braces nor a trailing comma. The level_next_max
// row supplies the MAX expected above the last level.
constexpr const char* kRest = R"(,
    "Resources": [{"id": "xp", "type": "currency"}, {"id": "silver", "type": "currency"}, {"id": "gold", "type": "currency"}],
    "Localization": [{"id": "level_next_max", "eng": "MAX"}])";

// Opens the level-up dialog over a small level table and follows its fills frame by frame. Open
// stores the new experience in the profile and hands the old one to the dialog, Fill runs frames
// until the dialog's skip flag says the fill has ended, and OnClickNext moves on to the next
// level. The sounds asked for are recorded by name, so a test can count them. Closing the dialog
// leads to the rewards dialog, which is looked up among the engine's live objects.
class LevelUpTest : public ui_testing::UiTest {
protected:
    LevelUpTest() {
        Use(kLevels);
        user = std::make_shared<UserData>();
        GlobalData::UserProfile = user;
        RewardsController::RegisterTemplates();
        LevelUpUserController::RegisterTemplate();
        LevelUpRewardsController::RegisterTemplate();
        ui->ShowScreen(ScreenType::Map, {}, false);
        // A fill sound the test can watch stop.
        UiSound::SetSourcePlayer([this](const std::string& clip) {
            // Kept by name for Played to count.
            sounds.push_back(clip);
            // A real audio source, so that its handle turns empty once the source is destroyed,
            // which the test of Next during a fill checks.
            return runner->gameObject().AddComponent<engine::AudioSource>().GetHandle<engine::AudioSource>();
        });
    }
    // The source player holds this fixture's pointer and outlives the test unless it is taken out
    // here; the profile, the configuration and the cached texts are global too.
    ~LevelUpTest() override {
        UiSound::SetSourcePlayer(nullptr);
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
        LocalizationManager::ClearCache();
    }
    static void Use(const std::string& levels) {
        GlobalData::Configurations = Configurations::Load("{" + levels + kRest + "}");
        // Texts cached from the table before would otherwise still be served after the swap.
        LocalizationManager::ClearCache();
    }
    // Shows the dialog for a rise from before to now. The profile must hold the new experience
    // before the dialog opens, as Initialize is given only the old one. Returns null if the dialog
    // did not open, so callers assert on it.
    LevelUpUserController* Open(int before, int now) {
        UserProfileExtensions::SetResource(*user->UserProfileData, "xp", now);
        auto* dialog = ui->ShowDialog<LevelUpUserController>(DialogNameConstants::RACE_USER_LEVELUP);
        // The dialog's own opening sound is the level sound too: only what the fills play counts.
        sounds.clear();
        if (dialog) dialog->Initialize(before);
        return dialog;
    }
    /// Frames until the running fill has ended.
    void Fill(LevelUpUserController& dialog) {
        // The limit of 60 frames turns a fill that never ends into a failure instead of a hang. An
        // ASSERT in a helper leaves only the helper; the calling test goes on.
        for (int i = 0; i < 60 && !dialog.skip; ++i) Frames(1);
        ASSERT_TRUE(dialog.skip) << "the fill never ended";
    }
    bool NextShown(LevelUpUserController& dialog) { return dialog.btnNext->activeSelf(); }
    int Played(const std::string& clip) const {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& s : sounds) count += s == clip;
        return count;
    }
    // Finds the first component of type T whose object is not already on its way out. A closed
    // dialog can still be listed while it waits to be destroyed, and must not be taken for an open
    // one.
    template <typename T>
    T* Live() {
        for (auto* object : engine().AllObjects())
            if (auto* c = object->GetComponent<T>(); c && !object->IsPendingDestroy()) return c;
        return nullptr;
    }
    // Matches a part of the name, so whatever else an object's name carries around the constant
    // does not matter.
    bool Named(const std::string& part) {
        for (auto* object : engine().AllObjects())
            if (object->name().find(part) != std::string::npos && !object->IsPendingDestroy()) return true;
        return false;
    }
    // Lists the shown rewards as "id:amount" in the order of the children, so a comparison checks
    // the order too. Children without a ResourceContainer are passed over.
    static std::vector<std::string> Prizes(LevelUpRewardsController& rewards) {
        std::vector<std::string> shown;
        for (auto* child : rewards.allItemsParent->children())
            if (auto* view = child->GetComponent<ResourceContainer>())
                shown.push_back(view->Item().Id + ":" + std::to_string(view->Item().Amount));
        return shown;
    }

    // The same object as GlobalData::UserProfile, so a change made through it is what the dialogs
    // see.
    std::shared_ptr<UserData> user;
};

TEST_F(LevelUpTest, OneLevelGainedFillsOnceToTheNewExperienceAndSoundsTheLevel) {
    // Partway into the new level, and exactly to its threshold.
    for (int now : {400, 300}) {
        SCOPED_TRACE(now);
        auto* dialog = Open(250, now);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->context->LevelCurrent.Get(), 1);
        EXPECT_EQ(dialog->context->LevelNext.Get(), "2");
        EXPECT_FALSE(NextShown(*dialog));
        Fill(*dialog);
        EXPECT_FLOAT_EQ(dialog->playerXP, static_cast<float>(now));
        // The bar divides by 299, one less than the 300 points between the thresholds. Reaching
        // exactly 300 thus gives 300 / 299, just above 1, and 400 gives about 1.34.
        EXPECT_GT(dialog->context->ExpProgress.Get(), 1.0f);
        EXPECT_EQ(dialog->context->LevelCurrent.Get(), 1) << "the level shown changes only when a fill starts";
        // Only one threshold was crossed, so there is no further fill for Next to lead to.
        EXPECT_FALSE(NextShown(*dialog));
        EXPECT_EQ(Played(LevelUpUserController::kFillSound), 1);
        EXPECT_EQ(Played(LevelUpUserController::kLevelSound), 1);
        EXPECT_EQ(dialog->FillSound(), nullptr) << "the fill sound ends with the fill";
        dialog->Close(true);
    }
}

TEST_F(LevelUpTest, AFillTakesHalfASecondFromTheOldExperience) {
    auto* dialog = Open(250, 400);
    ASSERT_NE(dialog, nullptr);
    // Level 1 runs from 0 to 299, the last point before level 2, so 250 fills about 0.84 of it.
    EXPECT_FLOAT_EQ(dialog->context->ExpProgress.Get(), 250.0f / 299);
    // Long enough for the fill to be under way and short enough for it not to have ended.
    Frames(8);
    EXPECT_GT(dialog->playerXP, 250);
    EXPECT_LT(dialog->playerXP, 400);
    EXPECT_FALSE(dialog->skip);
    Fill(*dialog);
}

TEST_F(LevelUpTest, ThreeLevelsShowNextTwiceAndTheLastFillReachesTheNewExperience) {
    // Crosses 300, 720 and 1260, so there are three fills. The first two stop at the next
    // threshold and the last at 1300, in level 4, while the dialog still shows level 3.
    auto* dialog = Open(250, 1300);
    ASSERT_NE(dialog, nullptr);
    const struct {
        int level;
        float end;
        bool next;
    } fills[] = {{1, 300, true}, {2, 720, true}, {3, 1300, false}};
    for (const auto& f : fills) {
        SCOPED_TRACE(f.level);
        EXPECT_EQ(dialog->context->LevelCurrent.Get(), f.level);
        EXPECT_EQ(NextShown(*dialog), f.next);
        Fill(*dialog);
        EXPECT_FLOAT_EQ(dialog->playerXP, f.end);
        EXPECT_GE(dialog->context->ExpProgress.Get(), 1.0f);
        EXPECT_EQ(NextShown(*dialog), f.next);
        // The fill has ended here, so the press starts the next one, and the next pass reads its
        // level without running a frame.
        if (f.next) dialog->OnClickNext();
    }
    EXPECT_EQ(Played(LevelUpUserController::kLevelSound), 3);
}

TEST_F(LevelUpTest, NextDuringAFillJumpsToItsTargetAndStopsTheFillSound) {
    auto* dialog = Open(250, 1300);
    ASSERT_NE(dialog, nullptr);
    Frames(3);
    ASSERT_FALSE(dialog->skip);
    // Taken while the fill runs, because FillSound() is null once it has ended. The handle itself
    // shows whether the source still exists.
    engine::Handle<engine::AudioSource> fill = dialog->FillSound()->GetHandle<engine::AudioSource>();
    dialog->OnClickNext();
    Frames(1);
    EXPECT_TRUE(dialog->skip);
    EXPECT_FLOAT_EQ(dialog->playerXP, 300) << "the fill's target, not the new experience";
    // One more frame, so that the destroyed source is really gone before the handle is tested.
    Frames(1);
    EXPECT_FALSE(fill) << "the fill sound is gone";
    EXPECT_EQ(Played(LevelUpUserController::kLevelSound), 1);
    EXPECT_TRUE(NextShown(*dialog));
}

TEST_F(LevelUpTest, TheBarIsFullAtTheTopAndForALevelOnePointWide) {
    // Above the last level: no next level.
    auto* top = Open(2800, 2900);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->context->LevelCurrent.Get(), 6);
    EXPECT_EQ(top->context->LevelNext.Get(), "MAX");
    EXPECT_FLOAT_EQ(top->context->ExpProgress.Get(), 1.0f);
    Fill(*top);
    EXPECT_FLOAT_EQ(top->context->ExpProgress.Get(), 1.0f);
    top->Close(true);

    // Level 2 is a single point wide here: 301 - 1 - 300 leaves a width of 0 to divide by, and the
    // bar must read full instead.
    Use(R"("Levels": [{"index": 1, "minExp": 0, "prize": ""}, {"index": 2, "minExp": 300, "prize": ""},
                      {"index": 3, "minExp": 301, "prize": ""}, {"index": 4, "minExp": 900, "prize": ""}])");
    // No experience gained: only the state before the fill is read.
    auto* narrow = Open(300, 300);
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->context->LevelCurrent.Get(), 2);
    EXPECT_FLOAT_EQ(narrow->context->ExpProgress.Get(), 1.0f);
}

TEST_F(LevelUpTest, LevelsOutOfOrderAreReadByTheirThresholdsAndWarned) {
    // By value the thresholds are 0, 300 and 720, though the row with 720 comes second. From 100
    // the next one is 300, and 500 lies short of 720, so one fill reaches the end.
    Use(R"("Levels": [{"index": 1, "minExp": 0, "prize": ""}, {"index": 2, "minExp": 720, "prize": ""},
                      {"index": 3, "minExp": 300, "prize": ""}])");
    auto* dialog = Open(100, 500);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Logged("not in the order of their minExp"));
    EXPECT_EQ(dialog->configNext->minExp, 300) << "the next threshold, not the next row";
    Fill(*dialog);
    EXPECT_FLOAT_EQ(dialog->playerXP, 500);
}

TEST_F(LevelUpTest, ClosingListsThePrizeBelowTheReachedLevelAndTheUnclaimedVipPrizesUpToIt) {
    // The numbers are level indexes: the VIP prize of level 2 is already taken and must not be
    // listed again.
    user->UserProfileData->UserLevelPathToGlory.VipPrizeClaimed = {2};
    // Read before the dialog opens, to show further down that listing the rewards pays nothing
    // out.
    const int silver = UserProfileExtensions::GetResource(*user, "silver");
    const int gold = UserProfileExtensions::GetResource(*user, "gold");
    auto* dialog = Open(1800, 2000);  // level 5 reached
    ASSERT_NE(dialog, nullptr);
    Fill(*dialog);
    dialog->CloseAnShowRewards();
    EXPECT_FALSE(dialog->IsOpened());
    auto* rewards = Live<LevelUpRewardsController>();
    ASSERT_NE(rewards, nullptr);
    // Row 4's prize; the VIP prizes of 1 and 4 (2 claimed, 3 empty), none beyond row 4.
    EXPECT_EQ(Prizes(*rewards), (std::vector<std::string>{"silver:1500", "gold:6", "gold:9"}));
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "silver"), silver) << "listed, not granted";
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "gold"), gold);

    rewards->OnClickToClose();
    EXPECT_FALSE(rewards->IsOpened());
    EXPECT_TRUE(Named(DialogNameConstants::LEVEL_PATH_TO_GLORY)) << "without an animator it leads to the path to glory";
}

TEST_F(LevelUpTest, CloseAllDialogsStillLeadsToTheRewards) {
    auto* dialog = Open(250, 400);
    ASSERT_NE(dialog, nullptr);
    // Closes the dialog without going through CloseAnShowRewards; the rewards must follow all the
    // same, here within a frame.
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    EXPECT_FALSE(dialog->IsOpened());
    Frames(1);
    EXPECT_TRUE(Named(DialogNameConstants::LEVEL_REWARDS));
}

TEST_F(LevelUpTest, TheLevelCheckOpensTheDialogFromTheExperienceBeforeTheGain) {
    UserProfileExtensions::SetResource(*user->UserProfileData, "xp", 310);
    // The level check works back from the gain: 310 - 20 = 290 lies below the threshold of 300, so
    // level 2 was just reached. The gain is then set to 0, so a second check does not count it
    // again.
    user->NewPlayerExperience = 20;
    // The check returns a more general dialog type; the cast gives null for no dialog or for one
    // of another kind.
    auto* dialog = dynamic_cast<LevelUpUserController*>(UserProfileExtensions::CheckOnNewLevel(false));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->oldPlayerXP, 290);
    EXPECT_EQ(dialog->newPlayerXP, 310);
    EXPECT_EQ(dialog->context->LevelCurrent.Get(), 1);
    EXPECT_EQ(user->NewPlayerExperience, 0);
}

}  // namespace
