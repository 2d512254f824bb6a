/** @file car_list_panel.h The garage's strip of car tiles: every car at once, a tile shows that car in the garage. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/controls.h"
#include "garage/state/car_context_global.h"

class CarItemElements;
class GarageScreenController;

/// `isInit` is false only while the strip builds, which the garage's display waits for.
class CarListPanel : public engine::Component {
public:
    bool isInit = false;
    /// The template path of a tile.
    std::string carItemPref;
    engine::Handle<engine::ui::ScrollRect> scroller;
    std::vector<std::shared_ptr<CarContextGlobal>> cars;
    std::vector<engine::Handle<CarItemElements>> gridItems;
    engine::Handle<GarageScreenController> garageController;

    void Initialize();
    virtual void OnCarSelected(const std::shared_ptr<CarContextGlobal>& car);

private:
    void Build();
};
