/** @file example_infinite_scroller_item.h The recycling list's sample item: shows its index, logs its click. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {
class Text;
}
class InfiniteScrollerItem;

class ExampleInfiniteScrollerItem : public engine::Component {
public:
    engine::Handle<engine::ui::Text> text;
    int index = 0;

    void OnChanged(int indexNew);
    void OnClick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<InfiniteScrollerItem> item_;
    engine::ui::UiEvent<int>::ListenerId listener_ = 0;
};
