/** @file select_race_dialogs_test.cpp The race selection dialog's tabs and days, the race-only dialog's pick and confirm, and the hub's race type button. */
#include <gtest/gtest.h>

#include "career/career_fixture.h"
#include "career/select_race_dialog_controller.h"
#include "career/select_race_only_dialog_controller.h"
#include "career/select_race_type_button_controller.h"
#include "career/select_race_with_info_dialog_controller.h"
#include "career/select_race_with_start_button_dialog_controller.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "profile/game_date_time.h"
#include "profile/user_profile_extensions_resources.h"
#include "ui/ui_controller.h"

namespace {

using career_test::BusRecorder;
using career_test::CareerTest;

class SelectRaceDialogs : public CareerTest {
protected:
    // Noon on 9 January 2026 is the "today" from which the tournament dates below are counted. The
    // config is shared with the global pointer, so later edits through config_ take effect.
    SelectRaceDialogs() {
        GlobalData::Configurations = config_;
        // One mission for each of five race types, which is why the tests expect five missions in
        // the profile once a screen has filled it.
        for (const char* type : {"race", "ghostrun", "timestrial", "drag", "dragnrace"})
            config_->MissionsSponsored.push_back({std::string("m_") + type, type, "finish", {1}, {"silver:1000"}, {3600}});
        // The last field is the big picture: the race-only dialog shows it as
        // "Sprites/mode_timestrial_big".
        config_->RaceModes.push_back({"TimeTrials", "race_mode_timestrial_info", "mode_timestrial", "mode_timestrial_big"});
        // Three days in the rotation let the player page two days either way, as the first test
        // checks.
        for (int day = 1; day <= 3; ++day) {
            TournamentConfig t;
            t.id = day;
            t.day = day;
            t.name = "t" + std::to_string(day);
            config_->Tournament.push_back(t);
        }
        GameDateTime::Reset();
        GameDateTime::Initialize(*DateTime::FromParts(2026, 1, 9, 12, 0, 0, DateTimeKind::Utc));
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        // Templates must be registered before a test calls ShowDialog, since the dialogs are built
        // from them by name.
        SelectRaceDialogController::RegisterTemplates();
        SelectRaceOnlyDialogController::RegisterTemplates();
        SelectRaceWithInfoDialogController::RegisterTemplates();
        SelectRaceWithStartButtonDialogController::RegisterTemplates();
    }
    // Clears the static clock, so the date set here does not reach tests of other fixtures.
    ~SelectRaceDialogs() override { GameDateTime::Reset(); }

    std::shared_ptr<Configurations> config_ = career_test::MakeConfiguration();
    UiController* ui = nullptr;
};

TEST_F(SelectRaceDialogs, TabsAreExclusiveAndTheTournamentDaysPageWithinTheRotation) {
    auto* dialog = ui->ShowDialog<SelectRaceDialogController>("SelectRace");
    ASSERT_NE(dialog, nullptr);
    dialog->Initialize(EnumSelectRaceTab::Races);
    Frames(2);
    auto& c = *dialog->context;
    EXPECT_TRUE(c.IsTabRaces.Get());
    // The test put no missions in the profile; opening the dialog took them over from the config,
    // one for each type.
    EXPECT_EQ(Profile().MissionsSponsored.size(), 5u);
    EXPECT_NE(c.ButtonDriftTrains, nullptr);
    dialog->OnClickTabTournament();
    EXPECT_TRUE(c.IsTabTournament.Get());
    EXPECT_FALSE(c.IsTabRaces.Get());
    EXPECT_FALSE(c.IsTabChallenge.Get());
    // Three tournament days less the present one.
    EXPECT_EQ(dialog->absMaxDelta, 2);
    // Four steps against a limit of two: the offset stops at the end and does not wrap round to
    // the other side. 9 January plus 2 gives the date checked below.
    for (int i = 0; i < 4; ++i) dialog->OnClickNextDay();
    EXPECT_EQ(dialog->deltaDays, 2);
    EXPECT_EQ(c.TournamentTimer.Get(), "11.01.2026");
    // Six steps back from +2 would reach -4, but the same limit holds it at -2.
    for (int i = 0; i < 6; ++i) dialog->OnClickPrevDay();
    EXPECT_EQ(dialog->deltaDays, -2);
    dialog->OnClickTabChallenge();
    EXPECT_TRUE(c.IsTabChallenge.Get());
    EXPECT_FALSE(c.IsTabTournament.Get());
    // Leaving the tournament tab drops the day offset, here from -2, so the tab does not come back
    // on another day.
    EXPECT_EQ(dialog->deltaDays, 0);
}

TEST_F(SelectRaceDialogs, RaceOnlyConfirmsAnUnlockedKindOnceAndAnnouncesIt) {
    // The dialog preselects the kind saved here, so it has to be set before ShowDialog.
    Profile().LastRaceOrigin = "TimeTrials";
    auto* dialog = ui->ShowDialog<SelectRaceOnlyDialogController>("SelectRaceOnly");
    ASSERT_NE(dialog, nullptr);
    Frames(2);
    auto& c = *dialog->context;
    EXPECT_TRUE(c.ButtonTimeTrials->IsSelected.Get());
    EXPECT_FALSE(c.ButtonCrowdRaces->IsSelected.Get());
    EXPECT_TRUE(c.CanStart.Get());
    EXPECT_EQ(c.RaceIcon.Get(), "Sprites/mode_timestrial_big");
    // Created after the opening, so it hears only what the confirm sends. The order matters: the
    // save is asked for before the change is announced. Both events come even though the confirmed
    // kind is the one that was already active.
    BusRecorder bus({"SAVE_GAME", "ACTIVE_RACE_MODE_CHANGED"});
    dialog->OnClickSelect();
    EXPECT_EQ(bus.heard(), (std::vector<std::string>{"SAVE_GAME", "ACTIVE_RACE_MODE_CHANGED"}));
    EXPECT_EQ(Profile().ShownRaceOrigin, std::vector<std::string>{"TimeTrials"});
    EXPECT_EQ(Profile().LastRaceOrigin, "TimeTrials");

    // A second round with the same kind: its "new" marker is gone because the kind is in
    // ShownRaceOrigin, and a second confirm adds no duplicate entry there.
    auto* again = ui->ShowDialog<SelectRaceOnlyDialogController>("SelectRaceOnly");
    ASSERT_NE(again, nullptr);
    Frames(2);
    EXPECT_FALSE(again->context->ButtonTimeTrials->IsShowNewMarker.Get());
    again->OnClickSelect();
    EXPECT_EQ(Profile().ShownRaceOrigin, std::vector<std::string>{"TimeTrials"});
}

TEST_F(SelectRaceDialogs, RaceOnlyWithAnUnknownKindSelectsNothingAndCannotConfirm) {
    Profile().LastRaceOrigin = "Nowhere";
    auto* dialog = ui->ShowDialog<SelectRaceOnlyDialogController>("SelectRaceOnly");
    ASSERT_NE(dialog, nullptr);
    Frames(2);
    // An unknown name must not fall back to some default kind, so every button is checked and none
    // may be selected.
    for (const auto& button : dialog->context->MissionButtons()) EXPECT_FALSE(button->IsSelected.Get());
    EXPECT_FALSE(dialog->context->CanStart.Get());
    EXPECT_EQ(dialog->context->PrizeSilver.Get(), 0);
    // Calls the handler directly, past the disabled button: OnClickSelect has to refuse by itself
    // and mark no kind as shown.
    dialog->OnClickSelect();
    EXPECT_TRUE(Profile().ShownRaceOrigin.empty());
}

TEST_F(SelectRaceDialogs, RaceTypeButtonShowsTheActiveKindAndSwitchesOnAPick) {
    auto& parent = engine().CreateObject("Hub");
    // The controller is added under an object that already has its own RectTransform, as a piece
    // of UI and not as a dialog.
    parent.AddComponent<engine::ui::RectTransform>();
    auto& button = SelectRaceTypeButtonController::AddTo(parent);
    Frames(1);
    // No test code set LastRaceOrigin, so this is the kind the button takes for a fresh profile.
    EXPECT_EQ(button.type, RaceOrigin::CrowdRaces);
    // None done of the one finish that the fixture's mission for "race" asks for.
    EXPECT_EQ(button.context->Counter.Get(), "0/1");
    EXPECT_EQ(button.context->TitleMissionsSponsored.Get(), "sponsored_finish");
    EXPECT_EQ(Profile().MissionsSponsored.size(), 5u);
    // The profile is written first and the event sent after it, because the button reads the kind
    // from the profile when it hears the event. In the other order it would read the old kind.
    Profile().LastRaceOrigin = "DragRacers";
    EventManager::DispatchEvent("ACTIVE_RACE_MODE_CHANGED");
    Frames(1);
    EXPECT_EQ(button.type, RaceOrigin::DragRacers);
    EXPECT_EQ(button.context->Title.Get(), "drag_racers");
}

TEST_F(SelectRaceDialogs, RaceTypeButtonOfDriftShowsNoMissionAndKeepsOnce) {
    // With no mission rows in the config there is nothing to hand out, so the profile must stay
    // empty even after several frames.
    config_->MissionsSponsored.clear();
    Profile().LastRaceOrigin = "DriftTrains";
    auto& parent = engine().CreateObject("Hub");
    parent.AddComponent<engine::ui::RectTransform>();
    auto& button = SelectRaceTypeButtonController::AddTo(parent);
    Frames(3);
    EXPECT_EQ(button.context->Title.Get(), "");
    EXPECT_EQ(button.context->TitleMissionsSponsored.Get(), "");
    EXPECT_TRUE(Profile().MissionsSponsored.empty());
}

TEST_F(SelectRaceDialogs, InfoWinCupsFollowTheConstantsOrOneTwoThreeTimesTruncated) {
    // Without a constant the factors are 1, 2 and 3: 16 cups give 16, 32 and 48.
    EXPECT_EQ(SelectRaceWithInfoDialogController::CupsAt(ComplexityType::VERY_EASY, 16), 16);
    EXPECT_EQ(SelectRaceWithInfoDialogController::CupsAt(ComplexityType::NORMAL, 16), 32);
    EXPECT_EQ(SelectRaceWithInfoDialogController::CupsAt(ComplexityType::HARD, 16), 48);
    // The constant replaces the built-in 3 at once, so it is read on each call. 5 x 1.5 is 7.5,
    // cut to 7.
    config_->Constants_dic["cupsMultHard"] = "1.5";
    EXPECT_EQ(SelectRaceWithInfoDialogController::CupsAt(ComplexityType::HARD, 5), 7);
}

TEST_F(SelectRaceDialogs, InfoWinCupsAreTheExactDecimalProductCut) {
    // In single precision 60 x 1.05 is a hair below 63.
    for (auto [factor, win, cups] : {std::tuple{"1.05", 60, 63}, {"0.84", 75, 63}, {"1.18", 50, 59}, {"0.53", 100, 53},
                                     {"2.5", 3, 7}, {" 1.25 ", 7, 8}, {"2", 9, 18}, {"0", 9, 0}}) {
        // Each row replaces the constant. The rows include a factor with blanks around it (7 x
        // 1.25 = 8.75, cut to 8) and a zero, which gives 0 cups and is not taken for a missing
        // value.
        config_->Constants_dic["cupsMultNormal"] = factor;
        // The product has to be exact before it is cut: a result a hair under 63 would be cut to
        // 62, and the player would see one cup too few.
        EXPECT_EQ(SelectRaceWithInfoDialogController::CupsAt(ComplexityType::NORMAL, win), cups) << win << " x " << factor;
    }
}

TEST_F(SelectRaceDialogs, InfoOpensOnCrowdRacesAndVeryEasyAndReadsAnUnknownDifficultyAsAuto) {
    auto* dialog = ui->ShowDialog<SelectRaceWithInfoDialogController>("SelectRaceWithInfo");
    ASSERT_NE(dialog, nullptr);
    Frames(2);
    EXPECT_EQ(dialog->raceType, RaceOrigin::CrowdRaces);
    EXPECT_EQ(dialog->complexity, ComplexityType::VERY_EASY);
    // The choice is written back on opening, before any click, so a fresh profile gets a valid
    // name.
    EXPECT_EQ(Profile().LastComplexity, "VERY_EASY");
    EXPECT_EQ(dialog->context->PrizeCarXp.Get(), 1);
    // The first dialog is closed and given frames to go, so the next ShowDialog starts from the
    // profile again.
    dialog->OnClickToClose();
    Frames(2);

    // "EASY" is no known difficulty name. The dialog reads it as AUTO and also stores AUTO, so the
    // unknown name does not stay in the save.
    Profile().LastComplexity = "EASY";
    auto* again = ui->ShowDialog<SelectRaceWithInfoDialogController>("SelectRaceWithInfo");
    ASSERT_NE(again, nullptr);
    Frames(2);
    EXPECT_EQ(again->complexity, ComplexityType::AUTO);
    EXPECT_EQ(Profile().LastComplexity, "AUTO");
    // AUTO has no button of its own, so none of the three selection marks may be active. The marks
    // are checked for null first, as a missing view would otherwise crash the test.
    for (auto* view : {again->veryEasySelected.Get(), again->normalSelected.Get(), again->hardSelected.Get()}) {
        ASSERT_NE(view, nullptr);
        EXPECT_FALSE(view->activeSelf());
    }
}

TEST_F(SelectRaceDialogs, InfoDirectStartsLeaveTheLastKind) {
    Profile().LastRaceOrigin = "CrowdRaces";
    auto* dialog = ui->ShowDialog<SelectRaceWithInfoDialogController>("SelectRaceWithInfo");
    ASSERT_NE(dialog, nullptr);
    Frames(2);
    // Donuts and the brake race start straight from this dialog without being picked as a race
    // kind, so the kind saved for the next opening must stay as it was.
    dialog->OnClickDonuts();
    EXPECT_EQ(Profile().LastRaceOrigin, "CrowdRaces");
    dialog->OnClickStartStopRace();
    // The start only flags the reset; the flag is applied when the series record is next
    // validated.
    EXPECT_TRUE(Profile().SeriesBrakeRaces.ResetWins);
    EXPECT_EQ(Profile().LastRaceOrigin, "CrowdRaces");
}

// The first opening read "Cups 0" while the hub showed the player's cups.
TEST_F(SelectRaceDialogs, StartButtonShowsTheDragCardAndTheLeagueCupsFromTheFirstOpening) {
    // The cups are given before the dialog opens, so the very first reading must already show 40.
    UserProfileExtensions::AddResource(*user, "league_rating_points", 40, "na", "na");
    auto* dialog = ui->ShowDialog<SelectRaceWithStartButtonDialogController>("SelectRaceWithStartButton");
    ASSERT_NE(dialog, nullptr);
    Frames(2);
    EXPECT_EQ(dialog->context->CurrentLeagueRatingPoints.Get(), 40);
    // Added while the dialog is open. The figure is checked only after the dialog has been
    // switched off and on below.
    UserProfileExtensions::AddResource(*user, "league_rating_points", 2, "na", "na");
    // Two different kinds share one card picture, so the icon alone does not tell which is
    // selected.
    for (RaceOrigin origin : {RaceOrigin::CrowdRaces, RaceOrigin::DragNRace}) {
        dialog->OnSelect(origin);
        EXPECT_EQ(dialog->context->RaceIcon.Get(), "Sprites/Race/card_drag");
    }
    // Switching the object off and on stands for a reopening: the cups are read again on
    // activation and give 40 + 2.
    dialog->gameObject().SetActive(false);
    dialog->gameObject().SetActive(true);
    EXPECT_EQ(dialog->context->CurrentLeagueRatingPoints.Get(), 42);
}

// Depth first, the object itself before its children, so with duplicate names the first one in
// tree order wins. Returns null when nothing matches. The result points into the live tree and is
// valid only while the dialog exists.
const engine::GameObject* Named(const engine::GameObject& object, const std::string& name) {
    if (object.name() == name) return &object;
    for (const engine::GameObject* child : object.children())
        if (const engine::GameObject* found = Named(*child, name)) return found;
    return nullptr;
}

// Collects what a player could read: an inactive object ends the walk for its whole subtree, and
// empty labels are skipped. Texts are appended to out in tree order without clearing it, so pass a
// fresh vector.
void Texts(const engine::GameObject& object, std::vector<std::string>& out) {
    if (!object.activeInHierarchy()) return;
    if (const auto* label = object.GetComponent<engine::ui::Text>(); label && !label->text.empty()) out.push_back(label->text);
    for (const engine::GameObject* child : object.children()) Texts(*child, out);
}

// "Race with info" previewed "300 silver 32 1 car XP", the cups a bare figure; the two others
// showed the race picture's sprite path.
TEST_F(SelectRaceDialogs, PrizeBlocksNameWhatEachFigureCountsAndShowNoPath) {
    for (const char* name : {"SelectRaceWithInfo", "SelectRaceWithStartButton", "SelectRaceOnly"}) {
        auto* dialog = ui->ShowDialog(name);
        ASSERT_NE(dialog, nullptr) << name;
        Frames(2);
        std::vector<std::string> texts;
        Texts(dialog->gameObject(), texts);
        for (const std::string& text : texts) EXPECT_EQ(text.find("Sprites/"), std::string::npos) << name << ": " << text;
        // A dialog without an object of this name skips the figure check; the check for sprite
        // paths above still covers it.
        if (const engine::GameObject* prize = Named(dialog->gameObject(), "Prize")) {
            std::vector<std::string> figures;
            Texts(*prize, figures);
            // A text passes if it holds at least one character other than digits, signs and
            // blanks: "1 car XP" passes, a lone "32" fails.
            for (const std::string& text : figures)
                EXPECT_NE(text.find_first_not_of("0123456789+- "), std::string::npos) << name << " shows a bare figure: " << text;
        }
        // Closed and given two frames before the next name, so only one of the dialogs is up at a
        // time.
        dialog->Close(true);
        Frames(2);
    }
}

TEST_F(SelectRaceDialogs, TournamentButtonsOfOtherDaysAreLockedByTheirDay) {
    // A copy, so the changes to the type and level below leave the config row alone; the last case
    // needs that row unchanged.
    TournamentConfig row = config_->Tournament[0];
    row.raceType = "drag";
    // The last argument is the distance in days from today: 1 is tomorrow, -1 yesterday, 0 today.
    const SeriesTournamentButtonItemContext later(RaceOrigin::Tournament, row, 1);
    EXPECT_FALSE(later.IsUnlocked.Get());
    EXPECT_TRUE(later.NoCurrent.Get());
    EXPECT_EQ(later.Title.Get(), "drag");
    EXPECT_EQ(later.UnlockPoints.Get().rfind("tournament_will_start: ", 0), 0u) << later.UnlockPoints.Get();
    const SeriesTournamentButtonItemContext past(RaceOrigin::Tournament, row, -1);
    EXPECT_EQ(past.UnlockPoints.Get(), "tournament_over");
    // With a level set that the player has not reached, the same tomorrow's button names the level
    // and not the start day: the level lock comes first.
    row.userLevel = 5;
    const SeriesTournamentButtonItemContext locked(RaceOrigin::Tournament, row, 1);
    EXPECT_EQ(locked.UnlockPoints.Get(), "5 level_exp");
    const SeriesTournamentButtonItemContext today(RaceOrigin::Tournament, config_->Tournament[0], 0);
    EXPECT_TRUE(today.IsUnlocked.Get());
    EXPECT_FALSE(today.NoCurrent.Get());
}

TEST_F(SelectRaceDialogs, RaceOnlyPrizeCountsTheActiveSilverBoosterTruncated) {
    config_->League[0].silverWin = 100;
    // The booster adds 12.9 percent: 100 silver become 112.9, and the dialog shows 112.
    config_->Boosters.push_back({"booster_silver", 3600, 12.9f, 0, ""});
    DataModel::BoosterData held;
    held.Id = "booster_silver";
    // Started at the present moment with a length of 3600 seconds, so it is running while the
    // dialog computes the prize.
    held.Started = GameDateTime::UtcNow();
    Profile().Boosters.push_back(held);
    auto* dialog = ui->ShowDialog<SelectRaceOnlyDialogController>("SelectRaceOnly");
    ASSERT_NE(dialog, nullptr);
    Frames(2);
    EXPECT_EQ(dialog->context->PrizeSilver.Get(), 112);
    // The profile still holds the booster, but its config row is gone. The prize then falls back
    // to the plain 100 and does not fail.
    config_->Boosters.clear();
    EXPECT_EQ(SelectRaceDialogController::WinSilver(&config_->League[0]), 100);
}

}  // namespace
