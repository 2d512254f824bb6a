/** @file target_ui_car_bonus_controller.h Bonus markers placed over car tiles. */
#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/rect_transform.h"

/// One marker per tile it is given, made from the marker template under this component. Every
/// frame a marker whose tile is scrolled above or below the band (this component's rect) sits on
/// the band's edge, its arrow (the child "Arrow") turned toward the tile; inside the band it is
/// hidden. Markers on one spot are spread sideways.
class TargetUICarBonusController : public engine::Component {
public:
    /// Builds one marker under the object it is given; none: an empty marker object.
    std::function<void(engine::GameObject& marker)> markerTemplate;
    std::vector<engine::Handle<engine::ui::RectTransform>> targets;
    std::vector<engine::Handle<engine::ui::RectTransform>> markers;

    /// Ignored without a tile.
    void CreateMarker(engine::ui::RectTransform* tile);
    void ClearMarkers();

    /// The arrow's turn of marker i at the last update, in degrees.
    std::vector<float> arrowAngles;

protected:
    void LateUpdate() override;
    void OnDestroy() override;
};
