/** @file select_challenge_dialog_test.cpp The challenge list: titles, targets, locks, won challenges, starts and the day change. */
#include <gtest/gtest.h>

#include "career/career_fixture.h"
#include "career/select_challenge_dialog_controller.h"
#include "common/console_capture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/donuts_data.h"
#include "profile/game_date_time.h"
#include "race/kinds/brake_races_data.h"
#include "ui/screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using career_test::CareerTest;

/// A minigame screen of this build: keeps what it was opened with.
class MinigameScreen : public ScreenController {
public:
    // Left as std::any so that one screen class can stand in for both minigames; Opened casts it
    // to the type that the test expects.
    std::any data;
    // The value is stored before the base class runs, so it is already there for anything the base
    // sets off.
    void Initialize(const std::any& value) override {
        data = value;
        ScreenController::Initialize(value);
    }
};

class SelectChallenge : public CareerTest {
protected:
    // The global pointer and config_ share one object, so rows and constants that a test adds
    // later through config_ are seen by the code under test. They have to be added before Open,
    // where the list is built.
    SelectChallenge() {
        GlobalData::Configurations = config_;
        // The game day turns at 4:00, not at midnight: 3:59 on the 10th still belongs to the 9th.
        // The reset test at the end of this file depends on it.
        config_->Constants_dic["dayStartHour"] = "4";
        config_->Constants_dic["startstop_unlockLevel"] = "5";
        config_->Constants_dic["donut_unlockLevel"] = "7";
        config_->Constants_dic["ghostrun_unlockCups"] = "100";
        // The clock is static, so a time left by an earlier test is dropped before the new one is
        // set.
        GameDateTime::Reset();
        // Day of the year 9 of a single rotation day.
        GameDateTime::Initialize(*DateTime::FromParts(2026, 1, 9, 12, 0, 0, DateTimeKind::Utc));
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        SelectChallengeDialogController::RegisterTemplates();
        // Both paths get the same bare template. The screens are told apart later by their
        // ScreenType, not by their class.
        for (const char* path : {"Ui/Screens/Donuts", "Ui/Screens/BrakeMinigame"})
            engine::ui::RegisterTemplate(path, [](engine::GameObject& root) {
                root.AddComponent<engine::ui::RectTransform>();
                root.AddComponent<MinigameScreen>();
            });
    }
    // The clock outlives the fixture; without this the fixed date would leak into the next test.
    ~SelectChallenge() override { GameDateTime::Reset(); }

    // The type is written as "kind:target", as in "donuts:7.9", and the prize as
    // "resource:amount". Tests vary only the id and the type, so each row pays 250 silver.
    void Challenge(int id, const std::string& type) { config_->Challenge.push_back({id, 1, type, {"silver:250"}}); }
    // Gives null when the dialog cannot be shown, which the tests assert on before using it. The
    // two frames let the opened dialog settle before its items are read.
    SelectChallengeDialogController* Open() {
        auto* dialog = ui->ShowDialog<SelectChallengeDialogController>("SelectChallenge");
        if (dialog) dialog->Initialize();
        Frames(2);
        return dialog;
    }
    // Looks up by config id because the list is sorted by unlock order, not in the order the rows
    // were added. The pointer belongs to the list's item, so ask again after a rebuild instead of
    // keeping it. Null when no item has the id.
    RaceChallengeButtonItemContext* Button(SelectChallengeDialogController& dialog, int id) {
        for (const auto& item : dialog.context->ChallengeItems)
            if (item->config.id == id) return item.get();
        return nullptr;
    }
    /// What the minigame screen of the type was opened with, once it is up.
    template <typename T>
    std::optional<T> Opened(ScreenType type) {
        // A screen may need some frames to come up, so this polls, for at most 120 frames (4 s at
        // 30 frames a second). The pointer form of any_cast yields null for another type instead
        // of throwing, and the loop then goes on waiting. The data is returned as a copy, so it
        // stays valid after the screen closes.
        for (int i = 0; i < 120; ++i) {
            if (auto* screen = ui->GetOpenedScreen<MinigameScreen>(type))
                if (const T* data = std::any_cast<T>(&screen->data)) return *data;
            Frames(1);
        }
        // Running out of frames ends in an empty result, so a missing screen fails the caller's
        // ASSERT_TRUE instead of hanging the test.
        return std::nullopt;
    }

    std::shared_ptr<Configurations> config_ = career_test::MakeConfiguration();
    UiController* ui = nullptr;
};

TEST_F(SelectChallenge, ListsTodaysChallengesInUnlockOrderWithTitlesPrizesAndTimers) {
    Challenge(1, "donuts:7.9");
    Challenge(2, "eight:5");
    Challenge(3, "startstop:4.5");
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const auto& items = dialog->context->ChallengeItems;
    ASSERT_EQ(items.size(), 3u);
    // The rows go in as 1, 2, 3 and come out as 3, 1, 2.
    EXPECT_EQ(items[0]->config.id, 3) << "the brake race unlocks first";
    EXPECT_EQ(items[0]->type, RaceOrigin::BrakeRaces);
    EXPECT_FLOAT_EQ(items[0]->goal, 4.5f);
    // A donuts target is a whole number, so 7.9 is cut to 7, not rounded to 8. The brake race
    // above keeps its fraction, 4.5.
    EXPECT_EQ(items[1]->Title.Get(), "donuts_minigame x7");
    EXPECT_EQ(items[2]->type, RaceOrigin::Eight);
    EXPECT_EQ(items[0]->Icon.Get(), "Sprites/nav/challenge");
    ASSERT_EQ(items[0]->Prizes.size(), 1u);
    EXPECT_EQ(items[0]->Prizes[0]->amount, "250");
    // rfind with position 0 is a "starts with" check; the remaining time after the prefix is left
    // open.
    EXPECT_EQ(items[0]->Timer.Get().rfind("challenge_refresh_through: ", 0), 0u) << items[0]->Timer.Get();
    EXPECT_TRUE(items[0]->IsUnlocked.Get()) << "the lock follows the rating, not the level";
}

TEST_F(SelectChallenge, StartsTheMinigameWithTheTargetAndStaysOpen) {
    Challenge(1, "donuts:7.9");
    Challenge(2, "eight:5");
    Challenge(3, "startstop:4.5");
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    Button(*dialog, 1)->OnClick();
    auto donuts = Opened<DonutsData>(ScreenType::Donuts);
    ASSERT_TRUE(donuts);
    EXPECT_EQ(donuts->toWin, 7);
    EXPECT_EQ(donuts->type, DonutsType::OnePoint);
    EXPECT_TRUE(donuts->isChallenge);
    EXPECT_EQ(donuts->id, 1);
    EXPECT_TRUE(dialog->IsOpened()) << "the start leaves the list open";

    // Donuts and eight both open under ScreenType::Donuts. Were the first screen still up, Opened
    // could return its old data at once and the check of the eight would read the donuts start.
    ui->CloseScreen(ui->GetOpenedScreen<MinigameScreen>(ScreenType::Donuts));
    Frames(2);
    Button(*dialog, 2)->OnClick();
    donuts = Opened<DonutsData>(ScreenType::Donuts);
    ASSERT_TRUE(donuts);
    EXPECT_EQ(donuts->type, DonutsType::TwoPoints);
    EXPECT_EQ(donuts->toWin, 5);

    // No close is needed here: the brake race has a screen type of its own, so the eight's screen
    // cannot be mistaken for it.
    Button(*dialog, 3)->OnClick();
    const auto brake = Opened<BrakeRacesData>(ScreenType::BrakeMinigame);
    ASSERT_TRUE(brake);
    EXPECT_FLOAT_EQ(brake->toWin, 4.5f);
    EXPECT_TRUE(brake->isChallenge);
    EXPECT_EQ(brake->id, 3);
}

TEST_F(SelectChallenge, AWonChallengeShowsCompleteAndPressesOnlyInDebug) {
    Challenge(1, "donuts:4");
    // Stamps the wins as today's. With a stamp from an earlier game day the list of wins would be
    // emptied as outdated, and the button would be playable.
    Profile().LastChallengeUpdate = GameDateTime::UtcNow();
    Profile().ChallengesComplete = {1};
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    auto* button = Button(*dialog, 1);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->IsUnlocked.Get());
    EXPECT_FALSE(button->CanPress.Get());
    EXPECT_EQ(button->UnlockPoints.Get(), "challenge_is_complete");
    int starts = 0;
    // Replacing the handler counts the presses without opening a minigame. It captures a local by
    // reference, so the button must not be pressed after the test ends.
    button->OnSelect = [&starts](RaceChallengeButtonItemContext&) { ++starts; };
    button->OnClick();
    EXPECT_EQ(starts, 0);
    // The flag is set after the button was built, and the same button then reacts, so debug is
    // read at the press and not when the list is made.
    GlobalData::IsDebug = true;
    button->OnClick();
    EXPECT_EQ(starts, 1) << "debug plays a won challenge";
}

TEST_F(SelectChallenge, ALockedKindShowsItsLevelAndAnUnreadableTargetItsDefault) {
    config_->Constants_dic["race_unlockCups"] = "50";  // the rating rule of all three kinds
    Challenge(1, "donuts");
    Challenge(2, "startstop:fast");
    Challenge(3, "race:2");
    // Has to exist before Open, because the message about the missing target is logged while the
    // list is being built.
    testing_support::ConsoleCapture log;
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // The figure is donut_unlockLevel from the fixture, 7, followed by the text key.
    EXPECT_EQ(Button(*dialog, 1)->UnlockPoints.Get(), "7 level_exp");
    EXPECT_FALSE(Button(*dialog, 1)->IsUnlocked.Get());
    // "donuts" has no colon and so no target, while "startstop:fast" has one that is no number.
    // Both fall back to the default of their own game, 5 and 3.
    EXPECT_EQ(Button(*dialog, 1)->goal, 5.0f) << "the donuts game's default";
    EXPECT_EQ(Button(*dialog, 2)->goal, 3.0f) << "the brake race's default";
    EXPECT_NE(log.AllText().find("no target in 'donuts'"), std::string::npos) << log.AllText();
    // A kind that is no minigame is still listed, but with the type auto_ and an empty title.
    EXPECT_EQ(Button(*dialog, 3)->type, RaceOrigin::auto_);
    EXPECT_EQ(Button(*dialog, 3)->Title.Get(), "");
}

TEST_F(SelectChallenge, AnOpenListRebuildsWithinASecondOfTheReset) {
    Challenge(1, "donuts:4");
    Profile().ChallengesComplete = {1};
    Profile().LastChallengeUpdate = GameDateTime::UtcNow();
    // Half a second before the reset at 4:00 of the 10th.
    GameDateTime::Initialize(*DateTime::FromParts(2026, 1, 10, 3, 59, 59, DateTimeKind::Utc) + TimeSpan{TimeSpan::TicksPerSecond / 2});
    // The clock has moved, so the stamp is renewed. 3:59:59.5 on the 10th still lies in the game
    // day that began at 4:00 on the 9th, so the win counts until the reset.
    Profile().LastChallengeUpdate = GameDateTime::UtcNow();
    auto* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // Open runs only two frames, about 0.07 s, so the clock is still short of 4:00 here.
    EXPECT_FALSE(Button(*dialog, 1)->IsUnlocked.Get());
    // Takes the clock from half a second before the reset to more than a second after it, so a
    // check made once a second has run at least once.
    Frames(48);  // 1.6 s
    ASSERT_NE(Button(*dialog, 1), nullptr);
    EXPECT_TRUE(Button(*dialog, 1)->IsUnlocked.Get()) << "yesterday's win is playable again";
    // The reset empties the saved wins too; it does not just redraw the button.
    EXPECT_TRUE(Profile().ChallengesComplete.empty());
}

}  // namespace
