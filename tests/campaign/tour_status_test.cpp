/** @file tour_status_test.cpp The chapter and mission status rules, the chapter fill and the prize rows by place. */
#include <gtest/gtest.h>

#include "campaign/tour_status.h"
#include "config/career_records.h"
#include "core/console.h"

namespace {

using C = ChapterItemStatusEnum;
using M = TourMissionItemStatusEnum;

// Chapters up to the last completed one are Completed, the one right after it is Opened and the
// rest are Locked. A saved -4 behaves as 0, which leaves chapter 1 open instead of locking the
// whole tour.
TEST(TourStatusTest, ChapterStatusFollowsTheLastCompletedChapter) {
    struct Case {
        int chapter, lastChapter;
        C expected;
    };
    for (const Case& c : std::initializer_list<Case>{{1, 0, C::Opened},
                                                      {2, 0, C::Locked},
                                                      {3, 0, C::Locked},
                                                      {1, 1, C::Completed},
                                                      {2, 1, C::Opened},
                                                      {3, 1, C::Locked},
                                                      {1, -4, C::Opened},  // a negative save counts as 0
                                                      {2, -4, C::Locked}})
        EXPECT_EQ(TourStatusUtils::ChapterStatus(c.chapter, c.lastChapter), c.expected)
            << "chapter " << c.chapter << " with last chapter " << c.lastChapter;
}

// The chapter decides first: any mission of a completed chapter is Completed, so 1-5 passes even
// with a last mission of 0. The last won mission counts only within the current chapter,
// lastChapter + 1, where the mission after it is the open one.
TEST(TourStatusTest, MissionStatusFollowsTheLastWonMissionOfTheCurrentChapter) {
    struct Case {
        int chapter, number, lastChapter, lastMission;
        M expected;
    };
    for (const Case& c : std::initializer_list<Case>{{1, 1, 0, 0, M::Opened},
                                                      {1, 2, 0, 0, M::Locked},
                                                      {1, 1, 0, 1, M::Completed},
                                                      {1, 2, 0, 1, M::Opened},
                                                      {1, 3, 0, 1, M::Locked},
                                                      {1, 5, 1, 0, M::Completed},  // a completed chapter
                                                      {2, 1, 1, 0, M::Opened},
                                                      {1, 1, 0, -2, M::Opened},   // negative mission counts as 0
                                                      {2, 1, -1, 0, M::Opened}})  // negative chapter counts as 0
        EXPECT_EQ(TourStatusUtils::MissionStatus(c.chapter, c.number, c.lastChapter, c.lastMission), c.expected)
            << "mission " << c.chapter << "-" << c.number << " at (" << c.lastChapter << ", " << c.lastMission << ")";
}

TEST(TourStatusTest, AChaptersFillIsTheCurrentChaptersShareUntilItIsCompleted) {
    // The arguments are the chapter, the last completed chapter, the last won mission and the
    // mission count, so two of five missions give 0.4.
    EXPECT_FLOAT_EQ(TourStatusUtils::ChapterFill(1, 0, 2, 5), 0.4f);
    // A locked chapter shows the current chapter's fraction too.
    EXPECT_FLOAT_EQ(TourStatusUtils::ChapterFill(3, 0, 2, 5), 0.4f);
    // The completed chapter is full although the last mission is back at 0. The next two lines are
    // the edges: no missions gives 0 rather than a division by zero, and 9 of 5 is held at 1.
    EXPECT_FLOAT_EQ(TourStatusUtils::ChapterFill(1, 1, 0, 5), 1.0f);
    EXPECT_FLOAT_EQ(TourStatusUtils::ChapterFill(2, 1, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(TourStatusUtils::ChapterFill(1, 0, 9, 5), 1.0f);
}

// Sets no rival names, so the member counts expected below come from the cogs alone.
TourConfig WithCogs(std::string a, std::string b, std::string c) {
    TourConfig row;
    row.chapter = 1;
    row.number = 3;
    row.rival1cog = std::move(a);
    row.rival2cog = std::move(b);
    row.rival3cog = std::move(c);
    return row;
}

// Counted from the back, the last place gets a tenth, the one before it a quarter and the one
// before that a half, while place 1 gets the full sum. Second place is thus worth 350 of 700 among
// four cars but 150 of 600 among three. A lone car is first and last at once and gets everything.
TEST(TourStatusTest, ThePrizeRowsPayTheMissionsSilverByPlaceAmongItsCars) {
    struct Case {
        int silver, members;
        std::vector<int> expected;
    };
    for (const Case& c : std::initializer_list<Case>{{700, 4, {700, 350, 175, 70}},
                                                      {500, 2, {500, 50}},
                                                      {600, 3, {600, 150, 60}},
                                                      {900, 1, {900}}}) {
        std::vector<int> rows;
        for (int place = 1; place <= c.members; ++place) rows.push_back(TourStatusUtils::PlaceSilver(c.silver, place, c.members));
        EXPECT_EQ(rows, c.expected) << c.silver << " silver among " << c.members;
    }
}

TEST(TourStatusTest, ACogSlotThatIsNoWholeNumberCountsAsEmptyAndIsLogged) {
    // The player counts as a member, so three filled cogs make 4 and none makes 1.
    EXPECT_EQ(TourStatusUtils::MemberCount(WithCogs("100", "200", "300")), 4);
    EXPECT_EQ(TourStatusUtils::MemberCount(WithCogs("100", "", "")), 2);
    EXPECT_EQ(TourStatusUtils::MemberCount(WithCogs("", "", "")), 1);
    // The console is static state shared between tests: it is cleared so an older entry cannot
    // satisfy the search, and the flag is switched off again afterwards.
    Console::IsDebugLog = true;
    Console::Clear();
    // The bad middle slot is skipped without ending the count: 100, 300 and the player make 3.
    EXPECT_EQ(TourStatusUtils::MemberCount(WithCogs("100", "2.5x", "300")), 3);
    Console::IsDebugLog = false;
    bool logged = false;
    for (const auto& e : Console::GetFullConsoleLog()) logged |= e.Text.find("2.5x") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
