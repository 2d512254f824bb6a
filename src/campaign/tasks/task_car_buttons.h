/** @file task_car_buttons.h The pick list of the car dispatch dialogs and the buttons the terminal draws for it. */
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "campaign/contract_car_item_context.h"
#include "engine/game_object.h"
#include "garage/state/car_context.h"

namespace TaskCarButtons {

/// The owned cars that may still be chosen: none of a model that is busy, none already chosen;
/// by rating, lowest first, equal ratings in reverse profile order.
std::vector<std::shared_ptr<CarContext>> PickList(const std::set<std::string>& busy, const std::vector<std::string>& chosen);
/// One button per car, named by its model, under `parent` (emptied at the frame's end).
void DrawPickList(engine::GameObject* parent, const std::vector<std::shared_ptr<CarContext>>& cars,
                  const std::function<void(CarContext&)>& onPick);
/// One button per tile: the car's model and rating, or "+".
void DrawTiles(engine::GameObject* parent, const std::vector<std::shared_ptr<ContractCarItemContext>>& tiles);

}  // namespace TaskCarButtons
