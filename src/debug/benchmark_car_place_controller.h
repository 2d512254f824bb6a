/** @file benchmark_car_place_controller.h The benchmark scene's car place: builds, times and places cars. */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/singleton.h"
#include "engine/handle.h"
#include "engine/vector3.h"

class GarageCar;
namespace DataModel {
struct CarData;
}
namespace engine {
class GameObject;
}

class BenchmarkCarPlaceController : public Singleton<BenchmarkCarPlaceController> {
public:
    static constexpr const char* kSceneName = "Benchmark";
    struct Placement {
        engine::Vector3 position;
        float yaw;  ///< degrees about the vertical axis
    };
    static constexpr std::array<Placement, 6> CAR_TRANSFOMS = {{{{-4, 0, -5}, 135},
                                                               {{4, 0, -5}, 225},
                                                               {{-4, 0, 0}, 135},
                                                               {{4, 0, 0}, 225},
                                                               {{-4, 0, 5}, 135},
                                                               {{4, 0, 5}, 225}}};

    std::vector<std::shared_ptr<GarageCar>> cars;
    std::vector<engine::Handle<engine::GameObject>> propsGO;

    /// Builds, times and places the car; a seventh is refused, logged, until the cars are cleared.
    GarageCar* AddCar(const DataModel::CarData& car);
    void CleanCarPlace();
    /// Switches prop `index` on or off; its new state (false for an unknown index).
    bool SwitchPropState(int index);

    /// Registers the scene: the ground, the car place and the props "Lamps", "Barriers", "Crowd".
    static void RegisterScene(class engine::Engine& engine);

protected:
    void OnDestroy() override;
};
