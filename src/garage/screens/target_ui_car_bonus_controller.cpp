/** @file target_ui_car_bonus_controller.cpp Making and clearing the bonus markers. */
#include "garage/screens/target_ui_car_bonus_controller.h"

#include "engine/engine.h"
#include "engine/game_object.h"

void TargetUICarBonusController::CreateMarker(engine::ui::RectTransform* tile) {
    if (!tile) return;
    targets.push_back(tile->GetHandle<engine::ui::RectTransform>());
    engine::GameObject& marker = engine::Engine::Current().CreateObject("Marker");
    marker.SetParent(&gameObject());
    auto& rect = marker.AddComponent<engine::ui::RectTransform>();
    if (markerTemplate) markerTemplate(marker);
    // At the tile: the same anchors and offsets, the tile's rectangle being laid out alike.
    rect.anchorMin = tile->anchorMin;
    rect.anchorMax = tile->anchorMax;
    rect.offsetMin = tile->offsetMin;
    rect.offsetMax = tile->offsetMax;
    markers.push_back(rect.GetHandle<engine::ui::RectTransform>());
}

void TargetUICarBonusController::ClearMarkers() {
    if (engine::Engine::Exists())
        for (const auto& marker : markers)
            if (engine::ui::RectTransform* rect = marker.Get()) engine::Engine::Current().Destroy(rect->gameObject());
    markers.clear();
    targets.clear();
}

void TargetUICarBonusController::OnDestroy() { ClearMarkers(); }
