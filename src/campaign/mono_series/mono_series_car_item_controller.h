/** @file mono_series_car_item_controller.h One car of the mono series car selection: its ladder share, marks and the one shared selection. */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"
#include "profile/race_progress_data.h"

class CarContextGlobal;
namespace DataModel {
struct CarData;
}

class MonoSeriesCarItemController : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Items/MonoSeriesCarItem";

    /// One item is selected across the whole game; a destroyed one reads empty.
    static inline engine::Handle<MonoSeriesCarItemController> selectedCurrent;

    engine::Handle<engine::ui::RawImage> image;
    engine::Handle<engine::GameObject> selectedGo, claimedPanel, notClaimedPanel, bgMarker, countMarker;
    std::function<void(MonoSeriesCarItemController&)> clickHandler;
    bool isClaimed = false;
    engine::Handle<engine::ui::Image> carClass, progressBar;
    engine::Handle<engine::ui::Text> carName, cogText, starsText, progressPercent, markerText;
    engine::ui::Color starDisableColor{0.125f, 0.125f, 0.125f, 0.75f};
    std::vector<engine::Handle<engine::ui::Image>> stars;
    float percents = 0;
    std::shared_ptr<DataModel::CarData> carData;
    DataModel::MonoSeriesProgressData monoData;

    void Initialize(CarContextGlobal& context);
    void Select();
    void Deselect();
    void OnClick();
    std::string Model() const;

protected:
    void OnDestroy() override { clickHandler = nullptr; }
};
