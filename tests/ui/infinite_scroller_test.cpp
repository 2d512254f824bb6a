/** @file infinite_scroller_test.cpp Recycled items of long lists: counts, placement, wrapping and bad set-ups. */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "engine/ui/ui_builder.h"
#include "ui/lists/infinite_scroller_controller.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

class InfiniteScrollerTest : public testing_support::EngineTest {
protected:
    /// A canvas with a scroll view whose viewport is `viewport` high (or wide), and an item
    /// template of `itemSize` that counts what it is made and told.
    InfiniteScrollerController& MakeList(float viewport = 300, float itemSize = 64, int count = 50,
                                         bool loop = false,
                                         ScrollerDirection direction = ScrollerDirection::Vertical) {
        auto& canvas = engine().CreateObject("Canvas");
        canvas.AddComponent<ui::Canvas>();
        scroll = &ui::AddScrollView(canvas, "List");
        auto* rect = scroll->gameObject().GetComponent<ui::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->offsetMin = {-150, -viewport / 2};
        rect->offsetMax = {150, viewport / 2};
        if (direction == ScrollerDirection::Horizontal) {
            rect->offsetMin = {-viewport / 2, -50};
            rect->offsetMax = {viewport / 2, 50};
        }
        auto made = made_;
        auto told = told_;
        itemTemplate = std::make_shared<engine::Template>();
        itemTemplate->build = [itemSize, made, told](GameObject& root) {
            auto& r = root.AddComponent<ui::RectTransform>();
            r.anchorMin = r.anchorMax = {0.5f, 0.5f};
            r.offsetMin = {-itemSize / 2, -itemSize / 2};
            r.offsetMax = {itemSize / 2, itemSize / 2};
            ++*made;
            auto& item = root.AddComponent<InfiniteScrollerItem>();
            item.OnChanged.AddListener([told](int index) { told->push_back(index); });
        };
        auto& list = scroll->gameObject().AddComponent<InfiniteScrollerController>();
        list.itemTemplate = itemTemplate;
        list.countVirtualItems = count;
        list.isLoop = loop;
        list.scrollDirection = direction;
        return list;
    }

    std::vector<std::string> Names(const InfiniteScrollerController& list) const {
        std::vector<std::string> names;
        for (const auto& item : list.items) names.push_back(item ? item->name() : "gone");
        return names;
    }
    float ContentY() const { return scroll->content->GetComponent<ui::RectTransform>()->anchoredPosition().y; }

    ui::ScrollRect* scroll = nullptr;
    std::shared_ptr<engine::Template> itemTemplate;
    std::shared_ptr<int> made_ = std::make_shared<int>(0);
    std::shared_ptr<std::vector<int>> told_ = std::make_shared<std::vector<int>>();
};

TEST_F(InfiniteScrollerTest, BuildsWhatFitsPlusTwoAndHidesWhatLiesOutsideTheList) {
    auto& list = MakeList();
    list.isInitializeUponStarting = false;
    Frames(1);  // the scroll view's first look at its content takes the list to entry 0
    list.Initialize(0);
    ASSERT_EQ(list.items.size(), 7u) << "300 / 64 rounded up is 5, plus two";
    EXPECT_EQ(*made_, 7);
    EXPECT_TRUE(list.IsInit());
    EXPECT_EQ(list.ItemIndexes(), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"-1", "0", "1", "2", "3", "4", "5"}));
    EXPECT_FALSE(list.items[0]->activeSelf()) << "no entry -1 without looping";
    for (std::size_t i = 1; i < list.items.size(); ++i) EXPECT_TRUE(list.items[i]->activeSelf());
    const auto* rect = list.items[1]->GetComponent<ui::RectTransform>();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(list.items[2]->GetComponent<ui::RectTransform>()->anchoredPosition().y, -64);
    EXPECT_FLOAT_EQ(rect->size().y, 64);
    EXPECT_FLOAT_EQ(scroll->content->GetComponent<ui::RectTransform>()->size().y, 64 * 50);
}

TEST_F(InfiniteScrollerTest, TenThousandEntriesScrollThroughTheSameFewObjects) {
    auto& list = MakeList(300, 64, 10000);
    Frames(1);
    ASSERT_TRUE(list.IsInit());
    const std::size_t objects = engine().AllObjects().size();
    const int made = *made_;
    EXPECT_EQ(made, 7);

    std::map<int, int> shown;  // entry -> times told
    told_->clear();
    // Row by row through the first stretch, then flings, then back to the top.
    for (int i = 0; i < 300; ++i) {
        scroll->ScrollBy({0, 21});
        Frames(1);
    }
    for (float y : {5000.f, 300000.f, 640000.f - 300, 120.f, 0.f}) {
        scroll->ScrollBy({0, y - ContentY()});
        Frames(1);
    }
    scroll->ScrollBy({0, 1e9f});
    Frames(1);
    EXPECT_FLOAT_EQ(ContentY(), 64.f * 10000 - 300) << "the content stops at its end";
    EXPECT_EQ(*made_, made) << "scrolling makes no item";
    EXPECT_EQ(engine().AllObjects().size(), objects);
    EXPECT_EQ(list.items.size(), 7u);
    for (int entry : *told_) {
        EXPECT_GE(entry, 0);
        EXPECT_LT(entry, 10000);
    }
    // The last rows are shown by active items.
    int activeLast = 0;
    for (std::size_t i = 0; i < list.items.size(); ++i)
        if (list.items[i]->activeSelf() && list.ItemIndexes()[i] == 9999) ++activeLast;
    EXPECT_EQ(activeLast, 1);
}

TEST_F(InfiniteScrollerTest, ScrollingOneRowMovesTheTwoItemsAboveToTheEnd) {
    auto& list = MakeList();
    Frames(1);
    // Started by itself, the build's own first scroll step moves the item above the list to the end.
    ASSERT_EQ(list.ItemIndexes(), (std::vector<int>{6, 0, 1, 2, 3, 4, 5}));
    scroll->ScrollBy({0, 64});
    EXPECT_EQ(list.IndexFirst(), 1);
    // Named indexFirstOld - 1 (none holds -1) and indexFirstOld (0) go to +7.
    EXPECT_EQ(list.ItemIndexes(), (std::vector<int>{6, 7, 1, 2, 3, 4, 5}));
    // Back up: the items named indexLastOld + 1 and indexLastOld (7 and 6) go to 0 and -1.
    scroll->ScrollBy({0, -64});
    EXPECT_EQ(list.ItemIndexes(), (std::vector<int>{-1, 0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(list.items[0]->activeSelf()) << "no entry -1 without looping";

    // A fling of many rows reassigns every item in order from indexFirst - 1.
    scroll->ScrollBy({0, 64 * 20});
    EXPECT_EQ(list.ItemIndexes(), (std::vector<int>{19, 20, 21, 22, 23, 24, 25}));
}

TEST_F(InfiniteScrollerTest, LoopingListsWrapTheirEntries) {
    auto& list = MakeList(300, 64, 50, true);
    Frames(1);
    EXPECT_EQ(scroll->movementType, ui::ScrollRect::MovementType::Unrestricted);
    told_->clear();
    scroll->ScrollBy({0, -64 * 30});  // far above the first entry
    Frames(1);
    // The first entry is -31; items at -32 .. -26 show 18 .. 24.
    EXPECT_EQ(list.IndexFirst(), -31);
    std::vector<int> shown;
    for (const auto& component : list.components) shown.push_back(component->index);
    EXPECT_EQ(shown, (std::vector<int>{18, 19, 20, 21, 22, 23, 24}));
    for (const auto& item : list.items) EXPECT_TRUE(item->activeSelf());

    list.Initialize(0);
    list.UpdateAllItemsPosition(-1);  // items at -2 .. 4
    EXPECT_EQ(list.components[1]->index, 49) << "index -1 shows the last entry";
    list.UpdateAllItemsPosition(45);  // items at 44 .. 50
    EXPECT_EQ(list.components[6]->index, 0) << "index 50 shows the first entry";
}

TEST_F(InfiniteScrollerTest, InitializeAtAnIndexScrollsToItsShare) {
    auto& list = MakeList();
    list.isInitializeUponStarting = false;
    Frames(1);
    told_->clear();
    list.Initialize(10);
    EXPECT_FLOAT_EQ(ContentY(), 64 * 50 / 5.f);
    EXPECT_EQ(list.IndexFirst(), 10);
    for (int entry : {10, 11, 12, 13, 14})
        EXPECT_NE(std::find(told_->begin(), told_->end(), entry), told_->end()) << entry;
    EXPECT_EQ(list.GetPositionElement(3).y, -192);
}

TEST_F(InfiniteScrollerTest, HorizontalListsRunLeftToRight) {
    auto& list = MakeList(200, 50, 20, false, ScrollerDirection::Horizontal);
    Frames(1);
    ASSERT_EQ(list.items.size(), 6u);  // 200 / 50 = 4, plus two
    EXPECT_FALSE(scroll->vertical);
    scroll->ScrollBy({-50 * 3, 0});
    EXPECT_EQ(list.IndexFirst(), 3);
    EXPECT_EQ(list.GetPositionElement(2).x, 100);
}

TEST_F(InfiniteScrollerTest, BadSetUpsLeaveAnEmptyListAndNoFault) {
    testing_support::LogCapture log;
    {
        auto& list = MakeList();
        list.itemTemplate = nullptr;
        Frames(1);
        EXPECT_TRUE(list.items.empty());
        EXPECT_EQ(log.Count("[InfiniteScroller] Verification failed. The initialization will not be performed."), 1);
        list.Initialize(0);
        EXPECT_EQ(log.Count("[InfiniteScroller] Verification failed. The initialization will not be performed."), 2);
    }
    // A spacing that cancels the item size: no items, no division by zero.
    auto& list = MakeList();
    list.spacing = -64;
    Frames(1);
    EXPECT_TRUE(list.items.empty());
    scroll->ScrollBy({0, 500});
    Frames(1);
    list.ScrollToElement(3, 0);
    EXPECT_FLOAT_EQ(ContentY(), 0);

    // An empty list makes its items but shows none.
    auto& empty = MakeList(300, 64, 0);
    Frames(1);
    for (const auto& item : empty.items) EXPECT_FALSE(item->activeSelf());
    empty.Clear();
    EXPECT_TRUE(empty.items.empty());
}

}  // namespace
