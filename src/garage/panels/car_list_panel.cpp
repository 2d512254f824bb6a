/** @file car_list_panel.cpp Building the garage's car strip in one frame. */
#include "garage/panels/car_list_panel.h"

#include "core/scene_object_extensions.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/car_item_elements.h"
#include "garage/screens/cars_list.h"
#include "garage/screens/garage_screen_controller.h"

// Rebuilds the whole strip in one call: old tiles are destroyed, the car list is synced, and each
// car gets a tile bound to its context. A press on a tile goes through OnCarSelected to the garage
// controller, which receives the car's id.
void CarListPanel::Initialize() {
    isInit = false;
    Build();
    isInit = true;
}

void CarListPanel::Build() {
    engine::ui::ScrollRect* strip = scroller.Get();
    engine::GameObject* content = strip ? strip->content.Get() : nullptr;
    if (!content) content = &gameObject();
    // Removed at once, so old tiles never share the content with the new ones.
    SceneObjectExtensions::DestroyImmediateChildren(content);
    cars = CarsList::SyncWithManager();
    gridItems.clear();
    const auto self = GetHandle<CarListPanel>();
    for (const auto& car : cars) {
        // Null cars and failed tiles are skipped, so `gridItems` can be shorter than `cars` and
        // their indices need not match.
        if (!car) continue;
        engine::GameObject* object = engine::ui::InstantiateTemplate(carItemPref, content);
        CarItemElements* tile = object ? object->GetComponent<CarItemElements>() : nullptr;
        if (!tile) continue;
        // Captures a handle instead of `this`, so a press after the panel is gone does nothing.
        tile->onClick = [self](const std::shared_ptr<CarContextGlobal>& pressed) {
            if (auto* panel = self.Get()) panel->OnCarSelected(pressed);
        };
        tile->Model(car->Source.id);
        tile->IsSelected(false);
        tile->IsActiveCar(false);
        car->ApplyPropertiesToItem(*tile);
        tile->carContext = car;
        car->ApplyCarImage(*tile);
        gridItems.push_back(tile->GetHandle<CarItemElements>());
    }
    if (strip) strip->SetNormalizedPosition({0, 1});
}

void CarListPanel::OnCarSelected(const std::shared_ptr<CarContextGlobal>& car) {
    if (auto* garage = garageController.Get(); garage && car) garage->UpdateSelectedCar(car->Source.id);
}
