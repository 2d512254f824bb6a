/** @file donuts_loose_controller.cpp The lose dialog's description. */
#include "race/screens/donuts/donuts_loose_controller.h"

#include "engine/game_object.h"
#include "engine/ui/data_binding.h"

// Blanks the description on waking, and does nothing when the object has no data context or no
// view model of this type.
void DonutsLooseController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        if (auto context = holder->GetViewModelAs<DonutsLooseContext>())
            context->Description = std::string();
}
