/** @file pvp_slot_test.cpp The PvP rival in the save: its keys, its car and its stake. */
#include <gtest/gtest.h>

#include "profile/pvp_slot.h"
#include "profile/serialize_extensions.h"

namespace {

// Pins the saved form of a rival as exact text, since existing saves depend on its keys and their
// order. Slot03 is stored as the number 2, members that are not set are written as null, and the
// stake uses "Id" and "Amount". A missing car must come back as null, and a present one must keep
// its id and model.
TEST(PvpSlot, RoundTripWithAndWithoutACar) {
    PvpSlot slot;
    slot.slot = PvpSlotEnum::Slot03;
    slot.name = "Rival";
    slot.pvp_points = 120;
    slot.rate = {"gold", 5};
    const std::string text = SerializeExtensions::Serialize(slot);
    EXPECT_EQ(text, R"({"slot":2,"carData":null,"name":"Rival","playerID":null,"avatar":null,"flag":null,"level":0,)"
                    R"("pvp_points":120,"raceType":null,"rate":{"Id":"gold","Amount":5}})");
    auto read = SerializeExtensions::Deserialize<PvpSlot>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->slot, PvpSlotEnum::Slot03);
    EXPECT_EQ(read->carData, nullptr);
    EXPECT_EQ(read->rate, slot.rate);

    slot.carData = std::make_shared<DataModel::CarData>();
    slot.carData->Model = "m9";
    read = SerializeExtensions::Deserialize<PvpSlot>(SerializeExtensions::Serialize(slot));
    ASSERT_TRUE(read && read->carData);
    EXPECT_EQ(read->carData->Id, slot.carData->Id);
    EXPECT_EQ(read->carData->Model, "m9");
}

}  // namespace
