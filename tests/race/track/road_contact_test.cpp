/** @file road_contact_test.cpp Which car controls a collider reaching a zone belongs to, up its parents. */
#include <gtest/gtest.h>

#include "car/drive/bot_car_control.h"
#include "car/drive/free_ride_car_control.h"
#include "car/drive/player_car_control.h"
#include "common/engine_fixture.h"
#include "engine/engine.h"
#include "engine/physics/box_collider.h"
#include "race/track/road_contact.h"

namespace {

// Builds a small chain of parents with car controls on several levels and asks RoadContact::Of
// which ones a collider belongs to. Each of the four pointers is searched for on its own, from the
// collider's object upwards, so they may come from different levels.
class RoadContactTest : public testing_support::EngineTest {};

TEST_F(RoadContactTest, EachKindIsTheNearestHoldersFirst) {
    auto& top = engine().CreateObject("top");
    auto& topPlayer = top.AddComponent<PlayerCarControl>();
    auto& freeRide = top.AddComponent<FreeRideCarControl>();
    auto& middle = engine().CreateObject("middle", &top);
    auto& bot = middle.AddComponent<BotCarControl>();
    middle.AddComponent<PlayerCarControl>();  // a second of its kind further down the list
    auto& box = engine().CreateObject("box", &middle).AddComponent<engine::BoxCollider>();

    RoadContact contact = RoadContact::Of(box);
    EXPECT_EQ(contact.car, &bot) << "the nearest race car control, the first on its object";
    EXPECT_EQ(contact.bot, &bot);
    EXPECT_NE(contact.player, &topPlayer) << "a player control on the nearer object wins";
    EXPECT_EQ(contact.player, middle.GetComponent<PlayerCarControl>());
    EXPECT_EQ(contact.freeRide, &freeRide) << "free-ride controls are no race car controls";

    // A plain CarControl on the box itself is now nearest for the car pointer, but as it is no
    // bot, the search for the bot goes on to the parent.
    auto& plain = box.gameObject().AddComponent<CarControl>();
    contact = RoadContact::Of(box);
    EXPECT_EQ(contact.car, &plain);
    EXPECT_EQ(contact.bot, &bot) << "a race car control of another kind leaves the bot where it is";

    // With no parent and no controls, all four pointers stay null.
    auto& alone = engine().CreateObject("alone").AddComponent<engine::BoxCollider>();
    contact = RoadContact::Of(alone);
    EXPECT_FALSE(contact.car || contact.player || contact.bot || contact.freeRide);
}

}  // namespace
