/** @file selectable_item_container.cpp Border, group and callback of a selectable list item. */
#include "ui/lists/selectable_item_container.h"

#include "engine/game_object.h"

namespace ui = engine::ui;

// Joins the nearest toggle group above the item, or none if there is no such ancestor. The border
// is hidden before the listener is attached, so the starting state does not call OnSelected.
// Without a toggle, the item cannot be selected through Select.
void SelectableItemContainer::Awake() {
    ui::Toggle* toggle = gameObject().GetComponent<ui::Toggle>();
    if (!toggle) return;
    toggle_ = toggle->GetHandle<ui::Toggle>();
    ui::ToggleGroup* group = nullptr;
    for (engine::GameObject* at = gameObject().parent(); at && !group; at = at->parent())
        group = at->GetComponent<ui::ToggleGroup>();
    toggle->SetGroup(group);
    SetIsSelected(false);
    auto self = GetHandle<SelectableItemContainer>();
    listener_ = toggle->onValueChanged.AddListener([self](bool on) {
        if (self) self->OnValueChanged(on);
    });
}

// The toggle may already be gone, hence the handle check.
void SelectableItemContainer::OnDestroy() {
    OnSelected = nullptr;
    if (ui::Toggle* toggle = toggle_.Get()) toggle->onValueChanged.RemoveListener(listener_);
}

bool SelectableItemContainer::IsSelected() const {
    return SelectedBorderField && SelectedBorderField->activeSelf();
}

void SelectableItemContainer::SetIsSelected(bool selected) {
    if (engine::GameObject* border = SelectedBorderField.Get()) border->SetActive(selected);
}

// Deselection only hides the border; the owner hears of selections alone.
void SelectableItemContainer::OnValueChanged(bool on) {
    SetIsSelected(on);
    if (on && OnSelected) OnSelected(*this);
}

void SelectableItemContainer::Select() {
    ui::Toggle* toggle = toggle_.Get();
    if (!toggle) return;
    // Setting a toggle that is already on would bring no change to report, so the handler is
    // called directly to restore the border and notify the owner.
    if (toggle->isOn() && !IsSelected()) {
        OnValueChanged(true);
    } else {
        toggle->SetIsOn(true);
    }
}
