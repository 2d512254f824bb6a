/** @file style_panel_item_context.h One selectable item of a styling panel, and the abstract base of the panels. */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/component.h"
#include "engine/ui/view_model.h"

class StylePanelItemContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Icon{this, "Icon"};
    engine::ui::ObservableProperty<bool> IsSelected{this, "IsSelected", false};
    engine::ui::ObservableProperty<std::string> Text{this, "Text"};
    engine::ui::ObservableProperty<bool> IsEnabled{this, "IsEnabled", true};
    int Source = 0;
    std::function<void(StylePanelItemContext&)> click;

    StylePanelItemContext(int source, std::function<void(StylePanelItemContext&)> click)
        : Source(source), click(std::move(click)) {}
    void OnClick() {
        if (click) click(*this);
    }
};

/// A panel inside a styling screen; each leaves itself its own way.
class StylePanelController : public engine::Component {
public:
    virtual void Return() = 0;
};
