/** @file card_drag_handler_test.cpp An inventory card tells a press-and-hold from a scroll: pointer travel and release cancel, drags reach the list. */
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "engine/input.h"
#include "engine/ui/selectable.h"
#include "garage/cards/card_inventory_item_drag_handler.h"

namespace {

/// Stands for the inventory's scroll view: counts what reaches it.
class ListRecorder : public engine::Component,
                     public engine::ui::InitializePotentialDragHandler,
                     public engine::ui::BeginDragHandler,
                     public engine::ui::DragHandler,
                     public engine::ui::EndDragHandler {
public:
    int potential = 0, begins = 0, drags = 0, ends = 0;
    void OnInitializePotentialDrag(const engine::ui::PointerEventData&) override { ++potential; }
    void OnBeginDrag(const engine::ui::PointerEventData&) override { ++begins; }
    void OnDrag(const engine::ui::PointerEventData&) override { ++drags; }
    void OnEndDrag(const engine::ui::PointerEventData&) override { ++ends; }
};

// Puts the card inside a recording list, so a test sees both the handler's press state and what
// the list receives. Press state is driven by engine::Input and frames, drags by direct calls.
class CardDragHandler : public testing_support::EngineTest {
protected:
    CardDragHandler() {
        engine::GameObject& list = engine().CreateObject("List");
        recorder = &list.AddComponent<ListRecorder>();
        engine::GameObject& item = engine().CreateObject("Item");
        // The card has to be below the list, since the list is to receive the card's pointer
        // events.
        item.SetParent(&list);
        handler = &item.AddComponent<CardInventoryItemDragHandler>();
        handler->draggable = item.GetHandle();
        Frames(1);
    }
    // Input state is static; without the reset a held touch or button would carry over into the
    // next test.
    ~CardDragHandler() override { engine::Input::Reset(); }

    // The event data is empty, so the pointer's position and travel come from engine::Input. Set
    // the touch or button and run a frame before pressing.
    void Press() { handler->OnInitializePotentialDrag({}); }

    ListRecorder* recorder = nullptr;
    CardInventoryItemDragHandler* handler = nullptr;
};

TEST_F(CardDragHandler, ATouchHeldInPlaceKeepsThePressAndTheListGetsIt) {
    engine::Input::SetTouch(0, 100, 100);
    Frames(1);
    Press();
    EXPECT_TRUE(handler->isPrepareDragging);
    EXPECT_EQ(recorder->potential, 1) << "the list hears the press too";
    // Two steps of 0.1 px end 0.2 px from the press, which is still within the limit.
    for (float x : {100.1f, 100.2f}) {
        engine::Input::SetTouch(0, x, 100);
        Frames(1);
    }
    EXPECT_TRUE(handler->isPrepareDragging) << "0.2 px or less keeps the press";
    Frames(10);  // past the hold time: the drag itself never starts
    EXPECT_TRUE(handler->isPrepareDragging);
    EXPECT_FALSE(handler->isDragging);
}

TEST_F(CardDragHandler, TouchTravelOrReleaseCancelsThePress) {
    engine::Input::SetTouch(0, 100, 100);
    Frames(1);
    Press();
    engine::Input::SetTouch(0, 100.3f, 100);
    Frames(1);
    EXPECT_FALSE(handler->isPrepareDragging) << "more than 0.2 px is a scroll";

    // The second press starts at 100.3 with the touch at rest, so lifting the finger is the sole
    // reason left for a cancel.
    engine::Input::SetTouch(0, 100.3f, 100);
    Frames(1);
    Press();
    ASSERT_TRUE(handler->isPrepareDragging);
    engine::Input::RemoveTouch(0);
    Frames(1);
    EXPECT_FALSE(handler->isPrepareDragging) << "a lifted finger cancels";
}

TEST_F(CardDragHandler, MouseTravelOrReleaseCancelsThePress) {
    engine::Input::SetMouseButton(0, true);
    Frames(1);
    Press();
    // The axis is travel per frame, so it is set for one frame and then zeroed. That makes 0.15 px
    // sideways, below the limit; another 0.15 px along the other axis takes the travel past 0.2.
    engine::Input::SetAxis("Mouse X", 0.15f);
    Frames(1);
    engine::Input::SetAxis("Mouse X", 0);
    Frames(1);
    EXPECT_TRUE(handler->isPrepareDragging);
    engine::Input::SetAxis("Mouse Y", 0.15f);
    Frames(1);
    EXPECT_FALSE(handler->isPrepareDragging) << "travel adds up past 0.2 px";
    // With the axis back at zero the next press can be cancelled by the release alone.
    engine::Input::SetAxis("Mouse Y", 0);

    Press();
    ASSERT_TRUE(handler->isPrepareDragging);
    engine::Input::SetMouseButton(0, false);
    Frames(1);
    EXPECT_FALSE(handler->isPrepareDragging) << "a release cancels";
}

TEST_F(CardDragHandler, EveryDragScrollsTheList) {
    Press();
    Frames(10);
    // The begin, two drags and the end all go to the list even after a long hold, and the handler
    // itself does not enter its dragging state.
    handler->OnBeginDrag({});
    handler->OnDrag({});
    handler->OnDrag({});
    handler->OnEndDrag({});
    EXPECT_EQ(recorder->begins, 1);
    EXPECT_EQ(recorder->drags, 2);
    EXPECT_EQ(recorder->ends, 1);
    EXPECT_FALSE(handler->isDragging);
}

}  // namespace
