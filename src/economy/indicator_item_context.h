/** @file indicator_item_context.h One on/off mark of a row of marks, plain, coloured or pictured. */
#pragma once

#include <memory>

#include "engine/asset.h"
#include "engine/ui/geometry.h"
#include "engine/ui/view_model.h"

/// Setting `IsActive` always reaches `OnActivityChanged`, even with the value it holds.
class IndicatorItemContext : public engine::ui::ViewModel {
public:
    IndicatorItemContext() = default;
    explicit IndicatorItemContext(bool isActive);
    ~IndicatorItemContext() override = default;

    engine::ui::ObservableProperty<bool> IsActive{this, "IsActive", false};
    void SetIsActive(bool value);

protected:
    virtual void OnActivityChanged(bool newState);
    /// A constructor cannot reach an override: derived ones call this once they are built.
    void Activate(bool isActive) { SetIsActive(isActive); }
};

class IndicatorItemColoredContext : public IndicatorItemContext {
public:
    IndicatorItemColoredContext() = default;
    explicit IndicatorItemColoredContext(bool isActive) { Activate(isActive); }

    engine::ui::ObservableProperty<engine::ui::Color> Color{this, "Color", engine::ui::Color{0, 0, 0, 0}};
    engine::ui::Color ActiveColor{1, 1, 1, 1};
    engine::ui::Color UnactiveColor{0.5f, 0.5f, 0.5f, 1};

protected:
    void OnActivityChanged(bool newState) override;
};

class IndicatorImageContext : public IndicatorItemContext {
public:
    IndicatorImageContext() = default;
    explicit IndicatorImageContext(bool isActive) { Activate(isActive); }

    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Image{this, "Image"};
    std::shared_ptr<engine::Sprite> Active;
    std::shared_ptr<engine::Sprite> Unactive;

protected:
    void OnActivityChanged(bool newState) override;
};
