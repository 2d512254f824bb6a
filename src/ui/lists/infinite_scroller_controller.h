/** @file infinite_scroller_controller.h A long list in a scroll view that recycles a few item objects. */
#pragma once

#include <memory>
#include <vector>

#include "engine/asset.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/geometry.h"
#include "engine/ui/rect_transform.h"
#include "ui/lists/infinite_scroller_item.h"

enum class ScrollerDirection { Vertical = 0, Horizontal = 1 };

/// Sits on the object of a scroll view. Creates as many items as fit in the viewport plus two;
/// scrolling moves the items that leave one end to the other and tells them their new entry.
/// Items are known by the list index the controller keeps for each, never by their names.
class InfiniteScrollerController : public engine::Component {
public:
    static constexpr int kDefaultItemSize = 64;

    bool isInitializeUponStarting = true;
    bool isInitializeStepwise = false;
    ScrollerDirection scrollDirection = ScrollerDirection::Vertical;
    bool isLoop = false;
    std::shared_ptr<engine::Template> itemTemplate;
    int countVirtualItems = 50;
    float spacing = 0;
    int height = kDefaultItemSize;
    int width = kDefaultItemSize;

    engine::Handle<engine::ui::ScrollRect> scroller;
    engine::Handle<engine::GameObject> content;
    std::vector<engine::Handle<engine::GameObject>> items;
    std::vector<engine::Handle<InfiniteScrollerItem>> components;

    bool IsInit() const { return isInit; }

    void Initialize(int indexFirst);
    void Reinitialize();
    void UpdateAllItemsPosition() { UpdateAllItemsPosition(indexFirst); }
    void UpdateAllItemsPosition(int indexFirst);
    /// Re-reads the item size from the template first.
    engine::ui::Vector2 GetPositionElement(int index);
    void ScrollToElement(int elementIndex, int totalCount);
    void ScrollToPosition(float normalised);
    void Clear() { ClearItems(); }
    void ClearItems();
    static InfiniteScrollerItem& GetInfiniteScrollerItem(engine::GameObject& rect);

    /// The unwrapped list index each item stands at, in the order of `items`.
    const std::vector<int>& ItemIndexes() const { return itemIndexes; }
    int IndexFirst() const { return indexFirst; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool Verification();
    void Subscribe();
    void LayOutContent();
    /// Sets `height` and `width` from the template's rectangle; builds one item to measure when
    /// none is at hand, and keeps it as the next item to place.
    void ReadItemSize();
    float Step() const;
    void CreateOneItem(int index);
    void UpdateItemPosition(int indexOld, int indexNew);
    void PlaceItem(std::size_t item, int indexNew);
    void FinishBuild(int indexFirst);
    engine::Routine BuildStepwise(int indexFirst);
    void OnScrollChange();
    float ViewportLength() const;
    engine::ui::RectTransform* ContentRect() const;

    bool isVerified = false;
    bool isInit = false;
    bool subscribed = false;
    int indexFirstOld = -1;
    int indexFirst = -1;
    int indexLastOld = -1;
    int indexLast = -1;
    std::vector<int> itemIndexes;
    engine::Handle<engine::GameObject> spare;
    engine::RoutineId buildRoutine;
};
