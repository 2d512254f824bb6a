/** @file car_claim_template.cpp The claim screen: its two text parts and the screen-wide tap. */
#include "garage/car_claim_template.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "garage/car_claim_controller.h"
#include "ui/shell_builder.h"

namespace CarClaimTemplate {

namespace ui = engine::ui;
using engine::GameObject;

// Registers a builder that assembles the claim screen on a given root: controller, data context,
// two fading panels and a tap button over everything. Labels find their text by property name in
// the context, which the controller fills after a successful claim, so the names here must match
// those of CarClaimContext.
void Register() {
    ui::RegisterTemplate("Ui/Screens/CarClaim", [](GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        auto& claim = root.AddComponent<CarClaimController>();
        root.AddComponent<ui::DataContext>(std::make_shared<CarClaimContext>());
        GameObject& first = ui::AddPanel(root, "FirstPart");
        ui::AddImage(first, "Background", false);
        ShellBuilder::BoundLabel(first, "FirstText", "FirstText");
        ShellBuilder::BoundLabel(first, "CarName", "CarName");
        // The controller fades each part through this group and switches the whole panel on and
        // off, so both handles must be set before the show runs.
        claim.firstPart = first.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
        GameObject& last = ui::AddPanel(root, "LastPart");
        ui::AddImage(last, "Frame", false);
        ShellBuilder::BoundLabel(last, "CarName", "CarName");
        claim.lastPart = last.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
        // The whole screen takes the tap; its label is the last part's text.
        ui::Button& tap = ui::AddButton(root, "Tap", "");
        auto& rect = *tap.gameObject().GetComponent<ui::RectTransform>();
        // Anchors at opposite corners with zero offsets stretch the button to its parent's full
        // size.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.offsetMin = {0, 0};
        rect.offsetMax = {0, 0};
        if (ui::Text* label = ui::LabelOf(tap.gameObject())) {
            auto& binding = label->gameObject().AddComponent<ui::TextBinding>();
            binding.path = "LastText";
        }
        // Captures a handle rather than a reference, so a click after the controller is gone does
        // nothing.
        tap.onClick.AddListener([self = claim.GetHandle<CarClaimController>()] {
            if (self) self->OnTap();
        });
    });
}

}  // namespace CarClaimTemplate
