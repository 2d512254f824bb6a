/** @file freeride_traffic_controller.cpp Making and moving the free ride's traffic. */
#include "race/kinds/freeride_traffic_controller.h"

#include "config/configurations.h"
#include "core/console.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "race/kinds/freeride_traffic_car.h"
#include "race/track/traffic_car_control.h"
#include "race/track/traffic_car_slalom_trigger.h"
#include "state/global_data.h"

namespace {

// Keeps the scene's traffic as a list of handles to cars that live as their own objects. Start
// fills the list through CreateCar, which instantiates a random configured model, strips its
// street-race parts and attaches a FreerideTrafficCar. Update then drops dead handles and steps
// the remaining cars, so a car moves only while it is in the list. Creation needs roads and a
// configured traffic table; without roads nothing is made, and without the table CreateCar warns
// and returns null.
template <typename T>
void Collect(engine::GameObject& object, std::vector<T*>& out) {
    for (const auto& c : object.components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    for (engine::GameObject* child : object.children()) Collect(*child, out);
}

}  // namespace

FreerideTrafficCar* FreerideTrafficController::CreateCar(std::shared_ptr<const engine::BezierSpline> spline,
                                                         float _speed, engine::Vector2 _offset,
                                                         float _startNormalizeTime, bool _isReverce) {
    const auto& config = GlobalData::Configurations;
    if (!config || config->Traffic.empty()) {
        Console::Warning("[FreerideTrafficController] the configuration has no traffic cars");
        return nullptr;
    }
    const TrafficConfig row = Extensions::GetRandom(config->Traffic);
    engine::GameObject* car = ResourcesManager::InstantiateTemplate(&gameObject(), kPrefabPath, {row.prefab});
    if (!car) {
        Console::Warning("[FreerideTrafficController] no traffic car model \"" + row.prefab + "\"");
        return nullptr;
    }
    auto& engine = engine::Engine::Current();
    std::vector<TrafficCarSlalomTrigger*> gates;
    Collect(*car, gates);
    // Switched off at once: the destroy lands at the end of the frame, and a street-race control
    // left running until then would put the car back where its own track says.
    for (TrafficCarSlalomTrigger* gate : gates) {
        gate->gameObject().SetActive(false);
        engine.Destroy(gate->gameObject());
    }
    std::vector<TrafficCarControl*> controls;
    Collect(*car, controls);
    for (TrafficCarControl* control : controls) {
        control->SetEnabled(false);
        engine.Destroy(*control);
    }
    auto& traffic = car->AddComponent<FreerideTrafficCar>();
    traffic.Initialize(std::move(spline), _speed, _offset, _startNormalizeTime, _isReverce);
    // The list holds a handle, not ownership: the component belongs to the car object, and Update
    // notices when it is gone.
    cars.push_back(traffic.GetHandle<FreerideTrafficCar>());
    return &traffic;
}

void FreerideTrafficController::MenuCreate50Cars() {
    if (roads.empty()) return;
    for (int i = 0; i < kCarCount; ++i) {
        auto road = Extensions::GetRandom(roads);
        // The upper bound is exclusive, so the draw is 0 or 1 and picks a sideways offset of 2.5
        // or 7.5. A third entry in kOffsets needs a wider range here.
        const engine::Vector2 offset = kOffsets[engine::Random::Range(0, 2)];
        const float start = engine::Random::Value();
        const bool reversed = engine::Random::Range(0, 2) == 1;
        // A null car ends the whole fill, so a missing table or model warns once instead of up to
        // 50 times. Cars made before that stay.
        if (!CreateCar(std::move(road), kSpeed, offset, start, reversed)) return;
    }
}

void FreerideTrafficController::CreateOne() {
    if (!roads.empty()) CreateCar(Extensions::GetRandom(roads), kSpeed, kOffsets[0], 0, false);
}

void FreerideTrafficController::Initialize() {
    // Earlier cars keep their objects but stand still from here on, since Update moves just what
    // the list holds.
    cars.clear();
    CreateOne();
}

void FreerideTrafficController::MenuCreateTraffic() { CreateOne(); }

void FreerideTrafficController::Start() { MenuCreate50Cars(); }

void FreerideTrafficController::Update() {
    // Cars destroyed with their objects drop out; the rest move in the order they were made.
    std::erase_if(cars, [](const engine::Handle<FreerideTrafficCar>& car) { return !car; });
    // The erase above has removed empty handles, so each one is valid when the loop begins.
    for (const auto& car : cars) car->UpdatePosition();
}
