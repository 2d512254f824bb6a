/** @file vinyl_category_item_context.cpp A category item and its icon. */
#include "styling/vinyls/vinyl_category_item_context.h"

#include "core/resources_manager.h"
#include "styling/vinyls/vinyl_slot_item_context.h"

// Keeps the category id in Source and loads its icon from the sprite path shared with the slot
// items, filled in with that id.
VinylCategoryItemContext::VinylCategoryItemContext(const std::string& category, ClickAction action)
    : click(std::move(action)) {
    Source = category;
    Icon = ResourcesManager::Load<engine::Sprite>(VinylSlotItemContext::kCategorySpritePath, {category});
}

void VinylCategoryItemContext::OnSelect() {
    // Without an action, selecting does nothing; otherwise the action receives this item.
    if (click) click(*this);
}
