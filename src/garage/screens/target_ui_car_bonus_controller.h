/** @file target_ui_car_bonus_controller.h Bonus markers placed over car tiles. */
#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/rect_transform.h"

/// One marker per tile it is given, made from the marker template under this component and put
/// at the tile's position. Keeping a scrolled-out tile's marker on the edge of the visible band
/// is not built here.
class TargetUICarBonusController : public engine::Component {
public:
    /// Builds one marker under the object it is given; none: an empty marker object.
    std::function<void(engine::GameObject& marker)> markerTemplate;
    std::vector<engine::Handle<engine::ui::RectTransform>> targets;
    std::vector<engine::Handle<engine::ui::RectTransform>> markers;

    /// Ignored without a tile.
    void CreateMarker(engine::ui::RectTransform* tile);
    void ClearMarkers();

protected:
    void OnDestroy() override;
};
