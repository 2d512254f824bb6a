/** @file select_race_map_token_data_test.cpp The racing-map token in the save: its keys, and the animation flag left out. */
#include <gtest/gtest.h>

#include "profile/select_race_map_token_data.h"
#include "profile/serialize_extensions.h"

namespace {

TEST(SelectRaceMapTokenData, SavesItsFieldsButNotTheAnimation) {
    SelectRaceMapTokenData token;
    token.sectorID = "s1";
    token.markerIndex = 2;
    token.raceOrigin = "DragRacers";
    token.SetAnimate(true);
    const std::string text = SerializeExtensions::Serialize(token);
    EXPECT_EQ(text, R"({"sectorID":"s1","markerIndex":2,"raceOrigin":"DragRacers","complexityType":null,"track":null})");
    const auto read = SerializeExtensions::Deserialize<SelectRaceMapTokenData>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, token);
    EXPECT_FALSE(read->GetAnimate());
}

}  // namespace
