/** @file prerender_car_place_controller.h The place that renders a car's picture, in the persistent scene. */
#pragma once

#include <memory>

#include "car/look/garage_car.h"
#include "core/singleton.h"
#include "engine/camera.h"
#include "engine/light.h"

class PrerenderCarPlaceController : public Singleton<PrerenderCarPlaceController> {
public:
    engine::Handle<engine::Camera> renderCamera;
    engine::Handle<engine::Light> renderLight;

    /// Makes the place with its camera (seeing the prerender layer) and light in the persistent scene.
    static PrerenderCarPlaceController& Create(engine::Engine& engine);

    /// Builds the car on the place (no lights, no idle smoke, no vinyl cache, steer angle 25),
    /// renders its side into a square texture of the resolution and destroys it. Without the
    /// camera or the light, or at a resolution outside 1 to 4096, no texture (logged).
    std::shared_ptr<engine::Texture2D> CreateCarRender(const DataModel::CarData& data, int resolution);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<GarageCar> car_;
    int renderer_ = 0;
};
