/** @file car_utils_generate_test.cpp Cars made for rivals: an identity of their own that a seed replays. */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "garage/car_utils.h"
#include "race/race_fixture.h"

namespace {

// Runs the generator on the first configured car and compares ids within one run and across seeds.
class GenerateCarTest : public race_test::RaceTest {
protected:
    // Seeding at the start makes each call replay the same random sequence, whatever ran before
    // it.
    std::vector<std::string> Ids(std::uint64_t seed, int count) const {
        engine::Random::Seed(seed);
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) ids.push_back(CarUtils::GenerateCar(config->Cars.front())->Id);
        return ids;
    }
};

TEST_F(GenerateCarTest, EveryCarOfOneModelHasItsOwnIdAndTheSameSeedGivesTheSameIds) {
    const auto ids = Ids(6, 4);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    // The shape of a random (version 4) UUID: the third group starts with 4, the fourth with 8, 9,
    // a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (const auto& id : ids) {
        EXPECT_TRUE(std::regex_match(id, guid)) << id;
        // The car's own id must not be the configured model's id.
        EXPECT_NE(id, config->Cars.front().id);
    }
    EXPECT_EQ(Ids(6, 4), ids);
    EXPECT_NE(Ids(7, 4), ids);
}

}  // namespace
