/** @file tuning_prizes_panel_test.cpp The tuning track: reached stages, the next one, the scroll and the prizes shown. */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_builder.h"
#include "garage/panels/tuning_prizes_panel_controller.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

// Gives the profile one hatch_gt and makes it the active car. Show() then sets that car's tuning
// points and builds a panel from them.
class TuningTrackPanel : public testing_support::GlobalsTest {
protected:
    TuningTrackPanel() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        GlobalData::UserProfile = std::make_shared<UserData>();
        auto car = ConfigurationsExtensions::ToCarData(*GlobalData::Configurations->Cars_dic.at("hatch_gt"));
        GlobalData::UserProfile->Cars.push_back(car);
        Profile().ActiveCarModel = "hatch_gt";
        Frames(1);
    }
    ~TuningTrackPanel() override { GlobalData::UserProfile.reset(); }
    DataModel::ProfileData& Profile() { return *GlobalData::UserProfile->UserProfileData; }

    TuningPrizesPanelController& Show(int points) {
        // The points must be in the profile before UpdatePrizes reads them. The assignment
        // replaces the whole table, so points from an earlier Show() do not linger.
        Profile().CarTunings = {{std::string("hatch_gt"), points}};
        auto& object = engine().CreateObject("Tuning");
        auto& panel = object.AddComponent<TuningPrizesPanelController>();
        // The scroll view is attached before UpdatePrizes, which has to move it to the selected
        // stage.
        panel.scrollrect = engine::ui::AddScrollView(object, "List").GetHandle<engine::ui::ScrollRect>();
        panel.UpdatePrizes();
        // Two frames pass before a test reads the scroll position.
        Frames(2);
        return panel;
    }
    // Writes one token per stage: "c" when claimed or "-" when not, then "S" if selected, then a
    // space. "c -S - " means the first is claimed and the second is next.
    static std::string States(const TuningPrizesPanelController& panel) {
        std::string s;
        for (const auto& item : panel.context->TuningPrizes)
            s += std::string(item->IsClaimed.Get() ? "c" : "-") + (item->IsSelected.Get() ? "S" : "") + " ";
        return s;
    }
};

TEST_F(TuningTrackPanel, ReachedStagesAreClaimedAndTheNextIsSelectedAndScrolledTo) {
    struct Case {
        int points;
        const char* states;
        float scroll;
    };
    // The built-in track: 0, 10, 25, 50, 100 and 200 points.
    for (const Case& c : {Case{0, "c -S - - - - ", 1.0f / 5}, Case{25, "c c c -S - - ", 3.0f / 5},
                          Case{500, "c c c c c cS ", 1}}) {
        SCOPED_TRACE(c.points);
        TuningPrizesPanelController& panel = Show(c.points);
        // With 25 points, stages 0, 10 and 25 are reached, so index 3 is selected and the scroll
        // is 3 of 5 steps. With 500 nothing is left to reach, and the last stage stays selected
        // although claimed.
        EXPECT_EQ(States(panel), c.states);
        // A normalized y of 1 is the top of the list, so 3/5 of the way down reads as 0.4.
        EXPECT_FLOAT_EQ(panel.scrollrect->normalizedPosition().y, 1 - c.scroll) << "the list runs top down";
        for (const auto& item : panel.context->TuningPrizes)
            EXPECT_FLOAT_EQ(item->IsClaimedAlpha.Get(), item->IsClaimed.Get() ? 0.5f : 1);
        // The first stage carries no prize, which matches FirstPrize giving an empty id for stage
        // 1.
        EXPECT_FALSE(panel.context->TuningPrizes[0]->IsShowPrizes.Get());
        EXPECT_TRUE(panel.context->TuningPrizes[1]->IsShowPrizes.Get());
    }
}

TEST_F(TuningTrackPanel, PrizesShowTheirAmountsAboveOneAndTheLastEntryBeyondTheList) {
    // A copy, not a reference; a reference would compare the resources with themselves.
    const auto held = Profile().Resources;
    TuningPrizesPanelController& panel = Show(500);
    EXPECT_EQ(Profile().Resources, held) << "reached stages pay nothing";
    const auto& items = panel.context->TuningPrizes;
    // Fatal on failure, because the checks below index up to 5.
    ASSERT_EQ(items.size(), 6u);
    ASSERT_TRUE(items[1]->prizeConfig);
    EXPECT_EQ(items[1]->prizeConfig->id, "silver");
    EXPECT_EQ(items[1]->PrizeAmount.Get(), "<color=#E0E0E0>500</color>");
    EXPECT_EQ(items[1]->prizeConfigVip->id, "silver");
    EXPECT_EQ(items[1]->PrizeAmountVip.Get(), "<color=#E0E0E0>1000</color>");
    EXPECT_EQ(items[3]->prizeConfig->id, "key_for_crate");
    EXPECT_EQ(items[3]->PrizeAmount.Get(), "") << "an amount of 1 shows no text";
    EXPECT_EQ(items[3]->PrizeAmountVip.Get(), "");
    for (std::size_t stage : {4u, 5u}) EXPECT_EQ(items[stage]->prizeConfig->id, "key_for_crate") << "the list's last entry";
}

// No fixture is needed, since these static functions work from their arguments alone.
TEST(TuningTrackRules, TheFirstPrizeAndTheScrollOfShortLists) {
    CarConfig car;
    car.cogUpgradePrizes = {"a", "b"};
    // Stages count from 1 and the first has no prize, so stage n takes entry n - 2: stage 2 gives
    // "a". Past the end the last entry repeats, and an empty list gives an empty id.
    EXPECT_EQ(TuningPrizesPanelController::FirstPrize(car, 1), "");
    EXPECT_EQ(TuningPrizesPanelController::FirstPrize(car, 2), "a");
    EXPECT_EQ(TuningPrizesPanelController::FirstPrize(car, 3), "b");
    EXPECT_EQ(TuningPrizesPanelController::FirstPrize(car, 9), "b");
    EXPECT_EQ(TuningPrizesPanelController::FirstPrize(CarConfig{}, 3), "");
    // The position is index / (count - 1), so 2 of 5 gives 2/4 = 0.5. Counts of 1 and 0 give 0
    // instead of dividing by zero or a negative number.
    EXPECT_EQ(TuningPrizesPanelController::ScrollPosition(0, 1), 0);
    EXPECT_EQ(TuningPrizesPanelController::ScrollPosition(0, 0), 0);
    EXPECT_FLOAT_EQ(TuningPrizesPanelController::ScrollPosition(2, 5), 0.5f);
}

}  // namespace
