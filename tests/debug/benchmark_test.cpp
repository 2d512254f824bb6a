/** @file benchmark_test.cpp The benchmark's car place: build times, placements, the clear and the props. */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "car/look/garage_car.h"
#include "common/globals_fixture.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "core/console.h"
#include "debug/benchmark_car_place_controller.h"
#include "engine/game_object.h"
#include "profile/car_data.h"
#include "state/global_data.h"

namespace {

// Brings up the car place scene for each test. The configurations must be loaded before a car is
// taken from them, and the scene must be registered before it is loaded by name.
class BenchmarkTest : public testing_support::GlobalsTest {
protected:
    BenchmarkTest() {
        GlobalData::LoadSettings();
        GlobalData::LoadConfigurations(false, true);
        BenchmarkCarPlaceController::RegisterScene(engine());
        engine().LoadScene(BenchmarkCarPlaceController::kSceneName);
        Frames(1);
        // Read only after a frame has run in the loaded scene. It is null if the scene set up no
        // controller, which the first test asserts before using it.
        place = BenchmarkCarPlaceController::Instance();
        car = ConfigurationsExtensions::ToCarData(GlobalData::Configurations->Cars.front());
    }
    BenchmarkCarPlaceController* place = nullptr;
    std::shared_ptr<DataModel::CarData> car;
};

TEST_F(BenchmarkTest, TheFirstCarStandsAtTheFirstPlaceAndItsTimeIsLoggedWithThreeDecimals) {
    ASSERT_NE(place, nullptr);
    // Empties the console so that the last entry read further down belongs to this AddCar.
    Console::Clear();
    GarageCar* first = place->AddCar(*car);
    ASSERT_NE(first, nullptr);
    const engine::Transform& at = *first->transform();
    EXPECT_FLOAT_EQ(at.localPosition.x, -4);
    EXPECT_FLOAT_EQ(at.localPosition.z, -5);
    // A turn about the vertical axis leaves x and z at zero, so comparing y (about 0.924) and w
    // (about 0.383) is enough.
    const engine::Quaternion facing = engine::Quaternion::Euler(0, 135, 0);
    EXPECT_NEAR(at.localRotation.y, facing.y, 1e-5);
    EXPECT_NEAR(at.localRotation.w, facing.w, 1e-5);
    EXPECT_EQ(first->gameObject()->name(), "Car [0]");
    const auto log = Console::GetFullConsoleLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().Channel, ConsoleChannelType::Benchmark);
    EXPECT_TRUE(std::regex_match(log.back().Text, std::regex("Car_0 \\[" + car->Model.value_or("") + "\\] create time: \\d+\\.\\d{3}")))
        << log.back().Text;

    // A second car is added so that the clear has more than one to remove. Afterwards both the
    // numbering and the places start again from the first.
    place->AddCar(*car);
    place->CleanCarPlace();
    EXPECT_TRUE(place->cars.empty());
    GarageCar* again = place->AddCar(*car);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject()->name(), "Car [0]");
    EXPECT_FLOAT_EQ(again->transform()->localPosition.x, -4);
}

TEST_F(BenchmarkTest, ASeventhCarIsRefusedUntilTheCarsAreCleared) {
    // There are six places. A further car gives null and leaves the list at six, without replacing
    // a car.
    for (int i = 0; i < 6; ++i) ASSERT_NE(place->AddCar(*car), nullptr) << i;
    EXPECT_EQ(place->AddCar(*car), nullptr);
    EXPECT_EQ(place->cars.size(), 6u);
    // The last place lies at z 5, opposite the first one at -5.
    EXPECT_FLOAT_EQ(place->cars.back()->transform()->localPosition.z, 5);
    place->CleanCarPlace();
    EXPECT_NE(place->AddCar(*car), nullptr);
}

TEST_F(BenchmarkTest, APropSwitchedTwiceIsOnAgain) {
    ASSERT_EQ(place->propsGO.size(), 3u);
    // The return value is the new state: the prop starts on, so the first switch gives false.
    EXPECT_FALSE(place->SwitchPropState(1));
    EXPECT_TRUE(place->SwitchPropState(1));
    // Three props exist, so index 7 is out of range. It gives the same false as a prop just
    // switched off, and a caller cannot tell the two apart.
    EXPECT_FALSE(place->SwitchPropState(7)) << "an unknown prop";
}

}  // namespace
