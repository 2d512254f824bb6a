/** @file league_utils_test.cpp The league of a points value, the next league and the crown crate's progress. */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "config/configurations.h"
#include "profile/league_utils.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

// Sets the global configuration and profile for each test and drops both afterwards, since
// LeagueUtils reads them from GlobalData.
class LeagueUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Use({{1, 0}, {2, 300}, {3, 900}, {4, 1800}, {5, 3000}});
        GlobalData::UserProfile = std::make_shared<UserData>();
    }
    void TearDown() override {
        GlobalData::UserProfile.reset();
        GlobalData::Configurations.reset();
    }
    // Builds the tables as JSON and sends them through Configurations::Load, so the leagues are
    // read as from a real document. The whole configuration is replaced, including the quests,
    // which are empty unless given.
    static void Use(const std::vector<std::pair<int, int>>& leagues, nlohmann::json quests = nlohmann::json::array()) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& [index, min] : leagues) rows.push_back({{"index", index}, {"ratingMin", min}});
        GlobalData::Configurations = Configurations::Load(nlohmann::json{{"League", rows}, {"Quests", quests}}.dump());
    }
    // Sets the points that the calls without an argument read from the profile.
    static void Points(int points) { GlobalData::Profile()->Resources["league_rating_points"] = points; }
    // Turns a missing league into 0, which no league in these tables uses as its index.
    static int Index(const LeagueConfig* league) { return league ? league->index : 0; }
};

TEST_F(LeagueUtilsTest, PointsBelongToTheLastLeagueTheyReachAndTheNextLeagueStopsAtTheTop) {
    // A league begins exactly at its minimum: 299 points are still in league 1 and 300 are in
    // league 2. From 3000 up the last league is its own next one.
    const struct {
        int points, league, next;
    } cases[] = {{0, 1, 2}, {299, 1, 2}, {300, 2, 3}, {2999, 4, 5}, {3000, 5, 5}, {5000, 5, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(Index(LeagueUtils::GetLeague(c.points)), c.league) << c.points;
        EXPECT_EQ(Index(LeagueUtils::GetNextLeague(c.points)), c.next) << c.points;
        Points(c.points);
        EXPECT_EQ(Index(LeagueUtils::GetCurrentLeague()), c.league) << c.points;
        EXPECT_EQ(Index(LeagueUtils::GetNextLeague()), c.next) << c.points;
    }
}

TEST_F(LeagueUtilsTest, AGapInTheIndexesKeepsTheLeagueAsItsOwnNext) {
    // 400 points are in league 2. The next league is looked up as index 3, which does not exist,
    // so league 2 is given back rather than league 4.
    Use({{1, 0}, {2, 300}, {4, 900}});
    Points(400);
    EXPECT_EQ(Index(LeagueUtils::GetNextLeague()), 2);
    EXPECT_EQ(Index(LeagueUtils::GetNextLeague(0)), 2);
}

TEST_F(LeagueUtilsTest, PointsBelowEveryLeagueHaveNoLeagueButTheCurrentOneIsTheFirst) {
    Use({{1, 100}, {2, 300}});
    Points(50);
    // A lookup by points may give null, whereas the current league falls back to the first one, so
    // its next league here is 2.
    EXPECT_EQ(LeagueUtils::GetLeague(50), nullptr);
    EXPECT_EQ(Index(LeagueUtils::GetCurrentLeague()), 1) << "callers rely on a current league";
    EXPECT_EQ(Index(LeagueUtils::GetNextLeague()), 2);
}

TEST_F(LeagueUtilsTest, TheCrownCrateCountsTheCrateQuestsAtTheirTarget) {
    auto& missions = GlobalData::Profile()->CrateQuest;
    missions.Progress = 4;
    // The three numbers are the quests that reached their target, the stored progress, and 10.
    EXPECT_EQ(LeagueUtils::GetCrownCrateProgress(), (std::array<int, 3>{0, 4, 10}));
    Use({{1, 0}}, {{{"id", 1}, {"counterMax", 3}}, {{"id", 2}, {"counterMax", 5}}});
    // Quest 1 reaches its target of 3 and counts; quest 2 stands at 4.5 of 5 and does not. Quest 3
    // has no row in the configuration, so its 99 counts for nothing.
    missions.Quests = {{1, 3.0f}, {2, 4.5f}, {3, 99.0f}};
    EXPECT_EQ(LeagueUtils::GetCrownCrateProgress(), (std::array<int, 3>{1, 4, 10}));
}

}  // namespace
