/** @file crate_crown_slot_controller.cpp The crown crate's markers from the crate missions. */
#include "economy/crate_crown_slot_controller.h"

#include <memory>

#include "core/event_manager.h"
#include "economy/missions/crate_missions_controller.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/league_utils.h"
#include "ui/shell_builder.h"

namespace {
// Shows on the crown crate how many crate missions are done and lights a second marker once the
// progress reaches its target. RegisterTemplate builds the element, whose label and panels are
// bound by name to the view model. Awake caches that view model, OnEnable subscribes and
// refreshes, and QUESTS_UPDATED refreshes again until OnDisable unsubscribes.
constexpr const char* kQuestsUpdated = "QUESTS_UPDATED";
}

void CrateCrownSlotController::RegisterTemplate() {
    namespace ui = engine::ui;
    namespace sb = ShellBuilder;
    ui::RegisterTemplate(kTemplatePath, [](engine::GameObject& root) {
        root.AddComponent<ui::RectTransform>();
        // Awake fetches this view model from the same object, so it has to be in place by the time
        // Awake runs.
        root.AddComponent<ui::DataContext>(std::make_shared<CrateCrownSlotContext>());
        auto& slot = root.AddComponent<CrateCrownSlotController>();
        const auto self = slot.GetHandle<CrateCrownSlotController>();
        // The listener keeps a handle, not the reference, so a click does nothing once the handle
        // is empty.
        ui::AddButton(root, "CrownCrate", "Crown crate").onClick.AddListener([self] {
            if (self) self->OnClickIsActive();
        });
        engine::GameObject& marker = ui::AddPanel(root, "Marker");
        sb::BoundLabel(marker, "MarkerNumber", "MarkerNumber", "missions done: {0}");
        sb::ShowWhile(root, marker, "ShowMarker");
        engine::GameObject& orange = ui::AddPanel(root, "OrangeMarker");
        ui::AddLabel(orange, "Due", "crown crate ready");
        sb::ShowWhile(root, orange, "ShowOrangeMarker");
    });
}

void CrateCrownSlotController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<CrateCrownSlotContext>().get();
}

void CrateCrownSlotController::OnEnable() {
    EventManager::AddEventListener(kQuestsUpdated, Events::EventHandler::Bind(this, &CrateCrownSlotController::OnQuestsUpdated));
    // Changes made while the component was disabled were not heard, so the markers catch up here.
    UpdateMarkers();
}

void CrateCrownSlotController::OnDisable() {
    EventManager::RemoveEventListener(kQuestsUpdated, Events::EventHandler::Bind(this, &CrateCrownSlotController::OnQuestsUpdated));
}

void CrateCrownSlotController::OnQuestsUpdated(Events::Event&) { UpdateMarkers(); }

void CrateCrownSlotController::UpdateMarkers() {
    if (!context) return;
    const auto [done, progress, target] = LeagueUtils::GetCrownCrateProgress();
    // With done 2, progress 3 and target 5, the number reads 2 and the orange marker stays hidden;
    // progress 5 is enough to show it.
    context->MarkerNumber = done;
    context->ShowMarker = done > 0;
    context->ShowOrangeMarker = progress >= target;
}

void CrateCrownSlotController::OnClickIsActive() {
    CrateMissionsController::Open();
}
