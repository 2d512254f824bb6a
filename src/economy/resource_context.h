/** @file resource_context.h One resource entry of a prize list as a view model. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/resource_records.h"
#include "engine/asset.h"
#include "engine/ui/geometry.h"
#include "engine/ui/view_model.h"
#include "profile/resource_item.h"

/// `Text` is the amount in the row's colour; `Name` is the localised id (the bare id without a
/// row), the terminal's stand-in for the pictures. An id without a row raises the game error.
class ResourceContext : public engine::ui::ViewModel {
public:
    explicit ResourceContext(const DataModel::Constants::ResourceItem& item);
    ResourceContext(std::string id, int amount) : ResourceContext(DataModel::Constants::ResourceItem{std::move(id), amount}) {}

    engine::ui::ObservableProperty<std::string> Text{this, "Text"};
    engine::ui::ObservableProperty<std::string> Name{this, "Name"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> BackgroundIcon{this, "BackgroundIcon"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> BackgroundTitle{this, "BackgroundTitle"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Icon{this, "Icon"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> IconType{this, "IconType"};
    engine::ui::ObservableProperty<bool> IsCanCraft{this, "IsCanCraft", false};
    engine::ui::ObservableProperty<engine::ui::Color> TextColor{this, "TextColor", engine::ui::Color{1, 1, 1, 1}};
    engine::ui::ObservableProperty<bool> IsSelected{this, "IsSelected", false};
    engine::ui::ObservableProperty<bool> IsShowProgress{this, "IsShowProgress", false};
    engine::ui::ObservableProperty<std::string> ProgressText{this, "ProgressText"};

    /// The row of the item; none for an unknown id.
    std::optional<ResourceConfig> Source;
    /// The amount as decimal text.
    std::string amount;

    /// (Re)loads the four pictures from `Source`.
    void ApplyVisuals();

    const std::string& Id() const { return id_; }
    int Value() const { return value_; }

private:
    std::string id_;
    int value_ = 0;
};
