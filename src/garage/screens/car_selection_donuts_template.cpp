/** @file car_selection_donuts_template.cpp The donuts car selection: title, one tile a car, Return and Map. */
#include "garage/screens/car_selection_donuts_template.h"

#include <memory>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/car_selection_donuts_controller.h"
#include "profile/car_data.h"
#include "state/localization_manager.h"
#include "ui/shell_builder.h"

namespace CarSelectionDonutsTemplate {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

namespace {

// Builds the screen's objects from two registered templates, one for the screen and one for a
// tile, and ties them to the view model. The screen's template subscribes to the view model's
// events: a clearing destroys the tile objects, an added item instantiates the tile template under
// the list. Return and Map reach the controller through commands named by path, while a tile's
// press goes to its item.
constexpr const char* kTilePath = "Ui/Panels/CarSelectionDonutsItem";

/// A tile's button presses the item it is given after it is made; the rating is beside it.
void Tile(GameObject& tile) {
    tile.AddComponent<ui::RectTransform>();
    auto& holder = tile.AddComponent<ui::DataContext>();
    ui::AddButton(tile, "Car", "car").onClick.AddListener([context = holder.GetHandle<ui::DataContext>()] {
        if (!context) return;
        if (auto item = context->GetViewModelAs<CarSelectionDonutsItem>()) item->OnClick();
    });
    sb::BoundLabel(tile, "Cog", "Cog", "rating {0}");
}

void AddTile(GameObject& list, const std::shared_ptr<CarSelectionDonutsItem>& item) {
    GameObject* tile = ui::InstantiateTemplate(kTilePath, &list);
    if (!tile) return;
    // The template gives the tile an empty DataContext, so the item is attached here, after the
    // instantiation; the press listener looks it up there.
    tile->GetComponent<ui::DataContext>()->SetViewModel(item);
    // Shown by the car's name; the button keeps the model's id as its object name, so a script
    // presses the same car in any language.
    const std::string model = item->Source && item->Source->Model ? *item->Source->Model : "car";
    // A child counts as the button when it has both a label and a Button, so the rating label is
    // left alone. For model `abc` the button object is named `abc` and shows the text of key
    // `car_abc`.
    for (GameObject* child : tile->children())
        if (ui::Text* label = ui::LabelOf(*child); label && child->GetComponent<ui::Button>()) {
            child->SetName(model);
            label->text = item->Source && item->Source->Model ? LocalizationManager::Get("car_" + model) : model;
        }
}

void CommandButton(GameObject& parent, const std::string& name, const std::string& key, const std::string& command) {
    // The press handler is empty because the binding added below does the work; its path must
    // equal the name the command was declared with.
    ui::Button& button = sb::Button(parent, name, key, [] {});
    button.gameObject().AddComponent<ui::CommandBinding>().path = command;
}

}  // namespace

void Register() {
    ui::RegisterTemplate(kTilePath, Tile);
    ui::RegisterTemplate(CarSelectionDonutsController::kTemplatePath, [](GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        auto context = std::make_shared<CarSelectionDonutsContext>();
        root.AddComponent<ui::DataContext>(context);
        auto& screen = root.AddComponent<CarSelectionDonutsController>();
        sb::LocalizedLabel(root, "Title", "donuts_car_selection_title");
        GameObject& list = ui::AddPanel(root, "Items");
        GameObject& markers = ui::AddPanel(root, "Markers");
        screen.targetsController = markers.AddComponent<TargetUICarBonusController>().GetHandle<TargetUICarBonusController>();
        const auto weak = std::weak_ptr<CarSelectionDonutsContext>(context);
        // The view model is shared and can outlive the panel, so both listeners hold a handle and
        // do nothing once it is gone.
        context->ItemsCleared.AddListener([handle = list.GetHandle()] {
            if (GameObject* panel = handle.Get())
                for (GameObject* child : panel->children()) engine::Engine::Current().Destroy(*child);
        });
        context->ItemAdded.AddListener([handle = list.GetHandle()](const std::shared_ptr<CarSelectionDonutsItem>& item) {
            if (GameObject* panel = handle.Get()) AddTile(*panel, item);
        });
        CommandButton(root, "Return", "donuts_car_selection_return", "Return");
        CommandButton(root, "Map", "donuts_car_selection_map", "ToMap");
    });
}

}  // namespace CarSelectionDonutsTemplate
