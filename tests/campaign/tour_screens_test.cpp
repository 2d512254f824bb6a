/** @file tour_screens_test.cpp The chapters, missions and detail screens: statuses, one-time animations, watermarks and prize rows. */
#include <gtest/gtest.h>

#include <vector>

#include "campaign/tour_chapter_item.h"
#include "campaign/tour_chapters_screen_controller.h"
#include "campaign/tour_detail_money_prize_item.h"
#include "campaign/tour_mission_item.h"
#include "campaign/tour_missions_screen_controller.h"
#include "campaign/tour_race_detail_controller.h"
#include "economy/resource_container.h"
#include "engine/engine.h"
#include "tour_fixture.h"

namespace {

using engine::GameObject;
using C = ChapterItemStatusEnum;
using M = TourMissionItemStatusEnum;

// Walks the screen's whole object tree with an explicit stack, inactive objects included. The last
// child is popped first, so the result is not in display order and callers must look items up by
// number or sort. A null screen gives an empty list, which lets wait conditions call this while no
// screen is up.
template <typename Item>
std::vector<Item*> ItemsOf(ScreenController* screen) {
    std::vector<Item*> items;
    if (!screen) return items;
    std::vector<GameObject*> open{&screen->gameObject()};
    while (!open.empty()) {
        GameObject* object = open.back();
        open.pop_back();
        if (auto* item = object->GetComponent<Item>()) items.push_back(item);
        for (GameObject* child : object->children()) open.push_back(child);
    }
    return items;
}

// Finds a chapter item by its chapter and any other item by its mission number. The number alone
// is enough because a missions screen lists a single chapter. Items without a config are skipped,
// and null means no match. The branch not taken by `if constexpr` is not instantiated, so the two
// config types need not share fields.
template <typename Item>
Item* ItemOf(ScreenController* screen, int number) {
    for (Item* item : ItemsOf<Item>(screen))
        if constexpr (std::is_same_v<Item, TourChapterItem>) {
            if (item->config && item->config->chapter == number) return item;
        } else {
            if (item->config && item->config->number == number) return item;
        }
    return nullptr;
}

class TourScreensTest : public tour_test::TourTest {
protected:
    // The builder adds nothing, so "Menu" brings no objects of its own.
    TourScreensTest() { engine().RegisterScene("Menu", [](engine::Engine&, engine::Scene&) {}); }

    /// Opens the screen and waits until its list is built and no splash shows.
    template <typename Item>
    ScreenController* Open(ScreenType type, const std::any& data, std::size_t items) {
        // The wait reads the current screen anew each frame, while the return value compares it
        // with the one just opened. If another screen has come on top by then, the caller gets
        // null and its ASSERT_TRUE stops the test.
        ScreenController* screen = ui->ShowScreen(type, data, true);
        // EXPECT is used because GoogleTest's ASSERT macros need a function returning void.
        EXPECT_TRUE(FramesUntil([&] {
            auto* splash = SplashScreenController::InstanceIfAny();
            return ItemsOf<Item>(ui->GetCurrentScreen()).size() == items && !(splash && splash->IsActive());
        })) << "the list was not built";
        return ui->GetCurrentScreen() == screen ? screen : nullptr;
    }
    // A disabled animator counts as not playing, even if its current state still bears the name.
    static bool Plays(engine::Animator* animator, const std::string& state) {
        return animator && animator->enabled() && animator->CurrentState() == state;
    }
    static std::string AnimationLabel(const engine::Handle<engine::ui::Text>& label) {
        return label ? label->text : std::string("<none>");
    }
};

// By the status rule chapter 1 is Opened when no chapter is completed, yet its item starts as
// Locked and turns Opened when the animation ends. The test follows this path, then reopens the
// screen to see that the animation is not repeated.
TEST_F(TourScreensTest, AFreshProfileOpensChapterOneWithItsOpeningAndItsEndMakesItPressable) {
    ScreenController* chapters = Open<TourChapterItem>(ScreenType::TourChaptersScreen, {}, 3);
    ASSERT_TRUE(chapters);
    TourChapterItem* first = ItemOf<TourChapterItem>(chapters, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Status(), C::Locked) << "a newly opened chapter stays Locked on its first build";
    ASSERT_TRUE(FramesUntil([&] { return Plays(first->animator.Get(), "Open"); })) << "chapter 1 played no opening";
    Frames(1);
    EXPECT_EQ(AnimationLabel(first->animationLabel), "opening");
    EXPECT_EQ(ItemOf<TourChapterItem>(chapters, 2)->Status(), C::Locked);
    EXPECT_EQ(ItemOf<TourChapterItem>(chapters, 3)->Status(), C::Locked);
    // The profile is already marked while the animation runs; this mark is what the second visit
    // finds.
    EXPECT_EQ(Profile().TourLastAnimationOpenChapter, 1);

    // OnClick is called directly, so it is the item's own status that has to stop the press.
    first->OnClick();
    Frames(2);
    EXPECT_EQ(ui->GetCurrentScreen(), chapters) << "a Locked chapter was pressed through";
    ASSERT_TRUE(FramesUntil([&] { return first->Status() == C::Opened; })) << "the opening ended with chapter 1 Locked";
    Frames(1);
    EXPECT_EQ(AnimationLabel(first->animationLabel), "");
    EXPECT_EQ(ItemOf<TourChapterItem>(chapters, 2)->Status(), C::Locked) << "only the opened chapter changes";

    // Closing and reopening builds new items, so `first` must be looked up again; the old pointer
    // belongs to the closed screen.
    ui->CloseScreen(chapters);
    Frames(2);
    chapters = Open<TourChapterItem>(ScreenType::TourChaptersScreen, {}, 3);
    ASSERT_TRUE(chapters);
    first = ItemOf<TourChapterItem>(chapters, 1);
    EXPECT_EQ(first->Status(), C::Opened);
    // A few frames give a wrongly repeated opening time to start before it is ruled out.
    Frames(5);
    EXPECT_FALSE(Plays(first->animator.Get(), "Open")) << "the opening played twice";
    first->OnClick();
    Frames(2);
    ASSERT_EQ(ui->GetCurrentScreen()->Type, ScreenType::TourMissionsScreen);
    EXPECT_EQ(ui->Screens().size(), 2u) << "the chapters screen was not kept";
}

// Chapter 2 is completed but its completion has been shown only up to chapter 1, and chapter 3 is
// open by status but openings have been shown only up to 2. One visit therefore owes two
// animations.
TEST_F(TourScreensTest, ACompletedChapterTwoPlaysCompleteThenChapterThreeOpensEachOnce) {
    auto& p = Profile();
    p.TourLastChapter = 2;
    p.TourLastMission = 0;
    p.TourLastAnimationOpenChapter = 2;
    p.TourLastAnimationCompleteChapter = 1;
    // Both mission marks stand at 2 from the finished chapter. They have to drop to 0 when chapter
    // 3 opens, otherwise its mission 1 would count as already shown; the checks below and the
    // mission opening at the end depend on that.
    p.TourLastAnimationOpenMission = 2;
    p.TourLastAnimationCompleteMission = 2;
    ScreenController* chapters = Open<TourChapterItem>(ScreenType::TourChaptersScreen, {}, 3);
    ASSERT_TRUE(chapters);
    TourChapterItem* second = ItemOf<TourChapterItem>(chapters, 2);
    TourChapterItem* third = ItemOf<TourChapterItem>(chapters, 3);
    ASSERT_TRUE(second && third);
    EXPECT_EQ(second->Status(), C::Completed);
    EXPECT_EQ(third->Status(), C::Locked);
    EXPECT_TRUE(FramesUntil([&] { return Plays(second->animator.Get(), "Complete"); }));
    EXPECT_TRUE(FramesUntil([&] { return Plays(third->animator.Get(), "Open"); }));
    Frames(1);
    EXPECT_EQ(AnimationLabel(second->animationLabel), "completed");
    // Chapter 1 is completed too, but its completion was marked as shown before the visit.
    EXPECT_FALSE(Plays(ItemOf<TourChapterItem>(chapters, 1)->animator.Get(), "Complete"));
    EXPECT_EQ(p.TourLastAnimationCompleteChapter, 2);
    EXPECT_EQ(p.TourLastAnimationOpenChapter, 3);
    EXPECT_EQ(p.TourLastAnimationOpenMission, 0);
    EXPECT_EQ(p.TourLastAnimationCompleteMission, 0);
    third->OnClick();
    Frames(2);
    EXPECT_EQ(ui->GetCurrentScreen(), chapters) << "chapter 3 was pressable while it opened";

    ui->CloseScreen(chapters);
    Frames(2);
    chapters = Open<TourChapterItem>(ScreenType::TourChaptersScreen, {}, 3);
    ASSERT_TRUE(chapters);
    second = ItemOf<TourChapterItem>(chapters, 2);
    third = ItemOf<TourChapterItem>(chapters, 3);
    EXPECT_EQ(third->Status(), C::Opened);
    Frames(5);
    // Either a stopped or a disabled animator passes, since both mean that nothing moves.
    EXPECT_FALSE(second->animator->IsPlaying() && second->animator->enabled());
    EXPECT_FALSE(third->animator->IsPlaying() && third->animator->enabled());

    // The next chapter's mission 1 opens once more, though chapter 2's mission 1 opened before.
    third->OnClick();
    // Assigned inside the wait, because this screen is opened by the click and not by Open(); the
    // wait also lasts until its list has items.
    ScreenController* missions = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        missions = ui->GetCurrentScreen();
        return missions && missions->Type == ScreenType::TourMissionsScreen && !ItemsOf<TourMissionItem>(missions).empty();
    }));
    TourMissionItem* mission = ItemOf<TourMissionItem>(missions, 1);
    ASSERT_TRUE(mission);
    // Missions follow the same two steps as chapters: Locked while the opening plays, Opened
    // afterwards.
    EXPECT_EQ(mission->Status(), M::Locked);
    EXPECT_TRUE(FramesUntil([&] { return Plays(mission->animator.Get(), "Open"); }));
    EXPECT_EQ(p.TourLastAnimationOpenMission, 1);
    ASSERT_TRUE(FramesUntil([&] { return mission->Status() == M::Opened; })) << "the opening ended with mission 1 Locked";
    mission->OnClick();
    ASSERT_TRUE(FramesUntil([&] { return ui->GetCurrentScreen() != missions; })) << "the opened mission led nowhere";
}

// With mission 1 won, mission 2 is next and mission 3 is out of reach. Both animation marks match
// that state, so no opening is due and mission 2 is Opened on the first build.
TEST_F(TourScreensTest, AMissionsScreenListsItsChaptersMissionsByStatusAndOnlyAnOpenOneLeadsOn) {
    auto& p = Profile();
    p.TourLastMission = 1;
    p.TourLastAnimationOpenMission = 2;
    p.TourLastAnimationCompleteMission = 1;
    ScreenController* missions = Open<TourMissionItem>(ScreenType::TourMissionsScreen, ChapterRow(1), 3);
    ASSERT_TRUE(missions);
    EXPECT_EQ(ItemOf<TourMissionItem>(missions, 1)->Status(), M::Completed);
    EXPECT_EQ(ItemOf<TourMissionItem>(missions, 2)->Status(), M::Opened);
    EXPECT_EQ(ItemOf<TourMissionItem>(missions, 3)->Status(), M::Locked);
    ItemOf<TourMissionItem>(missions, 3)->OnClick();
    Frames(2);
    EXPECT_EQ(ui->GetCurrentScreen(), missions);
    ItemOf<TourMissionItem>(missions, 2)->OnClick();
    Frames(2);
    ASSERT_EQ(ui->GetCurrentScreen()->Type, ScreenType::TourDetails);
    // The details lie on top of the missions screen, which stays in the list.
    EXPECT_EQ(ui->Screens().size(), 2u);
}

// The configuration holds a mission 4-1 but chapter rows for 1 to 3 only, so the screen must come
// up with three items and name the odd mission in the log.
TEST_F(TourScreensTest, AChapterRowlessMissionIsLeftOutAndLogged) {
    ScreenController* chapters = Open<TourChapterItem>(ScreenType::TourChaptersScreen, {}, 3);
    ASSERT_TRUE(chapters);
    EXPECT_TRUE(Logged("mission 4-1 has no chapter row"));
}

TEST_F(TourScreensTest, TheDetailRowsPayTheMissionsSilverByPlace) {
    struct Case {
        int chapter, number;
        std::vector<int> silver;
    };
    // Mission 1-3 has three rivals and so four paid places; mission 1-1 has one rival and two
    // places, 500 for the first and a tenth of it, 50, for the last.
    for (const Case& c : std::initializer_list<Case>{{1, 3, {700, 350, 175, 70}}, {1, 1, {500, 50}}}) {
        auto* details = dynamic_cast<TourRaceDetailController*>(ui->ShowScreen(ScreenType::TourDetails, MissionRow(c.chapter, c.number), true));
        ASSERT_TRUE(details);
        Frames(2);
        std::vector<int> silver;
        std::vector<std::string> places;
        for (auto* row : ItemsOf<TourDetailMoneyPrizeItem>(details)) {
            ASSERT_TRUE(row->prize);
            EXPECT_EQ(row->prize->Item().Id, "silver");
            silver.push_back(row->prize->Item().Amount);
            places.push_back(row->title->text);
        }
        // ItemsOf does not return rows by place, so the amounts are sorted from the largest down
        // before comparing.
        std::sort(silver.rbegin(), silver.rend());
        EXPECT_EQ(silver, c.silver) << "mission " << c.chapter << "-" << c.number;
        EXPECT_NE(std::find(places.begin(), places.end(), "Place 1"), places.end());
        // Closed here so the next case does not open on top of this screen.
        ui->CloseScreen(details);
        Frames(2);
    }
}

}  // namespace
