/** @file cars_list.h The car grid of the car list dialog: class filters with counters, owned cars then the others. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/car_records.h"
#include "core/event.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "garage/state/car_context_global.h"

class CarItemElements;
class CarsListController;

/// The base of the car grids; the tour car list derives from it. A tile is made from
/// `carItemTemplate` every two frames; navigation runs behind the default splash overlay.
class CarsList : public engine::Component {
public:
    engine::Handle<engine::ui::ScrollRect> scrollerGrid;
    engine::Handle<engine::ui::RectTransform> itemsWieport;
    /// The template path of a tile (a `CarItemElements`).
    std::string carItemTemplate;
    engine::Handle<engine::ui::RectTransform> claimedBlock, claimedParent, claimedTitle;
    engine::Handle<engine::ui::RectTransform> notClaimedBlock, notClaimedParent, notClaimedTitle;
    int carsCount = 0;
    int carItemsCount = 0;
    /// Index 0 stands for all classes, index i for the configuration's car class i - 1.
    std::vector<engine::Handle<engine::GameObject>> FilterButtons;
    std::vector<engine::Handle<engine::GameObject>> Markers;
    std::vector<engine::Handle<engine::ui::Text>> MarkerTexts;
    std::vector<std::shared_ptr<CarContextGlobal>> cars;
    std::vector<engine::Handle<CarItemElements>> gridItems;
    bool isInit = false;
    int classIndex = 0;
    engine::Handle<CarsListController> carsListController;

    virtual void Initialize(CarsListController& controller);
    virtual void OnClickReturn();
    virtual void OnClickToMap();
    virtual void OnShow();
    virtual void OnHide();
    virtual void ApplyFilter(int index);
    virtual void HideAfterAnimation();
    virtual void StartApplyCarImages();
    virtual void OnClickGrid();
    virtual void OnCarSelected(const std::shared_ptr<CarContextGlobal>& car);
    virtual void OnCloseAllDialog(Events::Event& e);
    virtual void CheckAndSortGrid();
    virtual void ClearCarsListGrid();
    /// Each tile is filled from its own car (by model), also under a class filter.
    virtual void UpdateCarListGrid();
    virtual void FilterGrid(int index);
    virtual void DefaultFilter();
    virtual void ApplySelectedCarModel(int filter);
    virtual bool CheckSelected(const std::string& model);
    virtual bool CheckActiveCar(const std::string& model);
    virtual void OnChangedPromoCarHandler(Events::Event& e);
    virtual engine::Routine ShowGrid(int filter);
    virtual engine::Routine ShowShowcase(CarConfig car);
    virtual engine::Routine ShowCarUpgrade(CarConfig car, bool canClaim);
    virtual engine::Routine ShowMap(std::string model);
    virtual engine::Routine ShowGarage(std::string model);

    /// Algorithm shared with the garage's strip: rebuilds the manager's list when it is empty or
    /// of another length than the rows it lists, refreshes and sorts it, and returns a copy.
    static std::vector<std::shared_ptr<CarContextGlobal>> SyncWithManager();
    /// The car class of filter `index` (1 for the first class); null for all classes or none.
    static const CarClassConfig* FilterClass(int index);
    /// The tile of the model, or null.
    CarItemElements* TileOf(const std::string& model);

protected:
    void Awake() override;
    void OnDestroy() override;

    /// Starts a navigation routine once: later presses while one runs do nothing.
    void Navigate(engine::Routine routine);
    void Highlight(int index);
    /// A tile of `car` under `parent` (the list's object when null), bound to `OnCarSelected`.
    CarItemElements* MakeTile(const std::shared_ptr<CarContextGlobal>& car, engine::ui::RectTransform* parent);
    /// Per class, the listed cars that can be claimed or upgraded; marker 0 counts them all.
    void ShowClassMarkers();
    bool navigating_ = false;

private:
    void SetBlockHeight(engine::ui::RectTransform* block, engine::ui::RectTransform* title, engine::ui::RectTransform* parent);
};
