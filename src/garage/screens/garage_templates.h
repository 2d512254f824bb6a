/** @file garage_templates.h The garage screen's templates, its fuel and repair dialogs, and the card widgets they use. */
#pragma once

namespace engine {
class GameObject;
}

namespace GarageTemplates {

/// The garage screen's tree under the root, for the screens that add to it.
void BuildScreen(engine::GameObject& root);

/// "Ui/Screens/Garage" and "Ui/Screens/GarageWithCarlist" (one template), "Ui/Dialogs/RestoreFuel",
/// "Ui/Dialogs/RestoreHealth" and the card widgets.
void Register();

}  // namespace GarageTemplates
