/** @file race_dialogs_test.cpp The pause and race settings dialogs as the player meets them. */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../ui/ui_fixture.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "garage/state/car_context.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "race/screens/pause_dialog_controller.h"
#include "race/screens/race_car_selection_controller.h"
#include "race/screens/settings_race_dialog_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/settings/game_settings_race_controller.h"
#include "ui/widgets/progress_bar.h"

namespace {

using ui_testing::UiTest;

// Opens the race dialogs through the shared UI and works them by their click handlers or live
// buttons, then checks what reaches the profile, the event log and a waiting caller.
// RaceDialogsTest supplies leagues and cup constants for the pause and settings dialogs,
// RaceCarSelectionTest a car table and owned cars for the car choice. Both put their data into
// globals before a dialog opens, since the dialogs draw on it, and clear them afterwards. Waiting
// on a dialog runs as a routine, so its result is checked after a few frames.
class RaceDialogsTest : public UiTest {
protected:
    RaceDialogsTest() {
        auto config = std::make_shared<Configurations>();
        // The tuples give index, lowest rating and name; the thresholds 0, 100 and 300 are the
        // base of the league progress numbers tested below.
        for (auto [index, min, name] : {std::tuple{0, 0, "league_bronze"}, std::tuple{1, 100, "league_silver"},
                                        std::tuple{2, 300, "league_gold"}}) {
            LeagueConfig league;
            league.index = index;
            league.ratingMin = min;
            league.name = name;
            config->League.push_back(league);
        }
        config->RaceModes.push_back({"GhostRaces", "race_mode_GhostRaces", "", ""});
        // The blanks around the numbers must not reach the labels, which are expected to read 5,
        // 10 and 15.
        config->Constants_dic["raceLeagueCupsWin"] = " 5, 10 ,15";
        config->Constants_dic["premiumCupsMult"] = "2";
        GlobalData::Configurations = config;
        GlobalData::UserProfile = std::make_shared<UserData>();
        GlobalData::UserProfile->UserProfileData = std::make_shared<DataModel::ProfileData>();
        for (const char* name : {"SAVE_GAME", "ACTIVE_RACE_MODE_CHANGED"})
            EventManager::AddEventListener(name, Events::EventHandler::Function(&Record));
        // The log is static, because the listener writing to it is a static function, and so it
        // survives from one test to the next unless emptied.
        events.clear();
    }
    ~RaceDialogsTest() override {
        for (const char* name : {"SAVE_GAME", "ACTIVE_RACE_MODE_CHANGED"})
            EventManager::RemoveEventListener(name, Events::EventHandler::Function(&Record));
        GlobalData::Configurations = nullptr;
        GlobalData::UserProfile = nullptr;
        // The hook is static, and a test may store a lambda there that captures its locals by
        // reference, so it must not outlive that test.
        SettingsRaceDialogController::startRace = nullptr;
    }
    static void Record(Events::Event& e) { events.push_back(e.Type()); }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    SettingsRaceDialogController* OpenSettings() {
        return ui->ShowDialog<SettingsRaceDialogController>("SettingsRaceDialog");
    }
    // A missing label yields a marker text, so a comparison fails with a readable message instead
    // of dereferencing an empty handle.
    static std::string TextOf(const engine::Handle<engine::ui::Text>& text) { return text ? text->text : "<none>"; }
    // Returns the index of the one active type mark, -1 if none is active and -2 as soon as a
    // second one is. Comparing with a real index therefore also proves that no other mark shows.
    static int ShownMark(const SettingsRaceDialogController& d) {
        int shown = -1;
        for (std::size_t i = 0; i < d.typeButtons.size(); ++i)
            if (d.typeButtons[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }

    static inline std::vector<std::string> events;
};

TEST_F(RaceDialogsTest, PauseClosesTrueToResumeFalseToLeaveAndOpensTheSettings) {
    for (bool resume : {true, false}) {
        auto* pause = ui->ShowDialog<PauseDialogController>("Pause");
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(pause->buttons.size(), 3u);
        // The result is shared with the waiting routine, which fills it once the dialog has
        // closed. It is checked for a value before the cast, because any_cast throws on an empty
        // any.
        auto result = std::make_shared<std::any>();
        runner->StartRoutine(pause->Wait(result));
        if (resume) {
            pause->OnSettingsClick();
            Frames(1);
            EXPECT_NE(ui->gameObject().GetComponentInChildren<GameSettingsRaceController>(), nullptr)
                << "the in-race settings open over it";
            pause->OnResumeClick();
        } else {
            pause->OnLeaveClick();
        }
        // The routine needs frames to notice the close and store the answer.
        Frames(2);
        ASSERT_TRUE(result->has_value());
        EXPECT_EQ(std::any_cast<bool>(*result), resume);
    }
}

TEST_F(RaceDialogsTest, AFirstOpeningStoresAutoAndShowsTheCups) {
    auto* dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Profile().SettingsRaceOrigin, "auto");
    EXPECT_EQ(Profile().SettingsComplexity, "AUTO");
    EXPECT_EQ(dialog->raceType, RaceOrigin::auto_);
    EXPECT_EQ(ShownMark(*dialog), 0);
    // Auto has one object for the selected look and one for the plain look; when one is on, the
    // other has to be off.
    EXPECT_TRUE(dialog->autoComplSelected->activeSelf());
    EXPECT_FALSE(dialog->autoComp->activeSelf());
    EXPECT_FALSE(dialog->hardSelected->activeSelf());
    EXPECT_EQ(TextOf(dialog->veryEasyCupMult), "5");
    EXPECT_EQ(TextOf(dialog->normalCupMult), "10");
    EXPECT_EQ(TextOf(dialog->hardCupMult), "15");
    EXPECT_EQ(TextOf(dialog->autoCupValues), "5-15");
    EXPECT_EQ(TextOf(dialog->bonusRatingText), "2");
    EXPECT_TRUE(events.empty()) << "waking saves nothing itself";
}

TEST_F(RaceDialogsTest, LeagueProgressRunsBetweenThresholdsAndFillsAtTheTop) {
    struct Case {
        int points;
        std::string cups;
        float percent;
    };
    // With 150 points the bar runs from 100 to 300, so it stands at (150 - 100) / 200 = 0.25. The
    // top league has no next threshold: the label keeps 300 as its second number and the bar stays
    // full, even at 900 points.
    for (const Case& c : {Case{150, "150/300", 0.25f}, Case{0, "0/100", 0}, Case{300, "300/300", 1}, Case{900, "900/300", 1}}) {
        Profile().Resources["league_rating_points"] = c.points;
        auto* dialog = OpenSettings();
        EXPECT_EQ(TextOf(dialog->currentCups), c.cups) << c.points;
        EXPECT_FLOAT_EQ(dialog->arenaProgress->percent, c.percent) << c.points;
        dialog->OnClose();
        Frames(1);
    }
}

TEST_F(RaceDialogsTest, AStoredTypeWithoutAButtonShowsTheFirstAndIsStoredAgain) {
    Profile().SettingsRaceOrigin = "DriftTrains";
    Profile().SettingsComplexity = "HARD";
    auto* dialog = OpenSettings();
    // Mark 0 is a fallback for display alone. raceType keeps DriftTrains, so confirming writes
    // that back and not auto.
    EXPECT_EQ(ShownMark(*dialog), 0);
    EXPECT_EQ(dialog->raceType, RaceOrigin::DriftTrains);
    EXPECT_TRUE(dialog->hardSelected->activeSelf());
    dialog->OnClickConfirm();
    EXPECT_EQ(Profile().SettingsRaceOrigin, "DriftTrains");
    EXPECT_EQ(events, (std::vector<std::string>{"SAVE_GAME", "ACTIVE_RACE_MODE_CHANGED"}));
}

TEST_F(RaceDialogsTest, UnreadableStoredChoicesReadAsAuto) {
    Profile().SettingsRaceOrigin = "Sideways";
    Profile().SettingsComplexity = "EXTREME";
    auto* dialog = OpenSettings();
    EXPECT_EQ(dialog->raceType, RaceOrigin::auto_);
    EXPECT_EQ(dialog->complexity, ComplexityType::AUTO);
}

TEST_F(RaceDialogsTest, ChoicesReachTheProfileOnlyOnConfirmOrStart) {
    auto* dialog = OpenSettings();
    dialog->OnClickGhostRace();
    dialog->OnClickComplexity(static_cast<int>(ComplexityType::NORMAL));
    EXPECT_EQ(ShownMark(*dialog), 2);
    EXPECT_TRUE(dialog->normalSelected->activeSelf());
    EXPECT_EQ(TextOf(dialog->descrText), "race_mode_GhostRaces");
    // The opening itself stored this auto; the clicks have so far changed the dialog's own choice
    // and not the profile.
    EXPECT_EQ(Profile().SettingsRaceOrigin, "auto") << "nothing stored yet";
    int started = 0;
    SettingsRaceDialogController::startRace = [&] { ++started; };
    dialog->OnClickStartRace();
    EXPECT_EQ(Profile().SettingsRaceOrigin, "GhostRaces");
    EXPECT_EQ(Profile().SettingsComplexity, "NORMAL");
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(dialog->IsOpened()) << "starting does not close it";
    // The start left the dialog open, so this event is what closes it.
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    EXPECT_FALSE(dialog->IsOpened());
}

TEST(RaceSettingsCups, BlanksGoBeforeTheSplit) {
    EXPECT_EQ(SettingsRaceDialogController::CupsWin(" 5, 10 ,15 "), (std::vector<std::string>{"5", "10", "15"}));
    EXPECT_EQ(SettingsRaceDialogController::CupsWin(""), (std::vector<std::string>{""}));
}

// --- car selection ----------------------------------------------------------------------------

class RaceCarSelectionTest : public UiTest {
protected:
    // Builds a car table where super is the strongest active car, coupe and twin tie at 300, van
    // is the weakest at 50, and retired outranks them all but is inactive.
    RaceCarSelectionTest() {
        auto config = std::make_shared<Configurations>();
        // Rating = the engine power: grip 1, no gearbox time, no nitro, weight 536.67.
        for (auto [id, active, power] : {std::tuple{"hatch", 1, 100.0f}, std::tuple{"coupe", 1, 300.0f},
                                         std::tuple{"super", 1, 500.0f}, std::tuple{"retired", 0, 900.0f},
                                         std::tuple{"van", 1, 50.0f}, std::tuple{"twin", 1, 300.0f}}) {
            CarConfig car;
            car.id = id;
            car.active = active;
            car.enginePower = {static_cast<int>(power), static_cast<int>(power)};
            car.nitroPower = {0, 0};
            car.traction = {1, 1};
            car.gearbox = {0, 0};
            car.mass = {536.67f, 536.67f};
            config->Cars.push_back(car);
        }
        // The dictionary points into the Cars vector, so it is filled after the last push_back; a
        // later one could reallocate the vector and leave the pointers dangling.
        for (const CarConfig& car : config->Cars) config->Cars_dic[car.id] = &car;
        GlobalData::Configurations = config;
        GlobalData::UserProfile = std::make_shared<UserData>();
        GlobalData::UserProfile->UserProfileData = std::make_shared<DataModel::ProfileData>();
        // The tiles copy the derived car state, which the car state manager keeps.
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
    }
    ~RaceCarSelectionTest() override {
        GlobalData::Configurations = nullptr;
        GlobalData::UserProfile = nullptr;
    }
    // Call this before Open, because the preselection made there depends on the owned cars.
    void Own(std::initializer_list<const char*> models) {
        for (const char* model : models) {
            auto car = std::make_shared<DataModel::CarData>();
            car->Model = model;
            car->IsActive = true;
            GlobalData::UserProfile->Cars.push_back(car);
        }
    }
    // Returns null when the dialog can't be shown, so callers assert on the result first.
    // techDemand is the rating below which a listed car counts as locked.
    RaceCarSelectionController* Open(std::vector<std::string> models, int techDemand) {
        auto* dialog = ui->ShowDialog<RaceCarSelectionController>(DialogNameConstants::RACE_CAR_SELECTION);
        if (!dialog) return nullptr;
        RaceGenerators::CarFilter filter;
        filter.models = std::move(models);
        filter.techDemand = techDemand;
        dialog->Initialize(filter);
        return dialog;
    }
    /// Clicks the live button of that name in the open dialog, as the player would.
    void Press(const std::string& name) {
        // A failed ASSERT here ends Press alone; the calling test goes on.
        auto* dialog = ui->gameObject().GetComponentInChildren<RaceCarSelectionController>();
        ASSERT_NE(dialog, nullptr);
        // The lambda calls itself, hence the std::function. The search goes depth first and passes
        // over a button that is pending destruction, since such an object can still hang in the
        // tree beside its replacement.
        std::function<engine::ui::Button*(engine::GameObject&)> find = [&](engine::GameObject& at) -> engine::ui::Button* {
            if (at.name() == name && !at.IsPendingDestroy())
                if (auto* button = at.GetComponent<engine::ui::Button>()) return button;
            for (engine::GameObject* child : at.children())
                if (auto* found = find(*child)) return found;
            return nullptr;
        };
        engine::ui::Button* button = find(dialog->gameObject());
        ASSERT_NE(button, nullptr) << "no button " << name;
        // Invoking onClick runs what is wired to the button, so the wiring is tested along with
        // the handler.
        button->onClick.Invoke();
    }
    // Collects the models from the tiles' own flags, in list order. The tests compare this with
    // the dialog's Selected(), so the marked tile and the stored choice have to agree.
    static std::vector<std::string> Selected(const RaceCarSelectionController& d) {
        std::vector<std::string> on;
        for (const auto& tile : d.context->Items)
            if (tile->IsSelected) on.push_back(tile->Model);
        return on;
    }
};

TEST_F(RaceCarSelectionTest, TheBestOwnedUnlockedCarIsPreselectedAndOnlyOwnedCarsCanBePicked) {
    Own({"hatch", "coupe", "twin", "van"});
    auto* dialog = Open({"van", "super", "coupe", "retired", "hatch", "twin"}, 80);
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> listed;
    for (const auto& tile : dialog->context->Items) listed.push_back(tile->Model);
    EXPECT_EQ(listed, (std::vector<std::string>{"hatch", "coupe", "super", "van", "twin"})) << "table order, active only";
    EXPECT_TRUE(dialog->context->Items[3]->Locked) << "rated 50, below the demand of 80";
    EXPECT_FALSE(dialog->context->Items[2]->Locked);
    EXPECT_EQ(dialog->Selected(), "coupe") << "the first of the two best owned cars; the better unowned one is no choice";
    EXPECT_EQ(Selected(*dialog), std::vector<std::string>{"coupe"});

    Press("super");
    EXPECT_EQ(dialog->Selected(), "coupe") << "a car the player does not own is not taken";
    // Picking an owned, unlocked car has to clear the mark on the coupe as well as set the new
    // one, which the one-element list below proves.
    Press("hatch");
    EXPECT_EQ(dialog->Selected(), "hatch");
    EXPECT_EQ(Selected(*dialog), std::vector<std::string>{"hatch"});

    auto result = std::make_shared<std::any>();
    runner->StartRoutine(dialog->Wait(result));
    Press("Run");
    Frames(2);
    ASSERT_TRUE(result->has_value());
    EXPECT_TRUE(std::any_cast<bool>(*result));
}

TEST_F(RaceCarSelectionTest, WithEveryCarLockedOrNotOwnedNothingIsSelected) {
    Own({"van"});
    auto* dialog = Open({"van", "super"}, 80);
    ASSERT_NE(dialog, nullptr);
    // Both cars stay listed though neither can be chosen: van is owned but rated 50 against a
    // demand of 80, and super meets the demand but is not owned.
    EXPECT_EQ(dialog->context->Items.size(), 2u);
    EXPECT_FALSE(dialog->Selected().has_value());
    EXPECT_TRUE(Selected(*dialog).empty());
}

}  // namespace
