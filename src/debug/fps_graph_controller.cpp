/** @file fps_graph_controller.cpp The dialog "FpsGraph": the frame-rate display's history as points. */
#include "debug/fps_graph_controller.h"

#include <algorithm>
#include <cmath>

#include "debug/hud_fps.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

// Draws a recorded run of frame rates as small square images on a parent rectangle. Awake copies
// the history from the HUDFPS in the scene, then Points turns it into positions with a 20-pixel
// margin. In a 440 by 240 area the samples 30 and 90 land at (20, 120) and (220, 220), since 90 is
// capped at 60. A NaN sample fails the finite test and gets no point.
std::vector<engine::ui::Vector2> FpsGraphController::Points(const std::vector<float>& samples, float width, float height) {
    std::vector<engine::ui::Vector2> points;
    const float w = width - 40, h = height - 40;
    const auto n = static_cast<float>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float x = 20 + w * std::clamp(static_cast<float>(i) / n, 0.0f, 1.0f);
        const float y = 20 + h * std::clamp(samples[i] / 60, 0.0f, 1.0f);
        if (std::isfinite(x) && std::isfinite(y)) points.push_back({x, y});
    }
    return points;
}

void FpsGraphController::Awake() {
    // Without a display in the scene, input keeps what it already held. The history grows only
    // while the display's keepHistory is on.
    if (auto* display = engine::Engine::Current().FindObjectOfType<HUDFPS>()) input = display->fpsHistory;
    if (auto* label = countLabel.Get()) label->text = std::to_string(input.size()) + " readings";
    engine::GameObject* parent = pointsParent.Get();
    if (!parent) return;
    const engine::ui::Rect screen = engine::ui::RectOf(*parent);
    for (const engine::ui::Vector2& at : Points(input, screen.width(), screen.height())) {
        engine::ui::Image& point = engine::ui::AddImage(*parent, "Point", false);
        auto* rect = point.gameObject().GetComponent<engine::ui::RectTransform>();
        // With both anchors on one corner the offsets alone give place and size, here a square of
        // 4 by 4 centred on the point.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->offsetMin = {at.x - 2, at.y - 2};
        rect->offsetMax = {at.x + 2, at.y + 2};
    }
}
