/** @file scroll_rect_items_scaler.h Shrinks the items of a scroll view with their distance from its centre. */
#pragma once

#include "engine/component.h"

/// Every frame each child of the content gets the scale 1 - `multiplyer` x distance / screen
/// width, never below 0. The screen is the width of the root canvas, in the same pixels as the
/// distance.
class ScrollRectItemsScaler : public engine::Component {
public:
    float multiplyer = 1;

protected:
    void Update() override;
};
