/** @file target_ui_car_bonus_controller.cpp Making and clearing the bonus markers. */
#include "garage/screens/target_ui_car_bonus_controller.h"

#include "engine/engine.h"
#include "engine/game_object.h"

#include <algorithm>
#include <cmath>

#include "engine/rotation.h"
#include "engine/ui/canvas.h"

// Keeps one marker per tile in two parallel lists, where markers[i] belongs to targets[i].
// CreateMarker appends to both and ClearMarkers empties both, and any change has to keep them in
// step. Each frame LateUpdate works in screen pixels: it clamps every tile's centre into the band,
// places the marker there, turns its arrow and sets its alpha, then a second pass separates
// markers that share a spot.
void TargetUICarBonusController::CreateMarker(engine::ui::RectTransform* tile) {
    if (!tile) return;
    targets.push_back(tile->GetHandle<engine::ui::RectTransform>());
    engine::GameObject& marker = engine::Engine::Current().CreateObject("Marker");
    marker.SetParent(&gameObject());
    auto& rect = marker.AddComponent<engine::ui::RectTransform>();
    // The template runs once the rect exists but before the tile's anchors and offsets are copied,
    // so any placing the template does on the marker's own rect is overwritten.
    if (markerTemplate) markerTemplate(marker);
    // At the tile: the same anchors and offsets, the tile's rectangle being laid out alike.
    rect.anchorMin = tile->anchorMin;
    rect.anchorMax = tile->anchorMax;
    rect.offsetMin = tile->offsetMin;
    rect.offsetMax = tile->offsetMax;
    markers.push_back(rect.GetHandle<engine::ui::RectTransform>());
}

void TargetUICarBonusController::ClearMarkers() {
    // This also runs from OnDestroy, when the engine may already be gone. A marker destroyed by
    // other means gives a null handle and is passed over.
    if (engine::Engine::Exists())
        for (const auto& marker : markers)
            if (engine::ui::RectTransform* rect = marker.Get()) engine::Engine::Current().Destroy(rect->gameObject());
    markers.clear();
    targets.clear();
}

void TargetUICarBonusController::OnDestroy() { ClearMarkers(); }

namespace {

/// The height of the enclosing canvas in canvas pixels.
float CanvasHeight(engine::GameObject& object) {
    for (engine::GameObject* o = &object; o; o = o->parent())
        if (const auto* canvas = o->GetComponent<engine::ui::Canvas>()) return canvas->size.y;
    return engine::ui::Canvas::kDefaultSize.y;
}

void PlaceCentre(engine::ui::RectTransform& marker, engine::ui::Vector2 centre) {
    // The size is taken before the rect is rewritten. With both anchors at the parent's lower
    // left, the offsets are plain distances: centre {100, 50} and size {40, 40} give {80, 30} to
    // {120, 70}.
    const engine::ui::Vector2 size = marker.sizeDelta();
    marker.anchorMin = marker.anchorMax = {0, 0};
    marker.offsetMin = {centre.x - size.x / 2, centre.y - size.y / 2};
    marker.offsetMax = {centre.x + size.x / 2, centre.y + size.y / 2};
}

}  // namespace

void TargetUICarBonusController::LateUpdate() {
    if (targets.empty() || targets.size() != markers.size()) return;
    engine::Engine& engine = engine::Engine::Current();
    // Converts canvas units to screen pixels: a screen 1440 high over a canvas 720 high gives 2.
    // Positions are divided by it again before they are written to a rect.
    const float scale = static_cast<float>(engine.device().screenHeight) / CanvasHeight(gameObject());
    const engine::ui::Rect band = engine::ui::RectOf(gameObject());
    const float areaWidth = static_cast<float>(engine.device().screenWidth);
    const float areaHeight = band.height() * scale;
    arrowAngles.resize(markers.size(), 0.0f);
    // Screen pixels, measured from the band's lower left.
    std::vector<engine::ui::Vector2> placed(markers.size());
    for (std::size_t i = 0; i < markers.size(); ++i) {
        engine::ui::RectTransform* marker = markers[i].Get();
        engine::ui::RectTransform* target = targets[i].Get();
        if (!marker || !target) continue;
        const engine::ui::Vector2 centre = target->WorldRect().center();
        const engine::ui::Vector2 p{(centre.x - band.xMin) * scale, (centre.y - band.yMin) * scale};
        const float half = marker->sizeDelta().x * 0.5f * scale;
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow. In a band 60 high with half = 40, the y range becomes 40 to 40. Half the
        // width serves as the margin on both axes.
        const float x = std::clamp(p.x, half, std::max(half, areaWidth - half));
        const float y = std::clamp(p.y, half, std::max(half, areaHeight - half));
        // A tile straight above the band gives 90 + 180 = 270 degrees, one straight below gives
        // -90 + 180 = 90. An unclamped tile gives atan2(0, 0) = 0, so 180.
        arrowAngles[i] = std::atan2(p.y - y, p.x - x) * 57.29578f + 180.0f;
        for (engine::GameObject* child : marker->gameObject().children())
            if (child->name() == "Arrow") child->transform().localRotation = engine::Rotation::Euler(0, 0, arrowAngles[i]);
        placed[i] = {x, y};
        PlaceCentre(*marker, {x / scale, y / scale});
        auto* group = marker->gameObject().GetComponent<engine::ui::CanvasGroup>();
        if (!group) group = &marker->gameObject().AddComponent<engine::ui::CanvasGroup>();
        // The exact comparison works because clamp returns an in-range value unchanged. Only the
        // vertical axis counts, so a tile off to the side alone leaves its marker hidden.
        group->alpha = y != p.y ? 1.0f : 0.0f;
    }
    for (std::size_t i = 0; i < markers.size(); ++i)
        for (std::size_t j = 0; j < markers.size(); ++j) {
            engine::ui::RectTransform* mj = markers[j].Get();
            // Markers that point at the same tile are left on top of each other.
            if (i == j || !markers[i] || !mj || targets[i].Get() == targets[j].Get()) continue;
            // Positions match when they fall on the same whole pixel. Three markers 40 wide at x =
            // 100, with scale 1, end at 100, 145 and 190: the first pushes both others to 145,
            // then the second pushes the third on.
            if (std::trunc(placed[i].x) != std::trunc(placed[j].x) || std::trunc(placed[i].y) != std::trunc(placed[j].y)) continue;
            placed[j].x += (mj->sizeDelta().x + 5) * scale;
            PlaceCentre(*mj, {placed[j].x / scale, placed[j].y / scale});
        }
}
