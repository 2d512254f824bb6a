/** @file infinite_scroller_item.h The part of a recycled list item that hears which entry it now shows. */
#pragma once

#include "engine/component.h"
#include "engine/ui/ui_event.h"

/// The item's own code subscribes to `OnChanged` and fills itself with the entry of that index.
class InfiniteScrollerItem : public engine::Component {
public:
    /// The list entry shown, wrapped into the list when it loops.
    int index = 0;
    engine::ui::UiEvent<int> OnChanged;

    void CallOnChanged(int indexNew) {
        index = indexNew;
        OnChanged.Invoke(indexNew);
    }
};
