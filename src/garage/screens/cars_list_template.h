/** @file cars_list_template.h The car list dialogs, the car tile and the garage's car strip. */
#pragma once

namespace engine {
class GameObject;
}
class CarListPanel;
class CarsList;

namespace CarsListTemplate {

inline constexpr const char* kTile = "Ui/Elements/CarItem";
inline constexpr const char* kCarList = "Ui/Dialogs/CarList";
inline constexpr const char* kCarListExtended = "Ui/Dialogs/CarListExtended";

/// The tile and both dialogs, unless already registered.
void Register();
/// The class filters with their markers, and the grid's two blocks of tiles, under `root`, bound
/// to `list` (whose tiles are the car tile).
void BuildGrid(engine::GameObject& root, CarsList& list);
/// The strip of car tiles under `parent`.
CarListPanel& BuildStrip(engine::GameObject& parent);

}  // namespace CarsListTemplate
