/** @file hub_buttons_test.cpp The hub's free ride, race settings and career buttons. */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "career/button_free_ride_controller.h"
#include "career/button_race_settings_controller.h"
#include "career/buttons_career_controller.h"
#include "career/career_fixture.h"
#include "common/engine_fixture.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "economy/recipient_reserved_prizes_controller.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/kinds/free_ride_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Checks the hub's free ride, race settings and career buttons against a small configuration of
// four leagues and a few texts. HubButtons puts a profile and a UiController in place, registers
// stub screens and opens the map, so that a click has somewhere to lead. Build makes a button
// under a new "Hub" object, after which a test changes the profile, triggers an update and reads
// the shown text. The race settings button also keeps its last shown points in a static, which
// outlives a button and links one hub to the next.
constexpr const char* kConfiguration = R"({
    "League": [{"index": 1, "ratingMin": 0, "name": "league_rookie"}, {"index": 2, "ratingMin": 300, "name": "league_amateur"},
               {"index": 3, "ratingMin": 900, "name": "league_pro"}, {"index": 4, "ratingMin": 1800, "name": "league_master"}],
    "RaceModes": [{"id": "DragRacers", "icon": "mode_drag"}],
    "Constants": [{"id": "raceLeagueCupsWin", "value": "10, 20, 30"}],
    "Resources": [{"id": "league_rating_points", "type": "currency"}, {"id": "silver", "type": "currency"}],
    "Localization": [{"id": "raceTypeRandom", "eng": "Random"}, {"id": "drag_racers", "eng": "Drag racers"},
                     {"id": "raceComlexityAdaptive", "eng": "Adaptive"}, {"id": "league_pro", "eng": "Pro"},
                     {"id": "league_rookie", "eng": "Rookie"}]
})";

// Keeps the data a screen was opened with, so that a test can check what a button passed on.
class ScreenStub : public ScreenController {
public:
    std::any data;
    void Initialize(const std::any& d) override {
        data = d;
        ScreenController::Initialize(d);
    }
};

class HubButtons : public testing_support::GlobalsTest {
protected:
    HubButtons() {
        GlobalData::Configurations = Configurations::Load(kConfiguration);
        // Texts cached from an earlier test's configuration would otherwise be shown in place of
        // the ones just loaded.
        LocalizationManager::ClearCache();
        user = std::make_shared<UserData>();
        user->UserProfileData = std::make_shared<DataModel::ProfileData>();
        GlobalData::UserProfile = user;
        // -1 means that no points have been shown yet. The value is static and survives from test
        // to test, so it is set both here and in the destructor.
        ButtonRaceSettingsController::prevRating = -1;
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        // The templates have to be registered before ShowScreen below, which builds the map from
        // one of them.
        for (const char* path : {"Ui/Screens/Map", "Ui/Screens/RaceFreeRide", "Ui/Screens/TourChaptersScreen"})
            engine::ui::RegisterTemplate(path, [](engine::GameObject& root) {
                root.AddComponent<engine::ui::RectTransform>();
                root.AddComponent<ScreenStub>();
            });
        engine::ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::RACE_SETTINGS_DIALOG,
                                     [](engine::GameObject& root) { root.AddComponent<DialogController>(); });
        ui->ShowScreen(ScreenType::Map, {}, false);
    }
    ~HubButtons() override {
        GlobalData::UserProfile.reset();
        ButtonRaceSettingsController::prevRating = -1;
    }

    template <typename T>
    T& Build() {
        // The button is added between BeginBuild and EndBuild, so it comes to life with its tree
        // complete. The engine owns it, and the returned reference is good only until the object
        // is destroyed.
        engine().BeginBuild();
        auto& parent = engine().CreateObject("Hub");
        parent.AddComponent<engine::ui::RectTransform>();
        T& button = T::AddTo(parent);
        engine().EndBuild();
        return button;
    }
    DataModel::ProfileData& Profile() { return *user->UserProfileData; }
    // Writing the points does not move the bar by itself. Tests follow it with a new button, the
    // rating event or a call to UpdateLeagueProgress.
    void SetPoints(int points) { UserProfileExtensions::SetResource(Profile(), "league_rating_points", points); }

    std::shared_ptr<UserData> user;
    UiController* ui = nullptr;
};

TEST_F(HubButtons, TheFreeRideShowsTheTicketsAndRidesWithoutSpendingOrCheckingOne) {
    UserProfileExtensions::SetResource(Profile(), "free_ride_ticket", 7);
    auto& button = Build<ButtonFreeRideController>();
    EXPECT_EQ(button.subTitle.Get()->text, "7/3");
    // Takes all 7 tickets away, which both tests the label's update and leaves none for the click
    // below.
    UserProfileExtensions::AddResource(*user, "free_ride_ticket", -7, "test", "na");
    EXPECT_EQ(button.subTitle.Get()->text, "0/3") << "follows the resource";

    button.OnClick();
    // Opening a screen takes a number of frames, so the result is looked up after a generous wait.
    Frames(40);
    auto* ride = ui->GetOpenedScreen<ScreenStub>(ScreenType::RaceFreeRide);
    ASSERT_NE(ride, nullptr) << "no ticket is needed";
    // The pointer form of any_cast gives null for data of another type, so this checks the type
    // without throwing.
    EXPECT_NE(std::any_cast<FreeRideData>(&ride->data), nullptr);
    EXPECT_NE(ui->GetOpenedScreen<ScreenStub>(ScreenType::Map), nullptr) << "opened with history";
    EXPECT_EQ(UserProfileExtensions::GetResource(*user, "free_ride_ticket"), 0) << "nothing spent";
}

TEST_F(HubButtons, AnEmptyStoredKindReadsAsAutoUnsavedAndUnknownOrUnlabelledKindsShowWhatTheyShould) {
    struct Case {
        std::optional<std::string> stored;
        std::string stays, label;
    };
    // No stored kind and an empty one both become "auto" in the profile. Other kinds stay as
    // stored, even "NoSuchKind", which is shown as "Random", while "DriftTrains" gets an empty
    // label.
    for (const Case& c : {Case{std::nullopt, "auto", "Random"}, Case{"", "auto", "Random"},
                          Case{"DriftTrains", "DriftTrains", ""}, Case{"NoSuchKind", "NoSuchKind", "Random"},
                          Case{"DragRacers", "DragRacers", "Drag racers"}}) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        Profile().SettingsRaceOrigin = c.stored;
        // Created before the button, so that a save made while the button is being built is heard
        // as well.
        career_test::BusRecorder saves({"SAVE_GAME"});
        auto& button = Build<ButtonRaceSettingsController>();
        EXPECT_EQ(Profile().SettingsRaceOrigin, c.stays);
        EXPECT_EQ(button.raceTypeText.Get()->text, c.label);
        EXPECT_TRUE(saves.heard().empty()) << "the settings display saves nothing";
        engine().Destroy(button.gameObject());
        Frames(1);
    }
}

TEST_F(HubButtons, TheLevelsHaveTheirKeys) {
    EXPECT_STREQ(ButtonRaceSettingsController::ComplexityKey(ComplexityType::AUTO), "raceComlexityAdaptive");
    EXPECT_STREQ(ButtonRaceSettingsController::ComplexityKey(ComplexityType::VERY_EASY), "easy");
    EXPECT_STREQ(ButtonRaceSettingsController::ComplexityKey(ComplexityType::NORMAL), "medium");
    EXPECT_STREQ(ButtonRaceSettingsController::ComplexityKey(ComplexityType::HARD), "hard");
    // A value without a key gives an empty string and not null; EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(ButtonRaceSettingsController::ComplexityKey(static_cast<ComplexityType>(2)), "");
    EXPECT_STREQ(ButtonRaceSettingsController::RaceTypeKey(RaceOrigin::DragNRace), "drag_and_race");
    EXPECT_STREQ(ButtonRaceSettingsController::RaceTypeKey(RaceOrigin::Championship), "");
}

TEST_F(HubButtons, TheLeagueBarShowsThePointsToTheNextLeague) {
    SetPoints(1200);
    auto& button = Build<ButtonRaceSettingsController>();
    EXPECT_EQ(button.progressText.Get()->text, "1200/1800");
    EXPECT_EQ(button.leagueTitleText.Get()->text, "Pro");
    // 1200 points lie in the league from 900 to 1800, so the fill is (1200 - 900) / (1800 - 900) =
    // 1/3. The text, in contrast, shows the total points.
    EXPECT_FLOAT_EQ(button.arenaProgress.Get()->fillAmount(), 1.0f / 3);
    SetPoints(5000);
    button.UpdateLeagueProgress(true);
    // The update is animated, and 20 frames are enough for the count to finish.
    Frames(20);
    EXPECT_EQ(button.progressText.Get()->text, "5000/1800") << "the top league has no next one";
    EXPECT_FLOAT_EQ(button.arenaProgress.Get()->fillAmount(), 1.0f);
}

TEST_F(HubButtons, ANewHubStartsFromTheLastShownPointsAndCountsUpOnTheRatingEvent) {
    SetPoints(1200);
    auto& first = Build<ButtonRaceSettingsController>();
    EXPECT_EQ(first.progressText.Get()->text, "1200/1800") << "a fresh process shows the points at once";
    // The button goes, but the 1200 it showed stays in prevRating, and the next one starts there.
    engine().Destroy(first.gameObject());
    Frames(1);

    SetPoints(1260);
    auto& button = Build<ButtonRaceSettingsController>();
    EXPECT_EQ(button.progressText.Get()->text, "1200/1800");
    EXPECT_FALSE(button.expSplashAnimator.Get()->activeSelf());
    // The new points were already in the profile when this button was built; the event is what
    // starts the count. The splash is checked without a frame in between, so it must appear during
    // the dispatch.
    EventManager::DispatchEvent("LEAGUE_RATING_UPDATED");
    EXPECT_TRUE(button.expSplashAnimator.Get()->activeSelf()) << "the points rose";
    // Partway through the count the shown rating must lie strictly between the old and the new
    // points, which rules out a jump.
    Frames(8);
    EXPECT_GT(button.currRating, 1200);
    EXPECT_LT(button.currRating, 1260);
    Frames(9);  // a frame to start, then 0.5 s
    EXPECT_EQ(button.progressText.Get()->text, "1260/1800");
    // The end value is remembered, so a later hub would not count the same 60 points again.
    EXPECT_EQ(ButtonRaceSettingsController::prevRating, 1260);
    Frames(30);
    EXPECT_FALSE(button.expSplashAnimator.Get()->activeSelf()) << "the effect hides itself";
}

TEST_F(HubButtons, RaceSettingsOpensTheQuickRaceSettings) {
    auto& button = Build<ButtonRaceSettingsController>();
    button.OnClick();
    // The stub dialog is a bare DialogController, so finding one proves that the click opened it.
    EXPECT_NE(engine().FindObjectOfType<DialogController>(), nullptr);
}

TEST_F(HubButtons, TheCareerShowsTheShareOfTourMissionsDone) {
    auto& button = Build<ButtonsCareerController>();
    EXPECT_EQ(button.subTitle.Get()->text, "0%") << "no tour rows";
    // Rows are added to a configuration of the test's own before it is handed to GlobalData. The
    // four chapters of five make 20 missions.
    auto config = Configurations::Load(kConfiguration);
    for (int chapter = 1; chapter <= 4; ++chapter)
        for (int number = 1; number <= 5; ++number) {
            TourConfig row;
            row.chapter = chapter;
            row.number = number;
            config->Tour.push_back(row);
        }
    GlobalData::Configurations = config;
    struct Case {
        int chapter, mission;
        std::string shown;
    };
    // The chapter counts as chapters finished, so 2 and 3 give (2 * 5 + 3) / 20 = 65%. A negative
    // mission counts as 0: chapter 1 with -2 gives 5 / 20 = 25%, not 15%.
    for (const Case& c : {Case{2, 3, "65%"}, Case{0, 0, "0%"}, Case{4, 0, "100%"}, Case{-1, 5, "0%"}, Case{1, -2, "25%"}}) {
        Profile().TourLastChapter = c.chapter;
        Profile().TourLastMission = c.mission;
        button.UpdateProgress();
        EXPECT_EQ(button.subTitle.Get()->text, c.shown) << c.chapter << " " << c.mission;
    }
    Profile().TourLastChapter = 2;
    Profile().TourLastMission = 3;
    button.UpdateProgress();
    EXPECT_FLOAT_EQ(button.progress.Get()->fillAmount(), 0.65f);

    button.OnClick();
    Frames(40);
    auto* chapters = ui->GetOpenedScreen<ScreenStub>(ScreenType::TourChaptersScreen);
    ASSERT_NE(chapters, nullptr);
    // An empty any means that the button opened the chapters without passing anything.
    EXPECT_FALSE(chapters->data.has_value()) << "no data";
    EXPECT_NE(ui->GetOpenedScreen<ScreenStub>(ScreenType::Map), nullptr) << "with history";
}

TEST_F(HubButtons, ReservedLeaguePointsAreAnnouncedWhenTheirCupsLandSoTheBarCountsUp) {
    SetPoints(1200);
    // This first button is built only to leave 1200 as the last shown points, from which the bars
    // below start.
    Build<ButtonRaceSettingsController>();
    engine().Destroy(*engine().Find("Hub"));
    Frames(1);
    // Silver has to come first: it leaves the points at 1200, while the league round raises them
    // to 1260 and would spoil the other's expected text.
    for (bool league : {false, true}) {
        SCOPED_TRACE(league);
        Profile().ReservedPrizes = {{league ? "league_rating_points" : "silver", 60}};
        // Listens from before the build, so an event sent too early, while the hub is being put
        // together, would be caught below.
        career_test::BusRecorder bus({"LEAGUE_RATING_UPDATED"});
        engine().BeginBuild();
        auto& hub = engine().CreateObject("Hub");
        hub.AddComponent<engine::ui::RectTransform>();
        auto& recipient = hub.AddComponent<RecipientReservedPrizesController>();
        // The loop runs over pointers to the recipient's fields, so each one receives its own
        // point. They are filled before EndBuild, so the recipient has its anchors when it starts.
        for (auto* anchor : {&recipient.animationPanel, &recipient.startPos, &recipient.leaguePos}) {
            auto& point = engine().CreateObject("Point", &hub);
            point.AddComponent<engine::ui::RectTransform>();
            *anchor = point.GetHandle();
        }
        auto& button = ButtonRaceSettingsController::AddTo(hub);
        engine().EndBuild();
        EXPECT_TRUE(bus.heard().empty()) << "not before the cups land";
        Frames(40);
        // The event belongs to league points alone and comes once for the whole prize, not once
        // per cup.
        EXPECT_EQ(bus.heard().size(), league ? 1u : 0u);
        // Leaves time for the count that the event started, from 1200 to 1200 + 60 = 1260.
        Frames(20);
        EXPECT_EQ(button.progressText.Get()->text, league ? "1260/1800" : "1200/1800");
        // Both rounds use the name "Hub", so the old tree is removed, with a frame to carry it
        // out, before the next is built.
        engine().Destroy(hub);
        Frames(1);
    }
}

}  // namespace
