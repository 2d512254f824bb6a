/** @file car_utils_generate_test.cpp Cars made for rivals: an identity and a rival's look of their own that a seed replays. */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/random.h"
#include "garage/rules/car_utils.h"
#include "profile/serialize_extensions.h"
#include "race/race_fixture.h"

namespace {

// Generates small batches of cars from the first configured model and checks their ids, paints,
// wheels, stance and serialized records. The constructor gives that model three paints and two
// stances, then Cars() reseeds the random engine and produces a batch, which Ids() reduces to ids.
// A batch depends on the seed and on the colour lists kept in the user profile, so both are reset
// before generation and two batches can be compared.
class GenerateCarTest : public race_test::RaceTest {
protected:
    GenerateCarTest() {
        auto& car = config->Cars.front();
        car.bodyPaints = {"Red", "Blue", "Green"};
        for (const char* id : {"street", "low"}) {
            StanceConfig stance;
            stance.id = id;
            stance.modelId = car.id;
            // The tyre id is derived from the stance id ("low" gives "tyre_low"), so a test can
            // tell from StanceId which tyre a car must carry.
            stance.tyre = std::string("tyre_") + id;
            config->Stance.push_back(stance);
        }
        // Runs after the rows are edited, so what it prepares takes in the added paints and
        // stances.
        Configurations::Optimize(*config);
    }

    std::vector<std::shared_ptr<DataModel::CarData>> Cars(std::uint64_t seed, int count) const {
        engine::Random::Seed(seed);
        // The seed is not the whole starting state: colours left by an earlier batch would carry
        // over into a replay with the same seed.
        user->rivalCarColors.clear();
        user->rivalWheelColors.clear();
        std::vector<std::shared_ptr<DataModel::CarData>> cars;
        for (int i = 0; i < count; ++i) cars.push_back(CarUtils::GenerateCar(config->Cars.front()));
        return cars;
    }
    std::vector<std::string> Ids(std::uint64_t seed, int count) const {
        std::vector<std::string> ids;
        for (const auto& car : Cars(seed, count)) ids.push_back(car->Id);
        return ids;
    }
    // Returns the first material of the type, or null; the pointer refers into the car's own list
    // and must not outlive it.
    static const DataModel::MaterialData* Material(const DataModel::CarData& car, DataModel::MaterialType type) {
        for (const auto& m : car.Materials)
            if (m.Type == type) return &m;
        return nullptr;
    }
};

TEST_F(GenerateCarTest, EveryCarOfOneModelHasItsOwnIdAndTheSameSeedGivesTheSameIds) {
    const auto ids = Ids(6, 4);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
    // The layout of a random (version 4) UUID in lower case: the third group starts with 4, the
    // fourth with 8, 9, a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (const auto& id : ids) {
        EXPECT_TRUE(std::regex_match(id, guid)) << id;
        EXPECT_NE(id, config->Cars.front().id);
    }
    EXPECT_EQ(Ids(6, 4), ids);
    EXPECT_NE(Ids(7, 4), ids);
}

TEST_F(GenerateCarTest, EachCarGetsARivalsLookThatTheSeedReplays) {
    const auto cars = Cars(3, 4);
    std::set<std::string> paints, wheels;
    for (const auto& car : cars) {
        EXPECT_TRUE(car->IsActive);
        EXPECT_EQ(car->Stars, config->Cars.front().starsDefault);
        const auto* body = Material(*car, DataModel::MaterialType::body);
        const auto* rim = Material(*car, DataModel::MaterialType::rim);
        ASSERT_TRUE(body && rim);
        EXPECT_EQ(body->PaintType, DataModel::PaintType::Metallic);
        ASSERT_EQ(body->Paints.size(), 1u);
        paints.insert(body->Paints[0]);
        ASSERT_EQ(rim->Paints.size(), 2u);
        wheels.insert(rim->Paints[0] + "/" + rim->Paints[1]);
        EXPECT_TRUE(car->StanceId == "street" || car->StanceId == "low") << car->StanceId;
        for (const auto& part : car->ExternalParts)
            if (part.PartType == DataModel::ExternalPartType::tyre) { EXPECT_EQ(part.PartId, "tyre_" + car->StanceId); }
    }
    // Four cars share three paints, so a full set means exactly one paint occurs twice.
    EXPECT_EQ(paints, (std::set<std::string>{"Red", "Blue", "Green"})) << "three paints before one repeats";
    EXPECT_EQ(wheels.size(), 4u) << "four wheel colourings before one repeats";

    // The same seed gives the same records, look included.
    const auto again = Cars(3, 4);
    for (std::size_t i = 0; i < cars.size(); ++i)
        EXPECT_EQ(SerializeExtensions::Serialize(*again[i]), SerializeExtensions::Serialize(*cars[i])) << i;
}

}  // namespace
