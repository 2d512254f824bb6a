/** @file tutorial_extensions_test.cpp The stage walk, its analytics events, the skip and the repair of stored stages. */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/event_manager.h"
#include "profile/user_data.h"
#include "services/dev_to_dev_manager.h"
#include "services/log_app_basic_event.h"
#include "state/global_data.h"
#include "tutorial/tutorial_extensions.h"

namespace {

using Ordered = LogAppBasicEvent::OrderedTable;

// Checks the stage functions by what each call leaves behind: the stage it returns, the analytics
// events it sends and the stages it adds to the profile. The fixture puts a new profile in
// GlobalData and listens on the process-wide event manager and on a DevToDevManager callback. Its
// vectors fill in dispatch order and are not emptied between calls, so a test with several calls
// finds them all in one list. The stage repair and the event class need no profile and are tested
// outside the fixture.
TEST(TutorialExtensions, FixedStage) {
    struct Case {
        int stored, fixed;
    };
    // The cases sit on both sides of each edge: 1 stays while 2 becomes 100000, 99999 is raised
    // while 100001 stays, and a negative value is left as it is.
    for (const Case& c : {Case{-5, -5}, Case{0, 0}, Case{1, 1}, Case{2, 100000}, Case{5000, 100000},
                          Case{99999, 100000}, Case{100000, 100000}, Case{100001, 100001}}) {
        int stage = c.stored;
        TutorialExtensions::FixedStage(stage);
        EXPECT_EQ(stage, c.fixed) << c.stored;
        // The same number also goes through the TutorialStage overload, so the two overloads must
        // agree.
        auto typed = static_cast<TutorialStage>(c.stored);
        TutorialExtensions::FixedStage(typed);
        EXPECT_EQ(static_cast<int>(typed), c.fixed) << c.stored;
    }
}

/// A new profile as the global one; records the "Tutorial" events, the saves and the user data.
class TutorialStagesTest : public ::testing::Test {
protected:
    TutorialStagesTest() {
        GlobalData::UserProfile = std::make_shared<UserData>();
        EventManager::AddEventListener(LogAppBasicEvent::ID, Handler());
        EventManager::AddEventListener("SAVE_GAME", SaveHandler());
        DevToDevManager::OnTutorialUserData = [this](const std::vector<std::string>& names) { userData.push_back(names); };
    }
    // Undoes each registration of the constructor. The handlers and the lambda hold a pointer to
    // this fixture, so one left behind would be called on a destroyed object during a later test.
    ~TutorialStagesTest() override {
        EventManager::RemoveEventListener(LogAppBasicEvent::ID, Handler());
        EventManager::RemoveEventListener("SAVE_GAME", SaveHandler());
        DevToDevManager::OnTutorialUserData = nullptr;
        GlobalData::UserProfile.reset();
    }
    // Gives a reference into the live profile, so a stage list assigned through it is what the
    // next GetNext call sees.
    DataModel::ProfileData& data() { return *GlobalData::UserProfile->UserProfileData; }

    void OnEvent(Events::Event& e) {
        // The unchecked cast holds because this handler is registered under LogAppBasicEvent::ID
        // alone.
        auto& event = static_cast<LogAppBasicEvent&>(e);
        // Other event types are dropped, so the size of the list counts tutorial events only.
        if (event.EventType == LogAppEventType::Tutorial) events.push_back(event.OrderedArgumentParameters());
    }
    void OnSave(Events::Event&) { ++saves; }
    // Builds a new handler on each call; the removal in the destructor relies on one bound to the
    // same object and method matching the registered one.
    Events::EventHandler Handler() { return Events::EventHandler::Bind(this, &TutorialStagesTest::OnEvent); }
    Events::EventHandler SaveHandler() { return Events::EventHandler::Bind(this, &TutorialStagesTest::OnSave); }

    std::vector<Ordered> events;
    std::vector<std::vector<std::string>> userData;
    int saves = 0;
};

TEST_F(TutorialStagesTest, FirstRaceOnANewProfileCompletesTheTutorialWithBothEventsInKeyOrder) {
    // The returned stage and the announced step differ: the call gives COMPLETED while its start
    // event names OPEN_CRATE.
    EXPECT_EQ(TutorialExtensions::GetNext(TutorialStage::FIRST_RACE), TutorialStage::COMPLETED);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (Ordered{{"Status", "complete"}, {"Step", "FIRST_RACE"}, {"Skip", 0}, {"GlobalStage", "GLOBAL_STAGE_1"}}));
    EXPECT_EQ(events[1], (Ordered{{"Status", "start"}, {"Step", "OPEN_CRATE"}, {"Skip", 0}, {"GlobalStage", "GLOBAL_STAGE_2"}}));
    EXPECT_EQ(data().TutorialCompleteStages, std::vector<TutorialStage>{TutorialStage::FIRST_RACE});
    ASSERT_EQ(userData.size(), 1u);
    EXPECT_EQ(userData[0], std::vector<std::string>{"FIRST_RACE"});
    EXPECT_EQ(data().TutorialProgress, TutorialStage::FIRST_RACE) << "the caller stores the stage";
    EXPECT_EQ(saves, 0) << "the caller saves";
}

TEST_F(TutorialStagesTest, NoneLeadsToTheFirstRace) {
    EXPECT_EQ(TutorialExtensions::GetNext(TutorialStage::NONE), TutorialStage::FIRST_RACE);
    ASSERT_EQ(events.size(), 2u);
    // NONE belongs to no global stage, and the argument is then left out altogether, not sent
    // empty.
    EXPECT_EQ(events[0], (Ordered{{"Status", "complete"}, {"Step", "NONE"}, {"Skip", 0}}));
    EXPECT_EQ(events[1], (Ordered{{"Status", "start"}, {"Step", "FIRST_RACE"}, {"Skip", 0}, {"GlobalStage", "GLOBAL_STAGE_1"}}));
    EXPECT_EQ(data().TutorialCompleteStages, std::vector<TutorialStage>{TutorialStage::NONE});
}

TEST_F(TutorialStagesTest, ComboWithoutThePathToGloryEndsSilently) {
    EXPECT_EQ(TutorialExtensions::GetNext(TutorialStage::COMBO), TutorialStage::COMPLETED);
    // COMBO sends its events only if PATH_TO_GLORY_PLAYER is among the completed stages, yet the
    // stage is recorded either way.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(data().TutorialCompleteStages, std::vector<TutorialStage>{TutorialStage::COMBO});

    // Replaces the whole list, so the COMBO recorded by the first call is gone. No events came
    // from that call, so the indexes below still start at 0.
    data().TutorialCompleteStages = {TutorialStage::PATH_TO_GLORY_PLAYER};
    EXPECT_EQ(TutorialExtensions::GetNext(TutorialStage::COMBO), TutorialStage::COMPLETED);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], (Ordered{{"Status", "complete"}, {"Step", "COMBO"}, {"Skip", 0}, {"GlobalStage", "GLOBAL_STAGE_4"}}));
    EXPECT_EQ(events[1], (Ordered{{"Status", "start"}, {"Step", "FOURTH_RACE"}, {"Skip", 0}, {"GlobalStage", "GLOBAL_STAGE_5"}}));
}

TEST_F(TutorialStagesTest, NothingLeftToOpenGivesNoneAndRecordsNothing) {
    EXPECT_EQ(TutorialExtensions::GetNext(TutorialStage::COMPLETED), TutorialStage::NONE);
    // With these three done, FOURTH_RACE has nothing left to lead to. The call gives NONE and must
    // not add itself, so the size stays 3.
    data().TutorialCompleteStages = {TutorialStage::WAIT_FINISH_COUNTER_4, TutorialStage::OPEN_STYLE_EDITOR,
                                     TutorialStage::COMPLETED};
    EXPECT_EQ(TutorialExtensions::GetNext(TutorialStage::FOURTH_RACE), TutorialStage::NONE);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(data().TutorialCompleteStages.size(), 3u);
}

TEST_F(TutorialStagesTest, TheSameStageTwiceIsRecordedTwiceAndSkipsDoneSuccessors) {
    data().TutorialCompleteStages = {TutorialStage::OPEN_CRATE};
    EXPECT_EQ(TutorialExtensions::GetNext(TutorialStage::FIRST_RACE), TutorialStage::COMPLETED);
    EXPECT_EQ(TutorialExtensions::GetNext(TutorialStage::FIRST_RACE), TutorialStage::COMPLETED);
    // Recording appends without looking for duplicates: one entry before the two calls, three
    // after.
    EXPECT_EQ(data().TutorialCompleteStages,
              (std::vector<TutorialStage>{TutorialStage::OPEN_CRATE, TutorialStage::FIRST_RACE, TutorialStage::FIRST_RACE}));
    // Two calls with two events each make four. Index 1 is the first call's start event, which
    // passes over the finished OPEN_CRATE to INSTALL_PART_1.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1], (Ordered{{"Status", "start"}, {"Step", "INSTALL_PART_1"}, {"Skip", 0}}));
}

TEST_F(TutorialStagesTest, SkipEndsTheTutorialWithoutRecordingTheStage) {
    // Unlike GetNext, the skip stores the progress and saves by itself. It sends a complete event
    // with Skip 1 and no start event, since no step follows.
    TutorialExtensions::SkipTutorial(TutorialStage::SECOND_RACE);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], (Ordered{{"Status", "complete"}, {"Step", "SECOND_RACE"}, {"Skip", 1}}));
    EXPECT_EQ(data().TutorialProgress, TutorialStage::COMPLETED);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(data().TutorialCompleteStages.empty());
    EXPECT_EQ(userData.size(), 1u);
}

TEST(LogAppBasicEvent, OrderedArgumentsKeepTheirOrderAndPlainOnesStaySorted) {
    // The keys are given against alphabetical order, so a sorted copy would fail the comparison;
    // the same arguments must still be found by name.
    auto ordered = LogAppBasicEvent::WithOrderedArguments(LogAppEventType::Tutorial, {{"b", 1}, {"a", 2}});
    EXPECT_EQ(ordered.OrderedArgumentParameters(), (Ordered{{"b", 1}, {"a", 2}}));
    EXPECT_EQ(ordered.ArgumentParameters.at("a"), 2);
    LogAppBasicEvent plain(LogAppEventType::Init, std::nullopt, {}, {{"z", 1}, {"y", 2}});
    EXPECT_EQ(plain.OrderedArgumentParameters(), (Ordered{{"y", 2}, {"z", 1}}));
}

}  // namespace
