/** @file infinite_scroller_controller.cpp Building, placing and recycling the items of a long list. */
#include "ui/lists/infinite_scroller_controller.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"

namespace ui = engine::ui;
using engine::GameObject;

namespace {

constexpr const char* kVerificationFailed =
    "[InfiniteScroller] Verification failed. The initialization will not be performed.";

// Adds the missing rectangle instead of returning null, so callers can use the reference without a
// check.
ui::RectTransform& RectOf(GameObject& object) {
    auto* rect = object.GetComponent<ui::RectTransform>();
    return rect ? *rect : object.AddComponent<ui::RectTransform>();
}

}  // namespace

// A failed check here is not final: Initialize verifies again and subscribes then, so a template
// or viewport supplied later still works through an explicit call.
void InfiniteScrollerController::Start() {
    if (!Verification()) {
        engine::Log::Warning(kVerificationFailed);
        return;
    }
    Subscribe();
    if (isInitializeUponStarting) Initialize(0);
}

// The stepwise build is stopped before the items go, because a routine still running would go on
// creating items for a list being torn down.
void InfiniteScrollerController::OnDestroy() {
    if (buildRoutine) StopRoutine(buildRoutine);
    ClearItems();
}

// Runs again on each call, so it reflects the current set-up. A scroll view on this object
// replaces `scroller`; without one, a handle assigned from outside is kept. The viewport must
// exist and have at least one child, and a template must be set.
bool InfiniteScrollerController::Verification() {
    if (height < 1) height = kDefaultItemSize;
    if (width < 1) width = kDefaultItemSize;
    if (auto* scroll = gameObject().GetComponent<ui::ScrollRect>())
        scroller = scroll->GetHandle<ui::ScrollRect>();
    GameObject* viewport = scroller ? scroller->Viewport() : nullptr;
    isVerified = itemTemplate && scroller && viewport && !viewport->children().empty();
    return isVerified;
}

// May be called repeatedly: `content` is refreshed every time, but the listener is added only
// once, since a second one would run OnScrollChange twice per scroll event.
void InfiniteScrollerController::Subscribe() {
    if (!scroller) return;
    content = scroller->content;
    if (subscribed) return;
    subscribed = true;
    // The listener holds a handle rather than `this`, so an event arriving after the controller is
    // gone is ignored.
    auto self = GetHandle<InfiniteScrollerController>();
    scroller->onValueChanged.AddListener([self](ui::Vector2) {
        if (self) self->OnScrollChange();
    });
}

ui::RectTransform* InfiniteScrollerController::ContentRect() const {
    return content ? content->GetComponent<ui::RectTransform>() : nullptr;
}

// Distance between the starts of two neighbouring items: height 64 with spacing 10 gives 74. It
// can be zero or negative when `spacing` is negative enough, so callers that divide by it check
// first.
float InfiniteScrollerController::Step() const {
    return spacing + static_cast<float>(scrollDirection == ScrollerDirection::Vertical ? height : width);
}

// Dereferences both the scroll view and its viewport, so it may run only after Verification has
// succeeded.
float InfiniteScrollerController::ViewportLength() const {
    const ui::Rect view = ui::RectOf(*scroller->Viewport());
    return scrollDirection == ScrollerDirection::Vertical ? view.height() : view.width();
}

// Prepares the content, drops the old items, then builds new ones at indexes -1 to `fit`, either
// at once or through BuildStepwise. Both ways end in FinishBuild, which sizes the content and
// scrolls to the requested entry.
void InfiniteScrollerController::Initialize(int _indexFirst) {
    if (!isVerified) {
        if (Verification()) Subscribe();
        if (!isVerified) {
            engine::Log::Warning(kVerificationFailed);
            return;
        }
    }
    if (!ContentRect()) return;
    LayOutContent();
    // A looping list must be able to travel past both ends of its content. When looping is off,
    // only the unrestricted mode is changed back; another mode chosen for the scroll view is
    // respected.
    if (isLoop) {
        scroller->movementType = ui::ScrollRect::MovementType::Unrestricted;
    } else if (scroller->movementType == ui::ScrollRect::MovementType::Unrestricted) {
        scroller->movementType = ui::ScrollRect::MovementType::Elastic;
    }
    ClearItems();
    if (isInitializeStepwise) {
        buildRoutine = StartRoutine(BuildStepwise(_indexFirst));
        return;
    }
    // Must come before Step, which relies on the measured `height` or `width`. The instance made
    // for measuring becomes the first item placed.
    ReadItemSize();
    const float step = Step();
    if (step > 0) {
        // A viewport of 320 with a step of 64 gives a fit of 5, so indexes -1 to 5 make seven
        // items: five visible, one before and one after. Rounding up covers a partly visible last
        // item.
        const int fit = static_cast<int>(std::ceil(ViewportLength() / step));
        for (int index = -1; index <= fit; ++index) CreateOneItem(index);
    } else {
        engine::Log::Warning("[InfiniteScroller] Item size plus spacing is not above 0; the list stays empty.");
    }
    FinishBuild(_indexFirst);
}

engine::Routine InfiniteScrollerController::BuildStepwise(int _indexFirst) {
    ReadItemSize();
    const float step = Step();
    // With -2 the loop from -1 never runs, so an unusable step creates no items but still reaches
    // FinishBuild.
    int fit = -2;
    if (step > 0) {
        fit = static_cast<int>(std::ceil(ViewportLength() / step));
    } else {
        engine::Log::Warning("[InfiniteScroller] Item size plus spacing is not above 0; the list stays empty.");
    }
    // Sized first here, so the items made over the next frames land in a list of the right length.
    ui::RectTransform* rect = ContentRect();
    const float length = std::max(0.0f, step * static_cast<float>(countVirtualItems) - spacing);
    if (rect) {
        const ui::Vector2 size = rect->sizeDelta();
        rect->SetSizeDelta(scrollDirection == ScrollerDirection::Vertical ? ui::Vector2{size.x, length}
                                                                           : ui::Vector2{length, size.y});
    }
    for (int index = -1; index <= fit; ++index) {
        CreateOneItem(index);
        co_yield nullptr;
    }
    // Cleared before finishing, so OnDestroy does not try to stop a routine that has already run
    // its course.
    buildRoutine = {};
    FinishBuild(_indexFirst);
}

// The order matters: ScrollToPosition multiplies by the content's length, so the length is set
// first, and OnScrollChange then reads the resulting position to move the items there without
// waiting for a scroll event.
void InfiniteScrollerController::FinishBuild(int _indexFirst) {
    if (ui::RectTransform* rect = ContentRect()) {
        // The last item has no gap after it: 50 items of 64 with spacing 10 take 50 x 74 - 10 =
        // 3690. The lower bound of 0 covers an empty list.
        const float length = std::max(0.0f, Step() * static_cast<float>(countVirtualItems) - spacing);
        const ui::Vector2 size = rect->sizeDelta();
        rect->SetSizeDelta(scrollDirection == ScrollerDirection::Vertical ? ui::Vector2{size.x, length}
                                                                           : ui::Vector2{length, size.y});
    }
    ScrollToElement(_indexFirst, countVirtualItems);
    OnScrollChange();
    isInit = true;
}

void InfiniteScrollerController::Reinitialize() {
    engine::Log::Warning("[InfiniteScroller] Start re-initialization. First index: " + std::to_string(indexFirst));
    // Copied because the rebuild changes `indexFirst` through OnScrollChange. Items are then
    // placed explicitly, since OnScrollChange returns early when the first index equals the one it
    // last handled.
    const int first = indexFirst;
    Initialize(first);
    UpdateAllItemsPosition(first);
}

// Needs a content rectangle, which Initialize checks beforehand. The content is stretched across
// the viewport and pinned at its top left, while its length and offset along the scroll direction
// are kept. ScrollToPosition picks its sign from the pivot set here.
void InfiniteScrollerController::LayOutContent() {
    ui::RectTransform& rect = *ContentRect();
    const ui::Vector2 position = rect.anchoredPosition();
    const ui::Vector2 size = rect.sizeDelta();
    rect.pivot = {0, 1};
    if (scrollDirection == ScrollerDirection::Vertical) {
        scroller->vertical = true;
        scroller->horizontal = false;
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.SetSizeDelta({0, size.y});
        rect.SetAnchoredPosition({0, position.y});
    } else {
        scroller->vertical = false;
        scroller->horizontal = true;
        rect.anchorMin = {0, 0};
        rect.anchorMax = {0, 1};
        rect.SetSizeDelta({size.x, 0});
        rect.SetAnchoredPosition({position.x, 0});
    }
}

// Fractions are cut off, so a measured 99.6 becomes 99, and a size below 1 falls back to the
// default. Without a template or content to measure, the existing sizes stay.
void InfiniteScrollerController::ReadItemSize() {
    if (!spare && itemTemplate && content) {
        GameObject* made = engine::Engine::Current().Instantiate(*itemTemplate, content.Get());
        if (made) {
            made->SetActive(false);  // measured only, until it is placed
            spare = made->GetHandle();
        }
    }
    if (spare) {
        const ui::Vector2 size = RectOf(*spare).size();
        height = static_cast<int>(size.y);
        width = static_cast<int>(size.x);
    }
    if (height < 1) height = kDefaultItemSize;
    if (width < 1) width = kDefaultItemSize;
}

void InfiniteScrollerController::CreateOneItem(int index) {
    GameObject* object = spare.Get();
    // Released as soon as it is taken, so the measured instance cannot be placed twice; later
    // calls instantiate the template.
    spare = {};
    if (!object && itemTemplate && content)
        object = engine::Engine::Current().Instantiate(*itemTemplate, content.Get());
    if (!object) return;
    object->SetName(std::to_string(index));
    object->SetActive(true);
    object->transform().localScale = {1, 1, 1};
    object->transform().localPosition = {0, 0, 0};
    ui::RectTransform& rect = RectOf(*object);
    // Stretches the item across the list and fixes its extent along it: with both anchors on the
    // top edge, offsets of 0 and -64 make a strip 64 high. The horizontal case does the same from
    // the left edge.
    if (scrollDirection == ScrollerDirection::Vertical) {
        rect.pivot = {0.5f, 1};
        rect.anchorMin = {0, 1};
        rect.anchorMax = {1, 1};
        rect.offsetMax = {0, 0};
        rect.offsetMin = {0, static_cast<float>(-height)};
    } else {
        rect.pivot = {0, 1};
        rect.anchorMin = {0, 0};
        rect.anchorMax = {0, 1};
        rect.offsetMax = {0, 0};
        rect.offsetMin = {static_cast<float>(-width), 0};
    }
    // The three lists are parallel: one slot describes one item in all of them, so they must grow
    // and be cleared together. The index is stored before UpdateItemPosition, which finds the item
    // by it.
    items.push_back(object->GetHandle());
    components.push_back(GetInfiniteScrollerItem(*object).GetHandle<InfiniteScrollerItem>());
    itemIndexes.push_back(index);
    UpdateItemPosition(index, index);
}

InfiniteScrollerItem& InfiniteScrollerController::GetInfiniteScrollerItem(GameObject& rect) {
    auto* item = rect.GetComponent<InfiniteScrollerItem>();
    return item ? *item : rect.AddComponent<InfiniteScrollerItem>();
}

// Finds the item by its unwrapped index and moves it. An index no item holds is ignored, which
// OnScrollChange relies on.
void InfiniteScrollerController::UpdateItemPosition(int indexOld, int indexNew) {
    for (std::size_t i = 0; i < itemIndexes.size(); ++i)
        if (itemIndexes[i] == indexOld) {
            PlaceItem(i, indexNew);
            return;
        }
}

void InfiniteScrollerController::PlaceItem(std::size_t item, int indexNew) {
    // Recorded even if the object has been destroyed, so the index bookkeeping stays complete for
    // later moves.
    itemIndexes[item] = indexNew;
    GameObject* object = items[item].Get();
    if (!object) return;
    ui::RectTransform& rect = RectOf(*object);
    const ui::Vector2 position = rect.anchoredPosition();
    const float at = Step() * static_cast<float>(indexNew);
    rect.SetAnchoredPosition(scrollDirection == ScrollerDirection::Vertical ? ui::Vector2{position.x, -at}
                                                                             : ui::Vector2{at, position.y});
    object->SetName(std::to_string(indexNew));
    InfiniteScrollerItem* component = components[item].Get();
    const int count = countVirtualItems;
    if (indexNew >= 0 && indexNew < count) {
        if (!object->activeSelf()) object->SetActive(true);
        // Announced after activation, so listeners fill an item that is already active.
        if (component) component->CallOnChanged(indexNew);
    } else if (!isLoop || count <= 0) {
        object->SetActive(false);
    } else if (component) {
        // The added count handles negative remainders: with 50 entries, index -1 gives -1, then
        // 49, and index 52 gives 2. The branch above has already excluded a count of 0, which
        // could not be a divisor.
        component->CallOnChanged(((indexNew % count) + count) % count);
    }
}

// Slot 0 goes one place before the first visible entry: with seven items and a first index of 10,
// they take 9 to 15. Earlier positions do not matter.
void InfiniteScrollerController::UpdateAllItemsPosition(int _indexFirst) {
    for (std::size_t i = 0; i < items.size(); ++i) PlaceItem(i, _indexFirst + static_cast<int>(i) - 1);
}

// Offsets run right for a horizontal list and down, hence negative, for a vertical one: entry 3
// with height 64 and spacing 10 lies at -222.
ui::Vector2 InfiniteScrollerController::GetPositionElement(int index) {
    // Measuring builds an item only when there is none to place yet.
    if (items.empty()) ReadItemSize();
    if (scrollDirection == ScrollerDirection::Horizontal)
        return {(spacing + static_cast<float>(width)) * static_cast<float>(index), 0};
    return {0, -(spacing + static_cast<float>(height)) * static_cast<float>(index)};
}

void InfiniteScrollerController::ScrollToElement(int elementIndex, int totalCount) {
    // The count check prevents a division by zero. Entry 25 of 50 becomes the fraction 0.5.
    if (scroller && (scroller->vertical || scroller->horizontal) && totalCount != 0) {
        ScrollToPosition(static_cast<float>(elementIndex) / static_cast<float>(totalCount));
    } else {
        ScrollToPosition(0);
    }
}

// `p` is a fraction of the whole content length, not of the scrollable remainder, and is not
// clamped. With the pivot from LayOutContent, 0.5 of a length of 3200 gives y = 1600 in a vertical
// list and x = -1600 in a horizontal one.
void InfiniteScrollerController::ScrollToPosition(float p) {
    ui::RectTransform* rect = ContentRect();
    if (!scroller || !rect) return;
    const ui::Vector2 size = rect->size();
    ui::Vector2 position = rect->anchoredPosition();
    if (scroller->vertical) {
        position.y = rect->pivot.y == 1 ? size.y * p : rect->pivot.y == 0 ? -size.y * p : 0;
    } else if (scroller->horizontal) {
        position.x = (rect->pivot.x == 1 ? size.x : 0) - size.x * p;
    } else {
        return;
    }
    rect->SetAnchoredPosition(position);
}

// Objects already destroyed elsewhere are skipped through their handles. The measured instance not
// yet placed is not in `items`, so it is destroyed separately.
void InfiniteScrollerController::ClearItems() {
    auto& engine = engine::Engine::Current();
    for (auto& item : items)
        if (GameObject* object = item.Get()) engine.DestroyImmediate(*object);
    if (GameObject* object = spare.Get()) engine.DestroyImmediate(*object);
    spare = {};
    items.clear();
    components.clear();
    itemIndexes.clear();
}

void InfiniteScrollerController::OnScrollChange() {
    ui::RectTransform* rect = ContentRect();
    const float step = Step();
    if (!isVerified || !rect || step <= 0) return;
    const ui::Vector2 position = rect->anchoredPosition();
    if (scrollDirection == ScrollerDirection::Vertical) {
        // Truncation rounds toward zero, so a negative offset needs one less: -10 with a step of
        // 64 gives 0 - 1 = -1. The horizontal case negates x because the content moves left as the
        // list advances.
        indexFirst = static_cast<int>(std::trunc(position.y / step)) - (position.y < 0 ? 1 : 0);
    } else {
        indexFirst = static_cast<int>(std::trunc(-position.x / step)) - (position.x > 0 ? 1 : 0);
    }
    if (indexFirst == indexFirstOld) return;
    const int n = static_cast<int>(items.size());
    indexLast = indexFirst + n - 2;
    const int d = std::abs(indexFirstOld - indexFirst);
    // After a jump this large hardly any item could stay where it is, so all are placed anew.
    // Lists of three items or fewer always take this path.
    if (d >= n - 2) {
        UpdateAllItemsPosition(indexFirst);
    } else if (indexFirstOld < indexFirst) {
        // Starting at -1 covers the extra item, which may lie before the first entry or after the
        // last, depending on the previous direction; the lookup that finds nothing is harmless.
        // With seven items at -1 to 5, going from 0 to 1 sends -1 to 6 and 0 to 7.
        for (int i = -1; i <= d - 1; ++i) UpdateItemPosition(indexFirstOld + i, indexFirstOld + i + n);
    } else {
        for (int i = -1; i <= d - 1; ++i) UpdateItemPosition(indexLastOld - i, indexLastOld - i - n);
    }
    indexFirstOld = indexFirst;
    indexLastOld = indexLast;
}
