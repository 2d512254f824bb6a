/** @file leagues_test.cpp The league panel's progress and count, and the leagues dialog's paging and pages. */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ui/ui_fixture.h"
#include "competition/leagues/league_info_panel_controller.h"
#include "competition/leagues/league_panel_controller.h"
#include "competition/leagues/leagues_info_dialog_controller.h"
#include "config/configurations.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"

namespace {

// Five leagues as the built-in ones; cars of leagues 1 and 3, league 3's all inactive.
constexpr const char* kLeagues = R"(
    "League": [
        {"index": 1, "ratingMin": 0, "name": "league_rookie", "ratingWin": 32, "silverWin": 300, "useXpWin": 20},
        {"index": 2, "ratingMin": 300, "name": "league_amateur", "ratingWin": 34, "silverWin": 600, "useXpWin": 40},
        {"index": 3, "ratingMin": 900, "name": "league_pro", "ratingWin": 36, "silverWin": 900, "useXpWin": 60},
        {"index": 4, "ratingMin": 1800, "name": "league_expert", "ratingWin": 38, "silverWin": 1200, "useXpWin": 80},
        {"index": 5, "ratingMin": 3000, "name": "league_legend", "ratingWin": 40, "silverWin": 1500, "useXpWin": 100}])";
// Begins with the comma that follows the League array, because Use() joins "{", the leagues, this
// text and "}" into one document. Only the first two leagues have a Localization row, so the top
// league's expected title is its bare id, "league_legend". The car ids and their name keys differ
// in case: "Hatch_GT" finds its name under "car_hatch_gt".
constexpr const char* kRest = R"(,
    "Cars": [{"id": "Hatch_GT", "leagueLock": 1, "active": 1}, {"id": "old_van", "leagueLock": 1, "active": 0},
             {"id": "coupe", "leagueLock": 2, "active": 1}, {"id": "rally_x", "leagueLock": 1, "active": 1},
             {"id": "proto", "leagueLock": 3, "active": 0}],
    "Resources": [{"id": "league_rating_points", "type": "currency"}, {"id": "silver", "type": "currency"}],
    "Localization": [{"id": "league_rookie", "eng": "Rookie"}, {"id": "league_amateur", "eng": "Amateur"},
                     {"id": "car_hatch_gt", "eng": "Hatch GT"}, {"id": "car_rally_x", "eng": "Rally X"}])";

// Drives the league panel and the leagues dialog against a small configuration held in global
// state. A test sets the profile's points, creates a panel or opens the dialog, then reads the
// bound context values and the live objects, running frames where a count or a slide needs time.
// Configuration, profile, debug flag and localization cache are shared by everything under test,
// so the constructor fills them and the destructor resets them.
class LeaguesTest : public ui_testing::UiTest {
protected:
    // The configuration and the profile are in place before any template is built or screen shown,
    // as the controllers read both through GlobalData. The sign-in alert is registered as a bare
    // DialogController, which is enough for a test to see that it opened.
    LeaguesTest() {
        Use(kLeagues);
        user = std::make_shared<UserData>();
        GlobalData::UserProfile = user;
        LeaguePanelController::RegisterTemplate();
        LeaguesInfoDialogController::RegisterTemplates();
        engine::ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::ALERT_SOCIAL_LOG_IN,
                                     [](engine::GameObject& root) { root.AddComponent<DialogController>(); });
        ui->ShowScreen(ScreenType::Map, {}, false);
    }
    // These globals outlive the fixture. A debug flag or a cached text left behind would change
    // the result of whichever test runs next.
    ~LeaguesTest() override {
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
        GlobalData::IsDebug = false;
        LocalizationManager::ClearCache();
    }
    // Replaces the whole configuration. The argument is a bare "League" member without braces or a
    // trailing comma, since kRest supplies the comma. The cache is dropped so that no text looked
    // up in the previous configuration is served for the new one.
    static void Use(const std::string& leagues) {
        GlobalData::Configurations = Configurations::Load("{" + leagues + kRest + "}");
        LocalizationManager::ClearCache();
    }
    // Writes the points into the profile. Tests that expect a panel already on show to count
    // dispatch LEAGUE_RATING_UPDATED after it.
    void SetPoints(int points) { UserProfileExtensions::SetResource(*user->UserProfileData, "league_rating_points", points); }
    // Each call adds another panel under the runner's object, so a test that calls it in a loop
    // has to destroy the previous panel first.
    LeaguePanelController& Panel() {
        auto* panel = ResourcesManager::InstantiateTemplate<LeaguePanelController>(&runner->gameObject(),
                                                                                   LeaguePanelController::kTemplatePath);
        EXPECT_NE(panel, nullptr);
        return *panel;
    }
    // Passing false skips Initialize(), leaving the dialog as ShowDialog hands it over, so that a
    // test can watch it initialise itself. The result may be null.
    LeaguesInfoDialogController* OpenDialog(bool initialize = true) {
        auto* dialog = ui->ShowDialog<LeaguesInfoDialogController>(DialogNameConstants::LEAGUES_INFO_DIALOG);
        if (dialog && initialize) dialog->Initialize();
        return dialog;
    }
    // Collects the components of one type, leaving out objects that are pending destruction. Those
    // are still listed by the engine, and counting them would make a page that is already on its
    // way out look alive.
    template <typename T>
    std::vector<T*> Live() {
        std::vector<T*> found;
        for (auto* object : engine().AllObjects())
            if (auto* c = object->GetComponent<T>(); c && !object->IsPendingDestroy()) found.push_back(c);
        return found;
    }
    // Matches any part of an object's name, so a caller need not know the full name the dialog was
    // given.
    bool Named(const std::string& part) {
        for (auto* object : engine().AllObjects())
            if (object->name().find(part) != std::string::npos && !object->IsPendingDestroy()) return true;
        return false;
    }
    // Reads the titles from the tiles under carsParent rather than from the context, so it proves
    // that the list was really built, and in which order. Children without a LeagueCarTile are
    // passed over.
    static std::vector<std::string> CarNames(LeagueInfoPanelController& page) {
        std::vector<std::string> names;
        for (auto* child : page.carsParent->children())
            if (auto* tile = child->GetComponent<LeagueCarTile>()) names.push_back(tile->title->text);
        return names;
    }
    // Zero is the resting place of a page; a positive value is to the right of it and a negative
    // one to the left.
    static float X(LeagueInfoPanelController& page) { return page.rect->anchoredPosition().x; }

    // Shared with GlobalData::UserProfile, so a change made through this pointer is what the
    // controllers read.
    std::shared_ptr<UserData> user;
};

// The text and the bar measure different things. The text sets the points against the next
// league's threshold, while the bar starts from the current league's own: 300 points read
// "300/900" yet fill nothing, as the 600 points between the two thresholds are all still to come.
TEST_F(LeaguesTest, ThePanelShowsTheLeagueOfThePointsAndTheWayToTheNext) {
    const struct {
        int points;
        int league;
        float progress;
        const char* rating;
        const char* title;
    } cases[] = {
        {120, 1, 0.4f, "120/300", "Rookie"},
        {0, 1, 0.0f, "0/300", "Rookie"},
        {300, 2, 0.0f, "300/900", "Amateur"},  // at a threshold: that league, towards the one after
        {299, 1, 299.0f / 300, "299/300", "Rookie"},
        {3000, 5, 1.0f, "3000", "league_legend"},  // the top league: full, the bare points
        {4200, 5, 1.0f, "4200", "league_legend"},
    };
    auto& panel = Panel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        // With false the value is shown at once, so the context can be read without running a
        // frame.
        panel.UpdateLeagueRatingPoints(c.points, false);
        EXPECT_EQ(panel.context->CurrentLeagueRatingPoints.Get(), c.points);
        EXPECT_EQ(panel.context->LeagueIndex.Get(), c.league);
        EXPECT_FLOAT_EQ(panel.context->CurrentProgress.Get(), c.progress);
        EXPECT_EQ(panel.context->Rating.Get(), c.rating);
        EXPECT_EQ(panel.context->LeagueTitle.Get(), c.title);
        EXPECT_FALSE(panel.context->CanClaimPrizeForPathToGlory.Get());
    }
    SetPoints(450);
    panel.UpdateLeagueRatingPoints(-1, false);
    EXPECT_EQ(panel.context->Rating.Get(), "450/900") << "a negative rating stands for the profile's points";
}

// With 40 points and a first threshold of 100, the share of the way to 300 would be (40 - 100) /
// 200, a negative number. The bar has to stay at 0 and the first league has to stand in for none.
TEST_F(LeaguesTest, PointsBelowEveryLeagueShowTheFirstLeagueEmpty) {
    Use(R"("League": [{"index": 1, "ratingMin": 100, "name": "league_rookie"}, {"index": 2, "ratingMin": 300, "name": "league_amateur"}])");
    auto& panel = Panel();
    panel.UpdateLeagueRatingPoints(40, false);
    EXPECT_EQ(panel.context->LeagueIndex.Get(), 1);
    EXPECT_EQ(panel.context->LeagueTitle.Get(), "Rookie");
    EXPECT_FLOAT_EQ(panel.context->CurrentProgress.Get(), 0.0f);
}

TEST_F(LeaguesTest, ACountRunsInWholeValuesFromTheShownPointsToTheNewOnesInItsTime) {
    SetPoints(100);
    auto& panel = Panel();
    ASSERT_EQ(panel.context->CurrentLeagueRatingPoints.Get(), 100) << "shown without a count when enabled";
    SetPoints(130);
    EventManager::DispatchEvent("LEAGUE_RATING_UPDATED");
    // The first sample is taken after the event but before any frame, so it shows that the event
    // starts a count and does not jump to 130. From here shown[i] is the value after i frames, and
    // shown[15] is half a second in.
    std::vector<int> shown{panel.context->CurrentLeagueRatingPoints.Get()};
    // 1 s at 30 frames a second, and a few frames more.
    for (int frame = 0; frame < 34; ++frame) {
        Frames(1);
        shown.push_back(panel.context->CurrentLeagueRatingPoints.Get());
    }
    EXPECT_EQ(shown.front(), 100);
    EXPECT_GT(shown[15], 100) << "half way it has risen";
    EXPECT_LT(shown[15], 130) << "half way it has not arrived";
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
    EXPECT_EQ(shown.back(), 130);
    EXPECT_EQ(panel.context->Rating.Get(), "130/300");
    EXPECT_FLOAT_EQ(panel.context->CurrentProgress.Get(), 130.0f / 300);
    // The running count is held in RatingAni, which must be empty again once the count has
    // arrived.
    EXPECT_FALSE(panel.RatingAni.has_value());
}

// The second change arrives in the middle of a count from 100 to 400. The new count has to take
// over from the number on show: starting again from 100 would make it jump, and leaving the first
// one running would end at 400.
TEST_F(LeaguesTest, ANewChangeRestartsTheCountFromThePointsOnShow) {
    SetPoints(100);
    auto& panel = Panel();
    SetPoints(400);
    EventManager::DispatchEvent("LEAGUE_RATING_UPDATED");
    Frames(15);
    const int halfway = panel.context->CurrentLeagueRatingPoints.Get();
    SetPoints(200);
    EventManager::DispatchEvent("LEAGUE_RATING_UPDATED");
    EXPECT_EQ(panel.context->CurrentLeagueRatingPoints.Get(), halfway);
    // Longer than one whole count, so the first count would also have had time to finish and show
    // itself if it were still running.
    Frames(40);
    EXPECT_EQ(panel.context->CurrentLeagueRatingPoints.Get(), 200) << "one count, the newest";
}

// No event is dispatched by hand here: AddResource alone has to reach the panel. The 50 points
// move it from 100 to 150 only if the panel follows resources and the resource is the league
// points.
TEST_F(LeaguesTest, OnlyLeaguePointChangesCountAndOnlyWhenThePanelFollowsResources) {
    const struct {
        bool following;
        const char* resource;
        int expected;
    } cases[] = {{true, "league_rating_points", 150}, {false, "league_rating_points", 100}, {true, "silver", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.resource) + (c.following ? " followed" : " not followed"));
        // Set again for each case, because a league point case leaves the profile at 150.
        SetPoints(100);
        auto& panel = Panel();
        panel.usingOnResourcesUpdated = c.following;
        UserProfileExtensions::AddResource(*user, c.resource, 50, "test", "na");
        Frames(40);
        EXPECT_EQ(panel.context->CurrentLeagueRatingPoints.Get(), c.expected);
        // Destroyed at once, so that no panel of an earlier case is left to hear the next resource
        // change.
        engine().DestroyImmediate(panel.gameObject());
    }
}

// The same click is made twice, first with the debug flag off and then on. The dialog count after
// the first click shows that the alert replaces the dialog instead of opening on top of it.
TEST_F(LeaguesTest, LeagueInfoNeedsTheSignInOutsideDebugBuilds) {
    auto& panel = Panel();
    panel.OnClickLeagueInfo();
    EXPECT_TRUE(Named("SocialLogInAlert"));
    EXPECT_TRUE(Live<LeaguesInfoDialogController>().empty()) << "only the sign-in alert";
    GlobalData::IsDebug = true;
    panel.OnClickLeagueInfo();
    const auto dialogs = Live<LeaguesInfoDialogController>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(dialogs.front()->leagueInfoPanel) << "initialised at once";
}

// A profile without points opens at league 1, and 3100 points, past the threshold of 3000, open at
// league 5. Comparing the page pointer as well as leagueN catches a click that rebuilds the same
// page.
TEST_F(LeaguesTest, TheDialogOpensAtTheCurrentLeagueAndPagesNoFurtherThanTheFirstOrLast) {
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->leagueN, 1);
    EXPECT_EQ(dialog->minLeagueN, 1);
    EXPECT_EQ(dialog->maxLeagueN, 5);
    auto* first = dialog->leagueInfoPanel.Get();
    ASSERT_NE(first, nullptr);
    dialog->OnClickPrevLegue();
    EXPECT_EQ(dialog->leagueN, 1);
    EXPECT_EQ(dialog->leagueInfoPanel.Get(), first) << "no page turned";
    EXPECT_EQ(Live<LeagueInfoPanelController>().size(), 1u);
    // Closed before the points change, so that the second half works with a dialog that picks its
    // league afresh.
    dialog->Close(true);

    SetPoints(3100);
    dialog = OpenDialog();
    EXPECT_EQ(dialog->leagueN, 5);
    auto* last = dialog->leagueInfoPanel.Get();
    dialog->OnClickNextLeague();
    EXPECT_EQ(dialog->leagueN, 5);
    EXPECT_EQ(dialog->leagueInfoPanel.Get(), last);
}

// The indexes skip 3, so paging by adding one to the index would look for a league that does not
// exist. The third click finds no row after 4 and stays there, and going back leads from 4
// straight to 2.
TEST_F(LeaguesTest, PagesFollowTheTableRowsWhateverTheirIndexes) {
    Use(R"("League": [{"index": 1, "ratingMin": 0, "name": "a"}, {"index": 2, "ratingMin": 300, "name": "b"},
                      {"index": 4, "ratingMin": 900, "name": "d"}])");
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    std::vector<int> pages{dialog->leagueInfoPanel->config->index};
    for (int i = 0; i < 3; ++i) {
        dialog->OnClickNextLeague();
        pages.push_back(dialog->leagueInfoPanel->config->index);
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 4, 4}));
    dialog->OnClickPrevLegue();
    EXPECT_EQ(dialog->leagueInfoPanel->config->index, 2);
}

TEST_F(LeaguesTest, ANextPageComesFromTheRightWhileTheOldOneLeavesToTheLeftAndFades) {
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    auto* old = dialog->leagueInfoPanel.Get();
    EXPECT_FLOAT_EQ(X(*old), 0) << "the first page stands without a slide";
    // The handle turns false once the page is destroyed, whereas the raw pointer would dangle.
    // After the slide has ended only the handle may be consulted.
    auto oldHandle = dialog->leagueInfoPanel;
    dialog->OnClickNextLeague();
    auto* page = dialog->leagueInfoPanel.Get();
    ASSERT_NE(page, old);
    EXPECT_GT(X(*page), 0) << "it comes from the right";
    // Few enough frames to stop in the middle of the slide, while both pages still exist.
    Frames(5);
    EXPECT_LT(X(*old), 0) << "the old one leaves to the left";
    EXPECT_LT(old->group->alpha, 1);
    EXPECT_GT(X(*page), 0);
    // Brings the total to 25 frames, enough for the new page to come to rest and the old one to be
    // removed.
    Frames(20);
    EXPECT_FLOAT_EQ(X(*page), 0);
    EXPECT_FALSE(oldHandle) << "gone once its slide ended";
    EXPECT_EQ(Live<LeagueInfoPanelController>().size(), 1u);

    // Back again: from the left, the old one to the right.
    auto* second = page;
    dialog->OnClickPrevLegue();
    EXPECT_LT(X(*dialog->leagueInfoPanel), 0);
    Frames(5);
    EXPECT_GT(X(*second), 0);
}

// The win values of the League row appear under other names in the context: ratingWin 32 as
// LeaguePrizeCup, silverWin 300 as Silver and useXpWin 20 as PlayerExp. Of the three cars locked
// to league 1, "old_van" is inactive and gets neither an entry nor a tile.
TEST_F(LeaguesTest, APageShowsItsLeaguesThresholdPrizesAndActiveCars) {
    auto* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    auto& page = *dialog->leagueInfoPanel;
    EXPECT_EQ(page.context->LeagueTitle.Get(), "Rookie");
    EXPECT_EQ(page.context->RatingMin.Get(), "0+");
    EXPECT_EQ(page.context->LeaguePrizeCup.Get(), 32);
    EXPECT_EQ(page.context->Silver.Get(), 300);
    EXPECT_EQ(page.context->PlayerExp.Get(), 20);
    EXPECT_EQ(page.context->Coins.Get(), "+0%");
    EXPECT_EQ(page.context->Cars.size(), 2u);
    EXPECT_EQ(CarNames(page), (std::vector<std::string>{"Hatch GT", "Rally X"})) << "active cars, in table order";
    EXPECT_TRUE(page.context->PathOfGloryItems.empty());
    EXPECT_EQ(page.nextConfig->index, 2);

    // Two clicks with no frame between them: the second has to work while the first slide is still
    // under way.
    dialog->OnClickNextLeague();
    dialog->OnClickNextLeague();
    // Fetched again after the clicks, since the earlier reference belongs to the page that was
    // turned away.
    auto& pro = *dialog->leagueInfoPanel;
    EXPECT_EQ(pro.config->index, 3);
    EXPECT_EQ(pro.context->RatingMin.Get(), "900+");
    EXPECT_TRUE(pro.context->Cars.empty()) << "its only car is inactive";
    EXPECT_TRUE(CarNames(pro).empty());
}

// The counterpart of calling Initialize() by hand. With 950 points, past the threshold of 900, the
// dialog has to reach league 3 by itself, and the single live page after two frames shows that it
// did not initialise twice.
TEST_F(LeaguesTest, ADialogOpenedByNameInitialisesItselfOnItsFirstFrame) {
    SetPoints(950);
    auto* dialog = OpenDialog(false);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->leagueInfoPanel);
    Frames(2);
    EXPECT_EQ(dialog->leagueN, 3);
    ASSERT_TRUE(dialog->leagueInfoPanel);
    EXPECT_EQ(dialog->leagueInfoPanel->config->index, 3);
    EXPECT_EQ(Live<LeagueInfoPanelController>().size(), 1u);
}

}  // namespace
