/** @file freeride_traffic_controller.h The free ride's traffic: cars looping on the scene's roads. */
#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/vector2.h"

namespace engine {
class BezierSpline;
}
class FreerideTrafficCar;

/// Fills its roads with `kCarCount` cars when it starts and moves each of them every frame, in
/// the order they were made.
class FreerideTrafficController : public engine::Component {
public:
    static constexpr int kCarCount = 50;
    static constexpr float kSpeed = 25;
    static constexpr engine::Vector2 kOffsets[] = {{2.5f, 0}, {7.5f, 0}};
    static constexpr const char* kPrefabPath = "Prefabs/Traffic/{0}";

    std::vector<std::shared_ptr<const engine::BezierSpline>> roads;
    std::vector<engine::Handle<FreerideTrafficCar>> cars;

    /// One car of a random `Traffic` row's model, stripped of its street-race parts; none (and a
    /// warning) when the configuration has no traffic or the model no template.
    FreerideTrafficCar* CreateCar(std::shared_ptr<const engine::BezierSpline> spline, float _speed,
                                  engine::Vector2 _offset, float _startNormalizeTime, bool _isReverce);
    void MenuCreate50Cars();
    /// Forgets the cars (their objects stay) and makes one on a random road.
    void Initialize();
    void MenuCreateTraffic();

protected:
    void Start() override;
    void Update() override;

private:
    void CreateOne();
};
