/** @file example_infinite_scroller_item.cpp The recycling list's sample item: shows its index, logs its click. */
#include "debug/example_infinite_scroller_item.h"

#include <string>

#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "ui/lists/infinite_scroller_item.h"

// Keeps a label in step with the index that the list gives its item. Awake looks for a label among
// the children if none was assigned, Start subscribes to the item's changes, and OnDestroy
// unsubscribes.
void ExampleInfiniteScrollerItem::Awake() {
    if (!text)
        if (auto* found = gameObject().GetComponentInChildren<engine::ui::Text>()) text = found->GetHandle<engine::ui::Text>();
}

void ExampleInfiniteScrollerItem::Start() {
    auto* item = gameObject().GetComponent<InfiniteScrollerItem>();
    if (!item) return;
    item_ = item->GetHandle<InfiniteScrollerItem>();
    // Captures a handle and not this, so a call after the component is gone does nothing.
    listener_ = item->OnChanged.AddListener([self = GetHandle<ExampleInfiniteScrollerItem>()](int indexNew) {
        if (auto* me = self.Get()) me->OnChanged(indexNew);
    });
    // The index may have been set before the listener was added, so it is shown once by hand.
    OnChanged(item->index);
}

void ExampleInfiniteScrollerItem::OnDestroy() {
    if (auto* item = item_.Get()) item->OnChanged.RemoveListener(listener_);
    item_ = {};
}

void ExampleInfiniteScrollerItem::OnChanged(int indexNew) {
    index = indexNew;
    if (auto* label = text.Get()) label->text = std::to_string(index);
}

void ExampleInfiniteScrollerItem::OnClick() { engine::Log::Info("Click button #" + std::to_string(index)); }
