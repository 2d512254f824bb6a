/** @file championship_result_test.cpp The championship result: the stored time, its colour, the comparison with the last run, the ways on and the blur. */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "car/drive/player_car_control.h"
#include "car/look/car.h"
#include "car/look/effects/blur_vig.h"
#include "competition/chain/chain_dialogs_fixture.h"
#include "competition/chain/championship_result_controller.h"
#include "engine/camera.h"
#include "engine/ui/canvas.h"
#include "race/race_member.h"
#include "race/screens/results/championship_result_dialog.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_name_constants.h"

namespace {

// Checks what the championship result dialog stores in the profile and shows for a run. No race is
// driven: the constructor builds the player's member, car and control by hand, and Run sets the
// stored time and the finish time before it opens the dialog and calls Initialize. The profile's
// ChampionshipLastID and the key of the saves are both "101", which is how the dialog finds the
// entry to compare and overwrite. The events are cleared just before Initialize, so a test counts
// only what the result itself dispatches.
class ChampionshipResultTest : public testing_support::ChainDialogsTest {
protected:
    ChampionshipResultTest() {
        auto data = std::make_shared<DataModel::CarData>();
        data->Id = "run";
        data->Model = "hatch_gt";
        race.PlayerMember = std::make_shared<RaceMember>(data, RaceMemberType::Player);
        car = std::make_unique<Car>(*data);
        control = &engine().CreateObject("PlayerCar").AddComponent<PlayerCarControl>();
        // The dialog is handed the car; the finish time that Run sets lies on this component
        // behind it.
        car->controlComp = control;
        user->UserProfileData->ChampionshipLastID = "101";
    }
    /// The dialog of a run of `seconds` after a stored time of `last` (none: no entry).
    ChampionshipResultController* Run(bool won, float seconds, std::optional<float> last) {
        // A `last` of 0 makes an entry with time 0, while none leaves no entry at all; the dialog
        // treats the two differently.
        auto& saves = user->UserProfileData->ChampionshipSave;
        saves.clear();
        if (last) saves["101"].time = *last;
        control->finishElapsedTime = seconds;
        auto* dialog = Open<ChampionshipResultController>(DialogNameConstants::CHAMPIONSHIP_RESULT);
        if (!dialog) return nullptr;
        events.clear();
        dialog->Initialize(won, race, {car.get()});
        // The panel appears some frames after Initialize. The outcome is not checked here, so the
        // dialog comes back even if the panel never showed.
        FramesUntil([&] { return dialog->resultPanel->activeSelf(); }, 60);
        return dialog;
    }
    // A panel that is on under a hidden parent counts as hidden, and so does a missing one.
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeInHierarchy(); }
    // None means that there is no entry, which is not the same as a stored 0.
    std::optional<float> Stored() const {
        const auto& saves = user->UserProfileData->ChampionshipSave;
        const auto it = saves.find("101");
        return it == saves.end() ? std::nullopt : std::optional(it->second.time);
    }

    RaceData race;
    std::unique_ptr<Car> car;
    PlayerCarControl* control = nullptr;
};

TEST_F(ChampionshipResultTest, TheLatestRunIsStoredAndComparedWithTheLastByColourPanelAndDifference) {
    enum Colour { Neutral, Positive, Negative };
    // `compared` is for the panel of the last result, `faster` and `slower` for the two marks. An
    // equal time sets only the first.
    struct Case {
        float last, run;
        Colour colour;
        bool compared, faster, slower;
        const char* time;
        const char* delta;
    };
    // 12.25 and 12.5 are exact as floats, so 12.5 then 12.25 gives exactly -0.25, shown as
    // "-00.250 s". A difference of 0 takes the minus sign and the negative colour but neither
    // mark. A last time of 0 means no comparison, and 61.2 stays in seconds with no minutes split
    // off.
    for (const Case& c : {Case{0, 12.5f, Neutral, false, false, false, "12.500 s", ""},
                          Case{12.5f, 12.25f, Positive, true, true, false, "12.250 s", "-00.250 s"},
                          Case{12.25f, 12.5f, Negative, true, false, true, "12.500 s", "+00.250 s"},
                          Case{12.25f, 12.25f, Negative, true, false, false, "12.250 s", "-00.000 s"},
                          Case{0, 61.2f, Neutral, false, false, false, "61.200 s", ""}}) {
        auto* dialog = Run(true, c.run, c.last);
        ASSERT_NE(dialog, nullptr);
        const std::string which = std::to_string(c.last) + " then " + std::to_string(c.run);
        // The old time has to be read before the new one overwrites it, or each difference would
        // come out as 0.
        EXPECT_EQ(dialog->lastSeconds, c.last) << which;
        EXPECT_EQ(Stored(), c.run) << which << ": the latest time, better or worse";
        EXPECT_EQ(std::count(events.begin(), events.end(), "SAVE_GAME"), 1) << which;
        EXPECT_EQ(dialog->currentTime->text, c.time) << which;
        const engine::ui::Color expected = c.colour == Neutral ? dialog->neutralResult
                                           : c.colour == Positive ? dialog->positiveResult
                                                                  : dialog->negativeResult;
        EXPECT_EQ(dialog->currentTime->color, expected) << which;
        EXPECT_EQ(Shown(dialog->lastResultPanel), c.compared) << which;
        EXPECT_EQ(Shown(dialog->lastPositiveResultPanel), c.faster) << which;
        EXPECT_EQ(Shown(dialog->lastNegativeResultPanel), c.slower) << which;
        if (c.compared) {
            for (const auto& text : dialog->deltaResultTime) EXPECT_EQ(text->text, c.delta) << which;
        }
        dialog->Close(false);
        Frames(1);
    }
}

TEST_F(ChampionshipResultTest, ALostRunAMissingEntryAMissingCarOrAnUnreadableTimeStoreNothing) {
    // 12.0 would beat the stored 12.5, so only the lost race can keep it from being stored.
    auto* lost = Run(false, 12.0f, 12.5f);
    EXPECT_EQ(Stored(), 12.5f);
    EXPECT_EQ(lost->currentTime->text, "00.000 s");
    EXPECT_EQ(lost->currentTime->color, lost->negativeResult);
    EXPECT_FALSE(Shown(lost->lastResultPanel));
    lost->Close(false);

    // The time is shown, but no entry is made for it and no save is asked for.
    auto* noEntry = Run(true, 12.0f, std::nullopt);
    EXPECT_FALSE(Stored());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(noEntry->currentTime->text, "12.000 s");
    EXPECT_FALSE(Shown(noEntry->lastResultPanel));
    noEntry->Close(false);

    // NaN compares false with everything, so a test such as "not above zero" and one such as
    // "below zero" part ways here. It must end like a run without a time and leave the stored 12.5
    // alone.
    auto* unreadable = Run(true, std::numeric_limits<float>::quiet_NaN(), 12.5f);
    EXPECT_EQ(Stored(), 12.5f);
    EXPECT_EQ(unreadable->currentTime->text, "00.000 s");
    EXPECT_EQ(unreadable->currentTime->color, unreadable->negativeResult);
    unreadable->Close(false);

    // Opened without Run, which would hand over the car; with an empty list there is no finish
    // time to read.
    auto* noCar = Open<ChampionshipResultController>(DialogNameConstants::CHAMPIONSHIP_RESULT);
    user->UserProfileData->ChampionshipSave["101"].time = 12.5f;
    noCar->Initialize(true, race, {});
    FramesUntil([&] { return noCar->resultPanel->activeSelf(); }, 60);
    EXPECT_EQ(Stored(), 12.5f);
    EXPECT_EQ(noCar->currentTime->text, "00.000 s");
    EXPECT_EQ(noCar->currentTime->color, noCar->negativeResult);
}

TEST_F(ChampionshipResultTest, RetryIsSetBeforeTheHideAndEachButtonActsOnceAndTheBlurFadesIn) {
    auto& camera = engine().CreateObject("Main Camera").AddComponent<engine::Camera>();
    auto* dialog = Run(true, 12.0f, 12.5f);
    const auto handle = dialog->GetHandle<ChampionshipResultController>();
    // The flag is up while the dialog is still open, so whatever reacts to the hide can already
    // read it.
    dialog->OnRetryHandler();
    EXPECT_TRUE(user->RetryCurrentChampionship) << "set before the hide";
    EXPECT_TRUE(dialog->IsOpened());
    // Next after Retry must change nothing: the dialog is already on its way out, and the flag
    // still stands once it is gone.
    dialog->OnNextBtnHandler();
    ASSERT_TRUE(FramesUntil([&] { return !handle; }, 60));
    EXPECT_TRUE(user->RetryCurrentChampionship);

    // 1 s of delay, then 0.5 s to the full blur; it stays after the dialog.
    FramesUntil([&] { return camera.gameObject().GetComponent<BlurVig>() != nullptr; }, 120);
    auto* blur = camera.gameObject().GetComponent<BlurVig>();
    ASSERT_NE(blur, nullptr);
    // Counted from the frame the component appeared; at 60 frames a second these are the 0.5 s of
    // the fade. The dialog is gone by now, so the blur cannot depend on it.
    Frames(30);
    EXPECT_NEAR(blur->intensity, 0.2f, 1e-5);
    EXPECT_NEAR(blur->blur, 1.0f, 1e-5);
}

}  // namespace

TEST_F(ChampionshipResultTest, TheDialogOfItsNameAnswersWhatThePostRaceSequenceAsksAndStoresTheRunItIsHanded) {
    // Slower than the run below, and neither 0 nor equal to it, so the stored 12.5 can only come
    // from Initialize.
    user->UserProfileData->ChampionshipSave["101"].time = 20;
    control->finishElapsedTime = 12.5f;
    // The race knows the dialog only by its name and by this question; a dialog that does not
    // answer it would be skipped silently.
    auto* results = Open<IChampionshipResultDialog>(DialogNameConstants::CHAMPIONSHIP_RESULT);
    ASSERT_NE(results, nullptr);
    // A cast across from the interface: it gives null unless the object also derives from
    // DialogController.
    EXPECT_NE(dynamic_cast<DialogController*>(results), nullptr) << "the race waits for it as a dialog";
    results->Initialize(true, race, {car.get()});
    // Read without running a frame, so the time must be stored within Initialize and not when the
    // panel appears.
    EXPECT_EQ(Stored(), 12.5f);
}
