/** @file car_context.h A bindable car tile: one car model as a list shows it. */
#pragma once

#include <memory>
#include <string>

#include "config/car_records.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/view_model.h"

namespace DataModel {
struct CarData;
}

/// Built from a configuration row; `UpdateProperties` reads the player's car of the model.
class CarContext : public engine::ui::ViewModel {
public:
    explicit CarContext(const CarConfig& config) : source_(config) {}

    engine::ui::ObservableProperty<std::string> Model{this, "Model"};
    engine::ui::ObservableProperty<bool> Locked{this, "Locked", false};
    /// The car's rating: the player's car when owned, else the stock car's.
    engine::ui::ObservableProperty<int> Cog{this, "Cog", 0};
    engine::ui::ObservableProperty<bool> IsClaimed{this, "IsClaimed", false};
    engine::ui::ObservableProperty<bool> IsSelected{this, "IsSelected", false};

    /// Raised with the tile when the player picks it.
    engine::ui::UiEvent<CarContext&> CarSelected;
    void Select() { CarSelected.Invoke(*this); }

    /// Refreshes the tile from the profile and the configuration.
    void UpdateProperties();
    /// The player's active car of the model, or none.
    std::shared_ptr<DataModel::CarData> GetCarData() const;
    const CarConfig& Source() const { return source_; }

private:
    CarConfig source_;
};
