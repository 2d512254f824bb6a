/** @file contract_car_item_context.h A bindable tile of one car sent on a job, or the "+" tile of an empty place. */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/indicator_item_context.h"
#include "engine/asset.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/view_model.h"

namespace DataModel {
struct CarData;
}
struct CarConfig;
struct CarClassConfig;

/// Thrown when the tile's car or its configuration is missing; the game error is already shown.
class ContractCarItemError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ContractCarItemContext : public engine::ui::ViewModel {
public:
    /// An empty id makes the "+" tile. Throws `ContractCarItemError` for a car not owned or
    /// without its car or class row.
    explicit ContractCarItemContext(std::string carId);

    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> CarClassIcon{this, "CarClassIcon"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Texture2D>> Image{this, "Image"};
    engine::ui::ObservableProperty<std::string> Cog{this, "Cog"};
    engine::ui::ObservableProperty<bool> IsBusy{this, "IsBusy", false};
    engine::ui::ObservableProperty<bool> IsShowCog{this, "IsShowCog", true};
    /// The car's localised name, the terminal's stand-in for its picture; empty on the "+" tile.
    engine::ui::ObservableProperty<std::string> Name{this, "Name"};
    std::vector<std::shared_ptr<IndicatorItemColoredContext>> Stars;

    const std::string carId;
    /// The car, its stock configuration and its class; none on the "+" tile.
    std::shared_ptr<DataModel::CarData> carData;
    const CarConfig* carConfig = nullptr;
    const CarClassConfig* carClassConfig = nullptr;
    /// Raised with the tile when the player taps it.
    engine::ui::UiEvent<ContractCarItemContext&> clicked;

    void UpdateProperties();
    void OnClick() { clicked.Invoke(*this); }
};
