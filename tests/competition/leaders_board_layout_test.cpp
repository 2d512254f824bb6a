/** @file leaders_board_layout_test.cpp A season top's rows by entry count and the player's place, and its prizes by place. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/leader_item_controllers.h"
#include "competition/leaders_board_layout.h"
#include "competition/season_prizes.h"

namespace {

using LeadersBoardLayout::Row;

/// "T10" for a title row, "E3" for the entry of index 3.
std::vector<std::string> Names(const std::vector<Row>& rows) {
    std::vector<std::string> names;
    // An entry is named by its zero-based index, so place 120 appears as "E119".
    for (const Row& r : rows) names.push_back(r.isTitle ? "T" + std::to_string(r.title) : "E" + std::to_string(r.user));
    return names;
}

}  // namespace

// The 9 titles, 100 entries and the player's own row make 110 rows. Place 120 falls within 101 to
// 250, so the own row follows title 250 at index 106 and gets index 107.
TEST(LeadersBoardLayout, AFullTopPutsThePlayerAfterTheFirstTitleReachingTheirPlace) {
    const auto at120 = LeadersBoardLayout::Rows(100, 120);
    ASSERT_EQ(at120.size(), 110u);
    EXPECT_EQ(Names(at120)[14], "T50");
    EXPECT_EQ(Names(at120)[55], "T100");
    EXPECT_EQ(Names(at120)[105], "E99");
    EXPECT_EQ(Names(at120)[106], "T250");
    EXPECT_EQ(Names(at120)[107], "E119") << "the outside row shows the player at place 120";
    EXPECT_EQ(Names(at120)[108], "T500");
    EXPECT_EQ(Names(at120)[109], "T1000");
    EXPECT_EQ(LeadersBoardLayout::GetPlayerOutsideIndex(100, 120), 107);

    // Place 700 is past 500, so the own row comes after title 1000 and ends the list.
    const auto at700 = LeadersBoardLayout::Rows(100, 700);
    ASSERT_EQ(at700.size(), 110u);
    EXPECT_EQ(Names(at700)[108], "T1000");
    EXPECT_EQ(Names(at700)[109], "E699");

    struct Case {
        std::int64_t place;
        int outside;
        std::size_t rows;
    };
    // An outside index of 0 means no own row. That holds for place 0, for places up to 100, which
    // are already listed, and for 1001, beyond the last title. The pairs 250/251 and 500/501 style
    // edges move the row by one title.
    for (const Case c : {Case{1001, 0, 109}, Case{0, 0, 109}, Case{50, 0, 109}, Case{100, 0, 109}, Case{101, 107, 110},
                         Case{250, 107, 110}, Case{251, 108, 110}, Case{500, 108, 110}, Case{1000, 109, 110}}) {
        EXPECT_EQ(LeadersBoardLayout::GetPlayerOutsideIndex(100, c.place), c.outside) << c.place;
        EXPECT_EQ(LeadersBoardLayout::Rows(100, c.place).size(), c.rows) << c.place;
    }
}

TEST(LeadersBoardLayout, ShortAndEmptyTopsKeepEveryTitleAfterTheirEntries) {
    // Places 4 and 5 stand under title 10 as E3 and E4. Titles with no entries still get their
    // row, so the list has 9 rows even when the top is empty.
    EXPECT_EQ(Names(LeadersBoardLayout::Rows(5, 0)),
              (std::vector<std::string>{"T1", "E0", "T2", "E1", "T3", "E2", "T10", "E3", "E4", "T50", "T100", "T250",
                                        "T500", "T1000"}));
    EXPECT_EQ(Names(LeadersBoardLayout::Rows(2, 0)),
              (std::vector<std::string>{"T1", "E0", "T2", "E1", "T3", "T10", "T50", "T100", "T250", "T500", "T1000"}));
    EXPECT_EQ(Names(LeadersBoardLayout::Rows(0, 0)),
              (std::vector<std::string>{"T1", "T2", "T3", "T10", "T50", "T100", "T250", "T500", "T1000"}));
    // A short top with the player below it: the own row follows title 250 (c + 7).
    EXPECT_EQ(Names(LeadersBoardLayout::Rows(5, 60))[12], "E59");
    // The same sum as in a full top: 5 entries and the 7 titles up to 250 give 12, as 100 and 7
    // give 107.
    EXPECT_EQ(LeadersBoardLayout::GetPlayerOutsideIndex(5, 60), 12);
    // Past 100 entries only the first 100 are listed.
    EXPECT_EQ(LeadersBoardLayout::Rows(150, 0).size(), 109u);
}

// Each tier has a different letter, so a place that lands in a neighbouring tier is noticed.
TEST(SeasonPrizes, EachPlaceTakesItsTierAndPlacesOutsideTheTopTakeNone) {
    SeasonRewardsConfig row;
    row.prize_top1 = {"a"};
    row.prize_top2 = {"b"};
    row.prize_top3 = {"c"};
    row.prize_top10 = {"d"};
    row.prize_top50 = {"e"};
    row.prize_top100 = {"f"};
    row.prize_top250 = {"g"};
    row.prize_top500 = {"h"};
    row.prize_top1000 = {"i"};
    // Covers both edges of the wider tiers: 10 still belongs to the top 10, and 11 is the first
    // place of the top 50.
    const std::vector<std::pair<std::int64_t, const char*>> cases{
        {1, "a"},  {2, "b"},   {3, "c"},   {4, "d"},   {10, "d"},  {11, "e"},   {50, "e"}, {51, "f"},
        {100, "f"}, {101, "g"}, {250, "g"}, {251, "h"}, {500, "h"}, {501, "i"}, {1000, "i"}};
    for (const auto& [place, prize] : cases) {
        const auto* prizes = SeasonPrizes::ForPlace(row, place);
        ASSERT_NE(prizes, nullptr) << place;
        EXPECT_EQ(prizes->front(), prize) << place;
    }
    // Outside 1 to 1000 the result is null and not an empty list, so a caller has to check it
    // before use.
    for (std::int64_t place : {0, -3, 1001})
        EXPECT_EQ(SeasonPrizes::ForPlace(row, place), nullptr) << place;
}

TEST(LeaderItems, NamesAreCutAt32WholeCharacters) {
    EXPECT_EQ(LeaderItems::CutName(std::string(40, 'x')), std::string(32, 'x'));
    EXPECT_EQ(LeaderItems::CutName("short"), "short");
    std::string cyrillic;
    // This letter takes two bytes in UTF-8. Cutting by bytes would leave 16 letters, while cutting
    // by characters leaves 32 letters in 64 bytes.
    for (int i = 0; i < 40; ++i) cyrillic += "ж";
    const std::string cut = LeaderItems::CutName(cyrillic);
    EXPECT_EQ(cut.size(), 64u) << "32 two-byte characters, none split";
}
