/** @file test_massive_car_place_controller.cpp Builds six bot cars at fixed places and shows the build time. */
#include "debug/test_massive_car_place_controller.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "car/look/car.h"
#include "car/look/garage_car.h"
#include "config/configurations.h"
#include "config/configurations_extensions_cars.h"
#include "debug/test_scenes.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/quaternion.h"
#include "profile/car_data.h"
#include "state/game_settings.h"
#include "state/global_data.h"

// Builds bot cars from the configuration when the scene starts, and shows how long that took
// beside an exit button. Start turns each bot found into a record and a car through AddCar, then
// assembles and places the cars in a second pass. `cars` and `records_` run in parallel, so
// whatever adds or removes an entry must do it in both at the same index. Start writes the
// measured time once, and the label reads it on each GUI pass.
TestMassiveCarPlaceController* TestMassiveCarPlaceController::Instance() {
    return engine::Engine::Exists() ? engine::Engine::Current().FindObjectOfType<TestMassiveCarPlaceController>() : nullptr;
}

void TestMassiveCarPlaceController::Start() {
    // Lets the scene run without configurations loaded beforehand. Settings that already exist are
    // kept.
    if (!GlobalData::Configurations) {
        if (!GlobalData::GameSettings) GlobalData::GameSettings = std::make_shared<GameSettings>();
        GlobalData::LoadConfigurations(false, true);
    }
    // With no place assigned, the cars go under this component's own object.
    if (!carPlace) carPlace = gameObject().GetHandle();
    // Started after the configuration load, so that is not counted. A steady clock is not moved by
    // changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    if (const auto config = GlobalData::Configurations) {
        for (const char* id : kBotIds) {
            const auto row = std::find_if(config->Bots.begin(), config->Bots.end(), [&](const BotConfig& b) { return b.id == id; });
            if (row == config->Bots.end()) {
                engine::Log::Warning(std::string("[TestMassiveCarPlaceController] No bot \"") + id + "\" in the configuration");
                // A missing bot leaves no gap: if the second id is unknown, the third bot's car
                // becomes cars[1] and takes kPlaces[1].
                continue;
            }
            if (auto record = ConfigurationsExtensions::ToCarData(*row)) AddCar(record);
        }
    }
    // Bounded by both lists, since skipped bots can leave fewer cars than places.
    for (std::size_t i = 0; i < cars.size() && i < kPlaces.size(); ++i) {
        cars[i]->Compile();
        if (engine::Transform* transform = cars[i]->transform()) {
            transform->localPosition = kPlaces[i].position;
            transform->localRotation = engine::Quaternion::Euler(0, kPlaces[i].yaw, 0);
        }
    }
    createCarsTime = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Car* TestMassiveCarPlaceController::AddCar(const std::shared_ptr<DataModel::CarData>& record) {
    if (!record) return nullptr;
    auto car = std::make_shared<GarageCar>(*record);
    // The number is the count before the push, so the first car is "Car [0]". Later removals do
    // not rename the others.
    car->SceneObjectName = "Car [" + std::to_string(cars.size()) + "]";
    car->Parent(carPlace.Get());
    cars.push_back(car);
    records_.push_back(record);
    return car.get();
}

void TestMassiveCarPlaceController::RemoveCar(const DataModel::CarData* record) {
    // Records are matched by address, not by content. A null finds nothing, because AddCar stores
    // no null records.
    const auto it = std::find_if(records_.begin(), records_.end(), [&](const auto& r) { return r.get() == record; });
    if (it == records_.end()) return;
    const auto index = it - records_.begin();
    if (const auto& car = cars[static_cast<std::size_t>(index)]) car->Destroy();
    cars.erase(cars.begin() + index);
    records_.erase(it);
}

void TestMassiveCarPlaceController::DestroyCars() {
    for (const auto& car : cars)
        if (car) car->Destroy();
    cars.clear();
    records_.clear();
}

void TestMassiveCarPlaceController::CleanCarPlace() {
    DestroyCars();
    if (engine::GameObject* place = carPlace.Get()) {
        // Walks a copy, so destroying children cannot disturb the list being iterated.
        std::vector<engine::GameObject*> children = place->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Engine::Current().Destroy(**it);
    }
}

engine::Routine TestMassiveCarPlaceController::Clear() {
    DestroyCars();
    co_yield nullptr;
}

void TestMassiveCarPlaceController::OnDestroy() { DestroyCars(); }

std::string TestMassiveCarPlaceController::TimeLabel() const {
    // The fixed markup takes about 85 characters, which leaves ample room for the number; snprintf
    // cuts a longer text instead of writing past the end.
    char text[160];
    std::snprintf(text, sizeof text, "<size=14><color=black>Create cars time:</color> <color=green><b>%.3fms</b></color></size>",
                  createCarsTime);
    return text;
}

void TestMassiveCarPlaceController::OnGUI() {
    if (engine::Gui::Button({5, 5, 100, 25}, "<size=14><color=green>Exit</color></size>"))
        engine::Engine::Current().LoadScene(TestScenes::ExitScene());
    engine::Gui::Label({5, 110, 190, 25}, TimeLabel());
}
