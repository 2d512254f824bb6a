/** @file parent_scroll_router.h Passes the drags of an inner scroll view on to the scroll views around it. */
#pragma once

#include "engine/component.h"
#include "engine/ui/selectable.h"

/// Placed beside a scroll view. Its own scroll view still hears each drag from the event system,
/// so the inner and the outer views move together.
class ParentScrollRouter : public engine::Component,
                           public engine::ui::InitializePotentialDragHandler,
                           public engine::ui::BeginDragHandler,
                           public engine::ui::DragHandler,
                           public engine::ui::EndDragHandler {
public:
    void OnInitializePotentialDrag(const engine::ui::PointerEventData& data) override;
    void OnBeginDrag(const engine::ui::PointerEventData& data) override;
    void OnDrag(const engine::ui::PointerEventData& data) override;
    void OnEndDrag(const engine::ui::PointerEventData& data) override;

private:
    template <typename Send>
    void ToAncestors(Send send);
};
