/** @file style_vinils_context.h The vinyl editor's view model: its three lists, five views and counter. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_event.h"
#include "engine/ui/view_model.h"
#include "styling/vinyls/vinyl_slot_item_context.h"

class StyleVinilsContext : public engine::ui::ViewModel {
public:
    using Slots = std::vector<std::shared_ptr<VinylSlotItemContext>>;

    Slots CurrentVinyls;
    Slots CategoriesVinyls;
    Slots NewVinyls;
    /// A list above was rebuilt.
    engine::ui::UiEvent<> CurrentVinylsChanged;
    engine::ui::UiEvent<> CategoriesVinylsChanged;
    engine::ui::UiEvent<> NewVinylsChanged;

    engine::ui::ObservableProperty<bool> IsTargetTypeBody{this, "IsTargetTypeBody", true};
    engine::ui::ObservableProperty<bool> IsActiveViewCurrentVinyls{this, "IsActiveViewCurrentVinyls", true};
    engine::ui::ObservableProperty<bool> IsActiveViewCategories{this, "IsActiveViewCategories", false};
    engine::ui::ObservableProperty<bool> IsActiveViewNewVinyls{this, "IsActiveViewNewVinyls", false};
    engine::ui::ObservableProperty<bool> IsActiveEditVinyl{this, "IsActiveEditVinyl", false};
    engine::ui::ObservableProperty<bool> IsActiveSelectColor{this, "IsActiveSelectColor", false};
    engine::ui::ObservableProperty<std::string> CounterVinyl{this, "CounterVinyl"};

    /// The scene template's view buttons: the one of the chosen preset is shown as chosen.
    engine::ui::ObservableProperty<bool> IsPreset0{this, "IsPreset0", false};
    engine::ui::ObservableProperty<bool> IsPreset1{this, "IsPreset1", false};
    engine::ui::ObservableProperty<bool> IsPreset2{this, "IsPreset2", false};
    engine::ui::ObservableProperty<bool> IsPreset3{this, "IsPreset3", false};
    engine::ui::ObservableProperty<bool> IsPreset4{this, "IsPreset4", false};
    /// The edited vinyl's placement as the edit view's label shows it.
    engine::ui::ObservableProperty<std::string> CurrentVinylText{this, "CurrentVinylText"};
};
