/** @file showcase_leaderboard_test.cpp The leader-board showcase: whose place and score it shows, its card row, its stepping and the details it accepts. */
#include <gtest/gtest.h>

#include "car/look/places/menu_scene.h"
#include "career/career_fixture.h"
#include "career/career_templates.h"
#include "competition/leaders_board_dialog_controller.h"
#include "engine/ui/ui_templates.h"
#include "garage/cards/card_part_container.h"
#include "garage/screens/showcase_leaderboard_controller.h"
#include "profile/serialize_extensions.h"
#include "ui/ui_controller.h"

namespace {

using career_test::CareerTest;

/// A daily championship board as the showcase reads it.
class TestChampionshipBoard : public ShowcaseChampionshipBoard {
public:
    // The answers here ignore the row index, except for GetDBUserName, which builds the name from
    // it.
    std::optional<std::string> GetDBUserFlag(std::int64_t) const override { return "RU"; }
    std::string GetDBLevel(std::int64_t) const override { return "4"; }
    std::string GetDBUserName(std::int64_t i) const override { return "Rider" + std::to_string(i); }
    // Expected unchanged in the showcase's rating text, where the other boards put points.
    std::string GetDBTime(std::int64_t) const override { return "00:41.250"; }
    CarDataBestShortInfo GetDBCarDataInfo(std::int64_t) const override { return {}; }
    std::string GetDBUID(std::int64_t) const override { return "uid"; }
    std::optional<DataModel::SocialAccountsData> GetUserID(std::int64_t) const override { return std::nullopt; }
    std::int64_t GetPlayerNumber() const override { return 7; }
    // Three rows make 2 the last index, which the championship test expects as maxIndex.
    int GetDBTop100Count() const override { return 3; }
};

// Builds one board row. The light details travel inside the row as serialized text, so the
// showcase has to deserialize them to show name, stars and rating. Nine stars are deliberately
// more than the five images can show.
ResponseTopData Entry(const std::string& uid, std::int64_t place, std::int64_t value, const std::string& name) {
    SeasonDefaultTopLightData light;
    light.nickname = name;
    light.experience = 0;
    light.car_short_info.model = "car_0";
    light.car_short_info.cclass = "D";
    light.car_short_info.cog = 90;
    light.car_short_info.stars = 9;
    return {uid, place, 0, value, SerializeExtensions::Serialize(light), ""};
}

class Showcase : public CareerTest {
protected:
    // The scene and the templates are registered before a test calls ShowScreen, which needs them.
    // The board is created as a bare component and given its data directly, so no leader-board
    // dialog is opened and nothing is requested.
    Showcase() {
        MenuScene::Register(engine());
        CareerTemplates::RegisterMenuScene(engine());
        ui = &engine().CreateObject("UiController").AddComponent<UiController>();
        ShowcaseLeaderboardController::RegisterTemplate();
        auto& object = engine().CreateObject("Board");
        board = &object.AddComponent<LeadersBoardDialogController>();
        ResponseTopPlayers top;
        top.top = {Entry("a", 1, 300, "Ann"), Entry("b", 2, 200, "Bo")};
        // The player sits at place 120, outside the two rows of top, so this row can be reached
        // only as the own row and never by stepping.
        top.player = Entry("me", 120, 40, "Me");
        board->dataLeaguePoints = top;
        board->dataCars = top;
        championship = &engine().CreateObject("Championship").AddComponent<TestChampionshipBoard>();
    }

    // Ten frames leave time for the screen to build and fill its texts before a test reads them.
    ShowcaseLeaderboardController* Show(const ShowcaseLeaderboardData& data) {
        auto* screen = ui->ShowScreen<ShowcaseLeaderboardController>(ScreenType::ShowcaseLeaderboard, data, true);
        Frames(10);
        return screen;
    }
    // Makes the heavy record that goes with one row. A nullopt keeps its slot empty without moving
    // the later ones, and each filled slot also gets a level 3 entry in ucards, since Accepts()
    // refuses a slot whose card is not listed there.
    static SeasonDefaultTopHeavyData Details(std::vector<std::optional<std::string>> slots) {
        SeasonDefaultTopHeavyData record;
        record.car_data = std::make_shared<DataModel::CarData>();
        record.car_data->Model = "car_0";
        for (std::size_t i = 0; i < slots.size(); ++i) record.car_data->UpgradeCards[i] = slots[i];
        for (const auto& id : slots)
            if (id) {
                DataModel::CarCardData card;
                card.Id = id;
                card.Level = 3;
                record.ucards.push_back(card);
            }
        return record;
    }

    UiController* ui = nullptr;
    LeadersBoardDialogController* board = nullptr;
    TestChampionshipBoard* championship = nullptr;
};

}  // namespace

TEST_F(Showcase, TheOwnRowOutsideTheTopShowsThePlayersPlaceAndTheRowsStepAround) {
    // Index -1 selects the player's own row, so place 120 and score 40 come from top.player.
    // maxIndex is 1 because the top has two rows.
    auto* screen = Show(ShowcaseLeaderboardData(board, EnumLeadersTab::LeaguePoints, -1, Details({})));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->countText->text, "120");
    EXPECT_EQ(screen->ratingText->text, "40");
    EXPECT_TRUE(screen->ratingImage->activeSelf());
    EXPECT_FALSE(screen->timeImage->activeSelf());
    EXPECT_EQ(screen->maxIndex, 1);
    // One star comes from the car in the details; the serialized row says nine, so reading the
    // wrong source would show five.
    EXPECT_EQ(screen->starsText->text, "*----") << "the own row shows the player's own best car";

    // Moves to the first row by hand, so that Prev has to wrap from 0 to maxIndex and Next then
    // has to wrap back to 0.
    screen->currentIndex = 0;
    screen->OnClickPrevCar();
    Frames(2);
    EXPECT_EQ(screen->currentIndex, 1) << "Prev from row 0 shows the last row";
    EXPECT_EQ(screen->nameText->text, "Bo");
    EXPECT_EQ(screen->countText->text, "2");
    EXPECT_EQ(screen->starsText->text, "*****") << "stars clamp to the images";
    EXPECT_EQ(screen->cogText->text, "90");
    // The details belong to the row the screen was opened on. They must be dropped on stepping, or
    // Bo would appear with another player's cards.
    EXPECT_FALSE(screen->visualInfo.has_value()) << "a stepped-to row has no details";
    EXPECT_FALSE(screen->cardPlace->activeSelf());
    screen->OnClickNextCar();
    Frames(2);
    EXPECT_EQ(screen->currentIndex, 0);
}

TEST_F(Showcase, ABestCarEntryShowsNoScore) {
    auto* screen = Show(ShowcaseLeaderboardData(board, EnumLeadersTab::Cars, 0, Details({})));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->nameText->text, "Ann");
    // The row does carry a value, 300, but on the Cars tab it is not a score, so both the text and
    // its image stay off.
    EXPECT_EQ(screen->ratingText->text, "");
    EXPECT_FALSE(screen->ratingImage->activeSelf());
    EXPECT_FALSE(screen->timeImage->activeSelf());
}

TEST_F(Showcase, AChampionshipEntryShowsItsTimeAndItsCardsOutsideDebugWithEmptySlotsHidden) {
    ChampionshipDailyTopHeavyData record;
    // The middle slot is empty, to check that cards keep their slot positions instead of closing
    // up.
    const auto season = Details({"card_a", std::nullopt, "card_c"});
    record.car_data = season.car_data;
    record.ucards = season.ucards;
    // Debug mode is switched off explicitly, so the card row cannot be visible merely because of
    // it.
    GlobalData::IsDebug = false;
    auto* screen = Show(ShowcaseLeaderboardData(championship, 1, record));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ratingText->text, "00:41.250");
    EXPECT_TRUE(screen->timeImage->activeSelf());
    EXPECT_FALSE(screen->ratingImage->activeSelf());
    EXPECT_EQ(screen->maxIndex, 2);
    ASSERT_TRUE(screen->cardPlace->activeSelf());
    ASSERT_EQ(screen->cards.size(), 6u);
    // Slots 0 and 2 are filled, 1 was left empty and 3 to 5 were never given, so exactly two of
    // the six cards are active.
    EXPECT_TRUE(screen->cards[0]->activeSelf());
    EXPECT_FALSE(screen->cards[1]->activeSelf());
    EXPECT_TRUE(screen->cards[2]->activeSelf());
    for (std::size_t i = 3; i < 6; ++i) EXPECT_FALSE(screen->cards[i]->activeSelf()) << i;
    auto* card = screen->cards[0]->GetComponent<CardPartContainer>();
    ASSERT_TRUE(card && card->cardData());
    EXPECT_EQ(card->cardData()->Level, 3) << "the other player's level, not the profile's";
}

TEST_F(Showcase, WithNoBoardMaxIndexIsOneAndABoardGoneReadsAsNone) {
    auto* screen = Show(ShowcaseLeaderboardData(static_cast<LeadersBoardDialogController*>(nullptr), EnumLeadersTab::LeaguePoints, 0,
                                                Details({})));
    ASSERT_NE(screen, nullptr);
    // Without a board there are no rows to count, yet maxIndex must still be a usable value, and
    // the name stays at the general text "UserName".
    EXPECT_EQ(screen->maxIndex, 1);
    EXPECT_EQ(screen->nameText->text, "UserName");
}

TEST_F(Showcase, OnlyDetailsOfAKnownModelWithinItsStarsAndKnownCardsAreShown) {
    // The valid baseline. Each case below starts from a new record and breaks a single rule, so a
    // refusal can be traced to that rule.
    EXPECT_TRUE(ShowcaseLeaderboardData::Accepts(Details({"card_a"})));
    auto unknown = Details({});
    unknown.car_data->Model = "no_such_car";
    EXPECT_FALSE(ShowcaseLeaderboardData::Accepts(unknown));
    auto stars = Details({});
    // Six is the first value above the five stars a car can have.
    stars.car_data->Stars = 6;
    EXPECT_FALSE(ShowcaseLeaderboardData::Accepts(stars));
    auto card = Details({"card_a"});
    // The slot still names card_a, but the list that holds its level is empty.
    card.ucards.clear();
    EXPECT_FALSE(ShowcaseLeaderboardData::Accepts(card));
    // A default record has no car at all; it must be refused before anything is read through
    // car_data.
    SeasonDefaultTopHeavyData none;
    EXPECT_FALSE(ShowcaseLeaderboardData::Accepts(none));
}
