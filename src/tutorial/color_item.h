/** @file color_item.h One tappable colour swatch. */
#pragma once

#include <functional>
#include <string>

#include "engine/color32.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

class ColorItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Elements/{0}";
    static constexpr const char* kTemplateName = "ColorItem";
    static constexpr float kSmallScale = 0.8f;

    int index = 0;
    engine::Handle<engine::ui::Image> imgColor;
    engine::Handle<engine::ui::Text> label;
    std::function<void(ColorItem&)> click;

    /// Stores the index and the callback and tints the swatch.
    void Initialize(int index, engine::Color32 color, std::function<void(ColorItem&)> click);
    /// Calls the callback with the swatch, when one is set.
    void OnClick();

    /// The name shown: "{index} {name}", marked while the swatch is at full size.
    void SetName(const std::string& name);
    /// Full size (1) or small (0.8) on all axes.
    void SetScale(float scale);
    float scale() const { return scale_; }

    /// Registers the swatch template "Ui/Elements/ColorItem".
    static void RegisterTemplate();

private:
    void Relabel();
    std::string name_;
    float scale_ = 1;
};
