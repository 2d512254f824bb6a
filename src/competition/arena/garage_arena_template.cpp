/** @file garage_arena_template.cpp The league garage: the garage's tree plus "Race" for one fuel, shown only for an owned car. */
#include "competition/arena/garage_arena_template.h"

#include "competition/arena/arena_race_start_button_controller.h"
#include "economy/resource_price_container.h"
#include "engine/game_object.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/screens/garage_screen_controller.h"
#include "garage/screens/garage_templates.h"
#include "ui/shell_builder.h"

namespace GarageArenaTemplate {
namespace {

namespace ui = engine::ui;
using engine::GameObject;

// Extends the garage's tree with a start panel for league races. The garage is built first,
// because the controller looked up next comes from that build; the panel then gets its button, its
// price display and a visibility rule. The garage receives a handle to the start controller, which
// in turn finds the garage by searching its parents, so the panel has to stay under this root.
void Screen(GameObject& root) {
    GarageTemplates::BuildScreen(root);
    auto* garage = root.GetComponent<GarageScreenController>();
    GameObject& panel = ui::AddPanel(root, "ArenaStart");
    auto* rect = panel.GetComponent<ui::RectTransform>();
    // Anchors are fractions of the parent: 0.4 to 0.6 across and 0.2 to 0.3 in height, so a fifth
    // of its width and a tenth of its height.
    rect->anchorMin = {0.4f, 0.2f};
    rect->anchorMax = {0.6f, 0.3f};
    auto& start = panel.AddComponent<ArenaRaceStartButtonController>();
    const auto self = start.GetHandle<ArenaRaceStartButtonController>();
    ui::AddButton(panel, "Race", "Race").onClick.AddListener([self] {
        if (self) self->StartArenaRace();
    });
    GameObject& price = ui::AddPanel(panel, "Price");
    auto& container = price.AddComponent<ResourcePriceContainer>();
    container.amount = ui::AddLabel(price, "Amount").GetHandle<ui::Text>();
    container.title = ui::AddLabel(price, "Currency").GetHandle<ui::Text>();
    container.typeImage = ui::AddImage(price, "Icon", false).GetHandle<ui::Image>();
    // The start controller writes the one-fuel price through this handle in its Start; an empty
    // handle would leave the price unwritten.
    start.racePrice = container.GetHandle<ResourcePriceContainer>();
    // A car the player does not own has no league race to start.
    ShellBuilder::ShowWhile(root, panel, "IsClaimedCar");
    if (garage) garage->startArenaBtn = self;
}

}  // namespace

void Register() { ui::RegisterTemplate("Ui/Screens/GarageArena", Screen); }

}  // namespace GarageArenaTemplate
