/** @file color_item_context.h The view model of one paint choice in the vinyl panels. */
#pragma once

#include <functional>

#include "config/styling_records.h"
#include "engine/ui/geometry.h"
#include "engine/ui/view_model.h"

class ColorItemContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<engine::ui::Color> Value{this, "Value"};
    engine::ui::ObservableProperty<engine::ui::Color> ValueSecond{this, "ValueSecond"};
    engine::ui::ObservableProperty<bool> IsSelected{this, "IsSelected", false};
    PaintConfig Source;
    std::function<void(ColorItemContext&)> click;

    ColorItemContext(PaintConfig source, std::function<void(ColorItemContext&)> click);
    /// `Value` from the preset's `color`, `ValueSecond` from its `specColor`; black when unreadable.
    void UpdateFromSource();
    void OnClick();
};
