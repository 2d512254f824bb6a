/** @file task_car_buttons.cpp The pick list of the car dispatch dialogs and its buttons. */
#include "campaign/tasks/task_car_buttons.h"

#include <algorithm>

#include "config/configurations_extensions_cars.h"
#include "core/scene_object_extensions.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_builder.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace TaskCarButtons {

// Builds the list of cars a dispatch dialog can offer and draws the buttons for it. The filter
// works by model, not by single car: the ids in `busy` are first turned into models, so one busy
// car also hides the player's other cars of that model. The drawing functions keep no state
// between calls; each clears its parent and adds one button per entry. The listeners hold weak
// references, so the caller's list must keep the contexts alive for a click to have an effect.
std::vector<std::shared_ptr<CarContext>> PickList(const std::set<std::string>& busy, const std::vector<std::string>& chosen) {
    std::vector<std::shared_ptr<CarContext>> list;
    const auto& user = GlobalData::UserProfile;
    if (!user) return list;
    std::set<std::string> busyModels;
    for (const auto& car : user->Cars)
        if (car && busy.count(car->Id)) busyModels.insert(car->Model.value_or(""));
    for (const auto& car : user->Cars) {
        if (!car || busyModels.count(car->Model.value_or(""))) continue;
        const CarConfig* config = ConfigurationsExtensions::GetStockConfiguration(*car);
        if (!config) continue;
        auto context = std::make_shared<CarContext>(*config);
        context->UpdateProperties();
        // Inserting at the front reverses the profile order, and the stable sort keeps that order
        // among equal ratings: cars A, B, C rated 5, 3, 5 come out as B, C, A.
        if (std::find(chosen.begin(), chosen.end(), car->Id) == chosen.end()) list.insert(list.begin(), context);
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->Cog < b->Cog; });
    return list;
}

void DrawPickList(engine::GameObject* parent, const std::vector<std::shared_ptr<CarContext>>& cars,
                  const std::function<void(CarContext&)>& onPick) {
    if (!parent) return;
    SceneObjectExtensions::DestroyChildren(parent);
    for (const auto& car : cars) {
        const std::string model = car->Source().id;
        auto& button = engine::ui::AddButton(*parent, model, LocalizationManager::Get("car_" + model) + "  " + std::to_string(car->Cog.Get()));
        std::weak_ptr<CarContext> weak = car;
        button.onClick.AddListener([weak, onPick] {
            // The locked pointer keeps the car alive while `onPick` runs, even if the handler
            // replaces the list that owned it.
            if (auto c = weak.lock()) onPick(*c);
        });
    }
}

void DrawTiles(engine::GameObject* parent, const std::vector<std::shared_ptr<ContractCarItemContext>>& tiles) {
    if (!parent) return;
    SceneObjectExtensions::DestroyChildren(parent);
    int index = 0;
    for (const auto& tile : tiles) {
        // Busy tiles are counted too, so a slot's name follows its position: after one chosen car
        // the first empty tile is "Slot 2".
        ++index;
        const bool car = tile->IsBusy;
        std::string label = car ? tile->Name.Get() : "+";
        if (car && tile->IsShowCog) label += "  " + tile->Cog.Get();
        auto& button = engine::ui::AddButton(*parent, car ? "Chosen " + tile->carId : "Slot " + std::to_string(index), label);
        std::weak_ptr<ContractCarItemContext> weak = tile;
        button.onClick.AddListener([weak] {
            if (auto t = weak.lock()) t->OnClick();
        });
    }
}

}  // namespace TaskCarButtons
