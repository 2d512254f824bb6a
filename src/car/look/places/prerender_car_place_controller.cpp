/** @file prerender_car_place_controller.cpp Car pictures through the prerender camera and the car painter. */
#include "car/look/places/prerender_car_place_controller.h"

#include "car/look/car_painter.h"
#include "car/look/places/car_place_utils.h"
#include "core/console.h"
#include "core/layers.h"

// Takes a picture of a car by rendering it into a texture and copying the pixels. Create builds
// the persistent place, and Awake registers a renderer for the prerender layer. CreateCarRender
// puts a car in car_ and calls Render on the camera, which leads to that renderer painting the
// car's side; the car is then removed. Outside a picture car_ is empty, and the renderer paints
// nothing.
PrerenderCarPlaceController& PrerenderCarPlaceController::Create(engine::Engine& engine) {
    auto& place = engine.CreateObject("PrerenderCarPlace");
    engine.DontDestroyOnLoad(place);
    place.transform().localPosition = {0, -500, 0};  // out of every menu camera's sight
    auto& camera = engine.CreateObject("PrerenderCamera", &place).AddComponent<engine::Camera>();
    // Shifting by a negative layer index would be undefined behaviour, so the mask is 0 then and
    // the camera sees no layer.
    camera.cullingMask = Layers::PRERENDERS >= 0 ? 1 << Layers::PRERENDERS : 0;
    auto& light = engine.CreateObject("PrerenderLight", &place).AddComponent<engine::Light>();
    light.type = engine::LightType::Directional;
    auto& controller = place.AddComponent<PrerenderCarPlaceController>();
    // The handles can be set after the component is added, because the renderer looks up
    // renderCamera when a camera renders, not when it is registered.
    controller.renderCamera = camera.GetHandle<engine::Camera>();
    controller.renderLight = light.GetHandle<engine::Light>();
    return controller;
}

void PrerenderCarPlaceController::Awake() {
    Singleton::Awake();
    if (Layers::PRERENDERS < 0) return;
    engine::Handle<PrerenderCarPlaceController> self = GetHandle<PrerenderCarPlaceController>();
    // The callback holds a handle instead of this, so it finds null once the place is gone. It is
    // registered for a layer that the race picture's camera uses too; comparing camera addresses
    // keeps this car out of that picture.
    renderer_ = engine::Camera::AddRenderer(1 << Layers::PRERENDERS, [self](const engine::Camera& camera, engine::RenderTexture& target) {
        PrerenderCarPlaceController* place = self.Get();
        if (place && place->car_ && &camera == place->renderCamera.Get()) CarPainter::PaintSide(*place->car_, target);
    });
}

void PrerenderCarPlaceController::OnDestroy() {
    // Zero stands for no renderer, which is the case when Awake returned early on a negative
    // layer.
    if (renderer_) engine::Camera::RemoveRenderer(renderer_);
    renderer_ = 0;
    CarPlaceUtils::Remove(car_);
    Singleton::OnDestroy();
}

std::shared_ptr<engine::Texture2D> PrerenderCarPlaceController::CreateCarRender(const DataModel::CarData& data, int resolution) {
    engine::Camera* camera = renderCamera.Get();
    if (!camera || !renderLight) {
        Console::Warning("[PrerenderCarPlaceController] no render camera or light; no picture of car " + data.Id);
        return nullptr;
    }
    if (resolution < 1 || resolution > 4096) {
        Console::Warning("[PrerenderCarPlaceController] picture resolution " + std::to_string(resolution) + " out of range");
        return nullptr;
    }
    CarVisualSettings settings = CarPlaceUtils::ShowSettings(25, 1024);
    settings.isCreateVinylCache = false;
    car_ = CarPlaceUtils::Place(std::make_shared<GarageCar>(data, settings), gameObject());
    CarPlaceUtils::SwitchLights(*car_, false, false);
    auto target = std::make_shared<engine::RenderTexture>(resolution, resolution, 24);
    // The camera outlives this call, so its earlier target is remembered and put back after
    // rendering.
    const auto previousTarget = camera->targetTexture;
    camera->targetTexture = target;
    camera->pixelWidth = camera->pixelHeight = resolution;
    camera->Render();
    camera->targetTexture = previousTarget;
    // The car can go before the pixels are copied, since the picture is already in target, which
    // the local pointer keeps alive.
    CarPlaceUtils::Remove(car_);
    auto picture = engine::Texture2D::Create(resolution, resolution);
    picture->name = "car_render_" + data.Id;
    picture->pixels = target->pixels();
    return picture;
}
