/** @file panel_templates.h Builders of the car information panel and the parameter comparison panel. */
#pragma once

#include "engine/game_object.h"

class CarInfoPanelController;
class CarParamsInfoPanel;
class UCardComboPanel;

namespace PanelTemplates {

/// The badge, stars, the rank row (a button opening the ranks) with its reward marker and the
/// next prize; its own view model on `root`.
CarInfoPanelController& BuildCarInfoPanel(engine::GameObject& root);
/// Nine parameter rows, each its name with its value and a bar; the overlay bar is kept out of
/// the terminal's picture.
CarParamsInfoPanel& BuildParamsPanel(engine::GameObject& root, UCardComboPanel* combo);

}  // namespace PanelTemplates
