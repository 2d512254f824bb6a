/** @file vinyl_category_item_context.h A category of the vinyl table in the vinyl panel's category list. */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/asset.h"
#include "engine/ui/view_model.h"

class VinylCategoryItemContext : public engine::ui::ViewModel {
public:
    using ClickAction = std::function<void(VinylCategoryItemContext& item)>;

    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Icon{this, "Icon"};
    engine::ui::ObservableProperty<std::string> Source{this, "Source"};
    ClickAction click;

    VinylCategoryItemContext(const std::string& category, ClickAction action);
    void OnSelect();
};
