/** @file scroll_components_test.cpp Drag routing, pinch zoom, item scaling and selectable items. */
#include <gtest/gtest.h>

#include <vector>

#include "common/engine_fixture.h"
#include "engine/input.h"
#include "engine/ui/ui_builder.h"
#include "ui/lists/parent_scroll_router.h"
#include "ui/lists/pinch_zoom_scroll_view.h"
#include "ui/lists/scroll_rect_items_scaler.h"
#include "ui/lists/selectable_item_container.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

// Builds small canvases in code, drives them with synthetic drags, taps and touches, and checks
// what the scroll components made of them. Each test starts from Canvas(), and where geometry
// decides the result the objects are placed with Size(). Drags and taps are checked as soon as the
// call returns, while touches and item scaling show their effect only after Frames() has run.
class ScrollComponentsTest : public testing_support::EngineTest {
protected:
    GameObject& Canvas() {
        auto& canvas = engine().CreateObject("Canvas");
        canvas.AddComponent<ui::Canvas>().size = {1000, 600};
        return canvas;
    }
    // Both anchors sit on the one point {0, 0}, so the offsets alone fix place and size: centre
    // {500, 300} with size {400, 400} gives offsets {300, 100} and {700, 500}.
    static void Size(GameObject& object, ui::Vector2 centre, ui::Vector2 size) {
        auto* rect = object.GetComponent<ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->offsetMin = centre - size * 0.5f;
        rect->offsetMax = centre + size * 0.5f;
    }
};

// Records the drag steps it hears.
class DragProbe : public engine::Component, public ui::BeginDragHandler, public ui::DragHandler, public ui::EndDragHandler {
public:
    std::vector<std::string> heard;
    void OnBeginDrag(const ui::PointerEventData&) override { heard.push_back("begin"); }
    // Only the vertical part is kept, cut to a whole number, so a drag of {0, 120} is recorded as
    // "drag 120".
    void OnDrag(const ui::PointerEventData& data) override { heard.push_back("drag " + std::to_string(int(data.delta.y))); }
    void OnEndDrag(const ui::PointerEventData&) override { heard.push_back("end"); }
};

TEST_F(ScrollComponentsTest, InnerDragsMoveTheOuterScrollViewToo) {
    auto& canvas = Canvas();
    ui::ScrollRect& outer = ui::AddScrollView(canvas, "Outer");
    Size(outer.gameObject(), {500, 300}, {400, 400});
    auto& outerProbe = outer.gameObject().AddComponent<DragProbe>();
    Size(*outer.content, {200, 0}, {400, 2000});
    GameObject& inner = ui::AddPanel(*outer.content, "Inner");
    auto& innerScroll = inner.AddComponent<ui::ScrollRect>();
    innerScroll.vertical = false;  // the inner list runs sideways
    // The drag below is aimed at this object while the probe sits on the outer view, so the
    // recorded steps show that the inner list did not keep the drag to itself.
    inner.AddComponent<ParentScrollRouter>();
    const float before = outer.content->GetComponent<ui::RectTransform>()->anchoredPosition().y;

    ui::Pointer::Drag(inner, {0, 120});
    EXPECT_EQ(outerProbe.heard, (std::vector<std::string>{"begin", "drag 120", "end"}));
    EXPECT_FLOAT_EQ(outer.content->GetComponent<ui::RectTransform>()->anchoredPosition().y, before + 120);
}

/// A finger just down at that point.
engine::Touch At(float x, float y) {
    engine::Touch touch;
    touch.x = x;
    touch.y = y;
    return touch;
}

TEST_F(ScrollComponentsTest, TwoFingersZoomWithinTheLimitsAndStopScrolling) {
    auto& canvas = Canvas();
    ui::ScrollRect& scroll = ui::AddScrollView(canvas, "Map");
    auto& zoom = scroll.gameObject().AddComponent<PinchZoomScrollView>();
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());

    engine::Input::SetTouches({At(100, 100)});
    Frames(1);
    EXPECT_TRUE(scroll.vertical && scroll.horizontal) << "one finger scrolls";

    // This frame gives the zoom its starting distance of 100 pixels; the next touches are measured
    // against it.
    engine::Input::SetTouches({At(100, 100), At(200, 100)});
    Frames(1);
    EXPECT_FALSE(scroll.vertical || scroll.horizontal) << "two fingers do not scroll";
    engine::Input::SetTouches({At(0, 100), At(300, 100)});  // 200 pixels wider
    Frames(1);
    // The distance went from 100 to 300 and the desired scale from 1 to 2, so the zoom follows the
    // growth in pixels and not the ratio, which would give 3.
    EXPECT_FLOAT_EQ(zoom.ScaleDesired(), 2);
    EXPECT_NEAR(zoom.currentScale, 1 + 10.f / 30, 1e-4) << "follows at 10 a second";
    // One frame adds a third, so the remaining two thirds need two more frames and ten are plenty.
    Frames(10);
    EXPECT_FLOAT_EQ(zoom.currentScale, 2);
    EXPECT_FLOAT_EQ(scroll.content->transform().localScale.x, 2);

    // Far beyond the limits either way.
    engine::Input::SetTouches({At(-5000, 100), At(5300, 100)});
    // The fingers are now 10300 pixels apart. At a third per frame the way from 2 to 10 takes 24
    // frames, so after 60 only the upper limit can be holding the scale.
    Frames(60);
    EXPECT_FLOAT_EQ(zoom.currentScale, 10);
    engine::Input::SetTouches({At(150, 100), At(151, 100)});
    // The way back from 10 to 1 takes 27 frames at the same pace, again well inside 60.
    Frames(60);
    EXPECT_FLOAT_EQ(zoom.currentScale, 1);

    // The target is read before another frame runs, so a preset changes the desired scale at once.
    zoom.PinchZoom(1);
    EXPECT_FLOAT_EQ(zoom.ScaleDesired(), 5) << "the middle preset";
    engine::Input::SetTouches({});
    Frames(1);
    EXPECT_TRUE(scroll.vertical);
}

TEST_F(ScrollComponentsTest, ItemsShrinkWithTheirDistanceFromTheCentreButNeverBelowZero) {
    auto& canvas = Canvas();
    ui::ScrollRect& scroll = ui::AddScrollView(canvas, "Cars");
    Size(scroll.gameObject(), {500, 300}, {1000, 600});
    auto& scaler = scroll.gameObject().AddComponent<ScrollRectItemsScaler>();
    struct Case { float x; float multiplyer; float scale; };
    // The view is 1000 wide with its centre at 500, and the expected scale is 1 - multiplyer *
    // distance / 1000. So x = 250 gives 0.75, and x = 1000 gives 0.5, or 0 with a multiplyer of 2.
    // At x = 2500 the formula gives -1, which is held at 0.
    const std::vector<Case> cases{{500, 1, 1}, {1000, 1, 0.5f}, {250, 1, 0.75f}, {1000, 2, 0}, {2500, 1, 0}};
    for (const Case& c : cases) {
        GameObject& item = ui::AddPanel(*scroll.content, "Item");
        Size(item, {c.x, 300}, {100, 100});
        scaler.multiplyer = c.multiplyer;
        Frames(1);
        EXPECT_FLOAT_EQ(item.transform().localScale.x, c.scale) << c.x << " x" << c.multiplyer;
        engine().DestroyImmediate(item);
    }
}

TEST_F(ScrollComponentsTest, SelectableItemsShowTheirBorderAndReportSelection) {
    auto& canvas = Canvas();
    GameObject& list = ui::AddPanel(canvas, "List");
    list.AddComponent<ui::ToggleGroup>();
    std::vector<SelectableItemContainer*> items;
    std::vector<int> selected;
    for (int i = 0; i < 3; ++i) {
        engine().BeginBuild();
        ui::Toggle& toggle = ui::AddToggle(list, "Item" + std::to_string(i), "Item");
        auto& container = toggle.gameObject().AddComponent<SelectableItemContainer>();
        container.SelectedBorderField = ui::AddPanel(toggle.gameObject(), "Border").GetHandle();
        engine().EndBuild();
        // The index is captured by value because the callback outlives this turn of the loop; the
        // list is captured by reference so that all items report into the same one.
        container.OnSelected = [&selected, i](SelectableItemContainer&) { selected.push_back(i); };
        items.push_back(&container);
        EXPECT_FALSE(container.IsSelected());
        // The test never assigns the group, so it must come from the parent list. The switching
        // off of the first item below rests on it.
        EXPECT_EQ(toggle.group(), list.GetComponent<ui::ToggleGroup>());
    }

    ui::Pointer::Tap(items[0]->gameObject());
    EXPECT_TRUE(items[0]->IsSelected());
    items[1]->Select();
    EXPECT_TRUE(items[1]->IsSelected());
    EXPECT_FALSE(items[0]->IsSelected()) << "the group turned the first off";
    EXPECT_EQ(selected, (std::vector<int>{0, 1}));

    items[1]->Select();
    EXPECT_EQ(selected.size(), 2u) << "already on and shown: nothing";
    // Hides the border while the toggle stays on, so the two disagree and Select() has work to do
    // again.
    items[1]->SetIsSelected(false);
    items[1]->Select();
    EXPECT_TRUE(items[1]->IsSelected());
    EXPECT_EQ(selected, (std::vector<int>{0, 1, 1})) << "on with its border hidden: selected again";
}

}  // namespace
