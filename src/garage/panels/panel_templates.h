/** @file panel_templates.h Builders of the car information panel, the parameter comparison panel and the technical panel. */
#pragma once

#include "engine/game_object.h"

class CarInfoPanelController;
class CarParamsInfoPanel;
class TechInfoPanel;
class UCardComboPanel;

namespace PanelTemplates {

/// The badge, stars, the rank row (a button opening the ranks) with its reward marker and the
/// next prize; its own view model on `root`.
CarInfoPanelController& BuildCarInfoPanel(engine::GameObject& root);
/// Nine parameter rows, each its name with its value and a bar; the overlay bar is kept out of
/// the terminal's picture.
CarParamsInfoPanel& BuildParamsPanel(engine::GameObject& root, UCardComboPanel* combo);
/// The rating with its bar and the nine parameters, each its name with its value and a bar; its
/// own view model on `root`.
TechInfoPanel& BuildTechInfoPanel(engine::GameObject& root);
/// The dialog "RanksInfoDialog" and its rank item, in place of the stand-in.
void RegisterRanksDialog();

}  // namespace PanelTemplates
