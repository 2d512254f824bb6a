/** @file scripted_tutorial_dialogs_test.cpp The scripted tutorials: step timing, taps, skip, stage checks, hand-overs and the map tutorials' fades. */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_templates.h"
#include "profile/profile_data.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "tutorial/dialogs/map_tutorial.h"
#include "tutorial/dialogs/tutorial_market_free_crate_controller.h"
#include "tutorial/dialogs/tutorial_dialog_templates.h"
#include "tutorial/dialogs/tutorial_one_step_dialogs.h"
#include "tutorial/dialogs/tutorial_path_to_glory_dialogs.h"
#include "tutorial/dialogs/tutorial_upgrade_cards_dialogs.h"
#include "tutorial/dialogs/tutorial_second_race.h"
#include "ui/screen_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

using Overlay = engine::Handle<engine::ui::CanvasGroup>;

/// A screen that keeps what each initialisation was given.
class RecordingScreen : public ScreenController {
public:
    // Holds one entry per Initialize call on this object, so a screen that was initialised again
    // while open can be told from a newly created one by the size.
    std::vector<std::any> given;
    void Initialize(const std::any& data) override {
        given.push_back(data);
        ScreenController::Initialize(data);
    }
};
// Thirty of these frames make one second, so 20 frames are about 0.67 s and 300 frames are ten.
constexpr float kFrame = 1.0f / 30;

// Shared setup for the dialog tests: a profile with one active car, a UiController, the dialog
// templates and a recorder for the tutorial events. A test opens a dialog at a chosen stage with
// Open, waits with UntilInteractable, taps, and then compares the recorded events, the saved
// stages and the profile's progress.
class ScriptedTutorials : public testing_support::GlobalsTest {
protected:
    ScriptedTutorials() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        car = ConfigurationsExtensions::ToCarData(*GlobalData::Configurations->Cars_dic.at("hatch_gt"));
        GlobalData::UserProfile->Cars.push_back(car);
        Profile().ActiveCarModel = "hatch_gt";
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        // The dialogs are opened by name through ShowDialog, so their templates have to be
        // registered before the first Open.
        TutorialDialogTemplates::Register();
        Frames(1);
        SplashScreenController::Instance()->HideImmidiately();
        for (const char* name : kEvents) EventManager::AddEventListener(name, Handler());
    }
    // The handlers are bound to this object and OnEvent reads the global profile, so they are
    // removed before the profile is reset and before the fixture is gone.
    ~ScriptedTutorials() override {
        for (const char* name : kEvents) EventManager::RemoveEventListener(name, Handler());
        GlobalData::UserProfile.reset();
    }

    // Events outside this list are not recorded. Several tests compare the whole events vector, so
    // a name added here can change what they see.
    static constexpr const char* kEvents[] = {"SAVE_GAME", "CLOSE_ALL_DIALOGS", "TUTORIAL_OPEN_CRATE", "TUTORIAL_PART_SLOT_01",
                                              "TUTORIAL_PART_SLOT_03", "TUTORIAL_PART_SLOT_05", "TUTORIAL_PART_INSTALL",
                                              "TUTORIAL_PART_UPGRADE", "TUTORIAL_PART_SELECT", "TUTORIAL_PART_UPGRADE_DIALOG"};
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    // The stage is copied while SAVE_GAME is being dispatched, so savedStages shows what the
    // profile held at the moment of each save and not what it held at the end of the test.
    void OnEvent(Events::Event& e) {
        events.push_back(e.Type());
        if (e.Type() == "SAVE_GAME") savedStages.push_back(Profile().TutorialProgress);
    }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &ScriptedTutorials::OnEvent); }

    // The stage is written first because dialogs pick their step, or close straight away, by the
    // stage they find when shown. The returned dialog may therefore be closed already.
    template <typename T>
    T* Open(const std::string& name, TutorialStage stage) {
        Profile().TutorialProgress = stage;
        return ui->ShowDialog<T>(name);
    }
    // An empty handle counts as not blocking, so the overlay helpers can also be used on a step
    // whose object is gone.
    static bool Blocks(const Overlay& o) { return o && o->blocksRaycasts; }
    static bool Takes(const Overlay& o) { return o && o->interactable; }
    // A finished step must be invisible and also let taps through; an alpha of 0 alone would leave
    // an unseen layer over the screen.
    static bool HiddenStep(const Overlay& o) { return o && o->alpha == 0 && !o->interactable && !o->blocksRaycasts; }
    /// Frames until the overlay takes taps; the seconds they took.
    float UntilInteractable(const Overlay& o) {
        float seconds = 0;
        // Gives up after five simulated seconds without failing by itself. The caller notices
        // through the checks after its tap, since a tap on a step that takes none has no effect.
        while (!Takes(o) && seconds < 5) {
            Frames(1, kFrame);
            seconds += kFrame;
        }
        return seconds;
    }
    // Goes through the pointer instead of calling the dialog's handler, so the overlay's
    // interactable state counts. A missing button ends this helper alone: a failed ASSERT returns
    // from the function it stands in, and the test carries on.
    static void Tap(const Overlay& o) {
        auto* button = o->gameObject().GetComponentInChildren<engine::ui::Button>();
        ASSERT_NE(button, nullptr);
        engine::ui::Pointer::Tap(button->gameObject());
    }
    bool Sent(const std::string& name) const { return std::find(events.begin(), events.end(), name) != events.end(); }

    UiController* ui = nullptr;
    std::shared_ptr<DataModel::CarData> car;
    std::vector<std::string> events;
    std::vector<TutorialStage> savedStages;
};

// Blocking and taking taps are separate states. From the first moment the step keeps taps off the
// screen below it, yet its own button stays dead until wait and fade are over.
TEST_F(ScriptedTutorials, AStepBlocksAtOnceAndTakesTapsOnlyAfterItsWaitAndFade) {
    auto* dialog = Open<TutorialOpenCrate>("TutorialOpenCrate", TutorialStage::OPEN_CRATE);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Blocks(dialog->canvas01));
    EXPECT_FALSE(Takes(dialog->canvas01));
    EXPECT_EQ(dialog->canvas01->alpha, 0);

    Frames(20, kFrame);  // inside the 0.8 s: a tap does nothing
    Tap(dialog->canvas01);
    EXPECT_FALSE(Sent("TUTORIAL_OPEN_CRATE"));
    EXPECT_TRUE(dialog->IsOpened());

    // UntilInteractable counts from its own call, so the 20 frames already run are added. The
    // lower bound allows for rounding in the summed floats, the upper one for three frames, 0.1 s,
    // of stepping.
    const float seconds = 20 * kFrame + UntilInteractable(dialog->canvas01);
    EXPECT_GE(seconds, TutorialDialog::kStepWait + TutorialDialog::kFadeSeconds - 1e-4f);
    EXPECT_LE(seconds, TutorialDialog::kStepWait + TutorialDialog::kFadeSeconds + 3 * kFrame);
    EXPECT_EQ(dialog->canvas01->alpha, 1);
    Tap(dialog->canvas01);
    EXPECT_TRUE(Sent("TUTORIAL_OPEN_CRATE"));
    EXPECT_FALSE(dialog->IsOpened());
    // This dialog announces the crate but leaves the stage where it was.
    EXPECT_EQ(Profile().TutorialProgress, TutorialStage::OPEN_CRATE);
}

// No frame runs between the tap and the checks, which proves there is no gap in which a tap could
// reach the screen between two steps. Note that canvasSlot01 sends the event for slot 03 here.
TEST_F(ScriptedTutorials, ATapHidesItsStepAndTheNextBlocksInTheSameCall) {
    auto* dialog = Open<TutorialCombo>("TutorialCombo", TutorialStage::COMBO);
    UntilInteractable(dialog->canvasSlot01);
    Tap(dialog->canvasSlot01);
    EXPECT_TRUE(Sent("TUTORIAL_PART_SLOT_03"));
    EXPECT_TRUE(HiddenStep(dialog->canvasSlot01));
    EXPECT_TRUE(Blocks(dialog->canvasSelectPart));
    EXPECT_FALSE(Takes(dialog->canvasSelectPart));
    UntilInteractable(dialog->canvasSelectPart);
    Tap(dialog->canvasSelectPart);
    UntilInteractable(dialog->canvasInstall);
    Tap(dialog->canvasInstall);
    // The screen hears the install before the stage moves; then the close step shows.
    EXPECT_EQ(events, (std::vector<std::string>{"TUTORIAL_PART_SLOT_03", "TUTORIAL_PART_SELECT", "TUTORIAL_PART_INSTALL", "SAVE_GAME"}));
    EXPECT_EQ(Profile().TutorialProgress, TutorialStage::COMPLETED);
    EXPECT_TRUE(Blocks(dialog->canvasClose));
}

// Closing all dialogs is a request this tutorial ignores: it is still open and blocking two frames
// later. Skip is a real end, which stores COMPLETED and saves exactly once.
TEST_F(ScriptedTutorials, SkipEndsTheTutorialAndFreesTheScreenWhileCloseAllLeavesTheDialog) {
    auto* dialog = Open<TutorialPartsInstall>("TutorialPartsInstall", TutorialStage::INSTALL_PART_2);
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    Frames(2, kFrame);
    ASSERT_TRUE(dialog->IsOpened());
    EXPECT_TRUE(Blocks(dialog->canvasSlot02));
    Tap(dialog->skipGroup);  // Skip takes taps from the step's first frame on
    EXPECT_FALSE(dialog->IsOpened());
    EXPECT_EQ(Profile().TutorialProgress, TutorialStage::COMPLETED);
    EXPECT_EQ(savedStages, std::vector<TutorialStage>{TutorialStage::COMPLETED});
}

TEST_F(ScriptedTutorials, TheInstallDialogShowsTheStepOfItsStageAndNothingOutsideThem) {
    struct Case {
        TutorialStage stage;
        // A pointer to the member that should be shown, or null where no step belongs to the
        // stage.
        Overlay TutorialPartsInstall::* shown;
    };
    for (const Case& c : {Case{TutorialStage::INSTALL_PART_1, &TutorialPartsInstall::canvasSlot01},
                          Case{TutorialStage::INSTALL_PART_2, &TutorialPartsInstall::canvasSlot02},
                          Case{TutorialStage::INSTALL_PART_3, &TutorialPartsInstall::canvasSlot03},
                          Case{TutorialStage::SECOND_RACE, &TutorialPartsInstall::canvasClose},
                          Case{TutorialStage::COMPLETED, nullptr}, Case{static_cast<TutorialStage>(4242), nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        auto* dialog = Open<TutorialPartsInstall>("TutorialPartsInstall", c.stage);
        Frames(1, kFrame);
        // Exactly the expected overlay may block. The null check comes first, because applying a
        // null member pointer would be undefined behaviour.
        for (const Overlay& o : dialog->overlays) EXPECT_EQ(Blocks(o), c.shown && o == dialog->*c.shown);
        EXPECT_TRUE(dialog->IsOpened());
        // This can fail just in the rows without a step: with nothing shown, Skip must not take
        // taps either.
        EXPECT_FALSE(Takes(dialog->skipGroup) && !c.shown);
        // The dialog is closed and a frame is run, so that the next row's Open starts from a clean
        // screen.
        dialog->Close(false);
        Frames(1, kFrame);
    }
}

// Both dialogs name their third step canvasSlot03 but send the event for slot 05. The exact
// comparison also shows that the tap sends nothing else.
TEST_F(ScriptedTutorials, TheThirdSlotOfInstallAndUpgradeIsSlotFive) {
    auto* install = Open<TutorialPartsInstall>("TutorialPartsInstall", TutorialStage::INSTALL_PART_3);
    UntilInteractable(install->canvasSlot03);
    Tap(install->canvasSlot03);
    EXPECT_EQ(events, std::vector<std::string>{"TUTORIAL_PART_SLOT_05"});
    install->Close(false);
    // Cleared after the close, so that neither the first tap nor the closing counts towards the
    // upgrade dialog's events.
    events.clear();
    auto* upgrade = Open<TutorialPartsUpgrade>("TutorialPartsUpgrade", TutorialStage::UPGRADE_PART_3);
    UntilInteractable(upgrade->canvasSlot03);
    Tap(upgrade->canvasSlot03);
    EXPECT_EQ(events, std::vector<std::string>{"TUTORIAL_PART_SLOT_05"});
}

// Walks the first upgrade through its four taps. The upgrade tap itself leaves the stage alone;
// the tap on the parameters step moves it.
TEST_F(ScriptedTutorials, TheFirstUpgradeMovesTheStageAtTheParametersStepAfterClosingAllDialogs) {
    auto* dialog = Open<TutorialPartsUpgrade>("TutorialPartsUpgrade", TutorialStage::UPGRADE_PART_1);
    for (auto step : {&TutorialPartsUpgrade::canvasSlot01, &TutorialPartsUpgrade::canvasOpenDialog, &TutorialPartsUpgrade::canvasUpgrade}) {
        UntilInteractable(dialog->*step);
        Tap(dialog->*step);
    }
    EXPECT_EQ(Profile().TutorialProgress, TutorialStage::UPGRADE_PART_1);
    EXPECT_TRUE(Blocks(dialog->canvasParametersInfo));
    UntilInteractable(dialog->canvasParametersInfo);
    Tap(dialog->canvasParametersInfo);
    const auto close = std::find(events.begin(), events.end(), "CLOSE_ALL_DIALOGS");
    const auto save = std::find(events.begin(), events.end(), "SAVE_GAME");
    ASSERT_NE(save, events.end());
    // If CLOSE_ALL_DIALOGS was not sent, close equals the end iterator and this comparison fails
    // too, so it needs no check of its own.
    EXPECT_LT(close, save);
    // The stage rule stores the finished stage, so the stage check hands over and closes.
    EXPECT_EQ(Profile().TutorialProgress, TutorialStage::COMPLETED);
    EXPECT_FALSE(dialog->IsOpened());
}

TEST_F(ScriptedTutorials, TheUpgradeDialogOutsideItsStagesHandsOverToThePlayerPathToGlory) {
    auto* dialog = Open<TutorialPartsUpgrade>("TutorialPartsUpgrade", TutorialStage::COMPLETED);
    // Read before any frame runs, because a closed dialog is destroyed and the raw pointer would
    // then be stale.
    EXPECT_FALSE(dialog->IsOpened());
    Frames(1, kFrame);
    bool player = false;
    // Objects waiting for destruction are still listed, so they are skipped; otherwise a dialog on
    // its way out could count as the one handed over to.
    for (engine::GameObject* object : engine().AllObjects())
        player = player || (!object->IsPendingDestroy() && object->GetComponent<TutorialPathToGloryPlayer>());
    EXPECT_TRUE(player);
}

TEST_F(ScriptedTutorials, OnlyTheStyleEditorMovesTheStageAndAFinishedTutorialStaysFinished) {
    struct Case {
        TutorialStage before, after;
        std::vector<TutorialStage> done;
    };
    // A save whose list of done stages already holds every later one ends the tutorial too.
    for (const Case& c : {Case{TutorialStage::OPEN_STYLE_EDITOR, TutorialStage::COMPLETED, {}},
                          Case{TutorialStage::OPEN_STYLE_EDITOR, TutorialStage::COMPLETED, {TutorialStage::COMPLETED}},
                          Case{TutorialStage::COMPLETED, TutorialStage::COMPLETED, {}}}) {
        Profile().TutorialCompleteStages = c.done;
        auto* dialog = Open<TutorialStyleEditor>("TutorialStyleEditor", c.before);
        UntilInteractable(dialog->canvas01);
        Tap(dialog->canvas01);
        EXPECT_FALSE(dialog->IsOpened());
        EXPECT_EQ(Profile().TutorialProgress, c.after);
    }
    // Three rows give two saves: the row that starts at COMPLETED has nothing to move and must not
    // save again.
    EXPECT_EQ(savedStages, std::vector<TutorialStage>(2, TutorialStage::COMPLETED));
    savedStages.clear();
    // The contrast to the style editor: the crate dialog is tapped in the same way, but neither
    // moves the stage nor saves.
    auto* crate = Open<TutorialOpenCrate>("TutorialOpenCrate", TutorialStage::OPEN_CRATE);
    UntilInteractable(crate->canvas01);
    Tap(crate->canvas01);
    EXPECT_EQ(Profile().TutorialProgress, TutorialStage::OPEN_CRATE);
    EXPECT_TRUE(savedStages.empty());
}

// The dialog is tried over an open garage and over the map. In both cases one garage must be left
// at the end, initialised with the active car's model.
TEST_F(ScriptedTutorials, TheGarageStepInitialisesAnOpenGarageAgainInsteadOfOpeningASecond) {
    for (const char* path : {"Ui/Screens/Garage", "Ui/Screens/Map"})
        engine::ui::RegisterTemplate(path, [](engine::GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            root.AddComponent<RecordingScreen>();
        });
    for (ScreenType under : {ScreenType::Garage, ScreenType::Map}) {
        SCOPED_TRACE(static_cast<int>(under));
        ui->ShowScreen(under, std::string("first"), false);
        auto* dialog = Open<TutorialCarlistToGarage>("TutorialCarlistToGarage", TutorialStage::OPEN_STYLE_EDITOR);
        // The dialog closes during the frames below, so it is watched through a handle; the raw
        // pointer must not be used after them.
        const auto handle = dialog->GetHandle<TutorialCarlistToGarage>();
        UntilInteractable(dialog->canvas01);
        Tap(dialog->canvas01);
        dialog->OnClickOpenGarage();  // a second tap on the target, behind the splash
        // A closed dialog is destroyed: its handle reads empty then.
        for (int frame = 0; frame < 300 && handle && handle->IsOpened(); ++frame) Frames(1, kFrame);
        ASSERT_FALSE(handle && handle->IsOpened());
        int garages = 0;
        for (ScreenController* screen : ui->Screens()) garages += screen->Type == ScreenType::Garage;
        EXPECT_EQ(garages, 1);
        auto* garage = ui->GetOpenedScreen<RecordingScreen>(ScreenType::Garage);
        ASSERT_NE(garage, nullptr);
        // Over the garage the same screen holds "first" and then "hatch_gt", two entries. Over the
        // map the garage is created new and holds one. A second tap that got through would add an
        // entry.
        EXPECT_EQ(garage->given.size(), under == ScreenType::Garage ? 2u : 1u);
        EXPECT_EQ(std::any_cast<std::string>(garage->given.back()), "hatch_gt");
        SplashScreenController::Instance()->HideImmidiately();
        Frames(2, kFrame);
    }
}

// The same close step has two outcomes. Over the map it opens the race tutorial; over another
// screen it goes back to the map, saves and closes all dialogs, and no race tutorial appears.
TEST_F(ScriptedTutorials, ThePlayerPathToGloryClosesIntoTheRaceTutorialOverTheMapElseReturnsToItAndSaves) {
    engine::ui::RegisterTemplate("Ui/Screens/Map", [](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<RecordingScreen>();
    });
    for (ScreenType under : {ScreenType::Map, ScreenType::CarUpgradeCards}) {
        SCOPED_TRACE(static_cast<int>(under));
        ui->ShowScreen(under, {}, false);
        // Dropped here so that events sent while the screen was shown do not mix with the order
        // checked below.
        events.clear();
        auto* dialog = Open<TutorialPathToGloryPlayer>("TutorialPathToGloryPlayer", TutorialStage::COMPLETED);
        const auto handle = dialog->GetHandle<TutorialPathToGloryPlayer>();
        dialog->OnClickPrize();  // straight to the close step
        UntilInteractable(dialog->canvasClose);
        Tap(dialog->canvasClose);
        // Over the map the condition is false from the start and no frame runs here, so the single
        // frame after the loop is the one in which the hand-over has to happen. From the other
        // screen the loop waits up to ten seconds for the map.
        for (int frame = 0; frame < 300 && ui->GetCurrentScreen()->Type != ScreenType::Map; ++frame) Frames(1, kFrame);
        Frames(1, kFrame);
        int races = 0;
        for (engine::GameObject* object : engine().AllObjects())
            races += !object->IsPendingDestroy() && object->GetComponent<TutorialSecondRace>() != nullptr;
        EXPECT_EQ(races, under == ScreenType::Map ? 1 : 0);
        if (under == ScreenType::Map) {
            EXPECT_FALSE(handle && handle->IsOpened()) << "a closed dialog is destroyed, or at least closed";
        } else {
            const auto save = std::find(events.begin(), events.end(), "SAVE_GAME");
            const auto close = std::find(events.begin(), events.end(), "CLOSE_ALL_DIALOGS");
            ASSERT_NE(close, events.end());
            // A missing SAVE_GAME leaves save at the end iterator, which is not less than close,
            // so that case fails here as well.
            EXPECT_LT(save, close) << "saved on the map before all dialogs close";
        }
        SplashScreenController::Instance()->HideImmidiately();
        // The next pass expects no race tutorial at all, so nothing of this pass may stay open.
        ui->CloseAllScreens();
        Frames(2, kFrame);
    }
}

// A video that failed leaves the free crate in the market: the close step may say "Done!" only
// once the free item was taken, whenever the video's answer comes.
TEST_F(ScriptedTutorials, TheFreeCrateCloseStepSaysDoneOnlyOnceTheCrateCame) {
    auto* dialog = Open<TutorialMarketFreeCrateController>("TutorialMarketFreeCrate", TutorialStage::MARKET_FREE_CRATE);
    ASSERT_NE(dialog, nullptr);
    // Looks the label up again on each call, since the text changes while the step is shown. A
    // missing label gives "no hint", which fails the comparison with a readable message.
    const auto hint = [&] {
        for (engine::GameObject* child : dialog->canvasClose->gameObject().children())
            if (child->name() == "Hint") return child->GetComponent<engine::ui::Text>()->text;
        return std::string("no hint");
    };
    dialog->OnClickOpen();  // straight to the close step, no video answered yet
    UntilInteractable(dialog->canvasClose);
    EXPECT_EQ(hint(), "No crate this time: the free crate is still yours to take in the market. Close the market.");
    // The video's answer took the free item.
    Profile().freeMarketItemTimer = Profile().freeMarketItemTimer + TimeSpan::FromHours(1);
    // One frame with the step already open is enough: the hint follows the profile's timer and is
    // not fixed when the step appears.
    Frames(1, kFrame);
    EXPECT_EQ(hint(), "Done! Close the market.");
}

// With an active car the limit is three finishes: 2 closes the dialog at once, 3 and 7 let it run.
// Without an active car it runs although the car in the profile has 0 finishes.
TEST_F(ScriptedTutorials, TheCarPathToGloryRunsOnlyForACarOfThreeFinishesOrNone) {
    struct Case {
        int finishes;
        bool activeCar, runs;
    };
    for (const Case& c : {Case{0, true, false}, Case{1, true, false}, Case{2, true, false}, Case{3, true, true},
                          Case{7, true, true}, Case{0, false, true}}) {
        SCOPED_TRACE(c.finishes);
        car->FinishCount = c.finishes;
        Profile().ActiveCarModel = c.activeCar ? std::optional<std::string>("hatch_gt") : std::nullopt;
        auto* dialog = Open<TutorialPathToGloryCar>("TutorialPathToGloryCar", TutorialStage::PATH_TO_GLORY_CAR);
        EXPECT_EQ(dialog->IsOpened(), c.runs);
        if (c.runs) {
            EXPECT_TRUE(Blocks(dialog->canvasButtonPath));
        }
        // In the rows that must not run the dialog has closed itself, so it is closed here just
        // when it is still open.
        if (dialog->IsOpened()) dialog->Close(false);
        Frames(1, kFrame);
    }
}

TEST_F(ScriptedTutorials, MapTutorialFadesLastTwoFramesAndEndAtFullOrNone) {
    // The durations cover no time at all, less than one frame, and several frames: 0.3 s is nine
    // of them.
    for (float seconds : {0.0f, kFrame / 2, 0.3f}) {
        SCOPED_TRACE(seconds);
        auto& object = engine().CreateObject("Panel");
        auto& group = object.AddComponent<engine::ui::CanvasGroup>();
        auto& host = engine().CreateObject("Host").AddComponent<engine::ui::RectTransform>();
        std::vector<float> seen;
        bool ended = false;
        // Handle and duration come in as parameters and not as captures: a coroutine keeps its
        // parameters in its own frame, while captures would die with the temporary lambda at the
        // end of this statement. The two references point to locals that outlive the loop below.
        host.StartRoutine([](engine::Handle<engine::ui::CanvasGroup> g, float s, std::vector<float>& out, bool& done) -> engine::Routine {
            co_yield MapTutorialFades::FadeIn(g, s);
            out.push_back(g->alpha);
            EXPECT_TRUE(g->interactable && g->blocksRaycasts);
            co_yield MapTutorialFades::FadeOut(g, s);
            out.push_back(g->alpha);
            done = true;
        }(group.GetHandle<engine::ui::CanvasGroup>(), seconds, seen, ended));
        int frames = 0;
        while (!ended && frames < 100) {
            Frames(1, kFrame);
            ++frames;
        }
        ASSERT_TRUE(ended);
        // Two fades of at least two frames each make four, even with a duration of 0.
        EXPECT_GE(frames, 4);
        // Compared exactly, so a fade has to set its end value; stopping close to 1 or 0 is not
        // enough.
        EXPECT_EQ(seen, (std::vector<float>{1, 0}));
    }
}

// Two gates stand before step _03, and the test opens them one at a time: first canContinue, then
// a resource in the profile. After each change 60 frames, two seconds, give the dialog time to go
// too far.
TEST_F(ScriptedTutorials, MapTutorialHoldsItsCrateStepUntilItMayGoOnAndHoldsResources) {
    auto* dialog = ui->ShowDialog<MapTutorial>("MapTutorial");
    ASSERT_NE(dialog, nullptr);
    dialog->canContinue = false;
    Profile().Resources.clear();
    Frames(40, kFrame);
    ASSERT_TRUE(Takes(dialog->_01));
    Tap(dialog->_01);
    Frames(30, kFrame);
    ASSERT_TRUE(Takes(dialog->_02));
    Tap(dialog->_02);
    Frames(60, kFrame);
    EXPECT_TRUE(Sent("TUTORIAL_OPEN_CRATE"));
    EXPECT_FALSE(Blocks(dialog->_03));
    dialog->canContinue = true;
    Frames(60, kFrame);
    // The dialog sets the flag back once it has passed the gate, so this shows that it now waits
    // at the resource and no longer at canContinue.
    EXPECT_FALSE(dialog->canContinue);
    EXPECT_FALSE(Blocks(dialog->_03));  // no resource yet
    Profile().Resources["silver"] = 1;
    Frames(60, kFrame);
    EXPECT_TRUE(Takes(dialog->_03));
}

}  // namespace
