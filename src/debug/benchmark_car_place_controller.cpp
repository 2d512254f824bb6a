/** @file benchmark_car_place_controller.cpp The benchmark scene's car place: builds, times and places cars. */
#include "debug/benchmark_car_place_controller.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "car/look/car_visual_settings.h"
#include "car/look/garage_car.h"
#include "core/console.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/quaternion.h"
#include "profile/car_data.h"

// Fills a fixed row of places with cars and toggles the scene's props. The length of the car list
// doubles as the index of the next free place, so cars are only appended or cleared together.
// RegisterScene creates the controller and hands it the prop handles that SwitchPropState later
// indexes.
GarageCar* BenchmarkCarPlaceController::AddCar(const DataModel::CarData& record) {
    const std::size_t n = cars.size();
    // Must precede the build, since n indexes CAR_TRANSFOMS further down.
    if (n >= CAR_TRANSFOMS.size()) {
        Console::Warning("[BenchmarkCarPlaceController] All " + std::to_string(CAR_TRANSFOMS.size()) +
                             " places hold a car: clear the cars first",
                         ConsoleChannelType::Benchmark);
        return nullptr;
    }
    CarVisualSettings settings;
    settings.defaultSteerAngle = 25;
    settings.idleSmoke = true;
    settings.carLightType = CarLightTypes::All;
    settings.carLightMode = CarLightMode::All;
    settings.isCreateVinylCache = false;

    // The build alone is timed: making the car from its record and compiling it.
    const auto start = std::chrono::steady_clock::now();
    auto car = std::make_shared<GarageCar>(record, settings);
    car->SceneObjectName = "Car [" + std::to_string(n) + "]";
    car->Compile();
    // Read before any logging or placing, so neither counts towards the time; a steady clock
    // ignores changes to the system time.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    char time[32];
    std::snprintf(time, sizeof time, "%.3f", seconds);
    Console::Log("Car_" + std::to_string(n) + " [" + record.Model.value_or("") + "] create time: " + time,
                 ConsoleChannelType::Benchmark);
    // A car without a transform is still stored and still uses up place n.
    if (engine::Transform* transform = car->transform()) {
        transform->localPosition = CAR_TRANSFOMS[n].position;
        transform->localRotation = engine::Quaternion::Euler(0, CAR_TRANSFOMS[n].yaw, 0);
    }
    cars.push_back(car);
    // The caller gets a non-owning pointer; the list holds a share of the car until CleanCarPlace
    // drops it.
    return car.get();
}

// Destroys each car explicitly, as dropping the shared pointer alone would leave a car alive for
// any other holder. Emptying the list makes place 0 the next one again.
void BenchmarkCarPlaceController::CleanCarPlace() {
    for (const auto& car : cars)
        if (car) car->Destroy();
    cars.clear();
}

// False can mean switched off, an index out of range or a prop that no longer exists. The negative
// check has to come before the cast to an unsigned type.
bool BenchmarkCarPlaceController::SwitchPropState(int index) {
    if (index < 0 || index >= static_cast<int>(propsGO.size())) return false;
    engine::GameObject* prop = propsGO[static_cast<std::size_t>(index)].Get();
    if (!prop) return false;
    prop->SetActive(!prop->activeSelf());
    return prop->activeSelf();
}

void BenchmarkCarPlaceController::OnDestroy() {
    // The cars go first, while the singleton's own teardown has yet to run.
    CleanCarPlace();
    Singleton::OnDestroy();
}

void BenchmarkCarPlaceController::RegisterScene(engine::Engine& engine) {
    engine.RegisterScene(kSceneName, [](engine::Engine& e, engine::Scene&) {
        e.CreateObject("Ground");
        auto& place = e.CreateObject("BenchmarkCarPlace").AddComponent<BenchmarkCarPlaceController>();
        // The order of the names fixes the prop indexes: 0 is Lamps, 1 Barriers, 2 Crowd.
        for (const char* name : {"Lamps", "Barriers", "Crowd"}) place.propsGO.push_back(e.CreateObject(name).GetHandle());
    });
}
