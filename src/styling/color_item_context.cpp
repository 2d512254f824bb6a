/** @file color_item_context.cpp A paint choice's two colours and its tap. */
#include "styling/color_item_context.h"

#include "core/utils/color_utils.h"

// Holds one paint choice: the constructor copies the preset and derives both colours from its hex
// texts, and a tap passes this item to the callback, if set.
ColorItemContext::ColorItemContext(PaintConfig source, std::function<void(ColorItemContext&)> _click)
    : Source(std::move(source)), click(std::move(_click)) {
    UpdateFromSource();
}

void ColorItemContext::UpdateFromSource() {
    Value = Utils::ColorUtils::HexToColorRGB(Source.color);
    ValueSecond = Utils::ColorUtils::HexToColorRGB(Source.specColor);
}

void ColorItemContext::OnClick() {
    if (click) click(*this);
}
