/** @file racing_tour_test.cpp The racing tour's panels and claims, and the series prize ladder. */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "career/autorace_fixture.h"
#include "career/autorace_templates.h"
#include "career/races_prize_card.h"
#include "career/series_prizes_panel_controller.h"
#include "career/tour_info_panel_controller.h"
#include "career/tour_panel_controller.h"
#include "core/resources_manager.h"
#include "economy/rewards_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/widgets/progress_bar.h"

namespace {

using DataModel::Constants::ResourceItem;

// Builds the tour's panels on the autorace fixture. In these tests Record().FinishCounter is the
// car's rating and ClaimedRewards holds tier numbers. Tiers are numbered from 1, and the first
// one, at 0 points, is the start: it is not listed and has no prize to claim.
class RacingTour : public autorace_test::AutoraceTest {
protected:
    // Swaps in a new configuration with the given thresholds. Call it before building a panel, or
    // call UpdateContext() on an existing one afterwards.
    void Tiers(const std::vector<int>& tiers) { GlobalData::Configurations = autorace_test::MakeConfiguration(tiers); }
    // Each call makes another panel from the template, without a parent. A test that loops
    // destroys the old panel itself.
    TourPanelController& Panel() {
        engine::GameObject* object = ResourcesManager::InstantiateTemplate(nullptr, AutoraceTemplates::kTourPanel);
        return *object->GetComponent<TourPanelController>();
    }
    // The info panel is a component on a child of the dialog, so a test closes it through the
    // parent object, not through the panel.
    TourInfoPanelController& Info() {
        auto* dialog = ui->ShowDialog(AutoraceTemplates::kRacingTourDialog);
        return *dialog->gameObject().GetComponentInChildren<TourInfoPanelController>();
    }
    static std::vector<int> Listed(const TourInfoPanelController& info) {
        std::vector<int> indexes;
        for (const auto& item : info.context->TourRatingPrizes) indexes.push_back(item->Index.Get());
        return indexes;
    }
    // Finds an item by tier number, not by position: tier 2 comes first in the list. An unknown
    // tier throws, which gtest reports as a failure. Look the item up again after the list is
    // refilled, as the reference belongs to the old item.
    static SeriesLeagueItemContext& Item(const TourInfoPanelController& info, int index) {
        for (const auto& item : info.context->TourRatingPrizes)
            if (item->Index.Get() == index) return *item;
        throw std::runtime_error("no tier " + std::to_string(index));
    }
};

TEST_F(RacingTour, ANewCarSeesItsFirstTierAheadWithNothingToClaim) {
    auto& panel = Panel();
    Frames(30);
    EXPECT_EQ(panel.context->Rating.Get(), "0/100");
    // The first number is the tier being worked towards, the second the number of tiers.
    // TourCurrent still says 1, the tier already held.
    EXPECT_EQ(panel.context->TourCountProgress.Get(), "2/3");
    EXPECT_EQ(panel.context->TourCurrent.Get(), 1);
    EXPECT_EQ(panel.context->AdditionalRating.Get(), "+12");
    EXPECT_EQ(panel.context->NeedWinsInfo.Get(), "tour_wins_info 9") << "ceiling(100 / 12)";
    EXPECT_EQ(panel.context->PrizeAmount.Get(), "<color=#FFFFFF>800</color>");
    EXPECT_FALSE(panel.context->ShowMarker.Get());
    EXPECT_FALSE(panel.context->TourTimer.Get().empty());

    auto& info = Info();
    // Tier 1 is left out of the list because it is the starting point.
    EXPECT_EQ(Listed(info), (std::vector<int>{2, 3}));
    EXPECT_FALSE(Item(info, 2).CanClaim.Get());
    EXPECT_FALSE(Item(info, 3).CanClaim.Get());
    // The selected item is the next tier to reach, not the last one reached.
    EXPECT_TRUE(Item(info, 2).IsSelected.Get());
    EXPECT_FALSE(Item(info, 3).IsSelected.Get());
    EXPECT_NE(info.context->TourTitle.Get().find("racing_tour "), std::string::npos);
}

// Exact multiples sit next to values just beside them, so a rounding error or a stray extra win
// would show. At 76 points 24 are left, exactly 2 wins; at 77 the 23 left still need 2. At 100 the
// target moves on to 250: 150 / 12 = 12.5 gives 13, and at 106 the 144 left give exactly 12.
TEST_F(RacingTour, TheWinsNeededAreTheExactCeilingOfThePointsLeft) {
    // +12 a win against tiers at 100 and 250.
    const struct {
        int rating;
        const char* shown;
    } cases[] = {{0, "tour_wins_info 9"}, {4, "tour_wins_info 8"}, {76, "tour_wins_info 2"}, {77, "tour_wins_info 2"},
                 {88, "tour_wins_info 1"}, {99, "tour_wins_info 1"}, {100, "tour_wins_info 13"}, {106, "tour_wins_info 12"}};
    for (const auto& k : cases) {
        // The rating is set before the panel is built, so the panel's first fill already uses it.
        Record().FinishCounter = k.rating;
        auto& panel = Panel();
        Frames(1);
        EXPECT_EQ(panel.context->NeedWinsInfo.Get(), k.shown) << k.rating;
        // The panel is destroyed and one frame is run, so panels do not pile up from case to case.
        engine().Destroy(panel.gameObject());
        Frames(1);
    }
}

TEST_F(RacingTour, ItemTargetsAndClaimsFollowTheRating) {
    struct Case {
        int rating;
        bool claimable100;
        float target100, target250;
    };
    // The targets fit (rating - previous tier) / (tier - previous tier - 1), capped at 1 but not
    // at 0. For the 250 tier at 99 points that is (99 - 100) / (250 - 100 - 1) = -1/149. For the
    // 100 tier it is 99 / 99 = 1, so the bar is full one point before the prize can be claimed.
    for (const Case& c : {Case{100, true, 1.0f, 0.0f}, Case{99, false, 1.0f, -1.0f / 149}, Case{0, false, 0.0f, -100.0f / 149}}) {
        Record().FinishCounter = c.rating;
        auto& info = Info();
        EXPECT_EQ(Item(info, 2).CanClaim.Get(), c.claimable100) << c.rating;
        EXPECT_FLOAT_EQ(Item(info, 2).CurrentProgressTemp.Get(), c.target100) << c.rating;
        EXPECT_FLOAT_EQ(Item(info, 3).CurrentProgressTemp.Get(), c.target250) << c.rating;
        EXPECT_FALSE(Item(info, 3).CanClaim.Get());
        // Closed before the next case, so the next Info() builds its items from the new rating.
        info.gameObject().parent()->GetComponent<DialogController>()->Close(false);
        Frames(1);
    }
    // The targets above are set at once, while CurrentProgress moves towards them over frames.
    // After 200 frames it has arrived, and the bar of the 250 tier rests at 0 although its target
    // is slightly negative.
    Record().FinishCounter = 99;
    auto& info = Info();
    Frames(200);
    EXPECT_FLOAT_EQ(Item(info, 2).CurrentProgress.Get(), 1.0f) << "99 of a 100 tier fills its bar";
    EXPECT_FLOAT_EQ(Item(info, 3).CurrentProgress.Get(), 0.0f);
}

TEST_F(RacingTour, EveryTierReachedShowsTheTopAndTheMarkerFollowsTheClaims) {
    // 300 points are past the last tier at 250. The panel keeps showing that tier as the goal and
    // replaces the count of wins with a text of its own.
    Record().FinishCounter = 300;
    auto& panel = Panel();
    Frames(2);
    EXPECT_EQ(panel.context->Rating.Get(), "300/250");
    EXPECT_EQ(panel.context->NeedWinsInfo.Get(), "tour_wins_max");
    EXPECT_TRUE(panel.context->ShowMarker.Get());
    // Tier 3 is reached but not yet claimed, so the marker stays. UpdateMarker() is called by hand
    // because the record is changed directly.
    Record().ClaimedRewards = {2};
    panel.UpdateMarker();
    EXPECT_TRUE(panel.context->ShowMarker.Get());
    Record().ClaimedRewards = {2, 3};
    panel.UpdateMarker();
    EXPECT_FALSE(panel.context->ShowMarker.Get());
    // Two claims for two prize tiers would look complete if they were merely counted. The numbers
    // have to match: 17 is no tier and tier 3 is still open.
    Record().ClaimedRewards = {2, 17};
    panel.UpdateMarker();
    EXPECT_TRUE(panel.context->ShowMarker.Get()) << "a claim of no tier counts for nothing";
}

TEST_F(RacingTour, AClaimPaysBothPrizesOnceSavesAndShowsThem) {
    // 120 points reach the tier at 100 but not the one at 250, which gives one item to claim and
    // one to refuse.
    Record().FinishCounter = 120;
    // Both balances start at 0, so the amounts afterwards are the payout itself.
    Give("silver", 0);
    Give("gold", 0);
    auto& info = Info();
    auto& item = Item(info, 2);
    ASSERT_TRUE(item.CanClaim.Get());
    // Created before the click. Comparing the whole list below also proves that a claim saves
    // once, not once per prize.
    career_test::BusRecorder bus({"SAVE_GAME"});
    item.OnClaimClick();
    EXPECT_EQ(Amount("silver"), 800);
    EXPECT_EQ(Amount("gold"), 1);
    EXPECT_EQ(Record().ClaimedRewards, std::vector<int>{2});
    EXPECT_EQ(bus.heard(), std::vector<std::string>{"SAVE_GAME"});
    EXPECT_FALSE(item.CanClaim.Get());
    // A claimed prize is shown at half strength.
    EXPECT_FLOAT_EQ(item.IsClaimedAlpha.Get(), 0.5f);
    auto* rewards = Dialog<RewardsController>(DialogNameConstants::REWARDS);
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->Items(), (std::vector<ResourceItem>{{"silver", 800}, {"gold", 1}}));

    // Neither a second click on the claimed tier nor a click on an unreached one may pay or add to
    // the claimed list.
    item.OnClaimClick();
    Item(info, 3).OnClaimClick();  // not reached
    EXPECT_EQ(Amount("silver"), 800);
    EXPECT_EQ(Record().ClaimedRewards, std::vector<int>{2});
}

TEST_F(RacingTour, TheListScrollsToTheSelectedTierAndFollowsTheActiveCar) {
    Tiers({0, 10, 20, 30, 40, 50, 60, 70, 80, 90});
    // 45 points lie between tier 5 at 40 and tier 6 at 50, so tier 6 is selected. The list starts
    // at tier 2, which puts tier 6 at position 4 of 9 items: 4 / 9.
    Record().FinishCounter = 45;
    auto& info = Info();
    EXPECT_FLOAT_EQ(info.scrollPosition, 4.0f / 9);
    EXPECT_EQ(info.context->TourRatingPrizes.size(), 9u);

    // The new car is owned and made active in the profile before the event goes out, because the
    // panel reads the active car when it refills its list.
    Own("car_1");
    Profile().ActiveCarModel = "car_1";
    EventManager::DispatchEvent("ACTIVE_CAR_MODEL_CHANGED");
    EXPECT_EQ(info.context->TourRatingPrizes.size(), 9u) << "the old car's items are gone";
    EXPECT_TRUE(Item(info, 2).IsSelected.Get()) << "the new car starts at 0";
    // The same tier pays the first car 800, so the prize amounts depend on the car as well as on
    // the tier.
    EXPECT_EQ(Item(info, 2).PrizeAmount.Get(), "<color=#FFFFFF>1600</color>");

    // With the starting tier alone there is nothing to list. The scroll position must then be 0
    // and not the result of dividing by an empty list.
    Tiers({0});
    auto& one = Info();
    EXPECT_FLOAT_EQ(one.scrollPosition, 0);
    EXPECT_TRUE(one.context->TourRatingPrizes.empty());
}

TEST_F(RacingTour, ATierOnePointAboveTheLastHasATargetWithoutDividingByZero) {
    // For tier 2 the span less one is 1 - 0 - 1 = 0, so the usual division is not possible. The
    // target becomes 1 once the point is there and 0 before.
    Tiers({0, 1, 50});
    for (const auto& [rating, target] : std::vector<std::pair<int, float>>{{1, 1.0f}, {0, 0.0f}}) {
        Record().FinishCounter = rating;
        auto& info = Info();
        EXPECT_FLOAT_EQ(Item(info, 2).CurrentProgressTemp.Get(), target) << rating;
        info.gameObject().parent()->GetComponent<DialogController>()->Close(false);
        Frames(1);
    }
}

TEST_F(RacingTour, ARewardsScreenShowsThePointsJustAddedAndTheGroupsFade) {
    auto& panel = Panel();
    // The flag is set before UpdateContext(), which then takes the points from the two setters
    // instead of the car's record. The old points fill the first bar, 40 / 100 = 0.4, and old plus
    // added points the second, (40 + 30) / 100 = 0.7.
    panel.isRewardsScreen = true;
    panel.SetOldRatingPoints(40);
    panel.SetAddedRatingPoints(30);
    panel.UpdateContext(0, false);
    panel.UpdateMarker();
    EXPECT_EQ(panel.context->Rating.Get(), "40/100");
    EXPECT_FLOAT_EQ(panel.context->CurrentProgress.Get(), 0.4f);
    EXPECT_FLOAT_EQ(panel.context->AddedProgress.Get(), 0.7f);
    EXPECT_EQ(panel.context->NeedWinsInfo.Get(), "tour_wins_info 3") << "ceiling((100 - 40 - 30) / 12)";
    EXPECT_FALSE(panel.context->IsShowAdditionalRating.Get());
    // 40 + 60 reaches the tier at 100 exactly, so no wins are left to count and the text is
    // emptied.
    panel.SetAddedRatingPoints(60);
    panel.UpdateContext(0, false);
    EXPECT_EQ(panel.context->NeedWinsInfo.Get(), "") << "the tier is passed";

    auto group = panel.progressAddedRating;
    // The fade ends by switching the object off, so both the alpha and the active state are
    // checked.
    panel.StartRoutine(panel.HideCanvasGroup(group));
    Frames(15);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->gameObject().activeSelf());
    // The routine runs up to its first wait as soon as it is started. That is why the object is
    // active before a frame has passed, while the alpha still needs time.
    panel.StartRoutine(panel.AppearCanvasGroup(group));
    EXPECT_TRUE(group->gameObject().activeSelf());
    Frames(15);
    EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(RacingTour, AThinConfigurationShowsWhatItCanAndPaysNothing) {
    auto config = autorace_test::MakeConfiguration();
    // Zero points per win would be the divisor in the count of wins, so the text has to stay
    // empty.
    config->CarTechLevels.front().racingPointsPerWin = 0;
    GlobalData::Configurations = config;
    auto& panel = Panel();
    Frames(2);
    EXPECT_EQ(panel.context->NeedWinsInfo.Get(), "") << "a win earns nothing: no count of wins";
    // The tiers are taken away while the first panel still exists. Both updates have to cope with
    // an empty list, as does the dialog opened after them.
    Tiers({});
    panel.UpdateContext(0, false);
    panel.UpdateMarker();
    EXPECT_FALSE(panel.context->ShowMarker.Get());
    auto& info = Info();
    EXPECT_TRUE(info.context->TourRatingPrizes.empty());
    EXPECT_FLOAT_EQ(info.scrollPosition, 0);
}

// --- the series prize ladder -----------------------------------------------------------------

/// Keeps the value it is given, unclamped.
class RecordingBar : public ProgressBarSimple {
public:
    // The start value lies far from what the panel passes in, so a bar that was never filled
    // stands out.
    float given = -100;
    // Stores the value before handing it on, so the panel's own arithmetic can be checked,
    // including results above 1.
    void Fill(float value) override {
        given = value;
        ProgressBarSimple::Fill(value);
    }
};

// Adds the prize ladder to the tour fixture and reads its state through recording bars and a short
// word for each card.
class PrizeLadder : public RacingTour {
protected:
    // Replaces both progress bars with recording ones and points the panel's handles at them. This
    // has to happen before Initialize(), which fills the bars. The old bar's object is fetched
    // first, since the handle leads nowhere once that object is destroyed.
    SeriesPrizesPanelController& Ladder() {
        auto* object = ResourcesManager::InstantiateTemplate(nullptr, SeriesPrizesPanelController::kTemplatePath);
        auto* panel = object->GetComponent<SeriesPrizesPanelController>();
        for (auto* handle : {&panel->progressBarCurr, &panel->progressBarNext}) {
            engine::GameObject& bar = (*handle)->gameObject();
            engine().DestroyImmediate(bar);
            auto& recording = engine().CreateObject("Bar", object).AddComponent<RecordingBar>();
            *handle = recording.GetHandle<ProgressBarSimple>();
        }
        return *panel;
    }
    // The cast holds only for panels made by Ladder(), whose bars really are RecordingBar objects.
    static float Given(const engine::Handle<ProgressBarSimple>& bar) { return static_cast<RecordingBar*>(bar.Get())->given; }
    // Turns each card into one word, with the first match winning: a hidden card counts as hidden
    // whatever its inner marks say, and done comes before current. A visible card with neither
    // mark is a later stage.
    static std::vector<std::string> Marks(const SeriesPrizesPanelController& panel) {
        std::vector<std::string> marks;
        for (const auto& card : panel.bullets) {
            if (!card->gameObject().activeSelf()) marks.push_back("hidden");
            else if (card->complete->activeSelf()) marks.push_back("done");
            else if (card->current->activeSelf()) marks.push_back("current");
            else marks.push_back("next");
        }
        return marks;
    }
};

TEST_F(PrizeLadder, CardsMarkTheirStageAgainstTheCurrentOne) {
    auto& panel = Ladder();
    ASSERT_EQ(panel.bullets.size(), 5u);
    // SetState takes the card's own stage and then the current one. Against stage 3, cards 1 and 2
    // are done, 3 is current, and 4 and 5 are still ahead.
    for (std::size_t i = 0; i < 5; ++i) panel.bullets[i]->SetState(static_cast<int>(i) + 1, 3);
    EXPECT_EQ(Marks(panel), (std::vector<std::string>{"done", "done", "current", "next", "next"}));
    EXPECT_TRUE(panel.bullets[2]->isCurrent);
    EXPECT_EQ(TextOf(panel.bullets[2]->gameObject(), "Caption"), LocalizationManager::Get("stage_race0", {"3"}));
    EXPECT_EQ(TextOf(panel.bullets[2]->gameObject(), "Number"), "3");
    // A current stage of 6 lies beyond the five cards, so none is current and all are done.
    for (std::size_t i = 0; i < 5; ++i) panel.bullets[i]->SetState(static_cast<int>(i) + 1, 6);
    EXPECT_EQ(Marks(panel), std::vector<std::string>(5, "done"));
}

TEST_F(PrizeLadder, ACardShowsThePrizeOfItsRaceKindOnly) {
    auto& panel = Ladder();
    RacesPrizeCard& card = *panel.bullets[0];
    const auto& row = GlobalData::Configurations->SeriesMissions[1];
    // The prize is shown first on purpose, so the kinds tried next have to hide parts that are
    // already visible instead of finding them hidden.
    card.SetPrize(RaceOrigin::CrowdRaces, row);
    EXPECT_TRUE(card.isShowPrize);
    EXPECT_EQ(card.prizeAmount[0]->text, "<color=#FFFFFF>200</color>");
    EXPECT_TRUE(card.prize[0]->gameObject().activeSelf());
    for (RaceOrigin kind : {RaceOrigin::GhostRaces, RaceOrigin::DragNRace}) {
        card.SetPrize(kind, row);
        EXPECT_FALSE(card.isShowPrize);
        EXPECT_FALSE(card.prizeAmount[0]->gameObject().activeSelf());
        EXPECT_FALSE(card.bg[0]->gameObject().activeSelf());
    }
    card.SetPrize(RaceOrigin::DriftTrains, GlobalData::Configurations->SeriesMissions[5]);  // chapter 2: no drift prize
    EXPECT_FALSE(card.isShowPrize);
    // The row names a resource that does not exist. The card must show no prize and keep no
    // configuration from the earlier calls.
    SeriesMissionsConfig unknown;
    unknown.racePrize = "no_such_thing:3";
    card.SetPrize(RaceOrigin::CrowdRaces, unknown);
    EXPECT_FALSE(card.isShowPrize);
    EXPECT_FALSE(card.config.has_value());
}

TEST_F(PrizeLadder, ThePanelFillsFromTheChapterAndItsPosition) {
    auto& done = Ladder();
    // The position counts from 0 within the chapter. Position 5 in a chapter of five stages is
    // past its end, so the overall number is 6, the cards are done and the second bar is asked for
    // more than a full fill.
    done.Initialize(RaceOrigin::CrowdRaces, 5, 1, false, false);
    EXPECT_EQ(done.currentNumber, 6);
    EXPECT_EQ(Marks(done), std::vector<std::string>(5, "done"));
    EXPECT_GT(Given(done.progressBarNext), 1.0f);

    auto& four = Ladder();
    // Chapter 2 has four stages that follow the five of chapter 1, so position 1 is stage 7
    // overall and the fifth card is hidden. Four stages have three gaps between them, and one gap
    // passed gives 1/3 for the second bar.
    four.Initialize(RaceOrigin::CrowdRaces, 1, 2, false, false);
    EXPECT_EQ(four.currentNumber, 7);
    EXPECT_EQ(Marks(four), (std::vector<std::string>{"done", "current", "next", "next", "hidden"}));
    EXPECT_FLOAT_EQ(Given(four.progressBarCurr), 0.0f);
    EXPECT_FLOAT_EQ(Given(four.progressBarNext), 1.0f / 3);
    EXPECT_EQ(four.rect->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(four.group->alpha, 1);
}

TEST_F(PrizeLadder, AChapterOfOneStageHasEmptyOrFullBars) {
    auto config = autorace_test::MakeConfiguration();
    SeriesMissionsConfig only;
    only.chapter = 3;
    // Continues the numbering after stages 1 to 5 of chapter 1 and 6 to 9 of chapter 2.
    only.n = 10;
    only.racePrize = "silver:5";
    config->SeriesMissions.push_back(only);
    GlobalData::Configurations = config;
    // One stage has no gap to divide by, so the second bar is either empty, at position 0, or
    // full, at position 1. The first bar stays at 0 both times.
    for (const auto& [at, curr, next] : std::vector<std::tuple<int, float, float>>{{0, 0, 0}, {1, 0, 1}}) {
        auto& panel = Ladder();
        panel.Initialize(RaceOrigin::CrowdRaces, at, 3, false, false);
        EXPECT_FLOAT_EQ(Given(panel.progressBarCurr), curr) << at;
        EXPECT_FLOAT_EQ(Given(panel.progressBarNext), next) << at;
        EXPECT_EQ(Marks(panel)[1], "hidden");
    }
}

// The next flag picks the side: the panel enters from the right when it is true and from the left
// when it is false. On a screen 1300 wide it would start at +1000 or -1000.
TEST_F(PrizeLadder, ItSlidesInFromASideAndItsSlideOutRemovesIt) {
    const float width = static_cast<float>(engine().device().screenWidth);
    for (const bool next : {true, false}) {
        auto& panel = Ladder();
        panel.Initialize(RaceOrigin::CrowdRaces, 2, 1, true, next);
        const float start = (next ? 1 : -1) * width / 1.3f;
        EXPECT_FLOAT_EQ(panel.rect->anchoredPosition().x, start) << "its first step (e = 0) does not move it";
        // One frame is enough to bring it closer to the middle, and the 20 that follow complete
        // the slide at exactly 0.
        Frames(1);
        EXPECT_LT(std::abs(panel.rect->anchoredPosition().x), std::abs(start));
        Frames(20);
        EXPECT_FLOAT_EQ(panel.rect->anchoredPosition().x, 0);
        // The handle is taken while the panel still exists. The slide out destroys the object,
        // after which the panel reference must not be used, but the handle can still be asked and
        // turns false.
        auto handle = panel.gameObject().GetHandle();
        panel.StartHide(next);
        Frames(20);
        EXPECT_FALSE(handle);
    }
}

}  // namespace
