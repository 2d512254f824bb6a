/** @file race_loading_panels_test.cpp The series race panels: rows by rating, what each panel writes. */
#include <gtest/gtest.h>

#include "career/career_fixture.h"
#include "career/career_templates.h"
#include "career/splash_screen_series_race.h"
#include "engine/ui/ui_templates.h"
#include "profile/user_profile_extensions_resources.h"
#include "race/race_member_info.h"

namespace {

using career_test::CareerTest;

// Builds races and panels directly, without opening a screen or running frames, so each panel has
// to be filled by the time Initialize returns.
class RaceLoadingPanels : public CareerTest {
protected:
    RaceLoadingPanels() { CareerTemplates::Register(); }

    // The bots differ just in name and rating. A rating of 0 marks a bot that has none.
    std::shared_ptr<RaceMember> Bot(const std::string& name, int rating) {
        auto car = std::make_shared<DataModel::CarData>();
        car->Model = "car_1";
        auto info = std::make_shared<RaceMemberInfo>();
        info->Nickname = name;
        info->Rating = rating;
        return std::make_shared<RaceMember>(car, RaceMemberType::Bot, info);
    }
    // The bots are deliberately out of order, lowest first, and two share 1200. Sorting and the
    // handling of equal ratings both become visible.
    std::shared_ptr<RaceData> Race(RaceOrigin origin) {
        auto race = std::make_shared<RaceData>();
        race->Origin = origin;
        race->BotMembers = {Bot("low", 900), Bot("first", 1200), Bot("second", 1200)};
        race->PlayerMember = std::make_shared<RaceMember>(user->Cars.front(), RaceMemberType::Player);
        return race;
    }
    // Creates the panel from its template without a parent and fills it from the race.
    SplashScreenSeriesRaceController& Panel(const std::string& path, const std::shared_ptr<RaceData>& race) {
        engine::GameObject* object = engine::ui::InstantiateTemplate(path, nullptr);
        auto* panel = object->GetComponent<SplashScreenSeriesRaceController>();
        panel->Initialize(race);
        return *panel;
    }
    // Takes the text field as a pointer to member, so one helper can read any text of the
    // container.
    std::string Text(SplashScreenSeriesRaceController& panel, engine::Handle<engine::ui::Text> SplashScreenCrowdRaceContainer::*field) {
        return (panel.container.Get()->*field).Get()->text;
    }
};

TEST_F(RaceLoadingPanels, RowsGoByRatingHighestFirstAndEqualRatingsKeepTheRaceOrder) {
    // Puts the player between the bots: 1200, 1200, 1000, 900 makes the player the third row.
    UserProfileExtensions::SetResource(Profile(), "league_rating_points", 1000);
    auto& panel = Panel("Ui/SplashScreenRaceCrowdS", Race(RaceOrigin::CrowdRaces));
    std::vector<std::string> names;
    for (const auto& row : panel.rows) names.push_back(row->Name.Get());
    EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "NewPlayer", "low"}));
    // Index 2 is the player's row, which also has its own text colour.
    EXPECT_TRUE(panel.rows[2]->IsPlayer());
    EXPECT_EQ(panel.rows[2]->TextColor.Get(), SplashScreenSeriesRaceItemContext::kPlayerColor);
    for (const auto& row : panel.rows) EXPECT_FALSE(row->IsShowCOG.Get()) << "debug off: no cog";
    // Three bots and the player make four row objects in the panel, the same number as the
    // contexts.
    EXPECT_EQ(panel.container.Get()->memberItemsParent.Get()->children().size(), 4u);
}

TEST_F(RaceLoadingPanels, ABotWithoutRatingRatesNearThePlayerOrAtAFewCupsForANewPlayer) {
    auto race = Race(RaceOrigin::CrowdRaces);
    auto unrated = Bot("unrated", 0);
    // The rating is drawn at random, so it is made 20 times and each draw must fall between 4 and
    // 14.
    for (int i = 0; i < 20; ++i) {
        const int none = SplashScreenSeriesRaceItemContext(unrated, *race).LeagueRatingInt;
        EXPECT_GE(none, 4);
        EXPECT_LE(none, 14);
    }
    // With 1000 points the same bot must land within 50 of the player, from 950 to 1050.
    UserProfileExtensions::SetResource(Profile(), "league_rating_points", 1000);
    for (int i = 0; i < 20; ++i) {
        const int near = SplashScreenSeriesRaceItemContext(unrated, *race).LeagueRatingInt;
        EXPECT_GE(near, 950);
        EXPECT_LE(near, 1050);
    }
}

TEST_F(RaceLoadingPanels, PvpRowsShowPvpPointsWithoutCupsAndChampionshipsKeepTheirOwnTitle) {
    // A value unlike any league rating here, so a row showing 77 must have read the PVP points.
    UserProfileExtensions::SetResource(Profile(), "pvp_points", 77);
    auto pvp = Race(RaceOrigin::PVP);
    SplashScreenSeriesRaceItemContext player(pvp->PlayerMember, *pvp);
    EXPECT_EQ(player.LeagueRatingInt.Get(), 77);
    EXPECT_FALSE(player.IsShowCups.Get());
    EXPECT_EQ(SplashScreenCrowdRaceContainer::GetSectionString(RaceOrigin::PVP), "pvp_title");

    auto championship = Race(RaceOrigin::Championship);
    // The title is already finished text. Looking it up again as a key could replace it, so the
    // panel has to show it unchanged.
    championship->TitleKey = "DAILY CUP";
    auto& panel = Panel("Ui/SplashScreenRaceCrowdS", championship);
    EXPECT_EQ(Text(panel, &SplashScreenCrowdRaceContainer::titleText), "DAILY CUP") << "already localised";
    EXPECT_EQ(Text(panel, &SplashScreenCrowdRaceContainer::tipText), "") << "the template's tip stays";
    EXPECT_FALSE(panel.rows.front()->IsShowRatingValue.Get());
}

TEST_F(RaceLoadingPanels, TheDragPanelNeverWritesItsGoal) {
    auto& panel = Panel("Ui/SplashScreenRaceDragS", Race(RaceOrigin::DragRacers));
    // The goal stays empty while its description is filled. The second check shows that the panel
    // did write its texts.
    EXPECT_EQ(Text(panel, &SplashScreenCrowdRaceContainer::goalText), "");
    EXPECT_FALSE(Text(panel, &SplashScreenCrowdRaceContainer::goalDescText).empty());
}

TEST_F(RaceLoadingPanels, CogProgressIsFullInTheLastTechLevel) {
    // 500 is halfway through its level and gives 0.5. At 1500 the last level is reached, so the
    // result is fixed at a full 1.0.
    EXPECT_FLOAT_EQ(CogProgressOf(500), 0.5f);
    EXPECT_FLOAT_EQ(CogProgressOf(1500), 1.0f) << "no next level to divide by";
}

}  // namespace
