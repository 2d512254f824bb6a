/** @file test_massive_car_place_controller.h Builds six bot cars at fixed places and shows the build time. */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "config/race_records.h"
#include "engine/gui.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/vector3.h"

class Car;
namespace DataModel {
struct CarData;
}
namespace engine {
class GameObject;
}

class TestMassiveCarPlaceController : public engine::GuiComponent {
public:
    struct Place {
        engine::Vector3 position;
        float yaw;  ///< degrees about the up axis
    };
    static constexpr std::array<Place, 6> kPlaces = {{{{-4, 0, -5}, 135},
                                                     {{4, 0, -5}, 225},
                                                     {{-4, 0, 0}, 135},
                                                     {{4, 0, 0}, 225},
                                                     {{-4, 0, 5}, 135},
                                                     {{4, 0, 5}, 225}}};
    static constexpr auto kBotIds = kCarPlaceSceneBotIds;

    engine::Handle<engine::GameObject> carPlace;
    std::vector<std::shared_ptr<Car>> cars;
    double createCarsTime = 0;  ///< milliseconds

    static TestMassiveCarPlaceController* Instance();

    /// A car for the record, not yet assembled, under `carPlace` and named by its place in `cars`.
    Car* AddCar(const std::shared_ptr<DataModel::CarData>& record);
    /// Destroys and drops the first car built from that record.
    void RemoveCar(const DataModel::CarData* record);
    /// Destroys all cars and every child of `carPlace`, from the last to the first.
    void CleanCarPlace();
    /// Destroys all cars, then waits one frame.
    engine::Routine Clear();
    /// The label's text.
    std::string TimeLabel() const;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    void DestroyCars();
    std::vector<std::shared_ptr<DataModel::CarData>> records_;  // beside `cars`, what each was built from
};
