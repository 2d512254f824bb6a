/** @file campaign_templates.cpp The tree of the tour and league car list screen. */
#include "campaign/campaign_templates.h"

#include <memory>

#include "campaign/tasks/tasks_templates.h"
#include "campaign/tour_car_list_screen_controller.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"

namespace CampaignTemplates {
namespace {

namespace ui = engine::ui;
using engine::GameObject;

void CarList(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& screen = root.AddComponent<TourCarListScreenController>();
    const auto self = screen.GetHandle<TourCarListScreenController>();
    ui::AddLabel(root, "Title", "Choose a car");
    screen.carsParent = ui::AddPanel(root, "Cars").GetHandle();
    ui::AddButton(root, "Return", "Return").onClick.AddListener([self] {
        if (self) self->OnClickReturn();
    });
}

}  // namespace

void Register() {
    ui::RegisterTemplate(TourCarListScreenController::kTemplatePath, CarList);
    TasksTemplates::Register();
}

}  // namespace CampaignTemplates
