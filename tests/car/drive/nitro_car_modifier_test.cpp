/** @file nitro_car_modifier_test.cpp The nitro tank: burns, refills, caps and events. */
#include "car/drive/nitro_car_modifier.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/event_dispatcher.h"
#include "core/event_handler.h"
#include "car/drive/nitro_active_event.h"

namespace {

// Keeps the nitro events in the order they arrive, so a test can compare the whole sequence at
// once.
struct Heard {
    std::vector<std::pair<bool, bool>> events;  // Active, Super
    void On(Events::Event& e) {
        // The cast holds because this handler is registered for NitroActiveEvent::ID alone.
        auto& n = static_cast<NitroActiveEvent&>(e);
        events.emplace_back(n.Active, n.Super);
    }
};

// With the default step, 50 updates are one second.
void Steps(NitroCarModifier& nitro, int count, float step = 0.02f) {
    for (int i = 0; i < count; ++i) nitro.Update(step);
}

TEST(NitroCarModifierTest, ATankStartsEmptyRefillsBetweenBurnsAndEmptiesWhileBurning) {
    Events::EventDispatcher car;
    Heard heard;
    car.AddListener(NitroActiveEvent::ID, Events::EventHandler::Bind(&heard, &Heard::On));
    // The tank holds 3 s of burning, gains 0.5 s for each second without a burn, and reports to
    // the dispatcher above.
    NitroCarModifier nitro(3, 0.5f, &car);

    EXPECT_FLOAT_EQ(nitro.Percents(), 0);
    EXPECT_FALSE(nitro.Start()) << "nothing to burn";
    // 310 steps are 6.2 s and would bring 3.1 s, so the tank's limit of 3 s is reached too.
    Steps(nitro, 310);  // over 6 s at 0.5 s a second: full
    EXPECT_FLOAT_EQ(nitro.Percents(), 1);
    ASSERT_TRUE(nitro.Start());
    EXPECT_FALSE(nitro.Start()) << "already burning";
    Steps(nitro, 50);  // 1 s of the 3
    EXPECT_NEAR(nitro.Percents(), 2.0f / 3, 1e-4f);
    nitro.Stop();
    // 2 s were left, and one second of refilling adds 0.5 s.
    Steps(nitro, 50);  // refills 0.5 s
    EXPECT_NEAR(nitro.TimeLeft(), 2.5f, 1e-4f);
    ASSERT_TRUE(nitro.Start());
    // 2.5 s are 125 steps. The checks stand one step before and one after that, so float rounding
    // cannot tip them.
    Steps(nitro, 124);
    EXPECT_TRUE(nitro.Enabled());
    Steps(nitro, 2);
    EXPECT_FALSE(nitro.Enabled()) << "a dry tank ends the burn after its 2.5 s";
    // The step after the burn may already refill 0.01 s of the 3, hence a bound and not an exact
    // 0.
    EXPECT_LT(nitro.Percents(), 0.01f);
    // The second flag is set for the burn begun on a full tank and not for the one begun at 2.5 s.
    // The refused starts leave no event.
    EXPECT_EQ(heard.events, (std::vector<std::pair<bool, bool>>{{true, true}, {false, false}, {true, false}, {false, false}}));
}

TEST(NitroCarModifierTest, RestoringAndCappingTheRefill) {
    NitroCarModifier nitro(4, 1);
    struct Case {
        float add, percents;
    };
    // The rows build on each other: 0.25, then 2 more is held at 1, less 0.5 is 0.5, and less 3 is
    // held at 0.
    for (const Case& c : {Case{0.25f, 0.25f}, Case{2, 1}, Case{-0.5f, 0.5f}, Case{-3, 0}}) {
        nitro.RestorePercents(c.add);
        EXPECT_FLOAT_EQ(nitro.Percents(), c.percents) << c.add;
    }
    nitro.SetRestoreSpeedMax(0.25f);
    EXPECT_FLOAT_EQ(nitro.RestoreSpeed(), 0.25f);
    nitro.SetRestoreSpeedMax(2);
    EXPECT_FLOAT_EQ(nitro.RestoreSpeed(), 0.25f) << "a higher cap does not raise the speed";
    nitro.SetRestoreSpeedMax(0);
    // The tank was left empty by the last row above, so even a small refill over these 2 s would
    // show.
    Steps(nitro, 100);
    EXPECT_FLOAT_EQ(nitro.Percents(), 0) << "0 stops refilling";

    nitro.RestorePercents(1);
    ASSERT_TRUE(nitro.Start());
    // The reset comes in the middle of a burn and has to end it as well as empty the tank.
    nitro.ResetParams();
    EXPECT_FALSE(nitro.Enabled());
    EXPECT_FLOAT_EQ(nitro.Percents(), 0) << "a new race starts with an empty tank";

    // A capacity of 0 has no share to work out, so Percents reports 0 whatever is restored.
    NitroCarModifier none(0, 1);
    none.RestorePercents(1);
    EXPECT_FLOAT_EQ(none.Percents(), 0) << "no nitro time";
    EXPECT_FALSE(none.Start());
}

}  // namespace
