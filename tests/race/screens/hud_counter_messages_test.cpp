/** @file hud_counter_messages_test.cpp The running drift and nitro counters the HUD sends to the
 * message log. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/drive/player_car_control.h"
#include "common/engine_fixture.h"
#include "core/event_manager.h"
#include "engine/game_object.h"
#include "race/screens/race_hud_panel.h"
#include "race/screens/race_message_event.h"
#include "state/localization_manager.h"

namespace {

class CounterMessagesTest : public testing_support::EngineTest {
protected:
    CounterMessagesTest() {
        player = &engine().CreateObject("Player").AddComponent<PlayerCarControl>();
        EventManager::AddEventListener(RaceMessageEvent::ID,
                                       Events::EventHandler::Function(&Record));
        sent.clear();
    }
    ~CounterMessagesTest() override {
        EventManager::RemoveEventListener(RaceMessageEvent::ID,
                                          Events::EventHandler::Function(&Record));
    }
    static void Record(Events::Event& e) {
        auto& message = static_cast<RaceMessageEvent&>(e);
        EXPECT_EQ(message.messageType, RaceEventMessageType::Counter);
        sent.push_back(message.parameters);
    }
    /// One frame: the player drifting and burning as given.
    void Frame(bool drifting, bool burning, bool tutorial = false) {
        player->isDrifting = drifting;
        RaceCounterMessages::Step(state, *player, burning, tutorial);
    }
    static std::vector<std::string> Drift(const std::string& metres) {
        return {LocalizationManager::Get("drift_trains") + ":",
                metres + LocalizationManager::Get("meters")};
    }
    static std::vector<std::string> Nitro(const std::string& seconds) {
        return {LocalizationManager::Get("nitro") + ":", seconds + LocalizationManager::Get("sec")};
    }

    PlayerCarControl* player = nullptr;
    RaceCounterMessages::State state;
    static inline std::vector<std::vector<std::string>> sent;
};

TEST_F(CounterMessagesTest, ADriftCountsTheRaceMetresUntilItAndAnyBurnEnd) {
    player->drifMetersTotal = 12.5f;
    Frame(true, false);
    player->drifMetersTotal = 13.75f;
    Frame(true, false);
    Frame(false, false);
    Frame(false, false);
    ASSERT_EQ(sent.size(), 2u) << "nothing once neither runs";
    EXPECT_EQ(sent[0], Drift("12.50"));
    EXPECT_EQ(sent[1], Drift("13.75"));
}

TEST_F(CounterMessagesTest, TheOneThatStartedLastIsCountedAndAFallenStateWaitsForTheNextStart) {
    player->drifMetersTotal = 40;
    player->totalNitroSeconds = 1.5f;
    Frame(true, false);  // drift
    Frame(true, true);   // a burn starts during it: nitro is counted
    Frame(false, true);  // the drift ends, the burn goes on
    Frame(true, true);   // a drift starts during the burn: the drift is counted
    Frame(true, false);  // the burn ends, the drift goes on
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0], Drift("40.00"));
    EXPECT_EQ(sent[1], Nitro("1.50"));
    EXPECT_EQ(sent[2], Nitro("1.50"));
    EXPECT_EQ(sent[3], Drift("40.00"));
    EXPECT_EQ(sent[4], Drift("40.00"));

    // In a tutorial race the counter falls and stays down while the same drift goes on.
    sent.clear();
    Frame(true, false, true);
    Frame(true, false);
    EXPECT_TRUE(sent.empty());
    Frame(false, false);
    Frame(true, false);
    ASSERT_EQ(sent.size(), 1u) << "the next drift counts again";
    EXPECT_EQ(sent[0], Drift("40.00"));
}

}  // namespace
