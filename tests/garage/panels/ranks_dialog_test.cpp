/** @file ranks_dialog_test.cpp The ranks dialog: items, the points marker, claiming, the tutorial hand-off and bad data. */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/rewards_controller.h"
#include "garage/panels/panel_templates.h"
#include "garage/panels/ranks_info_dialog_controller.h"
#include "garage/state/car_context_manager.h"
#include "profile/base64.h"
#include "profile/security_utils.h"
#include "profile/tutorial_stage.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/global_settings.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

namespace {

// Sets up a player who owns hatch_gt, has finished the tutorial and holds 1000 silver. Tests open
// the dialog through Open with a number of points, claim through its items, and read the effects
// from the profile and from the recorded events.
class RanksDialog : public testing_support::GlobalsTest {
protected:
    RanksDialog() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        // The car is converted from the configuration loaded just above; at() throws if the model
        // is missing there.
        car = ConfigurationsExtensions::ToCarData(*GlobalData::Configurations->Cars_dic.at("hatch_gt"));
        GlobalData::UserProfile->Cars.push_back(car);
        Profile().ActiveCarModel = "hatch_gt";
        Profile().TutorialProgress = TutorialStage::COMPLETED;
        Profile().Resources["silver"] = 1000;
        engine().CreateObject("CarContextManager").AddComponent<CarContextManager>();
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        PanelTemplates::RegisterRanksDialog();
        Frames(1);
        SplashScreenController::Instance()->HideImmidiately();
        // Listening starts after the set-up frame, so events raised while the objects were being
        // created are not recorded.
        for (const char* name : {"SAVE_GAME", "CAR_RANK_UPDATED"}) EventManager::AddEventListener(name, Handler());
    }
    ~RanksDialog() override {
        // Handler() builds a new handler from the same object and method, which has to match the
        // one added. One left behind would call into a destroyed fixture.
        for (const char* name : {"SAVE_GAME", "CAR_RANK_UPDATED"}) EventManager::RemoveEventListener(name, Handler());
        GlobalData::UserProfile.reset();
    }

    // Takes the built-in configuration through its layers (Base64, decryption, JSON), lets the
    // caller edit the document and loads the result as the current one. Call it before Open, since
    // the items are built from the configuration when the dialog is initialized. The car made in
    // the constructor is not rebuilt.
    static void LoadChanged(const std::function<void(nlohmann::json&)>& change) {
        const auto asset = ResourcesManager::Load<engine::TextAsset>(GlobalSettings::PATH_CONFIG_INBUILD);
        auto document = nlohmann::json::parse(*SecurityUtils::Decrypt(*Base64::Decode(asset->text), SecurityUtils::ConfigPassPhrase(), nullptr));
        change(document);
        GlobalData::Configurations = Configurations::Load(document.dump());
    }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }
    // Sets the points before the dialog reads them in Initialize, then runs two frames so that
    // items and marker can be examined. Returns null if the dialog was not shown.
    RanksInfoDialogController* Open(int points) {
        car->FinishCount = points;
        auto* dialog = ui->ShowDialog<RanksInfoDialogController>("RanksInfoDialog");
        if (dialog) dialog->Initialize(car);
        Frames(2);
        return dialog;
    }
    // Gives an empty list both when the car has no record and when its record has no claims; a
    // test that cares about the difference has to look at SeriesCarRewards itself.
    std::vector<int> Claimed() {
        for (const auto& record : Profile().SeriesCarRewards)
            if (record.CarModel == "hatch_gt") return record.ClaimedRewards;
        return {};
    }
    static engine::GameObject* Item(RanksInfoDialogController* dialog, std::size_t i) {
        return dialog->scroller->content->children().at(i);
    }
    static float MarkerX(RanksInfoDialogController* dialog) { return dialog->currentPointsGO->anchoredPosition().x; }
    static float Width(engine::GameObject* item) { return item->GetComponent<engine::ui::RectTransform>()->sizeDelta().x; }
    void OnEvent(Events::Event& e) { events.push_back(e.Type()); }
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &RanksDialog::OnEvent); }

    std::shared_ptr<DataModel::CarData> car;
    UiController* ui = nullptr;
    std::vector<std::string> events;
};

TEST_F(RanksDialog, AtNoPointsTheMarkerStartsRankTwoAndNothingCanBeClaimed) {
    RanksInfoDialogController* dialog = Open(0);
    ASSERT_TRUE(dialog);
    // Rank 1 is where a car begins and has no item, so items[i] stands for rank i + 2.
    ASSERT_EQ(dialog->items.size(), 4u) << "ranks 2 to 5";
    EXPECT_EQ(dialog->items.front()->RankText.Get(), "2");
    for (const auto& item : dialog->items) EXPECT_FALSE(item->CanClaimNext.Get());
    EXPECT_EQ(dialog->currentPointsGO->gameObject().parent(), Item(dialog, 0));
    EXPECT_FLOAT_EQ(MarkerX(dialog), 0);
    EXPECT_EQ(dialog->currentPoints->text, "0");
    // A negative experience counts as none.
    dialog = Open(-40);
    // The negative count is treated as 0 for the progress as well as for the text.
    EXPECT_FLOAT_EQ(dialog->items.front()->Progress.Get(), 0);
    EXPECT_EQ(dialog->currentPoints->text, "0");
}

TEST_F(RanksDialog, AtRankThreesThresholdItIsClaimableWithFullProgressAndTheMarkerAtItsEnd) {
    RanksInfoDialogController* dialog = Open(150);
    ASSERT_EQ(dialog->items.size(), 4u);
    const auto& rank3 = dialog->items[1];
    EXPECT_EQ(rank3->RankText.Get(), "3");
    EXPECT_TRUE(rank3->CanClaimNext.Get());
    EXPECT_FLOAT_EQ(rank3->Progress.Get(), 1);
    EXPECT_FALSE(dialog->items[2]->CanClaimNext.Get());
    EXPECT_EQ(dialog->currentPointsGO->gameObject().parent(), Item(dialog, 1));
    // Exactly on the threshold, the marker stays with the rank just reached, at the far edge of
    // its item, and does not move to the start of the next one.
    EXPECT_FLOAT_EQ(MarkerX(dialog), Width(Item(dialog, 1)));
}

TEST_F(RanksDialog, AClaimGrantsTheRanksPrizeOnceThenSavesAndTellsTheRank) {
    RanksInfoDialogController* dialog = Open(700);
    ASSERT_EQ(dialog->items.size(), 4u);
    EXPECT_EQ(dialog->items[0]->Reward(), "silver:800") << "rank 2: the first tour prize";
    // Rank r takes prize r - 2, limited to the last in the list, so a high rank still gets
    // something when there are fewer prizes than ranks.
    EXPECT_EQ(dialog->items[2]->Reward(), "bp_hatch_gt:5") << "past the list: the last";
    dialog->items[0]->OnClaimNext();
    // The second call must change nothing: silver goes from 1000 to 1800, not 2600, and a single
    // pair of events is recorded.
    dialog->items[0]->OnClaimNext();
    EXPECT_EQ(Profile().Resources["silver"], 1800);
    EXPECT_EQ(Claimed(), std::vector<int>{2});
    EXPECT_TRUE(dialog->items[0]->IsClaimedNext.Get());
    EXPECT_FALSE(dialog->items[0]->CanClaimNext.Get());
    // The order matters here: the save is requested before the new rank is announced.
    EXPECT_EQ(events, (std::vector<std::string>{"SAVE_GAME", "CAR_RANK_UPDATED"}));
    Frames(1);
    EXPECT_TRUE(engine().FindObjectOfType<RewardsController>());
    // Rank 4 is claimed while rank 3 is still open, so ranks need not be claimed in sequence.
    dialog->items[2]->OnClaimNext();
    EXPECT_EQ(Profile().Resources["bp_hatch_gt"], 5);
    EXPECT_EQ(Claimed(), (std::vector<int>{2, 4}));
}

TEST_F(RanksDialog, ARewardThatOpensNoCrateStaysToBeClaimed) {
    // "crate_cards" reads as a crate, but the player's league has no row of its type.
    LoadChanged([](nlohmann::json& d) {
        // With a single prize in the list, all the ranks fall back to it.
        for (auto& row : d["Cars"])
            if (row["id"] == "hatch_gt") row["tourPrizes"] = {"crate_cards"};
    });
    RanksInfoDialogController* dialog = Open(700);
    ASSERT_FALSE(dialog->items.empty());
    dialog->items[0]->OnClaimNext();
    // The claim is recorded only if the reward could be given. Otherwise the player would lose it,
    // as a claimed rank cannot be claimed again.
    EXPECT_TRUE(Claimed().empty());
    EXPECT_TRUE(dialog->items[0]->CanClaimNext.Get());
    EXPECT_FALSE(dialog->items[0]->IsClaimedNext.Get());
    EXPECT_EQ(std::count(events.begin(), events.end(), "CAR_RANK_UPDATED"), 0);
}

TEST_F(RanksDialog, AClaimOnlyMovesTheTutorialForward) {
    struct Case {
        TutorialStage before, after;
    };
    // The first two stages stay as they are, while UPGRADE_PART_3 moves on to PATH_TO_GLORY_CAR.
    for (const Case& c : {Case{TutorialStage::COMBO, TutorialStage::COMBO}, Case{TutorialStage::OPEN_STYLE_EDITOR, TutorialStage::OPEN_STYLE_EDITOR},
                          Case{TutorialStage::UPGRADE_PART_3, TutorialStage::PATH_TO_GLORY_CAR}}) {
        Profile().TutorialProgress = c.before;
        Profile().TutorialCompleteStages.clear();
        // Without this, rank 2 would count as claimed from the previous round and OnClaimNext
        // would do nothing.
        Profile().SeriesCarRewards.clear();
        RanksInfoDialogController* dialog = Open(60);
        ASSERT_FALSE(dialog->items.empty());
        dialog->items[0]->OnClaimNext();
        EXPECT_EQ(Profile().TutorialProgress, c.after) << static_cast<int>(c.before);
        // THIRD_RACE is marked complete in all three cases, even where the current stage does not
        // move.
        EXPECT_NE(std::find(Profile().TutorialCompleteStages.begin(), Profile().TutorialCompleteStages.end(), TutorialStage::THIRD_RACE),
                  Profile().TutorialCompleteStages.end());
        // Closes the dialog and lets a frame pass so that the next round opens its own.
        dialog->Close(false);
        Frames(1);
    }
}

TEST_F(RanksDialog, BadDataIsReadSoundly) {
    // Rows out of order are read by their thresholds; a car without prizes claims nothing.
    LoadChanged([](nlohmann::json& d) {
        std::reverse(d["CarRacingRewards"].begin(), d["CarRacingRewards"].end());
        for (auto& row : d["Cars"])
            if (row["id"] == "hatch_gt") row["tourPrizes"] = nlohmann::json::array();
    });
    EXPECT_TRUE(Profile().SeriesCarRewards.empty());
    RanksInfoDialogController* dialog = Open(200);
    // The rows were reversed, yet the items still run from rank 2 to rank 5.
    ASSERT_EQ(dialog->items.size(), 4u);
    EXPECT_EQ(dialog->items[0]->RankText.Get(), "2");
    EXPECT_EQ(dialog->items[3]->RankText.Get(), "5");
    EXPECT_EQ(Claimed(), std::vector<int>{}) << "a car without its record gets one";
    // Claimed() alone could not show this, as it is empty with or without a record; the size
    // proves that opening the dialog added one.
    ASSERT_EQ(Profile().SeriesCarRewards.size(), 1u);
    // 200 points is past rank 2, so it is the missing prize that blocks the claim.
    EXPECT_FALSE(dialog->items[0]->CanClaimNext.Get());
    // Calls the handler directly, although the item offers no claim, to show that it checks for
    // itself: nothing is recorded and no event is sent.
    dialog->items[0]->OnClaimNext();
    EXPECT_TRUE(Claimed().empty());
    EXPECT_TRUE(events.empty());
    // An empty table shows no items.
    LoadChanged([](nlohmann::json& d) { d["CarRacingRewards"] = nlohmann::json::array(); });
    dialog = Open(200);
    EXPECT_TRUE(dialog->items.empty());
    // The scroller is checked too, since an empty item list would not reveal objects left in the
    // view.
    EXPECT_TRUE(dialog->scroller->content->children().empty());
}

}  // namespace
