/** @file vinyl_item_context.h An image of the vinyl table in the vinyl panel's image list. */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "config/styling_records.h"
#include "engine/asset.h"
#include "engine/ui/view_model.h"

class VinylItemContext : public engine::ui::ViewModel {
public:
    using ClickAction = std::function<void(VinylItemContext& item)>;

    /// The row, copied: the configuration may be replaced while the panel is open.
    std::optional<::VinylConfig> VinylConfig;
    engine::ui::ObservableProperty<std::string> Id{this, "Id"};
    engine::ui::ObservableProperty<std::string> Name{this, "Name"};
    engine::ui::ObservableProperty<std::shared_ptr<const engine::Texture2D>> VinylTexture{this, "VinylTexture"};
    /// Shown only: every vinyl is free.
    engine::ui::ObservableProperty<int> Price{this, "Price", 0};
    engine::ui::ObservableProperty<bool> IsSelected{this, "IsSelected", false};
    ClickAction click;

    VinylItemContext(const ::VinylConfig* row, ClickAction action);
    void Update(const ::VinylConfig* row);
    void OnSelect();
};
