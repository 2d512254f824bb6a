/** @file mono_series_car_selection_controller.h The dialog "MonoSeriesCarSelection": every car with its ladder share; an owned one opens its ladder. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/event.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/controls.h"
#include "ui/dialog_controller.h"

class CarContextGlobal;
class MonoSeriesCarItemController;
class MonoSeriesDialogController;

/// Builds its list once when it starts; closes with false on "CLOSE_ALL_DIALOGS".
class MonoSeriesCarSelectionController : public DialogController {
public:
    static constexpr int kItemsPerFrame = 50;
    static constexpr float kItemHeight = 100;

    std::string itemTemplate;
    engine::Handle<engine::GameObject> itemsParent;
    engine::Handle<engine::ui::ScrollRect> scroller;
    /// The dialog that opened this one; none when the map did.
    engine::Handle<MonoSeriesDialogController> monoSeriesDialog;
    /// Where the list scrolled, normalised.
    float scrollTarget = 0;

    /// Owned cars by won stages, most first, then the others by cog, lowest first.
    static std::vector<std::shared_ptr<CarContextGlobal>> SortedCars();

    void OnCarClickHandler(MonoSeriesCarItemController& item);
    void OnClickSelect();
    void OnClickToMap();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine BuildList();
    void OnCloseAllDialogs(Events::Event&);
};
