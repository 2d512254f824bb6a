/** @file selectable_item_container.h A toggle made into a selectable list item with a selection border. */
#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/controls.h"

class SelectableItemContainer : public engine::Component {
public:
    /// Shown while the item is selected.
    engine::Handle<engine::GameObject> SelectedBorderField;
    /// Set by the list that owns the item; called each time the item becomes selected.
    std::function<void(SelectableItemContainer&)> OnSelected;

    /// The border exists and is shown.
    bool IsSelected() const;
    /// Shows or hides the border only.
    void SetIsSelected(bool selected);
    /// Switches the toggle on; an item whose toggle is on but whose border is hidden is selected
    /// again.
    void Select();
    engine::ui::Toggle* toggle() const { return toggle_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChanged(bool on);

    engine::Handle<engine::ui::Toggle> toggle_;
    engine::ui::UiEvent<bool>::ListenerId listener_ = 0;
};
