/** @file find_resource_button_context.h A button pointing to where a missing resource can be found. */
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/asset.h"
#include "engine/ui/geometry.h"
#include "engine/ui/view_model.h"

/// Up to four pictures, a tint and a title; a press raises `Clicked` for its owner.
class FindResourceButtonContext : public engine::ui::ViewModel {
public:
    using ClickedHandler = std::function<void(FindResourceButtonContext&)>;
    using Subscription = std::size_t;

    engine::ui::ObservableProperty<bool> IsShowImage1{this, "IsShowImage1", true};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Image1{this, "Image1"};
    engine::ui::ObservableProperty<bool> IsShowImage2{this, "IsShowImage2", false};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Image2{this, "Image2"};
    engine::ui::ObservableProperty<bool> IsShowImageCOG{this, "IsShowImageCOG", false};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> ImageCOG{this, "ImageCOG"};
    engine::ui::ObservableProperty<bool> IsShowImageCar{this, "IsShowImageCar", false};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> ImageCar{this, "ImageCar"};
    engine::ui::ObservableProperty<engine::ui::Color> SpriteColor{this, "SpriteColor", engine::ui::Color{1, 1, 1, 1}};
    engine::ui::ObservableProperty<std::string> Title{this, "Title"};
    engine::ui::Command Click{this, "OnClick", [this] { OnClick(); }};

    /// Whatever the owner attaches.
    std::any data;

    Subscription SubscribeClicked(ClickedHandler handler);
    void UnsubscribeClicked(Subscription token);
    /// Raises `Clicked` with this view model; nothing without a listener.
    void OnClick();

private:
    std::vector<std::pair<Subscription, ClickedHandler>> clicked_;
    Subscription next_ = 0;
};
