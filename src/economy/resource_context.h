/** @file resource_context.h One resource amount as a view model: icon, name and amount. */
#pragma once

#include <string>

#include "engine/ui/view_model.h"

/// Shows a resource as `ResourceContainer` does: the picture "Sprites/{image}" of its
/// configuration, its localised name (its id when the configuration does not know it) and "+N".
class ResourceContext : public engine::ui::ViewModel {
public:
    ResourceContext(std::string id, int amount);

    engine::ui::ObservableProperty<std::string> Icon{this, "Icon"};
    engine::ui::ObservableProperty<std::string> Name{this, "Name"};
    engine::ui::ObservableProperty<std::string> Amount{this, "Amount"};

    const std::string& Id() const { return id_; }
    int Value() const { return amount_; }

private:
    std::string id_;
    int amount_ = 0;
};
