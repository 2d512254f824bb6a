/** @file tour_car_list_component.cpp The tour car grid: its order, its horizontal build and the scroll to the active car. */
#include "campaign/tour_car_list_component.h"

#include <algorithm>

#include "config/configurations.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "garage/rules/car_utils.h"
#include "garage/screens/car_item_elements.h"
#include "garage/state/car_context_manager.h"
#include "profile/car_data_extensions.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "ui/splash_screen_controller.h"

namespace {

namespace ui = engine::ui;

// Builds the tour's car grid along x in two blocks, owned cars first, and scrolls to the active
// car. ShowGrid is a routine spread over several steps: it sorts, clears the old tiles, then adds
// one tile at a time and lays out the blocks again after each. ScrollTo runs beside it and follows
// the content while it grows. A chosen car comes to OnCarSelected, which either leads to its claim
// or passes the model to OnSelect.
int OwnedCog(CarContextGlobal& car) {
    auto data = car.GetCarData();
    return data ? CarDataExtensions::GetCog(data.get(), false, true) : 0;
}

// A missing rect counts as zero wide, so the layout sums still hold when a title or a block is not
// set.
float WidthOf(const ui::RectTransform* rect) { return rect ? rect->sizeDelta().x : 0.0f; }

void SetWidth(ui::RectTransform* rect, float width) {
    if (rect) rect->SetSizeDelta({width, rect->sizeDelta().y});
}

void SetX(ui::RectTransform* rect, float x) {
    if (rect) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

void Show(const engine::Handle<ui::RectTransform>& rect, bool on) {
    if (auto* r = rect.Get()) r->gameObject().SetActive(on);
}

bool Shown(const engine::Handle<ui::RectTransform>& rect) {
    const auto* r = rect.Get();
    return r && r->gameObject().activeSelf();
}

}  // namespace

void TourCarListComponent::Awake() {
    // A screen's grid: "CLOSE_ALL_DIALOGS" is the dialogs' business, not this list's.
    EventManager::AddEventListener("PROMO_CAR_CHANGED", Events::EventHandler::Bind(static_cast<CarsList*>(this), &CarsList::OnChangedPromoCarHandler));
    if (CarContextManager* manager = CarContextManager::InstanceIfAny()) {
        manager->isNeedUpdate = true;
        manager->UpdatePropertiesAllCars();
    }
}

// Binds the same object, cast to the same base, and the same method as Awake, so that the removal
// matches the listener added there.
void TourCarListComponent::OnDestroy() {
    EventManager::RemoveEventListener("PROMO_CAR_CHANGED", Events::EventHandler::Bind(static_cast<CarsList*>(this), &CarsList::OnChangedPromoCarHandler));
}

void TourCarListComponent::Initialize(std::vector<std::string> models, std::function<void(const std::string&)> onSelect) {
    carModels = std::move(models);
    OnSelect = std::move(onSelect);
    classIndex = 0;
    Highlight(0);
    isInit = true;
}

std::vector<std::shared_ptr<CarContextGlobal>> TourCarListComponent::Sorted(const std::vector<std::string>& models) {
    std::vector<std::shared_ptr<CarContextGlobal>> owned, others;
    const auto listed = [&models](const std::string& model) { return std::find(models.begin(), models.end(), model) != models.end(); };
    // Walks the manager's contexts rather than `models`, so a model without a context is left out
    // and the order of `models` has no effect.
    for (const auto& car : SyncWithManager()) {
        if (!car || !listed(car->Source.id)) continue;
        (car->IsClaimed ? owned : others).push_back(car);
    }
    // Owned cars are rated from their profile data, the others from their context. Owned 40 and 20
    // with unowned 30 and 10 end up as 20, 40, 10, 30; the stable sort keeps cars of equal rating
    // in the manager's order.
    std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) { return OwnedCog(*a) < OwnedCog(*b); });
    std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a->Cog() < b->Cog(); });
    owned.insert(owned.end(), others.begin(), others.end());
    return owned;
}

void TourCarListComponent::CheckAndSortGrid() { cars = Sorted(carModels); }

bool TourCarListComponent::CanClaimFromList(const CarConfig& row, int blueprints) {
    // Stars count from 1 and the steps from 0. With steps of 10, 20 and 30, a car with 3 default
    // stars uses index 2 and needs 30 blueprints, so 29 are too few. With 0 or 4 default stars
    // there is no step to read, and the claim is refused.
    const int index = row.starsDefault - 1;
    if (index < 0 || index >= static_cast<int>(row.blueprintsPerStar.size())) {
        Console::Warning("[TourCarListComponent] \"" + row.id + "\" has default stars " + std::to_string(row.starsDefault) +
                         " beyond its " + std::to_string(row.blueprintsPerStar.size()) + " blueprint steps: it cannot be claimed here");
        return false;
    }
    return blueprints >= row.blueprintsPerStar[static_cast<std::size_t>(index)];
}

void TourCarListComponent::OnCarSelected(const std::shared_ptr<CarContextGlobal>& car) {
    if (!car) return;
    const CarConfig& row = car->Source;
    if (!car->IsClaimed) {
        const auto& user = GlobalData::UserProfile;
        // Without a loaded user the car counts as having no blueprints.
        const int blueprints = user ? UserProfileExtensions::GetResource(*user, row.blueprintId) : 0;
        if (CanClaimFromList(row, blueprints)) {
            Navigate(ShowCarUpgrade(row, true));
            return;
        }
    }
    // Reached by owned cars and also by unowned ones that cannot be claimed yet, so the callback
    // must cope with both.
    if (OnSelect) OnSelect(row.id);
}

engine::Routine TourCarListComponent::ShowGrid(int filter) {
    SplashScreenController* splash = SplashScreenController::InstanceIfAny();
    // Remembers whether this routine itself put the splash up; one that was already active is left
    // for others to hide.
    const bool preloader = !CarUtils::IsCarImagesAvailable() && splash && !splash->IsActive();
    if (preloader) co_yield splash->ShowByType(SplashScreenType::DEFAULT);
    CheckAndSortGrid();
    ClearCarsListGrid();
    ShowClassMarkers();

    if (auto* scroller = scrollerGrid.Get()) {
        scroller->horizontal = true;
        scroller->SetNormalizedPosition({0, 1});
    }
    // Both blocks begin hidden, and the loop shows each when its first tile arrives, so a kind
    // with no cars takes up no room.
    Show(claimedBlock, false);
    Show(notClaimedBlock, false);
    co_yield nullptr;

    const CarClassConfig* only = FilterClass(filter);
    // A copy, because the routine pauses between tiles and `cars` may be replaced by a new sort in
    // the meantime.
    const std::vector<std::shared_ptr<CarContextGlobal>> walk = cars;
    int place = 0, ownedTiles = 0, otherTiles = 0;
    for (const auto& car : walk) {
        if (!car || (only && car->Source.carClass != only->id)) continue;
        const bool owned = car->IsClaimed;
        if (owned && !Shown(claimedBlock)) Show(claimedBlock, true);
        if (!owned && !Shown(notClaimedBlock)) Show(notClaimedBlock, true);
        ui::RectTransform* parent = (owned ? claimedParent : notClaimedParent).Get();
        CarItemElements* tile = MakeTile(car, parent);
        // Counts within the tile's own block, not over the whole list: the third owned tile gets 2
        // and so stands at x 624.
        const int inBlock = owned ? ownedTiles++ : otherTiles++;
        // The tile may be destroyed during the pauses below, so it is reached again through a
        // handle.
        const engine::Handle<CarItemElements> made = tile ? tile->GetHandle<CarItemElements>() : engine::Handle<CarItemElements>{};
        if (tile) SetX(tile->gameObject().GetComponent<ui::RectTransform>(), static_cast<float>(inBlock) * kItemWidth);
        co_yield nullptr;
        // Sizes go from the inside out, since each block's width is the sum of its title and its
        // tile area. A title of 100 and two tiles give 100 + 624 = 724.
        SetWidth(claimedParent.Get(), static_cast<float>(ownedTiles) * kItemWidth);
        SetWidth(notClaimedParent.Get(), static_cast<float>(otherTiles) * kItemWidth);
        SetX(claimedParent.Get(), WidthOf(claimedTitle.Get()));
        SetX(notClaimedParent.Get(), WidthOf(notClaimedTitle.Get()));
        SetWidth(claimedBlock.Get(), WidthOf(claimedTitle.Get()) + WidthOf(claimedParent.Get()));
        SetWidth(notClaimedBlock.Get(), WidthOf(notClaimedTitle.Get()) + WidthOf(notClaimedParent.Get()));
        co_yield nullptr;
        const float ownedWidth = Shown(claimedBlock) ? WidthOf(claimedBlock.Get()) : 0.0f;
        // The second block follows the first after the gap: with an owned block of 724 and a gap
        // of 40 it starts at 764, and with no owned cars at 40.
        SetX(notClaimedBlock.Get(), ownedWidth + categoryLabelWidth);
        if (auto* viewport = itemsWieport.Get())
            SetWidth(viewport, ownedWidth + categoryLabelWidth + (Shown(notClaimedBlock) ? WidthOf(notClaimedBlock.Get()) : 0.0f));
        // `place` counts tiles over both blocks from 0, so an active car among the first four
        // starts no scroll.
        if (CarItemElements* shown = made.Get(); shown && shown->IsActiveCar() && place > 3) {
            const float blockX = owned ? 0.0f : ownedWidth + categoryLabelWidth;
            const float title = WidthOf((owned ? claimedTitle : notClaimedTitle).Get());
            // Adds up the block's x, its title and the offset inside it. The fifth owned tile
            // behind a title of 100 is at 100 + 1248 = 1348. The scroll starts at once, while
            // later tiles are still being added.
            StartRoutine(ScrollTo(blockX + title + static_cast<float>(inBlock) * kItemWidth, place));
        }
        ++place;
    }
    carItemsCount = static_cast<int>(gridItems.size());
    if (preloader && splash && splash->IsActive()) co_yield splash->Hide();
}

float TourCarListComponent::ScrollTarget(float content, float view, float position, int index, float previous) const {
    // With at least half a view of content from the tile's left edge onward, the tile is brought
    // near the middle. For a content of 3000, a view of 1000, a position of 1348 and the default
    // offsets the result is -36 - 1348 + 344 - 10 = -1050.
    if (content - position >= view * 0.5f) return scrollLeftOffset - position + (view - kItemWidth) * 0.5f - categoryLabelWidth * 0.25f;
    // Close to the right end the max keeps the content from moving past its own edge. With content
    // 3000, view 1000 and position 2688 the two values are -2000 and -2052, and -2000 is taken.
    if (content >= view && index > 3) return std::max(view - content, view - position - kItemWidth + scrollRightOffset);
    return previous;
}

engine::Routine TourCarListComponent::ScrollTo(float position, int index) {
    ui::ScrollRect* scroller = scrollerGrid.Get();
    ui::RectTransform* content = scroller ? (scroller->content.Get() ? scroller->content.Get()->GetComponent<ui::RectTransform>() : nullptr) : nullptr;
    if (!content) co_return;
    // The content can be destroyed while the routine waits, so each pass fetches it again and ends
    // the scroll when it is gone.
    const engine::Handle<ui::RectTransform> rect = content->GetHandle<ui::RectTransform>();
    const float view = ui::RectOf(*scroller->Viewport()).width();
    float target = 0;
    // Runs for one second of frame time, which is longer than the default movement of 0.5; the
    // rest of the time holds the content at a target that may still change.
    for (float t = 0; t < 1; t += engine::Engine::Current().time().deltaTime) {
        ui::RectTransform* now = rect.Get();
        if (!now) co_return;
        // Computed on each pass because ShowGrid may still be widening the content. The former
        // target is handed in so that it stays in force when neither rule applies.
        target = ScrollTarget(WidthOf(now), view, position, index, target);
        // The movement starts from x 0 and is linear: at 0.25 of 0.5 seconds a target of -1050
        // gives -525. An animation time of zero or less goes straight to the target and avoids the
        // division.
        const float fraction = animationTime > 0 ? std::min(t / animationTime, 1.0f) : 1.0f;
        SetX(now, target * fraction);
        co_yield nullptr;
    }
}

void TourCarListComponent::UpdateCars() {
    // Each tile takes its own car's context: under a class filter the tiles are fewer than `cars`.
    for (const auto& handle : gridItems) {
        CarItemElements* tile = handle.Get();
        if (!tile) continue;
        tile->IsActiveCar(CheckActiveCar(tile->Model()));
        // A tile whose model is not in `cars` has its active mark set but keeps its other
        // properties.
        const auto car = std::find_if(cars.begin(), cars.end(), [&](const auto& c) { return c && c->Source.id == tile->Model(); });
        if (car != cars.end()) (*car)->ApplyPropertiesToItem(*tile);
    }
}
